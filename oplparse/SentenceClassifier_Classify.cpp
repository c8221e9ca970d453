// Classification of OPL sentences by their key phrases. The table's order is part of the
// vocabulary: the first phrase found anywhere in the sentence decides.
#include "oplparse/ParseText.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/SentenceClassifier.h"
#include "platform/Text.h"

#include <array>
#include <string_view>
#include <vector>

namespace SentenceClassifier {

namespace {

struct KeyPhrase {
    std::string_view phrase;
    std::string_view kind;
    std::string_view keyword;
};

constexpr std::array<KeyPhrase, 61> kSentenceKeyPhrases{{
    {" yields ", "Yielder", "yields"},
    {" yield ", "Yielder", "yield"},
    {" consumes ", "Consumer", "consumes"},
    {" consume ", "Consumer", "consume"},
    {" determines whether ", "Yielder", "determines whether"},
    {" determine whether ", "Yielder", "determine whether"},
    {" determines that ", "Yielder", "determines that"},
    {" determine that ", "Yielder", "determine that"},
    {" affects ", "Effect", "affects"},
    {" affect ", "Effect", "affect"},
    {" relates to ", "Relation", "relates to"},
    {" relate to ", "Relation", "relate to"},
    {" are related", "Mutual Relation", "are related"},
    {" are mutually related", "Mutual Relation", "are related"},
    {" invokes ", "Invocation", "invokes"},
    {" invoke ", "Invocation", "invoke"},
    {" handles ", "Agent", "handles"},
    {" handle ", "Agent", "handle"},
    {" uses an optional ", "Instrument", "uses"},
    {" use an optional ", "Instrument", "use"},
    {" uses optional ", "Instrument", "uses"},
    {" use optional ", "Instrument", "use"},
    {" requires ", "Instrument", "requires"},
    {" require ", "Instrument", "require"},
    {" occurs if ", "Instrument", "occurs if"},
    {" occur if ", "Instrument", "occur if"},
    {" can be ", "State", "can be"},
    {"values of ", "State", "values of"},
    {"Values of ", "State", "values of"},
    {"value of ", "State", "value of"},
    {"Value of ", "State", "value of"},
    {" zooms into ", "Shape", "zooms into"},
    {"zoom into ", "Shape", "zoom into"},
    {"Zoom into ", "Shape", "Zoom into"},
    {"zooming into ", "Shape", "zooming into"},
    {"Zooming into ", "Shape", "Zooming into"},
    {"unfold ", "Shape", "unfold"},
    {"Unfold ", "Shape", "Unfold"},
    {"unfolding ", "Shape", "unfolding"},
    {"Unfolding ", "Shape", "Unfolding"},
    {"zoom out of ", "Shape", "zoom out of"},
    {"Zoom out of ", "Shape", "Zoom out of"},
    {"zooming out of ", "Shape", "zooming out of"},
    {"Zooming out of ", "Shape", "Zooming out of"},
    {"fold ", "Shape", "fold"},
    {"Fold ", "Shape", "Fold"},
    {"folding ", "Shape", "folding"},
    {"Folding ", "Shape", "Folding"},
    {" changes ", "Effect", "changes"},
    {" is initially ", "Initial State", "is initially"},
    {" are initially ", "Initial State", "are initially"},
    {" is ultimately ", "Ultimate State", "is ultimately"},
    {" are ultimately ", "Ultimate State", "are ultimately"},
    {" exhibits ", "Exhibition", "exhibits"},
    {" exhibit ", "Exhibition", "exhibit"},
    {" consists of ", "Aggregation", "consists of"},
    {" consist of ", "Aggregation", "consist of"},
    {" is an instance of ", "Instantiation", "is an instance of"},
    {" are instances of ", "Instantiation", "are instances of"},
    {" is an ", "Specialization", "is"},
    {" is a ", "Specialization", "is"},
}};

void AppendWord(std::string& text, const std::string& word) {
    text = text.empty() ? word : text + " " + word;
}

// The zoom, unfold and fold commands: the rows of kind "Shape" other than the in-zooming
// relation.
bool IsCommandRow(const KeyPhrase& row) {
    return row.kind == "Shape" && row.keyword != "zooms into";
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
    for (const KeyPhrase& row : kSentenceKeyPhrases)
        if (!IsCommandRow(row) && parsetext::Contains(sentence, row.phrase)) return true;
    return false;
}

}  // namespace

std::string ClassifySentence(std::string sentence) {
    // A command is the sentence's first words, and never a sentence that states a relation
    // ("Room consists of Folding Chair.").
    const std::string trimmed = parsetext::Trim(sentence);
    const bool mayBeCommand = !HasRelationPhrase(sentence);
    for (const KeyPhrase& row : kSentenceKeyPhrases) {
        if (IsCommandRow(row)) {
            if (!mayBeCommand || trimmed.rfind(row.phrase, 0) != 0) continue;
        } else if (!parsetext::Contains(sentence, row.phrase)) {
            continue;
        }
        return std::string(row.kind) + "," + std::string(row.keyword);
    }
    if (parsetext::Contains(sentence, " are ")) {
        const std::string tag = ExtractMutualTag(sentence);
        if (!tag.empty()) return "Mutual Relation," + tag;
        // "Many Cars are driven by Driver.": more words than "are" between the two names
        // tag a relation from things in the plural; "Cars are Vehicles." specialises.
        const std::string relationTag = ExtractRelationTag(sentence);
        if (relationTag.rfind("are ", 0) == 0) return "Relation," + relationTag;
        return "Specialization,are";
    }
    std::string tag = ExtractRelationTag(sentence);
    // "B is A." is how a single specialization is told, so "is" alone never reads as a tag.
    if (tag == "is") return "Specialization,is";
    if (!tag.empty()) return "Relation," + tag;
    tag = ExtractMutualTag(sentence);
    if (!tag.empty()) return "Mutual Relation," + tag;
    return "False,False";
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
