/*
 * Answers structural look-ups straight from the store for the OPL writer: a shape's name qualified
 * by its whole, a part's whole in the current diagram, a role sentence, and a relation symbol's
 * name. RoleSentence reads and rewrites the global OPL text, so it must run after the sentences it
 * may merge with are written.
 */
#include "oplgen/mdlStructures.h"

#include "oplgen/OPLRead.h"
#include "oplgen/mdlOPLHelpers.h"
#include "store/Globals.h"
#include "store/mdlLearning.h"
#include "store/mdlMisc.h"

#include <QString>

namespace mdlStructures {

using namespace OPLRead;
using mdlOPLHelpers::Contains;
using mdlOPLHelpers::ReplaceAll;

namespace {

// The first whole that holds the shape by aggregation or exhibition; -1 when none.
RowId FirstWhole(RowId shapeID) {
    // The nested selects go from the shape back along a Type 15 connector to its symbol, then from
    // that symbol to any shape linking to it under an aggregation or exhibition name; ORDER BY ID
    // makes the first whole the lowest ID.
    Rows rows = Query(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT OriginID FROM tblConnector "
        "WHERE EndID IN (SELECT OriginID FROM tblConnector WHERE EndID = " +
        std::to_string(shapeID) +
        " AND Type = 15) AND Name IN ('aggregation', 'exhibition')) ORDER BY ID");
    return RowCount(rows) == 0 ? kNoRow : Id(rows, 0, 0);
}

RowId PipeOriginInCurrentDiagram(RowId endID) {
    // Limited to the open system and the current diagram, so a pipe drawn in another diagram is
    // not followed.
    Rows rows = Query("SELECT OriginID FROM tblConnector WHERE Project = " +
                      Quoted(gSystemName) + " AND SD = " + Quoted(CurrentSDId()) +
                      " AND EndID = " + std::to_string(endID) + " AND Type = 15 ORDER BY ID");
    return RowCount(rows) == 0 ? kNoRow : Id(rows, 0, 0);
}

std::string LowerCase(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

}  // namespace

std::string QualifiedName(RowId shapeID) {
    std::string name = ShapeName(shapeID);
    RowId whole = FirstWhole(shapeID);
    if (whole == kNoRow) return name;
    return name + " of " + ShapeName(whole);
}

RowId GetWholeOfPart(RowId shapeID) {
    RowId symbol = PipeOriginInCurrentDiagram(shapeID);
    if (symbol == kNoRow) return kNoRow;
    return PipeOriginInCurrentDiagram(symbol);
}

std::string RoleSentence(RowId stateID, RowId thingID) {
    std::string thing = ShapeName(thingID);
    std::string state = ShapeName(stateID);
    // Case is ignored, so a state "pilot" matches the thing Pilot.
    if (LowerCase(thing) != LowerCase(state)) return "";

    RowId playerID = ShapeParent(stateID);
    std::string player = ShapeName(playerID);
    RowId wholeID = FirstWhole(playerID);
    // Single blanks throughout, and no " for" when the player is part of nothing.
    std::string core = "plays the role of " + player;
    if (wholeID != kNoRow) core += " for " + ShapeName(wholeID);
    std::string full = thing + " " + core;
    std::string players = mdlLearning::GetPluralForm(player);

    // If neither form is written, the full sentence is returned for the caller to write; otherwise
    // the new thing is spliced in front of the written one with "and".
    if (!Contains(gOPLText, core)) {
        std::string pluralCore = ReplaceAll(ReplaceAll(core, "plays", "play"), player, players);
        if (!Contains(gOPLText, pluralCore)) return full;
        gOPLText = ReplaceAll(gOPLText, pluralCore, "and " + thing + " " + pluralCore);
        return "";
    }
    std::string merged = ReplaceAll(core, "plays", "play");
    // When core already holds the plural, replacing the player again would pluralise it twice.
    if (!Contains(core, players)) merged = ReplaceAll(merged, player, players);
    gOPLText = ReplaceAll(gOPLText, core, "and " + thing + " " + merged);
    return "";
}

bool FindRelationSymbolName(RowId headID, std::string& kind) {
    // The kind is matched in lower case against connector names; on success it is overwritten with
    // the symbol's stored name.
    Rows rows = Query("SELECT EndID FROM tblConnector WHERE OriginID = " +
                      std::to_string(headID) + " AND Name = " + Quoted(LowerCase(kind)) +
                      " ORDER BY ID");
    if (RowCount(rows) == 0) return false;
    std::string name = mdlMisc::GetStoredName("tblShape", Id(rows, 0, 0));
    if (name.empty()) return false;
    kind = name;
    return true;
}

}  // namespace mdlStructures
