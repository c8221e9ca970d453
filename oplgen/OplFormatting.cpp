#include "oplgen/OplFormatting.h"

#include "oplgen/OplPhrases.h"
#include "store/LinkVocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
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

// Finds every occurrence of the words of a text in one pass over it (a keyword automaton
// over bytes; UTF-8 words can only match at character boundaries).
class WordMatcher {
public:
    // The distinct words the name rule searches for are those of `text`, split at blanks
    // and at CR LF pairs (which the rule reads as blanks), a period ending one dropped,
    // reserved words left out; numbered in order of first appearance. Each is looked up in
    // the automaton as it is built, so that a word met again costs no more than its walk.
    explicit WordMatcher(const std::string& text) {
        // The trie's nodes in one block, each node's children as a list through their
        // siblings: a node per character of the words, with no block of its own.
        nodes_.emplace_back();
        rootChild_.fill(-1);
        for (const std::string_view reserved : ReservedOPLWords())
            At(Insert(reserved)).word = kReserved;
        const size_t size = text.size();
        size_t pos = 0;
        while (pos <= size) {
            size_t end = pos;
            while (end < size && text[end] != ' ' &&
                   !(text[end] == '\r' && end + 1 < size && text[end + 1] == '\n'))
                ++end;
            std::string_view word(text.data() + pos, end - pos);
            pos = end + (end < size && text[end] == '\r' ? 2 : 1);
            if (word.empty() || word == ".") continue;
            if (word.back() == '.') word.remove_suffix(1);
            Node& last = At(Insert(word));
            if (last.word != kNoWord) continue;  // met before, or reserved
            last.word = static_cast<int>(words_.size());
            words_.push_back(word);
        }
        // Breadth first: failure links and the nearest word-ending node along them.
        std::vector<int> queue;
        queue.reserve(nodes_.size());
        for (int child = nodes_[0].firstChild; child >= 0; child = At(child).nextSibling)
            queue.push_back(child);
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            const int u = queue[qi];
            for (int v = At(u).firstChild; v >= 0; v = At(v).nextSibling) {
                const unsigned char c = At(v).byte;
                int f = At(u).fail;
                while (f != 0 && Child(f, c) < 0) f = At(f).fail;
                const int target = Child(f, c);
                At(v).fail = (target >= 0 && target != v) ? target : 0;
                const int fv = At(v).fail;
                At(v).output = At(fv).word >= 0 ? fv : At(fv).output;
                queue.push_back(v);
            }
        }
        // The scan walks the nodes in one block, each node's edges side by side.
        scanNodes_.reserve(nodes_.size());
        edges_.reserve(nodes_.size());
        for (const Node& node : nodes_) {
            const auto first = static_cast<uint32_t>(edges_.size());
            for (int child = node.firstChild; child >= 0; child = At(child).nextSibling)
                edges_.emplace_back(At(child).byte, child);
            scanNodes_.push_back({node.fail, node.word, node.output, first,
                                  static_cast<uint32_t>(edges_.size()) - first});
        }
        nodes_.clear();
    }

    const std::vector<std::string_view>& Words() const { return words_; }

    // Calls `found(word, end)` for every occurrence, `end` one past its last byte, in
    // ascending order of `end`.
    template <class F>
    void Scan(const std::string& text, F&& found) const {
        int state = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            int next = ScanChild(state, c);
            while (next < 0 && state != 0) {
                state = scanNodes_[static_cast<size_t>(state)].fail;
                next = ScanChild(state, c);
            }
            state = next >= 0 ? next : 0;
            for (int n = scanNodes_[static_cast<size_t>(state)].word >= 0
                             ? state
                             : scanNodes_[static_cast<size_t>(state)].output;
                 n > 0; n = scanNodes_[static_cast<size_t>(n)].output) {
                found(static_cast<size_t>(scanNodes_[static_cast<size_t>(n)].word), i + 1);
            }
        }
    }

