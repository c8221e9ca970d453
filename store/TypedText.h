#pragma once
// Blanks in what the modeller types, names and sentences alike, made regular before the
// text is read or stored.
#include <string>

namespace TypedText {

// One blank after each comma and none before it, runs of blanks made one, none at
// either end; a text of blanks only is left as it is. Only blanks count.
void DeleteExtraSpaces(std::string& strText);

}  // namespace TypedText
