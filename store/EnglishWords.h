#pragma once
// The words of the English language as the system's word lists (Debian's wamerican and
// wbritish) hold them: what tells a plural the modeller means from a name that only ends
// like one.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class WordList {
public:
    // No list at all.
    WordList() = default;
    // The common words of the lists at `paths` (one word a line), read when first asked
    // about, since most names never need them; a list that is missing or cannot be read
    // adds none.
    static WordList FromFiles(std::vector<std::string> paths);

    // True when no list holds a word: the word endings alone have to decide.
    bool empty() const { return words().empty(); }
    // True when `word`, in lower case, is a common word (a proper name is not one).
    bool HoldsCommonWord(const std::string& word) const;

private:
    const std::unordered_set<std::string>& words() const;

    std::vector<std::string> paths_;
    mutable std::optional<std::unordered_set<std::string>> common_;
};

namespace EnglishWords {

// The lists the system reads, where they are installed.
const std::vector<std::string>& ListPaths();
// The words of those lists.
const WordList& Common();

}  // namespace EnglishWords
