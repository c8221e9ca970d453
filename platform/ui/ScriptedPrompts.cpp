/*
 * Plays back a queue of expected questions, in order, for tests. Each expect call appends a step
 * and returns the script for chaining. Each question asked first records its request, then checks
 * it against the front step. A match pops the step and answers with its answer or reply; a
 * mismatch goes to onFailure when one is set, and is otherwise thrown as std::logic_error.
 */
#include "platform/ui/ScriptedPrompts.h"

#include <stdexcept>

namespace ui {

namespace {
const char* kindName(ScriptedPrompts::Kind k) {
    switch (k) {
        case ScriptedPrompts::Kind::Message: return "message box";
        case ScriptedPrompts::Kind::Input: return "input box";
        case ScriptedPrompts::Kind::OpenFile: return "open-file dialog";
        case ScriptedPrompts::Kind::SaveFile: return "save-file dialog";
    }
    return "question";
}
}  // namespace

ScriptedPrompts& ScriptedPrompts::expectMessage(const std::string& containing, Answer answer) {
    steps_.push_back({Kind::Message, containing, answer, {}});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectInput(const std::string& containing, const std::string& reply) {
    steps_.push_back({Kind::Input, containing, Answer::OK, reply});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectOpenFile(const std::string& path) {
    steps_.push_back({Kind::OpenFile, {}, Answer::OK, path});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::expectSaveFile(const std::string& path) {
    steps_.push_back({Kind::SaveFile, {}, Answer::OK, path});
    return *this;
}

// Checks the kind first, then that the text contains the expected fragment. Open and save steps
// hold an empty fragment, which std::string::find matches in any title.
const ScriptedPrompts::Step* ScriptedPrompts::next(Kind kind, const std::string& text) {
    std::string problem;
    if (steps_.empty()) {
        problem = std::string("unexpected ") + kindName(kind) + ": \"" + text + "\"";
    } else if (steps_.front().kind != kind) {
        problem = std::string("expected a ") + kindName(steps_.front().kind) + ", got a " +
                  kindName(kind) + ": \"" + text + "\"";
    } else if (text.find(steps_.front().expectContains) == std::string::npos) {
        problem = std::string("expected a ") + kindName(kind) + " containing \"" +
                  steps_.front().expectContains + "\", got \"" + text + "\"";
    }
    if (!problem.empty()) {
        // With onFailure set, the call goes on: the step stays queued and the question answers
        // Cancel or "".
        if (onFailure) onFailure(problem);
        else throw std::logic_error(problem);
        return nullptr;
    }
    return &steps_.front();
}

Answer ScriptedPrompts::message(const MessageRequest& request) {
    // Recorded before the check, so a test can inspect even a question that failed.
    messages.push_back(request);
    const Step* s = next(Kind::Message, request.text);
    if (!s) return Answer::Cancel;
    Answer a = s->answer;
    steps_.pop_front();
    return a;
}

std::string ScriptedPrompts::input(const InputRequest& request) {
    inputs.push_back(request);
    const Step* s = next(Kind::Input, request.prompt);
    if (!s) return {};
    std::string r = s->reply;
    steps_.pop_front();
    return r;
}

std::string ScriptedPrompts::openFile(const FileRequest& request) {
    files.push_back(request);
    const Step* s = next(Kind::OpenFile, request.title);
    if (!s) return {};
    std::string r = s->reply;
    steps_.pop_front();
    return r;
}

std::string ScriptedPrompts::saveFile(const FileRequest& request) {
    files.push_back(request);
    const Step* s = next(Kind::SaveFile, request.title);
    if (!s) return {};
    std::string r = s->reply;
    steps_.pop_front();
    return r;
}

// Installs the script for the scope's lifetime. On leaving, setPrompts(nullptr) falls back to the
// default provider, not to any provider that was installed before.
ScriptedPromptScope::ScriptedPromptScope(ScriptedPrompts& script) { setPrompts(&script); }
ScriptedPromptScope::~ScriptedPromptScope() { setPrompts(nullptr); }

}  // namespace ui
