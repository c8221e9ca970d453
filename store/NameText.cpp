#include "store/NameText.h"

#include "platform/ui/Prompt.h"

#include <algorithm>

namespace NameText {

namespace {

// The characters that change how a text reads without being seen, in UTF-8: the next-line
// control U+0085, the line and paragraph separators U+2028 and U+2029, and the direction
// controls U+202A-U+202E and U+2066-U+2069 ("Invoice\u202Efdp.exe" shows as "Invoicexe.pdf").
bool HoldsInvisibleLayoutCharacter(std::string_view text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
        if (byte(0) == 0xC2 && byte(1) == 0x85) return true;
        if (byte(0) != 0xE2 || at + 2 >= text.size()) continue;
        if (byte(1) == 0x80 && byte(2) >= 0xA8 && byte(2) <= 0xAE) return true;
        if (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9) return true;
    }
    return false;
}

}  // namespace

bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) {
                           const auto byte = static_cast<unsigned char>(c);
                           return byte < 0x20 || byte == 0x7f;
                       }) ||
           HoldsInvisibleLayoutCharacter(text);
}

void ReportControlCharacters() {
    ui::MsgBox("A name cannot hold control characters (such as a NUL byte, a tab, a line "
               "break or a mark that turns the text's direction)\r\nPlease try again",
               ui::Buttons::OK, ui::Icon::Critical);
}

std::string AskName(const std::string& prompt, const std::string& title) {
    const std::string name = ui::InputBox(prompt, title);
    if (!HoldsControlCharacter(name)) return name;
    ReportControlCharacters();
    return "";
}

}  // namespace NameText
