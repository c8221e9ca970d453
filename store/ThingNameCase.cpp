/*
 * Sets the case of thing names word by word, with Qt's Unicode case mapping. CapitalizeNameWords
 * splits at blanks and gives each word its initial through withInitial, unless IsSmallWord keeps
 * it as typed. It then lowers the joining words with ReplaceAll.
 */
#include "store/ThingNameCase.h"

#include <QString>

namespace ThingNameCase {

namespace {

// The first letter of any alphabet changed (Unicode case rules); the rest as typed.
std::string withInitial(std::string word, bool upper) {
    if (word.empty()) return word;
    const QString text = QString::fromStdString(word);
    // A character outside the Basic Multilingual Plane takes two UTF-16 units; both are cased
    // together.
    const qsizetype first = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString initial = text.left(first);
    return (upper ? initial.toUpper() : initial.toLower()).toStdString() +
           text.mid(first).toStdString();
}

std::string upperCase(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

// Articles and prepositions inside a name ("Medium of Vehicle", "Bill of Materials"): they
// keep the case they were typed in.
bool IsSmallWord(const std::string& upper) {
    static const char* const kSmallWords[] = {"A",   "AN",   "THE",  "OF",  "IN",  "ON",  "AT",
                                              "BY",  "FOR",  "FROM", "WITH", "INTO", "PER", "VIA"};
    for (const char* small : kSmallWords)
        if (upper == small) return true;
    return false;
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere, so the text is returned unchanged.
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
        // A leading blank makes the first word empty, so the result then begins with one blank.
        const std::string word = text.substr(start, end == std::string::npos ? end : end - start);
        if (first) {
            result = withInitial(word, true);
            first = false;
        } else if (!word.empty()) {
            const std::string upper = upperCase(word);
            // Example: "bill of materials is ready" gives "Bill of Materials is Ready". A small
            // word is compared in upper case but kept as typed, so "OF" stays "OF".
            result += " " + (IsSmallWord(upper)
                                 ? word
                                 : withInitial(word, !(upper == "IS" || upper == "ARE")));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }

    result = ReplaceAll(result, " As Well As ", " as well as ");
    // A match needs a blank on both sides, so "Cat And And Dog" lowers only the first "And": the
    // first match used up the blank before the second.
    result = ReplaceAll(result, " And ", " and ");
    result = ReplaceAll(result, " Or ", " or ");
    result = ReplaceAll(result, " To ", " to ");
    result = ReplaceAll(result, " Either ", " either ");
    // This also lowers "Either " at the very start, where the first word got a capital.
    result = ReplaceAll(result, "Either ", "either ");
    return result;
}

}  // namespace ThingNameCase
