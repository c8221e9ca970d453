// Classification of OPL sentences by their key phrases: the links' from the vocabulary of
// links, the others' here.
#include "oplparse/ParseText.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/SentenceClassifier.h"
#include "platform/Text.h"
#include "store/LinkVocabulary.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace SentenceClassifier {

namespace {

// The commands and "zooms into" state no fact of an OPM type: their kind is None.
struct KeyPhrase {
    std::string_view phrase;
    OPMType kind;
    std::string_view keyword;
};

// The phrases of the sentences that tell no link: states, zooming and the commands, then
// initial and ultimate states and structures. A link's phrases are tried before them, or
// between the two, as its verb's reading turn says.
constexpr std::array<KeyPhrase, 22> kStateAndCommandPhrases{{
    {" can be ", OPMType::State, "can be"},
    {"values of ", OPMType::State, "values of"},
    {"Values of ", OPMType::State, "values of"},
    {"value of ", OPMType::State, "value of"},
    {"Value of ", OPMType::State, "value of"},
    {" zooms into ", OPMType::None, "zooms into"},
    {"zoom into ", OPMType::None, "zoom into"},
    {"Zoom into ", OPMType::None, "Zoom into"},
    {"zooming into ", OPMType::None, "zooming into"},
    {"Zooming into ", OPMType::None, "Zooming into"},
    {"unfold ", OPMType::None, "unfold"},
    {"Unfold ", OPMType::None, "Unfold"},
    {"unfolding ", OPMType::None, "unfolding"},
    {"Unfolding ", OPMType::None, "Unfolding"},
    {"zoom out of ", OPMType::None, "zoom out of"},
    {"Zoom out of ", OPMType::None, "Zoom out of"},
    {"zooming out of ", OPMType::None, "zooming out of"},
    {"Zooming out of ", OPMType::None, "Zooming out of"},
    {"fold ", OPMType::None, "fold"},
    {"Fold ", OPMType::None, "Fold"},
    {"folding ", OPMType::None, "folding"},
    {"Folding ", OPMType::None, "Folding"},
}};

constexpr std::array<KeyPhrase, 12> kStateAndStructurePhrases{{
    {" is initially ", OPMType::InitialState, "is initially"},
    {" are initially ", OPMType::InitialState, "are initially"},
    {" is ultimately ", OPMType::UltimateState, "is ultimately"},
    {" are ultimately ", OPMType::UltimateState, "are ultimately"},
    {" exhibits ", OPMType::Exhibition, "exhibits"},
    {" exhibit ", OPMType::Exhibition, "exhibit"},
    {" consists of ", OPMType::Aggregation, "consists of"},
    {" consist of ", OPMType::Aggregation, "consist of"},
    {" is an instance of ", OPMType::Instantiation, "is an instance of"},
    {" are instances of ", OPMType::Instantiation, "are instances of"},
    {" is an ", OPMType::Specialization, "is"},
    {" is a ", OPMType::Specialization, "is"},
}};

void AppendLinkPhrases(std::vector<KeyPhrase>& phrases, LinkVocabulary::ReadingTurn turn) {
    for (const LinkVocabulary::LinkVerb& verb : LinkVocabulary::Verbs()) {
        if (verb.turn != turn) continue;
        for (const LinkVocabulary::KeyPhrase& reading : verb.readings)
            phrases.push_back({reading.phrase, verb.link, reading.keyword});
    }
}

// Every key phrase in the order it is tried. The order is part of the vocabulary: the
// first phrase found anywhere in the sentence decides.
const std::vector<KeyPhrase>& SentenceKeyPhrases() {
    static const std::vector<KeyPhrase> phrases = [] {
        using LinkVocabulary::ReadingTurn;
        std::vector<KeyPhrase> all;
        AppendLinkPhrases(all, ReadingTurn::First);
        all.insert(all.end(), kStateAndCommandPhrases.begin(), kStateAndCommandPhrases.end());
        AppendLinkPhrases(all, ReadingTurn::AfterStatesAndCommands);
        all.insert(all.end(), kStateAndStructurePhrases.begin(), kStateAndStructurePhrases.end());
        return all;
    }();
    return phrases;
}

// Appended in place: a copy of the text so far per word would make reading a sentence
// cost time growing with the square of its length.
void AppendWord(std::string& text, const std::string& word) {
    if (!text.empty()) text += ' ';
    text += word;
}

// The zoom, unfold and fold commands: the rows of no kind other than the in-zooming
// relation.
bool IsCommandRow(const KeyPhrase& row) {
    return row.kind == OPMType::None && row.keyword != "zooms into";
}

// A keyword ends at a comma: the words after it belong to a list, not to the keyword.
SentenceKind Kind(OPMType kind, std::string_view keyword) {
    return {kind, std::string(keyword.substr(0, keyword.find(',')))};
}

// A tag without the words that end it and belong to the end: its cardinality and the
// "either" of alternatives ("is driven by at least one" is "is driven by", "feeds either 2
// to 4" is "feeds").
std::string WithoutEndWords(const std::string& tag) {
    std::vector<std::string> words = parsetext::Split(tag, " ");
    for (size_t i = 1; i < words.size(); ++i) {
        const ParsedCardinality::CardinalityWords found =
            ParsedCardinality::MatchCardinality(words, i);
        if (found.count > 0 && i + found.count == words.size()) {
            words.resize(i);
            break;
        }
    }
    if (words.size() > 1 && words.back() == "either") words.pop_back();
    std::string kept;
    for (const std::string& word : words) AppendWord(kept, word);
    return kept;
}

bool HasRelationPhrase(const std::string& sentence) {
    for (const KeyPhrase& row : SentenceKeyPhrases())
        if (!IsCommandRow(row) && parsetext::Contains(sentence, row.phrase)) return true;
    return false;
}

}  // namespace

