/*
 * Puts thing names into title case. The text is split at each blank, each word gets a capital or
 * lower-case initial, and fixed joining words found between blanks are then lowered back.
 */
#include "store/mdlTextEdit.h"

#include <cctype>

namespace mdlTextEdit {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skipping past the inserted text keeps a replacement that contains `from` from being
        // matched again.
        at += to.size();
    }
    return text;
}

std::string withInitial(std::string word, bool upper) {
    if (!word.empty()) {
        const auto c = static_cast<unsigned char>(word[0]);
        // Only the first byte changes, so a word like "OPM" keeps its capitals.
        word[0] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return word;
}

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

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
            // A text starting with a blank has an empty first word, so the result starts with one
            // blank.
            result = withInitial(word, true);
            first = false;
        } else if (!word.empty()) {
            const std::string upper = upperCase(word);
            // Comparing in upper case catches "is", "Is" and "IS" alike; all become lower-case.
            result += " " + withInitial(word, !(upper == "IS" || upper == "ARE"));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }

    result = replaceAll(result, " As Well As ", " as well as ");
    // Matched only with a blank on each side, so a final word "And" keeps its capital.
    result = replaceAll(result, " And ", " and ");
    result = replaceAll(result, " Or ", " or ");
    result = replaceAll(result, " To ", " to ");
    result = replaceAll(result, " Either ", " either ");
    // Lowers "Either" at the very start too: "either open or closed" becomes "Either Open Or
    // Closed", then "Either Open or Closed", then "either Open or Closed".
    result = replaceAll(result, "Either ", "either ");
    return result;
}

}  // namespace mdlTextEdit
