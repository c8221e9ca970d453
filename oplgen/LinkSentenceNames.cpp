/*
 * Names a thing, state or value for a link sentence from its stored row. SentenceNameOrSkip throws
 * SkipSentence when the row is missing, and GetSentenceName turns that into an empty name.
 */
#include "oplgen/LinkSentenceNames.h"

#include "oplgen/OPLRead.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/StructureSentences.h"

namespace LinkSentenceNames {

std::string SentenceNameOrSkip(RowId shapeID) {
    using namespace OPLRead;
    std::string name;
    RowId parent = kNoRow;
    OPMType type = OPMType::None;
    if (!StoredShape(shapeID, name, parent, type)) throw SkipSentence{};

    std::string text;
    // A non-state, or a state whose parent is not a positive row, is named as stored.
    if (!OpmTypes::IsState(type) || parent <= 0) {
        text = name;
    } else if (IsValueName(name)) {
        text = StructureSentences::QualifiedName(parent) + " with value " + ShapeName(shapeID) +
               OplPhrases::GetMeasurementUnitPhrase(parent, true);
    } else {
        text = name + " " + StructureSentences::QualifiedName(parent);
    }
    return OplPhrases::PhraseBooleanState(text);
}

std::string GetSentenceName(RowId shapeID) {
    try {
        return SentenceNameOrSkip(shapeID);
    } catch (const OPLRead::SkipSentence&) {
        return "";  // the row has gone: no name, which its callers test for
    }
}

}  // namespace LinkSentenceNames