std::optional<SentenceKind> ClassifySentence(std::string sentence) {
    // A command is the sentence's first words, and never a sentence that states a relation
    // ("Room consists of Folding Chair.").
    const std::string trimmed = parsetext::Trim(sentence);
    const bool mayBeCommand = !HasRelationPhrase(sentence);
    for (const KeyPhrase& row : SentenceKeyPhrases()) {
        if (IsCommandRow(row)) {
            if (!mayBeCommand || trimmed.rfind(row.phrase, 0) != 0) continue;
        } else if (!parsetext::Contains(sentence, row.phrase)) {
            continue;
        }
        return Kind(row.kind, row.keyword);
    }
    if (parsetext::Contains(sentence, " are ")) {
        const std::string tag = ExtractMutualTag(sentence);
        if (!tag.empty()) return Kind(OPMType::MutualRelation, tag);
        // "Many Cars are driven by Driver.": more words than "are" between the two names
        // tag a relation from things in the plural; "Cars are Vehicles." specialises.
        const std::string relationTag = ExtractRelationTag(sentence);
        if (relationTag.rfind("are ", 0) == 0) return Kind(OPMType::Relation, relationTag);
        return Kind(OPMType::Specialization, "are");
    }
    std::string tag = ExtractRelationTag(sentence);
    // "B is A." is how a single specialization is told, so "is" alone never reads as a tag.
    if (tag == "is") return Kind(OPMType::Specialization, "is");
    if (!tag.empty()) return Kind(OPMType::Relation, tag);
    tag = ExtractMutualTag(sentence);
    if (!tag.empty()) return Kind(OPMType::MutualRelation, tag);
    return std::nullopt;
}

std::string ExtractRelationTag(const std::string& sentence) {
    if (parsetext::Trim(sentence).empty()) return "";
    const std::vector<std::string> words = parsetext::Split(sentence, " ");
    // The origin's cardinality words ("At least one Car") stand in front of its name.
    const size_t first = ParsedCardinality::MatchCardinality(words, 0).count;
    std::string firstName, secondName, tag;
    bool tagBegun = false;
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (parsetext::IsLowerForm(word)) {
            // A list word after the end's name begins the next member of the list.
            if (!secondName.empty() && text::OneOf(word, {"and", "or"})) break;
            AppendWord(tag, word);
            tagBegun = true;
        } else if (parsetext::StartsWithCapital(word)) {
            AppendWord(tagBegun ? secondName : firstName, word);
        }
    }
    secondName = parsetext::Replace(secondName, ".", "");
    if (firstName.empty() || secondName.empty() || tag.empty()) return "";
    return WithoutEndWords(tag);
}

std::string ExtractMutualTag(const std::string& sentence) {
    if (parsetext::Trim(sentence).empty()) return "";
    const std::vector<std::string> pieces = parsetext::Split(sentence, " and ");
    if (pieces.size() != 2) return "";
    std::string firstName = pieces[0], secondName, tag;
    for (const std::string& word : parsetext::Split(pieces[1], " ")) {
        if (parsetext::IsLowerForm(word)) {
            AppendWord(tag, word);
        } else if (!tag.empty()) {
            firstName.clear();
            secondName.clear();
            tag.clear();
            break;
        } else if (parsetext::StartsWithCapital(word)) {
            AppendWord(secondName, word);
        }
    }
    if (firstName.empty() || secondName.empty() || tag.empty()) return "";
    return parsetext::Replace(tag, ".", "");
}

}  // namespace SentenceClassifier
