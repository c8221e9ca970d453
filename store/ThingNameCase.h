#pragma once
// The case of thing names.
#include <string>
#include <string_view>

namespace ThingNameCase {

// Every occurrence of `from`, left to right without overlap, case-sensitive.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Words with capital initials, "is"/"are" after the first word and the joining words
// (and, or, to, either, as well as) in lower case, articles and prepositions after the first
// word as typed; "" for a text of blanks only.
std::string CapitalizeNameWords(const std::string& text);

}  // namespace ThingNameCase
