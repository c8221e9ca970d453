#pragma once
// Text pieces shared by the sentence classification, extraction and parsing: splitting at
// a separator, blank trimming and the lower-case test the name rules rely on.
#include <string>
#include <string_view>
#include <vector>

namespace parsetext {

// The pieces between the occurrences of `separator` (empty pieces kept); a text without
// it is one piece, the empty text one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Blanks removed at both ends (only the blank character).
std::string Trim(std::string_view text);
// Trailing blanks removed.
std::string TrimRight(std::string_view text);
// a to z and A to Z changed; every other byte stays.
std::string Lower(std::string text);
std::string Upper(std::string text);
// The text holds no capital letter A to Z.
bool IsLowerForm(std::string_view text);
bool Contains(std::string_view text, std::string_view what);
// Every occurrence replaced, left to right.
std::string Replace(std::string text, std::string_view from, std::string_view to);
// The text with every CR and LF removed.
std::string WithoutLineBreaks(std::string text);

}  // namespace parsetext
