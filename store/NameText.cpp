#include "store/NameText.h"

#include "platform/ui/Prompt.h"

#include <algorithm>

namespace NameText {

bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

void ReportControlCharacters() {
    ui::MsgBox("A name cannot hold control characters (such as a NUL byte, a tab or a line "
               "break)\r\nPlease try again",
               ui::Buttons::OK, ui::Icon::Critical);
}

std::string AskName(const std::string& prompt, const std::string& title) {
    const std::string name = ui::InputBox(prompt, title);
    if (!HoldsControlCharacter(name)) return name;
    ReportControlCharacters();
    return "";
}

}  // namespace NameText
