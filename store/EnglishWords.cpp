/*
 * Holds lazily loaded word sets. A WordList keeps file paths and reads them into one set on the
 * first query, keeping only entries that are all lower case and have no apostrophe.
 * EnglishWords::Common shares a single list built from two dictionary paths.
 */
#include "store/EnglishWords.h"

#include "platform/Text.h"

#include <fstream>
#include <utility>

WordList WordList::FromFiles(std::vector<std::string> paths) {
    WordList list;
    list.paths_ = std::move(paths);
    return list;
}

const std::unordered_set<std::string>& WordList::words() const {
    // After the first call common_ holds a set even when it is empty, so missing files are not
    // opened again on every query.
    if (common_) return *common_;
    common_.emplace();
    for (const std::string& path : paths_) {
        std::ifstream list(path);
        std::string word;
        while (std::getline(list, word)) {
            // A trailing carriage return is stripped so that lists with CRLF line ends still
            // match.
            if (!word.empty() && word.back() == '\r') word.pop_back();
            // Proper names are written with a capital, and a possessive is no noun of its own.
            if (word.empty() || text::Lower(word) != word || word.find('\'') != std::string::npos)
                continue;
            common_->insert(word);
        }
    }
    return *common_;
}

bool WordList::HoldsCommonWord(const std::string& word) const {
    // The query is lowered too, so "Apple" matches the entry "apple"; a capitalised list entry
    // never enters the set.
    return words().count(text::Lower(word)) != 0;
}

namespace EnglishWords {

const std::vector<std::string>& ListPaths() {
    static const std::vector<std::string> paths{"/usr/share/dict/american-english",
                                                "/usr/share/dict/british-english"};
    return paths;
}

const WordList& Common() {
    static const WordList words = WordList::FromFiles(ListPaths());
    return words;
}

}  // namespace EnglishWords
