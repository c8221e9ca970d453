#pragma once
// Names are text: no name may hold a control character (a NUL byte, a tab, a line break,
// an escape, a direction mark), which would end a statement's text early or be stored where
// no one sees it.
#include <string>
#include <string_view>

namespace NameText {

// True when the text holds a byte below the blank or the delete character, or a character
// that changes how the text reads without being seen (a line separator, a direction mark).
bool HoldsControlCharacter(std::string_view text);
// The one message that refuses such a name (or a sentence that would store one).
void ReportControlCharacters();
// Asks for a name through the prompt layer; a name holding a control character is refused
// with the message and answered as "", as a cancelled prompt is.
std::string AskName(const std::string& prompt, const std::string& title = "");

}  // namespace NameText
