/*
 * Builds the word pieces the OPL sentence builders join: Boolean state names turned into
 * statements, a thing's measurement unit, one end appended to a fan-out sentence, and tests that
 * classify a verb or count links of one kind. Pipe and link facts are asked of OPLRead::LinkRows
 * first, whose empty optional means no answer, and then of an OplRows query. Query results are
 * read by column, then row, as in Text(units, 0, 0).
 */
#include "oplgen/OPLRead.h"
#include "store/OplRows.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/CardinalityWords.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"
#include "store/Globals.h"
#include "store/LinkVocabulary.h"

#include <vector>

namespace OplPhrases {

using namespace OPLRead;

std::string PhraseBooleanState(const std::string& name) {
    // An empty or all-blank name has no statement and gives "".
    if (name.find_first_not_of(' ') == std::string::npos) return "";
    // Most names hold no question: they stay as they are, with no need to split them.
    if (name.find('?') == std::string::npos) return name;
    std::vector<std::string> words;
    size_t pos = 0;
    // Splits at every single blank and keeps empty pieces, so "no  is open?" gives "no", "", "is",
    // "open?".
    for (;;) {
        size_t end = name.find(' ', pos);
        if (end == std::string::npos) {
            words.push_back(name.substr(pos));
            break;
        }
        words.push_back(name.substr(pos, end - pos));
        pos = end + 1;
    }
    // Only a question mark in the last word makes a Boolean question; "is it? no" stays as
    // written.
    if (!Contains(words.back(), "?")) return name;
    std::string first = text::Upper(text::Trim(words[0]));
    bool negate;
    if (first == "NO")
        negate = true;
    else if (first == "YES")
        negate = false;
    else
        return ReplaceAll(name, "?", "");
    words.back() = ReplaceAll(words.back(), "?", "");
    // "no"/"yes" is dropped; every later "is" or "are" takes the negation.
    std::string answer = text::Trim(words[1]);
    // For "no valve is open?": the answer starts "valve", "is" becomes "is not", then "open",
    // giving "valve is not open"; with "yes" it is "valve is open".
    for (size_t i = 2; i < words.size(); ++i) {
        std::string word = text::Trim(words[i]);
        answer += " " + word;
        std::string upper = text::Upper(word);
        if (negate && (upper == "IS" || upper == "ARE")) answer += " not";
    }
    return answer;
}

std::string GetMeasurementUnitPhrase(RowId thingID, bool unitOnly) {
    // The end of the first pipe from `origin`, to a row of `endType` when one is given.
    auto firstPipeEnd = [](RowId origin, std::optional<OPMType> endType) {
        if (auto cached = OPLRead::LinkRows::FirstPipeEnd(origin, endType)) return *cached;
        return OplRows::FirstPipeEnd(origin, endType);
    };
    // The thing's first exhibition symbol, and that symbol's first feature.
    RowId symbol = firstPipeEnd(thingID, OPMType::Exhibition);
    if (symbol == kNoRow) return "";
    RowId feature = firstPipeEnd(symbol, std::nullopt);
    if (feature == kNoRow) return "";
    try {
        if (ShapeName(feature) != "Measurement Unit") return "";
    } catch (const SkipSentence&) {
        return "";  // no such feature row: no unit
    }
    // The unit is the first child name of that feature: thing "Pressure" with child "bar" gives
    // "Pressure is measured in bar", or " bar" when unitOnly.
    Rows units = OplRows::ChildNames(feature);
    if (RowCount(units) == 0) return "";
    std::string unit = Text(units, 0, 0);
    if (unitOnly) return " " + unit;
    return ShapeName(thingID) + " is measured in " + unit;
}

bool IsConditionVerb(const std::string& verb) {
    return LinkVocabulary::MeaningOf(verb) == LinkVocabulary::VerbMeaning::Condition;
}

bool IsDeterminationVerb(const std::string& verb) {
    const LinkVocabulary::VerbMeaning meaning = LinkVocabulary::MeaningOf(verb);
    return meaning == LinkVocabulary::VerbMeaning::DeterminesWhether ||
           meaning == LinkVocabulary::VerbMeaning::DeterminesThat;
}

void AppendLinkTarget(RowId originID, RowId endID, const std::string& originCardinality,
                      const std::string& endCardinality, const std::string& verb,
                      size_t index, std::string& sentence, size_t lastIndex, bool xorFan) {
    using CardinalityWords::CardinalityObject;
    std::string phrase;
    bool cardinalityEnd = true;  // the end is told with its cardinality words
    // A row with no parent counts as type None and takes the plain cardinality phrase below.
    RowId parent = ShapeParent(endID);
    const OPMType parentType = parent > 0 ? ShapeType(parent) : OPMType::None;
    if (parentType == OPMType::Object || parentType == OPMType::PhysicalObject) {
        if (OpmTypes::IsState(ShapeType(endID))) {
            // A condition verb tells a state as "<object> is <state>" with no cardinality words;
            // any other verb names the state with its cardinality.
            cardinalityEnd = !IsConditionVerb(verb);
            phrase = cardinalityEnd
                         ? CardinalityObject(LinkSentenceNames::SentenceNameOrSkip(endID),
                                             endCardinality)
                         : ShapeName(parent) + " is " + ShapeName(endID);
        } else {
            // A part of an object that is no state is named by its stored name alone.
            cardinalityEnd = false;
            phrase = StoredName(endID);
        }
    } else {
        phrase = CardinalityObject(LinkSentenceNames::SentenceNameOrSkip(endID), endCardinality);
    }

    // The first end opens the sentence with the subject, its cardinality and the verb; later ends
    // only add a joiner and their phrase.
    if (index == 0) {
        // The verb's form before an optional end stands right in front of that end only.
        const bool endFollowsVerb = !xorFan && cardinalityEnd;
        sentence = CardinalityWords::CardinalitySubject(
                       LinkSentenceNames::SentenceNameOrSkip(originID), originCardinality,
                       endFollowsVerb ? LinkVocabulary::VerbBeforeEnd(verb, endCardinality)
                                      : verb) +
                   (xorFan ? " either " : " ") + phrase;
        return;
    }
    std::string join;
    // Two ends give "A verb B and C", three give "A verb B, C, and D"; an XOR fan gives "A verb
    // either B or C or D".
    if (index == lastIndex)
        join = xorFan ? " or " : (index == 1 ? " and " : ", and ");
    else
        join = xorFan ? " or " : ", ";
    sentence += join + phrase;
}

bool IsSingleLinkOfKind(RowId originID, const std::string& name,
                        const std::string& connectorText) {
    if (auto count = OPLRead::LinkRows::KindCount(originID, name, connectorText))
        return *count <= 1;
    // Asked for every link of a group: counted once per generation, not once per link.
    Rows rows =
        OplRows::CountOfLinkKindFrom(originID, name, connectorText, QueryOncePerGeneration);
    // No count row is taken as no group, told as a single link.
    if (RowCount(rows) == 0) return true;
    return Int(rows, 0, 0) <= 1;
}

void GetZoomDiagrams(const SystemSession& session, RowId id, int& zoomedDiagram,
                     int& diagramIndex) {
    Rows rows = OplRows::ZoomDiagramsOf(session, id);
    if (RowCount(rows) == 0) {
        zoomedDiagram = -1;
        diagramIndex = -1;
        return;
    }
    // Only the first row is read: its first column is the diagram shown in, its second the diagram
    // zoomed from.
    diagramIndex = Int(rows, 0, 0);
    zoomedDiagram = Int(rows, 1, 0);
}

}  // namespace OplPhrases
