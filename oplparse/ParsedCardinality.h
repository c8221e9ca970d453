#pragma once
// The cardinality words of a name phrase ("an optional", "at least one", "many", "1..m",
// a number ...) as a cardinality code.
#include <cstddef>
#include <string>
#include <vector>

namespace ParsedCardinality {

// The cardinality words found at one place: their code and how many words they are.
struct CardinalityWords {
    std::string code;
    size_t count = 0;  // 0: no cardinality words there
};

// The cardinality words beginning at `words[i]` ("at least one", "2 to 4", "many", "?" ...).
CardinalityWords MatchCardinality(const std::vector<std::string>& words, size_t i);

// Sets `code` from the first cardinality word of `phrase` ("?", "+", "*", "m", a range or a
// number as typed) and takes every occurrence of the matched words, as whole words, out of
// the phrase, blanks left in place; leaves both unchanged when there is none.
void ExtractCardinality(std::string& code, std::string& phrase);

}  // namespace ParsedCardinality
