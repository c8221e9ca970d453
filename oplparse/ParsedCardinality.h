#pragma once
// The cardinality words of a name phrase ("an optional", "at least one", "many", "1..m",
// a number ...) as a cardinality code.
#include <string>

namespace ParsedCardinality {

// Sets `code` from the first cardinality word of `phrase` ("?", "+", "*", "m", a range or a
// number as typed) and takes every occurrence of the matched words, as whole words, out of
// the phrase, blanks left in place; leaves both unchanged when there is none.
void ExtractCardinality(std::string& code, std::string& phrase);

}  // namespace ParsedCardinality
