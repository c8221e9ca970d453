/*
 * Splits names into words at single blanks, tests a text for an "ing" ending, and strips every
 * occurrence of a piece from a text.
 */
#include "store/NameWords.h"

namespace NameWords {

std::vector<std::string> SplitWords(const std::string& name) {
    std::vector<std::string> words;
    if (name.empty()) return words;
    size_t start = 0;
    for (;;) {
        const size_t blank = name.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(name.substr(start));
            return words;
        }
        words.push_back(name.substr(start, blank - start));
        start = blank + 1;
    }
}

bool EndsInIng(const std::string& text) { return text.ends_with("ing"); }

void RemoveAll(std::string& text, const std::string& piece) {
    // The search resumes where the piece was cut, so text after the cut is re-read: in "xabcd",
    // removing "bc" leaves "xad".
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
}

}  // namespace NameWords
