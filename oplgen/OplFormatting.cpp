#include "oplgen/OplFormatting.h"

#include "oplgen/OplPhrases.h"
#include "oplgen/WordTable.h"
#include "store/LinkVocabulary.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace OplFormatting {

const std::vector<std::string_view>& ReservedOPLWords() {
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> all = {
            "exhibits", "exhibit", "and", "either", "or", "many", "between", "?", "+", "*",
            "(0..1)", "0..1", "(0..m)", "0..m", "m", "(1..m)", "1..m", "optional", "unfolds",
            "from", "to", "otherwise", "are", "is", "Between", "Optional", "Many", "At",
            "instance", "if", "not", "Either", "as", "well", "Physical", "physical", "object",
            "initially", "can", "be", "ultimately", "consists", "consist", "values", "value",
            "into", "must", "for", "with", "at", "least", "one", "that", "when", "which", "plays",
            "play", "role", "the", "instances", "folds", "features", "others", "other", "states",
            "objects", "parts", "additional", "Values", "Value", "processes", "zooms", "in", "of",
            "process", "roles", "an", "a", "An", "Initial", "Ultimate", "measured", "probability",
            "equal", "greater", "than", "less"};
        // The words of the links' key phrases, whatever verbs the vocabulary of links holds.
        for (const LinkVocabulary::LinkVerb& verb : LinkVocabulary::Verbs()) {
            for (const LinkVocabulary::KeyPhrase& reading : verb.readings) {
                const std::string_view phrase = reading.phrase;
                for (size_t pos = 0; pos < phrase.size();) {
                    const size_t end = std::min(phrase.find(' ', pos), phrase.size());
                    const std::string_view word = phrase.substr(pos, end - pos);
                    pos = end + 1;
                    if (!word.empty() && std::find(all.begin(), all.end(), word) == all.end())
                        all.push_back(word);
                }
            }
        }
        return all;
    }();
    return words;
}

bool IsReservedOPLWord(std::string_view word) {
    static const std::unordered_set<std::string_view> set(ReservedOPLWords().begin(),
                                                          ReservedOPLWords().end());
    return set.count(word) != 0;
}

