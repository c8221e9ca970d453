#pragma once
// Every modal question of both programs goes through this interface, so that the Qt
// dialogs can be replaced by scripted answers in tests.
#include <functional>
#include <string>

namespace ui {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1-based, as the buttons are listed
    std::string title;      // already resolved: never empty when shown
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

struct FileRequest {
    std::string filter;      // "Text Files (*.txt)|*.txt" style, pairs joined by '|'
    std::string startFolder;
    std::string title;
    std::string defaultName;
};

class PromptProvider {
public:
    virtual ~PromptProvider() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // Cancel answers "".
    virtual std::string input(const InputRequest& request) = 0;
    // Cancel answers "".
    virtual std::string openFile(const FileRequest& request) = 0;
    virtual std::string saveFile(const FileRequest& request) = 0;
};

// The provider in use; the Qt one unless a test or a program installed another.
PromptProvider& prompts();
// Installs a provider (not owned); nullptr restores the default.
void setPrompts(PromptProvider* provider);
// Installs the provider used when none was set (the programs install the Qt one at start).
void setDefaultPrompts(PromptProvider* provider);

// The title a message or input box shows when the caller gives none.
void setDefaultTitle(const std::string& title);
const std::string& defaultTitle();

// While one lives, every message box ends with a line naming what it is about (the sentence
// of a file being read), so that the modeller knows which of many it speaks of.
class MessagesAbout {
public:
    explicit MessagesAbout(std::string subject);
    ~MessagesAbout();
    MessagesAbout(const MessagesAbout&) = delete;
    MessagesAbout& operator=(const MessagesAbout&) = delete;

private:
    std::string saved_;
};
// Convenience calls in the shape the programs use them. An empty title means the default.
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const std::string& title = "", int defaultButton = 1);
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");
std::string OpenFileDialog(const std::string& filter, const std::string& startFolder = "",
                           const std::string& title = "");
std::string SaveFileDialog(const std::string& filter, const std::string& startFolder = "",
                           const std::string& title = "", const std::string& defaultName = "");

}  // namespace ui
