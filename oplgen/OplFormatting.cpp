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

// The distinct words the name rule searches for, in order of first appearance.
std::vector<std::string> SearchWords(const std::string& text) {
    std::vector<std::string> words;
    // Every word met so far and every reserved word, so that a word is looked up once.
    std::unordered_set<std::string_view> seen(ReservedOPLWords().begin(), ReservedOPLWords().end());
    const std::string flat = OplPhrases::ReplaceAll(text, "\r\n", " ");
    size_t pos = 0;
    while (pos <= flat.size()) {
        size_t end = flat.find(' ', pos);
        if (end == std::string::npos) end = flat.size();
        // Split at blanks, so a word has none to trim.
        std::string_view word(flat.data() + pos, end - pos);
        pos = end + 1;
        if (word.empty() || word == ".") continue;
        if (word.back() == '.') word.remove_suffix(1);
        if (seen.insert(word).second) words.emplace_back(word);
    }
    return words;
}

// Finds every occurrence of a set of words in one pass over a text (a keyword automaton
// over bytes; UTF-8 words can only match at character boundaries).
class WordMatcher {
public:
    explicit WordMatcher(const std::vector<std::string>& words) {
        nodes_.emplace_back();
        for (size_t w = 0; w < words.size(); ++w) {
            int node = 0;
            for (unsigned char c : words[w]) {
                int next = Child(node, c);
                if (next < 0) {
                    next = static_cast<int>(nodes_.size());
                    nodes_.emplace_back();
                    nodes_[node].next.emplace_back(c, next);
                }
                node = next;
            }
            nodes_[node].word = static_cast<int>(w);
        }
        // Breadth first: failure links and the nearest word-ending node along them.
        std::vector<int> queue;
        for (auto& [c, child] : nodes_[0].next) {
            (void)c;
            queue.push_back(child);
        }
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            int u = queue[qi];
            for (auto& [c, v] : nodes_[u].next) {
                int f = nodes_[u].fail;
                while (f != 0 && Child(f, c) < 0) f = nodes_[f].fail;
                int target = Child(f, c);
                nodes_[v].fail = (target >= 0 && target != v) ? target : 0;
                int fv = nodes_[v].fail;
                nodes_[v].output = nodes_[fv].word >= 0 ? fv : nodes_[fv].output;
                queue.push_back(v);
            }
        }
        // The root is met at almost every byte: its children by byte, not by search.
        rootChild_.fill(-1);
        for (const auto& [c, child] : nodes_[0].next) rootChild_[c] = child;
        // The scan walks the nodes in one block, each node's edges side by side.
        scanNodes_.reserve(nodes_.size());
        for (const Node& node : nodes_) {
            scanNodes_.push_back({node.fail, node.word, node.output,
                                  static_cast<uint32_t>(edges_.size()),
                                  static_cast<uint32_t>(node.next.size())});
            edges_.insert(edges_.end(), node.next.begin(), node.next.end());
        }
        nodes_.clear();
    }

    // Calls `found(word, end)` for every occurrence, `end` one past its last byte, in
    // ascending order of `end`.
    template <class F>
    void Scan(const std::string& text, F&& found) const {
        int state = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            while (state != 0 && ScanChild(state, c) < 0) state = scanNodes_[state].fail;
            int next = ScanChild(state, c);
            state = next >= 0 ? next : 0;
            for (int n = scanNodes_[state].word >= 0 ? state : scanNodes_[state].output; n > 0;
                 n = scanNodes_[n].output) {
                found(static_cast<size_t>(scanNodes_[n].word), i + 1);
            }
        }
    }

private:
    struct Node {
        std::vector<std::pair<unsigned char, int>> next;
        int fail = 0;
        int word = -1;
        int output = -1;  // nearest node on the failure chain that ends a word
    };

    int Child(int node, unsigned char c) const {
        for (const auto& [ch, child] : nodes_[node].next)
            if (ch == c) return child;
        return -1;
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

    std::vector<Node> nodes_;  // while the matcher is built
    std::vector<ScanNode> scanNodes_;
    std::vector<std::pair<unsigned char, int>> edges_;
    std::array<int, 256> rootChild_{};
};

}  // namespace

std::vector<TextRange> BoldNameRanges(const std::string& text) {
    std::vector<std::string> words = SearchWords(text);
    std::vector<TextRange> ranges;
    if (words.empty()) return ranges;
    // Each word's search resumes behind its previous occurrence, so an occurrence that
    // overlaps the previous one of the same word is not seen.
    std::vector<size_t> resumeAt(words.size(), 0);
    WordMatcher matcher(words);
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