namespace {

// Whether two occurrences of `word` can overlap: so when a proper prefix of it is also its
// suffix.
bool CanOverlapItself(std::string_view word) {
    // Names are short: each length is tried, mostly settled by its first character.
    for (size_t k = 1; k < word.size(); ++k)
        if (word[word.size() - k] == word[0] && word.substr(word.size() - k) == word.substr(0, k))
            return true;
    return false;
}

// Finds the words of a text where a blank or a period follows them. A name holds no blank,
// so the words ending at such a place are the endings of the text's word that ends there,
// and where that word follows a line break and a word starting with its line feed is known,
// that word too. Each distinct word of the text keeps the list of the words it ends with, so
// that a place after a word of the text costs one look; the other places (a period inside a
// word, and a word after a line break once a word starts with a line feed) ask the table for
// each ending back to the blank before them.
class WordMatcher {
public:
    // The distinct words the name rule searches for are those of `text`, split at blanks
    // and at CR LF pairs (which the rule reads as blanks), a period ending one dropped,
    // reserved words left out; numbered in order of first appearance.
    explicit WordMatcher(const std::string& text) {
        // A place is a blank or a period: room for them all at once, as a long text has
        // many and growing the list step by step copies it again and again.
        size_t marks = 0;
        for (const char c : text) marks += static_cast<size_t>(c == ' ' || c == '.');
        places_.reserve(marks);
        // A text has a distinct word for about every eight blanks and periods.
        table_.MakeRoom(ReservedOPLWords().size() + marks / 8);
        for (const std::string_view reserved : ReservedOPLWords())
            table_.Add(reserved, WordTable::HashOf(reserved));
        wordOf_.assign(table_.Size(), kReserved);
        // The places after a word that follows a line break: looked for the long way when
        // a word starts with a line feed, as the word there may begin before the break.
        std::vector<size_t> afterBreaks;
        bool lineFeedWord = false;
        const size_t size = text.size();
        const char* const bytes = text.data();
        size_t pos = 0;
        while (pos <= size) {
            size_t end = pos;
            for (;; ++end) {
                while (end < size && bytes[end] != ' ' && bytes[end] != '\r' && bytes[end] != '.')
                    ++end;
                if (end < size && bytes[end] == '.') {
                    if (end > 0) places_.push_back({static_cast<uint32_t>(end), kWalk});
                    continue;
                }
                if (end == size || bytes[end] == ' ' || (end + 1 < size && bytes[end + 1] == '\n'))
                    break;
            }
            std::string_view word(bytes + pos, end - pos);
            const bool afterBlank = pos == 0 || bytes[pos - 1] == ' ';
            pos = end + (end < size && bytes[end] == '\r' ? 2 : 1);
            int known = kWalk;  // the word's entry, where its end needs no walk
            if (!word.empty() && word != ".") {
                const bool period = word.back() == '.';
                if (period) word.remove_suffix(1);
                const size_t entries = table_.Size();
                known = table_.Add(word, WordTable::HashOf(word));
                if (table_.Size() > entries) {  // not met before, nor reserved
                    wordOf_.push_back(static_cast<int>(words_.size()));
                    words_.push_back({word, CanOverlapItself(word)});
                    longest_ = std::max(longest_, word.size());
                    lineFeedWord = lineFeedWord || word.front() == '\n';
                }
                // Its end is the period just kept as a place.
                if (period) {
                    places_.back().entry = known;
                    if (!afterBlank) afterBreaks.push_back(places_.size() - 1);
                    known = kWalk;  // the blank after the period
                }
            }
            if (end > 0 && end < size && bytes[end] == ' ') {
                if (!afterBlank && known != kWalk) afterBreaks.push_back(places_.size());
                places_.push_back({static_cast<uint32_t>(end), known});
            }
        }
        if (lineFeedWord)
            for (const size_t place : afterBreaks) places_[place].entry = kWalk;
        // Each entry's words it ends with, itself included, longest first: its endings
        // asked for from the shortest, then turned.
        chainStart_.reserve(table_.Size() + 1);
        for (size_t e = 0; e < table_.Size(); ++e) {
            chainStart_.push_back(static_cast<uint32_t>(chain_.size()));
            const std::string_view entry = table_.Word(e);
            uint32_t hash = WordTable::kEmptyHash;
            for (size_t at = entry.size(); at-- > 0;) {
                hash = WordTable::Prepend(hash, entry[at]);
                const int ending =
                    at == 0 ? static_cast<int>(e) : table_.Find(entry.substr(at), hash);
                if (ending >= 0 && wordOf_[static_cast<size_t>(ending)] >= 0)
                    chain_.push_back(wordOf_[static_cast<size_t>(ending)]);
            }
            std::reverse(chain_.begin() + chainStart_.back(), chain_.end());
        }
        chainStart_.push_back(static_cast<uint32_t>(chain_.size()));
    }

    struct Word {
        std::string_view text;
        bool canOverlap = false;  // another occurrence of it may overlap one
    };
    const std::vector<Word>& Words() const { return words_; }
    // How many places a name may end: about as many as the names found.
    size_t PlaceCount() const { return places_.size(); }

