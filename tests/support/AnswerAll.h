#pragma once
// A prompt provider for unattended runs (benchmarks, fuzzing): every question is answered
// as a hurried modeller would, OK, or No where it asks Yes or No; dialogs are cancelled.
#include "platform/ui/Prompt.h"

#include <string>

namespace testsupport {

class AnswerAll : public ui::PromptProvider {
public:
    ui::Answer message(const ui::MessageRequest& request) override {
        return request.buttons == ui::Buttons::YesNo || request.buttons == ui::Buttons::YesNoCancel
                   ? ui::Answer::No
                   : ui::Answer::OK;
    }
    std::string input(const ui::InputRequest&) override { return ""; }
    std::string openFile(const ui::FileRequest&) override { return ""; }
    std::string saveFile(const ui::FileRequest&) override { return ""; }
};

}  // namespace testsupport
