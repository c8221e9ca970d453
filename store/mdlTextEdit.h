#pragma once
// The case of thing names.
#include <string>

namespace mdlTextEdit {

// Words with capital initials, "is"/"are" after the first word and the joining words
// (and, or, to, either, as well as) in lower case; "" for a text of blanks only.
std::string CapitalizeNameWords(const std::string& text);

}  // namespace mdlTextEdit
