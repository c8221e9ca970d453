#include "oplgen/OplPhrases.h"

#include "store/StoreQueries.h"

#include <unordered_set>
#include <vector>

namespace OplPhrases {

std::string PluralVerbOrAsIs(const std::string& verb) {
    return StoreQueries::PluralVerb(verb).value_or(verb);
}

namespace {
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    for (;;) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            return lines;
        }
        lines.push_back(text.substr(pos, end - pos));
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
        for (std::string_view line : SplitLines(previous)) previousLines.insert(line);
    for (std::string_view line : SplitLines(next)) {
        if (!previous.empty() &&
            (previousLines.count(line) != 0 || previous.find(line) != std::string::npos))
            continue;
        return text::Trim(line);
    }
    return "";
}

}  // namespace OplPhrases
