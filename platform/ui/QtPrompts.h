#pragma once
// The modal dialogs of a running program.
#include "platform/ui/Prompt.h"

class QWidget;

namespace ui {

class QtPrompts final : public PromptProvider {
public:
    // Dialogs are parented to the window the function answers (may be null).
    void setParentProvider(QWidget* (*parent)()) { parent_ = parent; }

    Answer message(const MessageRequest& request) override;
    std::string input(const InputRequest& request) override;
    std::string openFile(const FileRequest& request) override;
    std::string saveFile(const FileRequest& request) override;

private:
    QWidget* parentWidget() const { return parent_ ? parent_() : nullptr; }
    QWidget* (*parent_)() = nullptr;
};

// Turns "Text Files (*.txt)|*.txt|All (*.*)|*.*" into Qt's ";;"-separated filter.
std::string qtFilterFrom(const std::string& filter);

}  // namespace ui
