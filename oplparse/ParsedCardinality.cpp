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

CardinalityWords MatchCardinality(const std::vector<std::string>& words, size_t i) {
    auto at = [&](size_t k) { return k < words.size() ? words[k] : std::string(); };
    const std::string& word = at(i);
    if (IsNumber(word) && at(i + 1) == "to" &&
        (IsNumber(at(i + 2)) || OneOf(at(i + 2), {"m", "many"})))
        // A range in words, as the text writes "2..5": "2 to 5".
        return {word + ".." + (IsNumber(at(i + 2)) ? at(i + 2) : "m"), 3};
    if (IsNumber(word)) return {word, 1};
    if (OneOf(word, {"0..1", "(0..1)", "?"})) return {"?", 1};
    if (OneOf(word, {"m..m", "(m..m)", "many", "m", "M..m", "M..M", "(M..m)", "(M..M)", "Many",
                     "M"}))
        return {"m", 1};
    if (OneOf(word, {"1..m", "(1..m)", "+", "1..M", "(1..M)"})) return {"+", 1};
    if (OneOf(word, {"0..m", "(0..m)", "*", "0..M", "(0..M)"})) return {"*", 1};
    if (OneOf(word, {"an", "An"}) && OneOf(at(i + 1), {"optional", "Optional"})) return {"?", 2};
    if (OneOf(word, {"optional", "Optional"})) return {"*", 1};
    if (OneOf(word, {"at", "At"}) && OneOf(at(i + 1), {"least", "Least"}) &&
        OneOf(at(i + 2), {"one", "One"}))
        return {"+", 3};
    if (parsetext::Contains(word, "..")) return {word, 1};
    return {};
}

void ExtractCardinality(std::string& code, std::string& phrase) {
    const std::vector<std::string> raw = parsetext::Split(phrase, " ");
    std::vector<std::string> words;
    for (const std::string& w : raw) words.push_back(parsetext::Trim(w));

    // Only the whole words in front of the name are read: a number or range inside a name
    // ("Tank 2", "Tank 2.0.1") belongs to it. "an" and "at" are no name words of their own,
    // and "optional" alone is a cardinality only as the first word.
    CardinalityWords found;
    size_t foundAt = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        found = MatchCardinality(words, i);
        if (found.code == "*" && found.count == 1 && i > 0 &&
            OneOf(words[i], {"optional", "Optional"}))
            found = {};
        if (found.count > 0 ||
            !OneOf(words[i], {"an", "An", "at", "At", "optional", "Optional"})) {
            foundAt = i;
            break;
        }
    }
    if (found.count == 0) return;
    code = found.code;
    for (size_t k = foundAt; k < foundAt + found.count; ++k) phrase = RemoveWord(phrase, words[k]);
}

}  // namespace ParsedCardinality
