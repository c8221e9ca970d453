#include "store/ProcessNaming.h"

#include <cctype>
#include <vector>

namespace ProcessNaming {

namespace {

// Words between single blanks: two blanks in a row give an empty word.
std::vector<std::string> splitAtBlanks(const std::string& name) {
    std::vector<std::string> words;
    if (name.empty()) return words;
    size_t start = 0;
    while (true) {
        const size_t end = name.find(' ', start);
        words.push_back(name.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return words;
}

bool endsInIng(const std::string& word) {
    return word.size() >= 3 && word.compare(word.size() - 3, 3, "ing") == 0;
}

void removeAll(std::string& text, const std::string& piece) {
    size_t at = 0;
    while ((at = text.find(piece, at)) != std::string::npos) text.erase(at, piece.size());
}

}  // namespace

bool IsValidProcessName(std::string& name) {
    const std::vector<std::string> words = splitAtBlanks(name);
    if (words.empty()) return false;
    if (words.size() == 1) return endsInIng(words[0]);

    std::string last = words.back();
    if (!last.empty()) {
        last[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(last[0])));
    }
    if (!endsInIng(words[words.size() - 2]) && last == "Process") {
        removeAll(name, " Process");
        removeAll(name, " process");
        return true;
    }
    return endsInIng(words.back());
}

}  // namespace ProcessNaming
