/*
 * Finds the state changes of a process, a consumption of one state paired with a result into
 * another state of the same object, and words them as "<process> changes <object> from <s1> to
 * <s2>". It also builds the otherwise sentence of a Boolean object from the lone condition links
 * into its "yes" and "no" states. Link rows come from the LinkRows cache when it answers, else
 * from an OplRows query. StatesOf and LoneConditionOrigin serve both OtherwiseOriginsOf and
 * MakeOtherwiseSentence, so the two name the same processes.
 */
#include "oplgen/OPLRead.h"
#include "store/OplRows.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"
#include "oplgen/StructureSentences.h"
#include "store/LinkVocabulary.h"

namespace OplPhrases {

using namespace OPLRead;

bool IsStateChangeSide(OPMType linkType, OPMType endType) {
    const bool consumable = OpmTypes::IsObject(endType) || OpmTypes::IsState(endType);
    if (linkType == OPMType::Consumer) return consumable;
    // A result into a Boolean object or state is a determination, so it is never one side of a
    // change.
    return linkType == OPMType::Yielder && consumable && endType != OPMType::BooleanObject &&
           endType != OPMType::BooleanState;
}

std::string MakeChangesSentence(RowId processID, const std::string& sentence, RowId stateID,
                                RowId objectID, OPMType linkType) {
    // A result looks for the consumption, a consumption for the result.
    std::optional<OPMType> wanted;
    if (linkType == OPMType::Yielder) wanted = OPMType::Consumer;
    if (linkType == OPMType::Consumer) wanted = OPMType::Yielder;
    std::optional<Rows> cached = OPLRead::LinkRows::From(processID, wanted);
    Rows rows = cached ? std::move(*cached)
                       : OplRows::LinkEndsAndTypesFrom(processID, wanted);
    for (size_t i = 0; i < RowCount(rows); ++i) {
        RowId end = Id(rows, 0, i);
        // The same state, or a state of another object, makes no pair.
        if (end == stateID || ShapeParent(end) != objectID) continue;
        const LinkVocabulary::LinkVerb& changes =
            LinkVocabulary::VerbTelling(LinkVocabulary::VerbMeaning::StateChange);
        std::string text = ShapeName(processID) + " " + std::string(changes.verb) + " " +
                           StructureSentences::QualifiedName(objectID);
        const OPMType type = Type(rows, 1, i);
        // With stateID "open" yielded and a consumption of "closed" found: "P changes Valve from
        // closed to open"; the first matching link decides the sentence.
        if (type == OPMType::Consumer)
            text += " from " + ShapeName(end) + " to " + ShapeName(stateID);
        if (type == OPMType::Yielder)
            text += " from " + ShapeName(stateID) + " to " + ShapeName(end);
        return text;
    }
    return sentence;
}

bool HasStateChangePair(RowId processID, OPMType linkType, RowId objectID) {
    const OPMType pairType = linkType == OPMType::Yielder ? OPMType::Consumer : OPMType::Yielder;
    std::optional<Rows> cached = OPLRead::LinkRows::From(processID, pairType);
    Rows rows = cached ? std::move(*cached)
                       : OplRows::LinkEndsOfKindFrom(processID, pairType);
    // Fewer than two complementary links cannot hold a pair, and the count must be exactly two, so
    // three states of the object give false.
    if (RowCount(rows) <= 1) return false;
    size_t count = 0;
    for (size_t i = 0; i < RowCount(rows); ++i)
        if (ShapeParent(Id(rows, 0, i)) == objectID) ++count;
    return count == 2;
}

namespace {

// The states "yes" and "no" of a Boolean object; kNoRow for one it lacks.
struct BooleanStates {
    RowId yes = kNoRow;
    RowId no = kNoRow;
};

BooleanStates StatesOf(RowId booleanObjectID) {
    Rows states = OplRows::ChildIdsAndNames(booleanObjectID);
    const size_t count = RowCount(states);
    if (count == 0) return {};
    const RowId second = count > 1 ? Id(states, 0, 1) : kNoRow;
    // The first child is "yes" only when its trimmed, upper-cased name is "YES"; otherwise it is
    // taken as "no" and the second child, whatever its name, as "yes". A lone child "no" gives yes
    // kNoRow.
    const bool yesFirst = text::Upper(text::Trim(Text(states, 1, 0))) == "YES";
    const RowId first = Id(states, 0, 0);
    return yesFirst ? BooleanStates{first, second} : BooleanStates{second, first};
}

// The origin of the first condition link into a state that its origin tells alone, as the
// only link of its verb and tag there; kNoRow when none. A link in a list is told by the
// list, not by the otherwise sentence.
RowId LoneConditionOrigin(RowId stateID) {
    if (stateID == kNoRow) return kNoRow;
    Rows rows = OplRows::InstrumentLinksInto(stateID);
    for (size_t i = 0; i < RowCount(rows); ++i) {
        const std::string name = Text(rows, 1, i), tag = Text(rows, 2, i);
        // A link's tag, when it has one, is its verb; its name is used only when the tag is empty.
        if (!IsConditionVerb(tag.empty() ? name : tag)) continue;
        const RowId origin = Id(rows, 0, i);
        // A group of one means the origin has no other link of that name and tag.
        if (LinkGroupSize("OriginID", origin, name, tag) == 1) return origin;
    }
    return kNoRow;
}

}  // namespace

OtherwiseOrigins OtherwiseOriginsOf(RowId booleanObjectID) {
    const BooleanStates states = StatesOf(booleanObjectID);
    return {LoneConditionOrigin(states.yes), LoneConditionOrigin(states.no)};
}

std::string MakeOtherwiseSentence(RowId booleanObjectID) {
    const BooleanStates states = StatesOf(booleanObjectID);
    const RowId yesOrigin = LoneConditionOrigin(states.yes);
    const RowId noOrigin = LoneConditionOrigin(states.no);
    const LinkVocabulary::LinkVerb& occursIf =
        LinkVocabulary::VerbTelling(LinkVocabulary::VerbMeaning::Condition);
    const std::string ifVerb = " " + std::string(occursIf.verb) + " ";
    // With P conditioned on "yes" and Q on "no": "P occurs if <yes>, otherwise Q" followed by the
    // verb's form without an end.
    if (yesOrigin != kNoRow) {
        std::string text =
            ShapeName(yesOrigin) + ifVerb + LinkSentenceNames::SentenceNameOrSkip(states.yes);
        if (noOrigin != kNoRow)
            text += ", otherwise " + ShapeName(noOrigin) + " " + std::string(occursIf.withoutEnd);
        return text;
    }
    // Only a "no" origin gives a plain condition sentence on the "no" state, with no otherwise
    // part.
    if (noOrigin != kNoRow)
        return ShapeName(noOrigin) + ifVerb + LinkSentenceNames::SentenceNameOrSkip(states.no);
    return "";
}

}  // namespace OplPhrases
