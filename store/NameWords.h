#pragma once
// The word-level pieces the naming rules of things are made of.
#include <string>
#include <vector>

namespace NameWords {

// Words between single blanks; "" has none, and doubled, leading or trailing blanks make
// empty words.
std::vector<std::string> SplitWords(const std::string& name);
bool EndsInIng(const std::string& text);
// Removes every occurrence of `piece` from `text`.
void RemoveAll(std::string& text, const std::string& piece);

}  // namespace NameWords