private:
    struct Node {
        int firstChild = -1;
        int nextSibling = -1;
        unsigned char byte = 0;
        int fail = 0;
        int word = kNoWord;  // its number in words_, or kReserved
        int output = -1;     // nearest node on the failure chain that ends a word
    };

    // The word of a node that ends none, and of one that ends a reserved word.
    static constexpr int kNoWord = -1;
    static constexpr int kReserved = -2;

    Node& At(int node) { return nodes_[static_cast<size_t>(node)]; }

    int Child(int node, unsigned char c) {
        // The root is met at almost every byte: its children by byte, not by search.
        if (node == 0) return rootChild_[c];
        for (int child = At(node).firstChild; child >= 0; child = At(child).nextSibling)
            if (At(child).byte == c) return child;
        return -1;
    }

    // The node that ends `word`, made with the nodes before it where they are missing.
    int Insert(std::string_view word) {
        int node = 0;
        for (const char ch : word) {
            const auto c = static_cast<unsigned char>(ch);
            int next = Child(node, c);
            if (next < 0) {
                next = static_cast<int>(nodes_.size());
                Node child;
                child.byte = c;
                child.nextSibling = At(node).firstChild;
                nodes_.push_back(child);
                At(node).firstChild = next;
                if (node == 0) rootChild_[c] = next;
            }
            node = next;
        }
        return node;
    }

    struct ScanNode {
        int fail;
        int word;
        int output;
        uint32_t firstEdge;
        uint32_t edges;
    };

    int ScanChild(int node, unsigned char c) const {
        if (node == 0) return rootChild_[c];
        const ScanNode& n = scanNodes_[static_cast<size_t>(node)];
        for (uint32_t e = n.firstEdge; e < n.firstEdge + n.edges; ++e)
            if (edges_[e].first == c) return edges_[e].second;
        return -1;
    }

    std::vector<std::string_view> words_;
    std::vector<Node> nodes_;  // while the matcher is built
    std::vector<ScanNode> scanNodes_;
    std::vector<std::pair<unsigned char, int>> edges_;
    std::array<int, 256> rootChild_{};
};

}  // namespace

std::vector<TextRange> BoldNameRanges(const std::string& text) {
    const WordMatcher matcher(text);
    const std::vector<std::string_view>& words = matcher.Words();
    std::vector<TextRange> ranges;
    if (words.empty()) return ranges;
    // Each word's search resumes behind its previous occurrence, so an occurrence that
    // overlaps the previous one of the same word is not seen.
    std::vector<size_t> resumeAt(words.size(), 0);
    matcher.Scan(text, [&](size_t w, size_t end) {
        size_t length = words[w].size();
        size_t start = end - length;
        if (start < resumeAt[w]) return;
        resumeAt[w] = end;
        if (end < text.size() && (text[end] == ' ' || text[end] == '.'))
            ranges.push_back({start, length});
    });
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

std::vector<TextRange> MergeRanges(std::vector<TextRange> ranges) {
    // Marked byte by byte and read back in one sweep: linear in the text, where sorting
    // the many ranges of a long text is not.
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

void ShowFormatted(OPLTextBox& box, const std::string& text, const std::string& previous) {
    std::vector<TextRange> bold = BoldNameRanges(text);
    std::vector<TextRange> periods = PeriodRanges(text);
    bold.insert(bold.end(), periods.begin(), periods.end());
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const TextRange& r : MergeRanges(std::move(bold))) ranges.emplace_back(r.start, r.length);

    // The new sentence is a line of the text, so its first occurrence is found in the text.
    std::pair<size_t, size_t> red{0, 0};
    const std::string sentence = text::Trim(OplPhrases::FindNewSentence(previous, text));
    const size_t at = sentence.empty() ? std::string::npos : text.find(sentence);
    if (at != std::string::npos) red = {at, sentence.size()};
    box.SetFormattedText(text, ranges, red);
}

}  // namespace OplFormatting
