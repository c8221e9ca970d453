#include "oplgen/mdlSpaces.h"

#include "oplgen/OPLRead.h"
#include "oplgen/mdlOPLHelpers.h"
#include "oplgen/mdlStructures.h"

namespace mdlSpaces {

std::string SentenceNameOrSkip(RowId shapeID) {
    using namespace OPLRead;
    Rows rows = Query("SELECT Name, ParentID, Type FROM tblShape WHERE ID = " +
                      std::to_string(shapeID));
    if (RowCount(rows) == 0) throw SkipSentence{};
    std::string name = Text(rows, 0, 0);
    RowId parent = Id(rows, 1, 0);
    int type = Int(rows, 2, 0);

    std::string text;
    if (!IsStateType(type) || parent <= 0) {
        text = name;
    } else if (IsValueName(name)) {
        text = mdlStructures::QualifiedName(parent) + " with value " + ShapeName(shapeID) +
               mdlOPLHelpers::GetMeasurementUnitPhrase(parent, true);
    } else {
        text = name + " " + mdlStructures::QualifiedName(parent);
    }
    return mdlOPLHelpers::PhraseBooleanState(text);
}

std::string GetSentenceName(RowId shapeID) {
    try {
        return SentenceNameOrSkip(shapeID);
    } catch (const OPLRead::SkipSentence&) {
        return "";
    }
}

}  // namespace mdlSpaces
