/*
 * Routes every question through one replaceable provider, chosen in order: the installed one, then
 * the default one, then a silent one that never blocks. Each convenience call first runs the
 * before-waiting hook, then fills a request and hands it to that provider. Message and input boxes
 * get the default title when given none, and message boxes get the current subject appended. The
 * installed, default and hook pointers are plain globals and are not owned.
 */
#include "platform/ui/Prompt.h"

#include "platform/ui/Waiting.h"

#include <utility>

namespace ui {
namespace {
PromptProvider* gInstalled = nullptr;
PromptProvider* gDefault = nullptr;
void (*gBeforeWaiting)() = nullptr;
// A function-local static, so the title exists on first use by any caller, whatever order static
// initialisation runs in.
std::string& titleStore() {
    static std::string title;
    return title;
}

// Used when nothing is installed (a headless tool): never blocks, answers like Cancel.
class SilentPrompts final : public PromptProvider {
public:
    // Each button set gets its least committing answer: a lone OK gives OK, YesNo gives No,
    // AbortRetryIgnore gives Abort, and every other set gives Cancel.
    Answer message(const MessageRequest& r) override {
        switch (r.buttons) {
            case Buttons::OK: return Answer::OK;
            case Buttons::OKCancel: case Buttons::RetryCancel: return Answer::Cancel;
            case Buttons::YesNo: return Answer::No;
            case Buttons::YesNoCancel: return Answer::Cancel;
            case Buttons::AbortRetryIgnore: return Answer::Abort;
        }
        return Answer::Cancel;
    }
    std::string input(const InputRequest&) override { return {}; }
    std::string openFile(const FileRequest&) override { return {}; }
    std::string saveFile(const FileRequest&) override { return {}; }
};
}  // namespace

PromptProvider& prompts() {
    if (gInstalled) return *gInstalled;
    if (gDefault) return *gDefault;
    static SilentPrompts silent;
    return silent;
}

void setPrompts(PromptProvider* provider) { gInstalled = provider; }
void setDefaultPrompts(PromptProvider* provider) { gDefault = provider; }

void setBeforeWaiting(void (*hook)()) { gBeforeWaiting = hook; }

void BeforeWaiting() {
    if (gBeforeWaiting) gBeforeWaiting();
}

void setDefaultTitle(const std::string& title) { titleStore() = title; }
const std::string& defaultTitle() { return titleStore(); }

static std::string resolveTitle(const std::string& title) {
    return title.empty() ? defaultTitle() : title;
}

namespace {
std::string gSubject;  // what the messages are about; empty: nothing named
}  // namespace

// Swaps the new subject in and keeps the old one, so nested guards restore the outer subject in
// turn as each ends.
MessagesAbout::MessagesAbout(std::string subject) : saved_(std::exchange(gSubject, std::move(subject))) {}

MessagesAbout::~MessagesAbout() { gSubject = std::move(saved_); }

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
              int defaultButton) {
    BeforeWaiting();
    // With subject "reading a.txt", the text "Bad value" shows as "Bad value", then a blank line,
    // then "reading a.txt".
    const std::string shown = gSubject.empty() ? text : text + "\r\n\r\n" + gSubject;
    return prompts().message({shown, buttons, icon, defaultButton, resolveTitle(title)});
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    BeforeWaiting();
    return prompts().input({prompt, resolveTitle(title), defaultText});
}

std::string OpenFileDialog(const std::string& filter, const std::string& startFolder,
                           const std::string& title) {
    BeforeWaiting();
    return prompts().openFile({filter, startFolder, title, ""});
}

std::string SaveFileDialog(const std::string& filter, const std::string& startFolder,
                           const std::string& title, const std::string& defaultName) {
    BeforeWaiting();
    return prompts().saveFile({filter, startFolder, title, defaultName});
}

}  // namespace ui
