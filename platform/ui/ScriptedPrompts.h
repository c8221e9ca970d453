#pragma once
// Answers questions from a queue prepared by a test. A question the script did not
// expect (wrong kind, text that does not match, or an empty queue) is reported through
// onFailure, which a test fixture points at its own failure report.
#include "platform/ui/Prompt.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class ScriptedPrompts : public PromptProvider {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };

    struct Step {
        Kind kind;
        std::string expectContains;  // empty: any text
        Answer answer = Answer::OK;
        std::string reply;           // input text or file path
    };

    // The expected question's text (or prompt) must contain `containing`.
    ScriptedPrompts& expectMessage(const std::string& containing, Answer answer = Answer::OK);
    ScriptedPrompts& expectInput(const std::string& containing, const std::string& reply);
    ScriptedPrompts& expectOpenFile(const std::string& path);
    ScriptedPrompts& expectSaveFile(const std::string& path);

    Answer message(const MessageRequest& request) override;
    std::string input(const InputRequest& request) override;
    std::string openFile(const FileRequest& request) override;
    std::string saveFile(const FileRequest& request) override;

    bool finished() const { return steps_.empty(); }
    size_t pending() const { return steps_.size(); }

    // Everything that was asked, in order.
    std::vector<MessageRequest> messages;
    std::vector<InputRequest> inputs;
    std::vector<FileRequest> files;

    // Called on an unexpected question; the default throws std::logic_error.
    std::function<void(const std::string&)> onFailure;

private:
    const Step* next(Kind kind, const std::string& text);
    std::deque<Step> steps_;
};

// Installs a script for the lifetime of the object and restores the previous provider.
class ScriptedPromptScope {
public:
    explicit ScriptedPromptScope(ScriptedPrompts& script);
    ~ScriptedPromptScope();
    ScriptedPromptScope(const ScriptedPromptScope&) = delete;
    ScriptedPromptScope& operator=(const ScriptedPromptScope&) = delete;
};

}  // namespace ui
