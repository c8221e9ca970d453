/*
 * Text helpers for parsing sentences: splitting at a separator, case tests by Unicode rules
 * through QString, whole-word search, and cutting a text into sentences. Case tests convert the
 * UTF-8 bytes to QString so letters of any alphabet are judged, while splitting and searching work
 * on bytes. SplitSentences runs FlatText and FindSentenceEnd over the text, and NewSentences
 * compares two such splits by SentenceKey.
 */
#include "oplparse/ParseText.h"

#include "store/ThingNameCase.h"

#include <QString>

#include <algorithm>
#include <unordered_map>

namespace parsetext {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t pos = 0;
    // Each separator ends one piece, so "a,,b" split at "," gives "a", "", "b"; the rest after the
    // last separator, even when empty, is pushed afterwards.
    for (size_t at; (at = text.find(separator, pos)) != std::string_view::npos;
         pos = at + separator.size())
        pieces.emplace_back(text.substr(pos, at - pos));
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

namespace {
QString Unicode(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

bool IsLowerForm(std::string_view text) {
    const QString letters = Unicode(text);
    return std::none_of(letters.begin(), letters.end(),
                        [](QChar c) { return c.isUpper() || c.isTitleCase(); });
}

bool StartsWithCapital(std::string_view word) {
    const QString letters = Unicode(Trim(word));
    if (letters.isEmpty()) return false;
    // A character outside the Basic Multilingual Plane is held as a surrogate pair, so the two
    // units are joined into one code point before its case is asked.
    const char32_t first = letters.front().isHighSurrogate() && letters.size() > 1
                               ? QChar::surrogateToUcs4(letters[0], letters[1])
                               : letters.front().unicode();
    return QChar::isUpper(first) || QChar::isTitleCase(first);
}

// Repeated blanks yield empty pieces that are counted too: "a  b" counts 3.
size_t WordCount(std::string_view text) { return Split(Trim(text), " ").size(); }

bool HasTrailingLowerCaseWord(const std::string& list) {
    for (const std::string& member : Split(list, ",")) {
        const std::vector<std::string> words = Split(Trim(member), " ");
        if (words.size() < 2) continue;
        const std::string& last = words.back();
        // The last word must hold a cased letter: "exists" passes because "Exists" is not lower
        // form, but "2" in "Tank 2" fails because it is unchanged by CapitalInitial.
        const bool lower = IsLowerForm(last) && !IsLowerForm(CapitalInitial(last));
        const bool named = std::any_of(words.begin(), words.end() - 1,
                                       [](const std::string& w) { return StartsWithCapital(w); });
        if (lower && named) return true;
    }
    return false;
}

std::string LowerLetters(std::string_view text) { return Unicode(text).toLower().toStdString(); }

std::string CapitalInitial(std::string_view text) {
    const QString letters = Unicode(text);
    if (letters.isEmpty()) return "";
    // The first character, one or two UTF-16 units, is upper-cased and the rest lower-cased:
    // "éCOLE" gives "École".
    const qsizetype first = letters.front().isHighSurrogate() && letters.size() > 1 ? 2 : 1;
    return (letters.left(first).toUpper() + letters.mid(first).toLower()).toStdString();
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    return ThingNameCase::ReplaceAll(std::move(text), from, to);
}

size_t FindWholeWords(std::string_view text, std::string_view word) {
    if (word.empty()) return std::string_view::npos;
    // The search resumes one byte after each hit, so in "this is" the "is" at 2 is refused for
    // lacking a blank before it and the one at 5 is returned.
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t after = at + word.size();
        const bool startsWord = at == 0 || text[at - 1] == ' ';
        const bool endsWord = after == text.size() || text[after] == ' ' || text[after] == '.' ||
                              text[after] == ',' || text[after] == '?';
        if (startsWord && endsWord) return at;
    }
    return std::string_view::npos;
}

std::string FlatText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR directly followed by LF is dropped so the pair becomes one blank from the LF; a
        // lone CR or LF becomes one blank each.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

namespace {
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool IsSentenceEnd(std::string_view text, size_t position) {
    if (position >= text.size() || text[position] != '.') return false;
    return position + 1 == text.size() || IsWhiteSpace(text[position + 1]);
}

size_t FindSentenceEnd(std::string_view text, size_t from) {
    for (size_t at = text.find('.', from); at != std::string_view::npos;
         at = text.find('.', at + 1))
        if (IsSentenceEnd(text, at)) return at;
    return std::string_view::npos;
}

std::vector<std::string> SplitSentences(std::string_view text) {
    std::vector<std::string> sentences;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = FindSentenceEnd(text, start);
        // Without a further end the rest of the text becomes the last sentence; otherwise the
        // period stays inside it.
        const size_t stop = end == std::string_view::npos ? text.size() : end + 1;
        std::string sentence = Trim(FlatText(text.substr(start, stop - start)));
        // A tab or a line break at the ends is no part of the sentence either.
        while (!sentence.empty() && IsWhiteSpace(sentence.front())) sentence.erase(0, 1);
        while (!sentence.empty() && IsWhiteSpace(sentence.back())) sentence.pop_back();
        // A piece that is only a period, as from " . ", gives no sentence.
        if (!sentence.empty() && sentence != ".") sentences.push_back(sentence);
        start = stop;
    }
    return sentences;
}

std::string SentenceKey(std::string_view sentence) { return Upper(Trim(sentence)); }

std::vector<std::string> NewSentences(std::string_view text, std::string_view old) {
    // The old sentences counted by their keys: the OPL text of a large
    // diagram holds thousands, and a search of a list for each would grow with their square.
    std::unordered_map<std::string, int> unmatched;
    // Counts match duplicates one for one: with old "A. A." and new "a. A. B.", "a." and "A." use
    // up the two counts and only "B." is returned.
    for (const std::string& sentence : SplitSentences(old)) ++unmatched[SentenceKey(sentence)];
    std::vector<std::string> added;
    for (std::string& sentence : SplitSentences(text)) {
        const auto same = unmatched.find(SentenceKey(sentence));
        if (same != unmatched.end() && same->second > 0) {
            --same->second;
            continue;
        }
        added.push_back(std::move(sentence));
    }
    return added;
}

}  // namespace parsetext
