#include "oplgen/OPLRead.h"
#include "oplgen/CardinalityWords.h"
#include "oplgen/OplText.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"
#include "oplgen/StructureSentences.h"
#include "store/LinkVocabulary.h"

#include <optional>

namespace OplText {

using namespace OPLRead;

namespace {

enum Column { kOrigin, kEnd, kName, kTag, kType, kOriginCard, kEndCard, kEndPoint, kProb };

// ", with probability p" behind an origin of an XOR fan, when it has one.
std::string ProbabilityOf(const Rows& rows, size_t row) {
    std::string probability = Text(rows, kProb, row);
    if (text::Trim(probability).empty()) return "";
    return ", with probability " + probability;
}

// The change a consumption or a result of a process into a state is one side of, when the
// process has the other side into another state of the same object; nullopt otherwise.
std::optional<std::string> ChangeSentence(const Rows& rows, size_t row) {
    const RowId end = Id(rows, kEnd, row);
    const RowId parent = ShapeParent(end);
    const OPMType linkType = Type(rows, kType, row);
    if (parent <= 0 || !OplPhrases::IsStateChangeSide(linkType, ShapeType(end)))
        return std::nullopt;
    std::string changes =
        OplPhrases::MakeChangesSentence(Id(rows, kOrigin, row), "", end, parent, linkType);
    if (text::Trim(changes).empty()) return std::nullopt;
    return changes;
}

// The 1:1 sentence of a single link, or "" when the origin side tells it.
std::string SingleLinkSentence(const Rows& rows, const std::string& verb) {
    RowId origin = Id(rows, kOrigin, 0);
    RowId end = Id(rows, kEnd, 0);
    std::string rowName = Text(rows, kName, 0);
    std::string rowTag = Text(rows, kTag, 0);
    const OPMType linkType = Type(rows, kType, 0);
    auto toldHere = [&] { return OplPhrases::IsSingleLinkOfKind(origin, rowName, rowTag); };

    if (linkType == OPMType::MutualRelation) {
        bool equivalent =
            OpmTypes::IsState(ShapeType(origin)) && OpmTypes::IsState(ShapeType(end));
        std::string sentence = LinkSentenceNames::SentenceNameOrSkip(origin) + " and " +
                               LinkSentenceNames::SentenceNameOrSkip(end) +
                               (equivalent ? " are equivalent" : " " + verb);
        return toldHere() ? sentence : "";
    }
    if (linkType == OPMType::Agent && OpmTypes::IsState(ShapeType(origin))) {
        std::string sentence = StructureSentences::QualifiedName(ShapeParent(origin)) + " must be " +
                               ShapeName(origin) + " for " + ShapeName(end) + " to occur";
        return toldHere() ? sentence : "";
    }

    RowId parent = ShapeParent(end);
    const OPMType parentType = parent > 0 ? ShapeType(parent) : OPMType::None;
    std::string endPhrase;
    const std::string endCardinality = Text(rows, kEndCard, 0);
    const bool condition = parentType == OPMType::Object && OpmTypes::IsState(ShapeType(end)) &&
                           OplPhrases::IsConditionVerb(verb);
    if (condition)
        endPhrase = StructureSentences::QualifiedName(parent) + " is " + ShapeName(end);
    else
        endPhrase = CardinalityWords::CardinalityObject(LinkSentenceNames::SentenceNameOrSkip(end),
                                                      endCardinality);
    // An end told with its cardinality words may take another form of the verb.
    std::string sentence =
        CardinalityWords::CardinalitySubject(
            LinkSentenceNames::SentenceNameOrSkip(origin), Text(rows, kOriginCard, 0),
            condition ? verb : LinkVocabulary::VerbBeforeEnd(verb, endCardinality)) +
        " " + endPhrase;

    // A consumption and a result of one process into two states of one object are one
    // change, told from the consumption link.
    if (const std::optional<std::string> change = ChangeSentence(rows, 0))
        return linkType == OPMType::Consumer ? *change : "";
    return toldHere() ? sentence : "";
}

// The end's cardinality when every link of the fan gives it the same one, else none: the
// sentence names the end once.
std::string SharedEndCardinality(const Rows& rows) {
    const std::string first = Text(rows, kEndCard, 0);
    for (size_t i = 1; i < RowCount(rows); ++i)
        if (Text(rows, kEndCard, i) != first) return "";
    return first;
}

// The end as a fan-in sentence names it, a thing with its cardinality.
std::string FanInEndPhrase(RowId end, const std::string& verb, bool qualifyObject,
                           const std::string& cardinality) {
    RowId parent = ShapeParent(end);
    const OPMType parentType = parent > 0 ? ShapeType(parent) : OPMType::None;
    if (parentType != OPMType::Object && parentType != OPMType::PhysicalObject)
        return CardinalityWords::CardinalityObject(LinkSentenceNames::SentenceNameOrSkip(end),
                                                   cardinality);
    if (!OpmTypes::IsState(ShapeType(end)))
        return CardinalityWords::CardinalityObject(ShapeName(end), cardinality);
    if (!OplPhrases::IsConditionVerb(verb)) return LinkSentenceNames::SentenceNameOrSkip(end);
    std::string object = qualifyObject ? StructureSentences::QualifiedName(parent) : ShapeName(parent);
    return object + " is " + ShapeName(end);
}

std::string FanInSentence(const Rows& rows, std::string verb, OPMType endType) {
    size_t count = RowCount(rows);
    bool xorFan = IsXorFan(endType, rows, kEndPoint);
    std::string origins;
    if (count == 1) {
        // One link made apart from a fan into the same end.
        origins = LinkSentenceNames::SentenceNameOrSkip(Id(rows, kOrigin, 0));
    } else if (count == 2) {
        std::string first = LinkSentenceNames::SentenceNameOrSkip(Id(rows, kOrigin, 0));
        std::string second = LinkSentenceNames::SentenceNameOrSkip(Id(rows, kOrigin, 1));
        if (xorFan) {
            // "Either A or B" keeps the verb singular.
            origins = "Either " + first + ProbabilityOf(rows, 0) + " or " + second +
                      ProbabilityOf(rows, 1);
        } else {
            origins = first + " and " + second;
            verb = OplPhrases::PluralVerbOrAsIs(verb);
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            std::string origin = LinkSentenceNames::SentenceNameOrSkip(Id(rows, kOrigin, i));
            if (i == 0)
                origins = xorFan ? "Either " + origin : origin;
            else if (i + 1 < count)
                origins += (xorFan ? " or " : ", ") + origin;
            else
                origins += (xorFan ? ", or " : ", and ") + origin;
            if (xorFan) origins += ProbabilityOf(rows, i);
        }
        verb = OplPhrases::PluralVerbOrAsIs(verb);
    }
    return origins + " " + verb + " " +
           FanInEndPhrase(Id(rows, kEnd, 0), verb, count > 2, SharedEndCardinality(rows));
}

// Writes the change of each consumption of the group that is one side of a state change,
// and answers the other links: a consumption the change tells is in no list of consumers.
Rows WithoutChangesTold(std::string& written, Rows rows) {
    std::vector<size_t> told;  // the rows a change tells, ascending
    for (size_t i = 0; i < RowCount(rows); ++i) {
        if (Type(rows, kType, i) != OPMType::Consumer) continue;
        std::optional<std::string> change;
        try {
            change = ChangeSentence(rows, i);
        } catch (const SkipSentence&) {
            change.reset();  // a state's row has gone: the link stays in the list
        }
        if (!change) continue;
        AppendSentence(written, *change);
        told.push_back(i);
    }
    // Mostly no change is told: the group is handed back as it came.
    if (told.empty()) return rows;
    Rows rest(rows.size());
    for (size_t i = 0, t = 0; i < RowCount(rows); ++i) {
        if (t < told.size() && told[t] == i) {
            ++t;
            continue;
        }
        for (size_t c = 0; c < rows.size(); ++c) rest[c].push_back(std::move(rows[c][i]));
    }
    return rest;
}

}  // namespace

void WriteIncomingLinkSentence(std::string& written, RowId endID, const std::string& name,
                               const std::string& connectorText, OPMType endType) {
    static const std::string kColumns =
        "OriginID, EndID, Name, ConnectorText, Type, OriginCardinality, EndCardinality,"
        " EndConnectionsXY, Probability";
    static const std::string kSide = "EndID";
    Rows rows = LinkGroup(kColumns, kSide, endID, name, connectorText);
    if (RowCount(rows) == 0) return;
    const std::string verb = GroupVerb(rows);
    if (RowCount(rows) > 1) rows = WithoutChangesTold(written, std::move(rows));
    if (RowCount(rows) == 0) return;
    if (RowCount(rows) == 1) {
        AppendBuiltSentence(written, [&] { return SingleLinkSentence(rows, verb); });
        return;
    }
    // Links made apart are no alternatives to those the modeller fanned into one point.
    std::vector<Rows> groups;
    if (IsXorFanKind(endType))
        groups = SplitAtSharedPoints(std::move(rows), kEndPoint);
    else
        groups.push_back(std::move(rows));
    for (const Rows& group : groups)
        AppendBuiltSentence(written, [&] { return FanInSentence(group, verb, endType); });
}

}  // namespace OplText
