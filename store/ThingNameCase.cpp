#include "store/ThingNameCase.h"

#include <cctype>

namespace ThingNameCase {

namespace {

std::string withInitial(std::string word, bool upper) {
    if (!word.empty()) {
        const auto c = static_cast<unsigned char>(word[0]);
        word[0] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return word;
}

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t at; (at = text.find(from, pos)) != std::string::npos; pos = at + from.size()) {
        out.append(text, pos, at - pos);
        out.append(to);
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string CapitalizeNameWords(const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return "";

    // Split at every blank: runs of blanks give empty words, which add nothing.
    std::string result;
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t end = text.find(' ', start);
        const std::string word = text.substr(start, end == std::string::npos ? end : end - start);
        if (first) {
            result = withInitial(word, true);
            first = false;
        } else if (!word.empty()) {
            const std::string upper = upperCase(word);
            result += " " + withInitial(word, !(upper == "IS" || upper == "ARE"));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }

    result = ReplaceAll(result, " As Well As ", " as well as ");
    result = ReplaceAll(result, " And ", " and ");
    result = ReplaceAll(result, " Or ", " or ");
    result = ReplaceAll(result, " To ", " to ");
    result = ReplaceAll(result, " Either ", " either ");
    result = ReplaceAll(result, "Either ", "either ");
    return result;
}

}  // namespace ThingNameCase
