#include "oplgen/OPLRead.h"
#include "oplgen/CardinalityWords.h"
#include "oplgen/OplText.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"

#include <vector>

namespace OplText {

using namespace OPLRead;

namespace {

bool HasProbability(const std::string& probability) {
    return !text::Trim(probability).empty();
}

enum Column { kOrigin, kEnd, kName, kTag, kType, kOriginCard, kEndCard, kOriginPoint, kProb };

// The sentence of a single link from its origin: only the condition links into a Boolean
// object's states and the determination links are told from this side.
std::string SingleLinkSentence(const Rows& rows, const std::string& verb) {
    RowId origin = Id(rows, kOrigin, 0);
    RowId end = Id(rows, kEnd, 0);
    std::string sentence =
        CardinalityWords::CardinalitySubject(LinkSentenceNames::SentenceNameOrSkip(origin),
                                           Text(rows, kOriginCard, 0), verb) +
        " " +
        CardinalityWords::CardinalityObject(LinkSentenceNames::SentenceNameOrSkip(end),
                                          Text(rows, kEndCard, 0));
    // Told by the verb alone: the names in the sentence may hold any words.
    if (OplPhrases::IsConditionVerb(verb)) {
        RowId parent = ShapeParent(end);
        if (parent <= 0 || ShapeType(parent) != OPMType::BooleanObject)
            return "";  // the end side tells it
        // A state of a Boolean object is a condition, not a count of things.
        sentence = CardinalityWords::CardinalitySubject(
                       LinkSentenceNames::SentenceNameOrSkip(origin), Text(rows, kOriginCard, 0),
                       verb) +
                   " " + LinkSentenceNames::SentenceNameOrSkip(end);
        // The otherwise sentence tells the two processes it names, and is written only with a
        // "yes" process; every other process is told on its own.
        const OplPhrases::OtherwiseOrigins named = OplPhrases::OtherwiseOriginsOf(parent);
        if (named.yes == kNoRow || (origin != named.yes && origin != named.no)) return sentence;
        if (origin == named.no) return "";
        if (!FirstOtherwiseFor(parent)) return "";
        return OplPhrases::MakeOtherwiseSentence(parent);
    }
    return OplPhrases::IsDeterminationVerb(verb) ? sentence : "";
}

std::string FanOutSentence(const Rows& rows, const std::string& verb, OPMType originType) {
    RowId origin = Id(rows, kOrigin, 0);
    std::vector<size_t> chosen;
    for (size_t i = 0; i < RowCount(rows); ++i) {
        const OPMType linkType = Type(rows, kType, i);
        const RowId end = Id(rows, kEnd, i);
        if (OplPhrases::IsStateChangeSide(linkType, ShapeType(end))) {
            // An end that is one side of a state change is told by the change sentence.
            RowId parent = ShapeParent(end);
            if (parent > 0 && OplPhrases::HasStateChangePair(origin, linkType, parent))
                continue;
        }
        chosen.push_back(i);
    }
    // The links at the point that a change tells are no alternatives left in this sentence;
    // those left keep the probabilities of the fan they were drawn in.
    const bool drawnAsXorFan = IsXorFan(originType, rows, kOriginPoint);
    const bool xorFan = chosen.size() > 1 && drawnAsXorFan;
    std::string sentence;
    for (size_t k = 0; k < chosen.size(); ++k) {
        size_t i = chosen[k];
        OplPhrases::AppendLinkTarget(origin, Id(rows, kEnd, i), Text(rows, kOriginCard, i),
                                        Text(rows, kEndCard, i), verb, k, sentence,
                                        chosen.size() - 1, xorFan);
        std::string probability = Text(rows, kProb, i);
        if (drawnAsXorFan && HasProbability(probability))
            sentence += ", with probability " + probability;
    }
    return sentence;
}

}  // namespace

void WriteOutgoingLinkSentence(std::string& written, RowId originID, const std::string& name,
                               const std::string& connectorText, OPMType originType) {
    // The verb every link of the group is told with (GroupVerb's): a single link with
    // another verb is told from its end, so its row is not even read here.
    const std::string groupVerb = connectorText.empty() ? name : connectorText;
    static const std::string kSide = "OriginID";
    if (!OplPhrases::IsConditionVerb(groupVerb) && !OplPhrases::IsDeterminationVerb(groupVerb) &&
        LinkGroupSize(kSide, originID, name, connectorText) <= 1)
        return;
    static const std::string kColumns =
        "OriginID, EndID, Name, ConnectorText, Type, OriginCardinality, EndCardinality,"
        " OriginConnectionsXY, Probability";
    Rows rows = LinkGroup(kColumns, kSide, originID, name, connectorText);
    if (RowCount(rows) == 0) return;
    const std::string verb = GroupVerb(rows);
    if (RowCount(rows) == 1) {
        AppendBuiltSentence(written, [&] { return SingleLinkSentence(rows, verb); });
        return;
    }
    // Links made apart are no alternatives to those the modeller fanned from one point.
    std::vector<Rows> groups;
    if (IsXorFanKind(originType))
        groups = SplitAtSharedPoints(std::move(rows), kOriginPoint);
    else
        groups.push_back(std::move(rows));
    for (const Rows& group : groups)
        AppendBuiltSentence(written, [&] { return FanOutSentence(group, verb, originType); });
}

}  // namespace OplText
