#include "oplgen/OplPhrases.h"

#include "store/StoreQueries.h"

#include <unordered_set>
#include <string_view>

namespace OplPhrases {

std::string PluralVerbOrAsIs(const std::string& verb) {
    return StoreQueries::PluralVerb(verb).value_or(verb);
}

namespace {
// Calls `line(text)` for each line of `text` (split at CR LF) in turn, until it answers
// false: the lines are walked, not listed, as a search mostly stops early in a long text.
template <typename Line>
void ForEachLine(std::string_view text, Line&& line) {
    size_t pos = 0;
    for (;;) {
        const size_t end = text.find("\r\n", pos);
        if (end == std::string_view::npos) {
            line(text.substr(pos));
            return;
        }
        if (!line(text.substr(pos, end - pos))) return;
        pos = end + 2;
    }
}
}  // namespace

std::string FindNewSentence(const std::string& previous, const std::string& next) {
    if (next.empty() && previous.empty()) return "";
    // A whole line of the previous text certainly occurs in it; only other lines need the
    // search through the whole previous text, which keeps this linear in practice.
    std::unordered_set<std::string_view> previousLines;
    if (!previous.empty())
        ForEachLine(previous, [&](std::string_view line) {
            previousLines.insert(line);
            return true;
        });
    std::string found;
    ForEachLine(next, [&](std::string_view line) {
        if (!previous.empty() &&
            (previousLines.count(line) != 0 || previous.find(line) != std::string::npos))
            return true;
        found = text::Trim(line);
        return false;
    });
    return found;
}

}  // namespace OplPhrases
