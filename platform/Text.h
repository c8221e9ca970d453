#pragma once
// Small text helpers both programs share. Typed names and sentence words are trimmed of
// blanks (spaces) only: a tab inside a name is the modeller's own.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// The text without the given characters (blanks by default) at either end.
inline std::string Trim(std::string_view text, std::string_view blanks = " ") {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The text without blanks at its end.
inline std::string TrimRight(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return "";
    return std::string(text.substr(0, last + 1));
}

// The letters A to Z (a to z) changed; every other byte stays, so a UTF-8 text keeps its
// other letters as typed.
inline std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
inline std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

inline bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

// True when `word` equals one of `words`, exactly.
inline bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace text