    // Calls `found(word, end)` for every occurrence of a word followed by a blank or a
    // period, `end` one past its last byte, in ascending order of `end`, and the longer
    // words first where several end at one place.
    template <class F>
    void Scan(const std::string& text, F&& found) const {
        std::vector<int> ending;  // the words ending at one place, shortest first
        for (const Place& place : places_) {
            const size_t end = place.end;
            if (place.entry != kWalk) {
                const auto entry = static_cast<size_t>(place.entry);
                for (uint32_t i = chainStart_[entry]; i < chainStart_[entry + 1]; ++i)
                    found(static_cast<size_t>(chain_[i]), end);
                continue;
            }
            // Every ending back to the blank before it, no longer than the longest word.
            ending.clear();
            uint32_t hash = WordTable::kEmptyHash;
            for (size_t at = end; at > 0 && end - at < longest_ && text[at - 1] != ' ';) {
                --at;
                hash = WordTable::Prepend(hash, text[at]);
                const int entry = table_.Find(std::string_view(text).substr(at, end - at), hash);
                if (entry >= 0 && wordOf_[static_cast<size_t>(entry)] >= 0)
                    ending.push_back(wordOf_[static_cast<size_t>(entry)]);
            }
            for (auto word = ending.rbegin(); word != ending.rend(); ++word)
                found(static_cast<size_t>(*word), end);
        }
    }

private:
    // A place a name may end (a blank or a period), and the table's entry of the word of the
    // text that ends there; kWalk where the words ending there are looked for one by one. In
    // eight bytes (a text shown is far shorter than 4 GiB): a long text has a place every few
    // bytes, each written and read once, so the fewer bytes the less memory they pass through.
    struct Place {
        uint32_t end;
        int32_t entry;
    };
    static constexpr int kWalk = -1;
    // The word number of an entry that is a reserved word.
    static constexpr int kReserved = -2;

    std::vector<Word> words_;
    // The reserved words and the text's words, and by entry its number in words_ or kReserved.
    WordTable table_;
    std::vector<int> wordOf_;
    size_t longest_ = 0;  // the length of the longest word
    // By entry, the numbers of the words it ends with, longest first: those of entry e are
    // chain_[chainStart_[e]] up to chain_[chainStart_[e + 1]].
    std::vector<uint32_t> chainStart_;
    std::vector<int> chain_;
    std::vector<Place> places_;  // ascending
};

// Whether the occurrence of `word` at `start` is one a search of the word from the start of
// the text meets, each next search behind the previous occurrence. Occurrences of a word
// hold no blank, so the searches are followed from the blank before it.
bool MetSearchingFromStart(const std::string& text, std::string_view word, size_t start) {
    const size_t blank = text.rfind(' ', start);
    size_t at = text.find(word, blank == std::string::npos ? 0 : blank + 1);
    while (at < start) at = text.find(word, at + word.size());
    return at == start;
}

// Calls `bold(range)` for each range the name rule makes bold, as `matcher` (made of
// `text`) finds them.
template <class F>
void ForEachBoldName(const std::string& text, const WordMatcher& matcher, F&& bold) {
    const std::vector<WordMatcher::Word>& words = matcher.Words();
    if (words.empty()) return;
    matcher.Scan(text, [&](size_t w, size_t end) {
        const WordMatcher::Word& word = words[w];
        const size_t start = end - word.text.size();
        // An occurrence overlapping the previous one of the same word is not seen.
        if (word.canOverlap && !MetSearchingFromStart(text, word.text, start)) return;
        bold(TextRange{start, word.text.size()});
    });
}

}  // namespace

std::vector<TextRange> BoldNameRanges(const std::string& text) {
    const WordMatcher matcher(text);
    std::vector<TextRange> ranges;
    if (matcher.Words().empty()) return ranges;
    ranges.reserve(matcher.PlaceCount());
    ForEachBoldName(text, matcher, [&](const TextRange& r) { ranges.push_back(r); });
    return ranges;
}

std::vector<TextRange> PeriodRanges(const std::string& text) {
    std::vector<TextRange> ranges;
    // A search that starts on the last character is not made (so a text that is a single
    // period has no bold period); every other period is bold.
    size_t start = 0;
    while (start + 1 < text.size()) {
        size_t p = text.find('.', start);
        if (p == std::string::npos) break;
        ranges.push_back({p, 1});
        start = p + 1;
    }
    return ranges;
}

