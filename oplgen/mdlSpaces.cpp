/*
 * Gives the name a shape carries inside an OPL sentence: a thing's own name, or a state or value
 * named together with the thing that holds it.
 */
#include "oplgen/mdlSpaces.h"

#include "oplgen/OPLRead.h"
#include "oplgen/mdlOPLHelpers.h"
#include "oplgen/mdlStructures.h"

namespace mdlSpaces {

std::string SentenceNameOrSkip(RowId shapeID) {
    using namespace OPLRead;
    std::string name;
    RowId parent = kNoRow;
    OPMType type = OPMType::None;
    // A shape no longer stored skips the sentence rather than giving a half-built name.
    if (!StoredShape(shapeID, name, parent, type)) throw SkipSentence{};

    std::string text;
    // Things, and states with no positive parent row, are named by themselves.
    if (!mdlOPMHelpers::IsState(type) || parent <= 0) {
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
        return "";  // the row has gone: no name, which its callers test for
    }
}

}  // namespace mdlSpaces
