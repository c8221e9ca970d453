#include "oplparse/ParsedCardinality.h"

#include "oplparse/ParseText.h"
#include "platform/Text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ParsedCardinality {

namespace {

bool IsNumber(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using text::OneOf;

bool IsBoundary(const std::string& text, size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == ',';
}

// True when no name has begun in the list item before `at`: no capital letter stands
// between the item's start (the text's start or a comma) and it.
bool InFrontOfName(const std::string& text, size_t at) {
    const size_t comma = text.rfind(',', at == 0 ? 0 : at - 1);
    const size_t start = comma == std::string::npos || at == 0 ? 0 : comma + 1;
    return parsetext::IsLowerForm(std::string_view(text).substr(start, at - start));
}

// Every whole-word occurrence of `word` (between blanks, commas or the ends) in front of a
// name removed. Only whole words in front go, so that a name holding the letters of a
// cardinality word ("Mmachine", "Germany") or a number ("Tank 2") is left as it was typed.
std::string RemoveWord(const std::string& text, const std::string& word) {
    if (word.empty()) return text;
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = text.find(word, pos)) != std::string::npos;) {
        const bool whole = (at == 0 || IsBoundary(text, at - 1)) &&
                           IsBoundary(text, at + word.size()) && InFrontOfName(text, at);
        out.append(text, pos, at - pos);
        if (!whole) out.append(word);
        pos = at + word.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

}  // namespace

void ExtractCardinality(std::string& code, std::string& phrase) {
    const std::vector<std::string> raw = parsetext::Split(phrase, " ");
    std::vector<std::string> words;
    for (const std::string& w : raw) words.push_back(parsetext::Trim(w));
    auto at = [&](size_t i) { return i < words.size() ? words[i] : std::string(); };

    std::string found;
    std::vector<std::string> matched;
    // Only the whole words in front of the name are read: a number or range inside a name
    // ("Tank 2", "Tank 2.0.1") belongs to it.
    bool nameBegun = false;
    for (size_t i = 0; i < words.size() && found.empty() && !nameBegun; ++i) {
        const std::string& word = words[i];
        if (word.empty()) continue;
        if (IsNumber(word) && at(i + 1) == "to" &&
            (IsNumber(at(i + 2)) || OneOf(at(i + 2), {"m", "many"}))) {
            // A range in words, as the text writes "2..5": "2 to 5".
            found = word + ".." + (IsNumber(at(i + 2)) ? at(i + 2) : "m");
            matched = {word, "to", at(i + 2)};
        } else if (IsNumber(word)) {
            found = word;
            matched = {word};
        } else if (OneOf(word, {"0..1", "(0..1)", "?"})) {
            found = "?";
            matched = {word};
        } else if (OneOf(word, {"m..m", "(m..m)", "many", "m", "M..m", "M..M", "(M..m)", "(M..M)",
                                "Many", "M"})) {
            found = "m";
            matched = {word};
        } else if (OneOf(word, {"1..m", "(1..m)", "+", "1..M", "(1..M)"})) {
            found = "+";
            matched = {word};
        } else if (OneOf(word, {"0..m", "(0..m)", "*", "0..M", "(0..M)"})) {
            found = "*";
            matched = {word};
        } else if (word == "an" || word == "An") {
            if (i + 1 >= words.size()) break;
            if (OneOf(at(i + 1), {"optional", "Optional"})) {
                found = "?";
                matched = {word, at(i + 1)};
            }
        } else if (word == "optional" || word == "Optional") {
            if (i == 0) {
                found = "*";
                matched = {word};
            }
        } else if (word == "at" || word == "At") {
            if (i + 2 >= words.size()) break;
            if (OneOf(at(i + 1), {"least", "Least"}) && OneOf(at(i + 2), {"one", "One"})) {
                found = "+";
                matched = {word, at(i + 1), at(i + 2)};
            }
        } else if (parsetext::Contains(word, "..")) {
            found = word;
            matched = {word};
        } else {
            nameBegun = true;
        }
    }
    if (found.empty()) return;
    code = found;
    for (const std::string& word : matched) phrase = RemoveWord(phrase, word);
}

}  // namespace ParsedCardinality