namespace {
bool StartsBefore(const TextRange& a, const TextRange& b) { return a.start < b.start; }

// The start and length of a range as kept here and as the box takes it.
size_t& StartOf(TextRange& r) { return r.start; }
size_t& LengthOf(TextRange& r) { return r.length; }
size_t& StartOf(std::pair<size_t, size_t>& r) { return r.first; }
size_t& LengthOf(std::pair<size_t, size_t>& r) { return r.second; }

// Adds `r` to `joined`, ranges that come in the order of their starts: joined with the last
// where they overlap or touch; an empty one adds nothing.
template <class Range>
void AddJoined(std::vector<Range>& joined, const TextRange& r) {
    if (r.length == 0) return;
    if (!joined.empty() && r.start <= StartOf(joined.back()) + LengthOf(joined.back())) {
        Range& last = joined.back();
        LengthOf(last) = std::max(StartOf(last) + LengthOf(last), r.start + r.length) - StartOf(last);
    } else {
        joined.push_back(Range{r.start, r.length});
    }
}
}  // namespace

std::vector<TextRange> MergeRanges(std::vector<TextRange> ranges) {
    // Ranges that come in the order of their starts are joined as they come.
    if (std::is_sorted(ranges.begin(), ranges.end(), StartsBefore)) {
        std::vector<TextRange> merged;
        for (const TextRange& r : ranges) AddJoined(merged, r);
        return merged;
    }
    // Others are marked byte by byte and read back in one sweep: linear in the text, where
    // sorting the many ranges of a long text is not.
    size_t end = 0;
    for (const TextRange& r : ranges)
        if (r.length != 0) end = std::max(end, r.start + r.length);
    std::vector<unsigned char> covered(end + 1, 0);
    for (const TextRange& r : ranges)
        std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(r.start), r.length, 1);
    std::vector<TextRange> merged;
    for (size_t i = 0; i < end;) {
        if (!covered[i]) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (covered[i]) ++i;
        merged.push_back({start, i - start});
    }
    return merged;
}

namespace {

// The bold ranges of `text` (names and periods) joined, when the names are found in the
// order of their starts, as they mostly are: then each is joined with the periods before it
// as it is found, in one pass and with no list of the many names of a long text. Nullopt
// when a name starts before one found earlier.
std::optional<std::vector<std::pair<size_t, size_t>>> JoinInOrder(
    const std::string& text, const std::vector<TextRange>& periods) {
    const WordMatcher matcher(text);
    // Straight into the form the box takes.
    std::vector<std::pair<size_t, size_t>> joined;
    joined.reserve(matcher.PlaceCount() + periods.size());
    auto period = periods.begin();
    bool inOrder = true;
    size_t lastStart = 0;
    ForEachBoldName(text, matcher, [&](const TextRange& name) {
        if (!inOrder) return;
        if (name.start < lastStart) {
            inOrder = false;
            return;
        }
        lastStart = name.start;
        for (; period != periods.end() && StartsBefore(*period, name); ++period)
            AddJoined(joined, *period);
        AddJoined(joined, name);
    });
    if (!inOrder) return std::nullopt;
    for (; period != periods.end(); ++period) AddJoined(joined, *period);
    return joined;
}

}  // namespace

void ShowFormatted(OPLTextBox& box, const std::string& text, const std::string& previous) {
    const std::vector<TextRange> periods = PeriodRanges(text);
    // The periods come in order; so do the names mostly, and then both are joined as they
    // come. Otherwise all are marked and joined by MergeRanges.
    std::vector<std::pair<size_t, size_t>> ranges;
    if (auto joined = JoinInOrder(text, periods)) {
        ranges = std::move(*joined);
    } else {
        std::vector<TextRange> bold = BoldNameRanges(text);
        bold.insert(bold.end(), periods.begin(), periods.end());
        for (const TextRange& r : MergeRanges(std::move(bold)))
            ranges.emplace_back(r.start, r.length);
    }

    // The new sentence is a line of the text, so its first occurrence is found in the text.
    std::pair<size_t, size_t> red{0, 0};
    const std::string sentence = text::Trim(OplPhrases::FindNewSentence(previous, text));
    const size_t at = sentence.empty() ? std::string::npos : text.find(sentence);
    if (at != std::string::npos) red = {at, sentence.size()};
    box.SetFormattedText(text, ranges, red);
}

}  // namespace OplFormatting
