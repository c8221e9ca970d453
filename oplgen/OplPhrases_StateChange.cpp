#include "oplgen/OPLRead.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"
#include "oplgen/StructureSentences.h"

namespace OplPhrases {

using namespace OPLRead;

bool IsStateChangeSide(OPMType linkType, OPMType endType) {
    const bool consumable = OpmTypes::IsObject(endType) || OpmTypes::IsState(endType);
    if (linkType == OPMType::Consumer) return consumable;
    return linkType == OPMType::Yielder && consumable && endType != OPMType::BooleanObject &&
           endType != OPMType::BooleanState;
}

std::string MakeChangesSentence(RowId processID, const std::string& sentence, RowId stateID,
                                RowId objectID, OPMType linkType) {
    // A result looks for the consumption, a consumption for the result.
    std::string filter;
    if (linkType == OPMType::Yielder)
        filter = " AND Type = " + OpmTypes::Sql(OPMType::Consumer);
    else if (linkType == OPMType::Consumer)
        filter = " AND Type = " + OpmTypes::Sql(OPMType::Yielder);
    std::optional<OPMType> wanted;
    if (linkType == OPMType::Yielder) wanted = OPMType::Consumer;
    if (linkType == OPMType::Consumer) wanted = OPMType::Yielder;
    std::optional<Rows> cached = OPLRead::LinkRows::From(processID, wanted);
    Rows rows = cached ? std::move(*cached)
                       : Query("SELECT EndID, Type FROM tblConnector WHERE OriginID = ?" +
                                   filter + " ORDER BY ID",
                               {processID});
    for (size_t i = 0; i < RowCount(rows); ++i) {
        RowId end = Id(rows, 0, i);
        if (end == stateID || ShapeParent(end) != objectID) continue;
        std::string text =
            ShapeName(processID) + " changes " + StructureSentences::QualifiedName(objectID);
        const OPMType type = Type(rows, 1, i);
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
                       : Query("SELECT EndID FROM tblConnector WHERE OriginID = ? AND Type = ?"
                               " ORDER BY ID",
                               {processID, OpmTypes::StoredType(pairType)});
    if (RowCount(rows) <= 1) return false;
    size_t count = 0;
    for (size_t i = 0; i < RowCount(rows); ++i)
        if (ShapeParent(Id(rows, 0, i)) == objectID) ++count;
    return count == 2;
}

namespace {
// The origin of the first condition link into a state; -1 when none.
RowId FirstConditionOrigin(RowId stateID) {
    if (stateID == kNoRow) return kNoRow;
    Rows rows = Query("SELECT OriginID FROM tblConnector WHERE EndID = " + std::to_string(stateID) +
                      " AND Type = " + OpmTypes::Sql(OPMType::Instrument) + NoForkClause() +
                      " ORDER BY ID");
    return RowCount(rows) == 0 ? kNoRow : Id(rows, 0, 0);
}
}  // namespace

std::string MakeOtherwiseSentence(RowId booleanObjectID) {
    Rows states = Query("SELECT ID, Name FROM tblShape WHERE ParentID = " +
                        std::to_string(booleanObjectID) + " ORDER BY ID");
    size_t count = RowCount(states);
    if (count == 0) return "";
    RowId second = count > 1 ? Id(states, 0, 1) : kNoRow;
    bool yesFirst = text::Upper(text::Trim(Text(states, 1, 0))) == "YES";
    RowId yes = yesFirst ? Id(states, 0, 0) : second;
    RowId no = yesFirst ? second : Id(states, 0, 0);

    RowId yesOrigin = FirstConditionOrigin(yes);
    RowId noOrigin = FirstConditionOrigin(no);
    if (yesOrigin != kNoRow) {
        std::string text =
            ShapeName(yesOrigin) + " occurs if " + LinkSentenceNames::SentenceNameOrSkip(yes);
        if (noOrigin != kNoRow) text += ", otherwise " + ShapeName(noOrigin) + " occurs";
        return text;
    }
    if (noOrigin != kNoRow)
        return ShapeName(noOrigin) + " occurs if " + LinkSentenceNames::SentenceNameOrSkip(no);
    return "";
}

bool IsYesStateConditioned(RowId booleanObjectID) {
    Rows yes = Query("SELECT ID FROM tblShape WHERE ParentID = " +
                     std::to_string(booleanObjectID) + " AND Name = 'yes' ORDER BY ID");
    if (RowCount(yes) == 0) return false;
    return FirstConditionOrigin(Id(yes, 0, 0)) != kNoRow;
}

}  // namespace OplPhrases
