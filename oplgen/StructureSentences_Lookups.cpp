/*
 * Builds the structural look-ups used while OPL sentences are written: a shape's name with its
 * whole, the whole of a part in the current diagram, a specialising state's role sentence, and the
 * name of a head's relation symbol. Wholes come from the link-row cache when it holds them, else
 * from the store, and RoleSentence may rewrite the text already written.
 */
#include "oplgen/StructureSentences.h"
#include "store/OplRows.h"

#include "oplgen/OPLRead.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplPhrases.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"

#include <QString>

namespace StructureSentences {

using namespace OPLRead;
using OplPhrases::Contains;
using OplPhrases::ReplaceAll;

namespace {

// The first whole that holds the shape through an aggregation or exhibition symbol; -1
// when none.
RowId FirstWhole(RowId shapeID) {
    // A cached answer wins, so the store is queried only for shapes the cache does not know.
    if (auto cached = OPLRead::LinkRows::WholeOf(shapeID)) return *cached;
    return OplRows::FirstWholeOf(shapeID);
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

RowId GetWholeOfPart(const SystemSession& session, RowId shapeID) {
    // Two steps back along pipes in the current diagram: part to its relation symbol, then symbol
    // to its whole, each taking the first pipe found.
    RowId symbol = OplRows::PipeOriginInCurrentDiagram(session, shapeID);
    if (symbol == kNoRow) return kNoRow;
    return OplRows::PipeOriginInCurrentDiagram(session, symbol);
}

std::string RoleSentence(std::string& written, RowId stateID, RowId thingID) {
    std::string thing = ShapeName(thingID);
    std::string state = ShapeName(stateID);
    // Only a state named like the thing, ignoring letter case, gives a role sentence.
    if (LowerCase(thing) != LowerCase(state)) return "";

    RowId playerID = ShapeParent(stateID);
    std::string player = ShapeName(playerID);
    RowId wholeID = FirstWhole(playerID);
    // Single blanks throughout, and no " for" when the player is part of nothing.
    std::string core = "plays the role of " + player;
    if (wholeID != kNoRow) core += " for " + ShapeName(wholeID);
    std::string full = thing + " " + core;
    std::string players = OPLRead::PluralForm(player);

    if (!Contains(written, core)) {
        std::string pluralCore = ReplaceAll(ReplaceAll(core, "plays", "play"), player, players);
        // Neither the singular nor the plural form is written yet, so the sentence stands on its
        // own.
        if (!Contains(written, pluralCore)) return full;
        written = ReplaceAll(written, pluralCore, "and " + thing + " " + pluralCore);
        return "";
    }
    // Example: with player Crew, whole Airline and Crews as the plural, "Captain plays the role of
    // Crew for Airline" becomes "Captain and Pilot play the role of Crews for Airline".
    std::string merged = ReplaceAll(core, "plays", "play");
    if (!Contains(core, players)) merged = ReplaceAll(merged, player, players);
    written = ReplaceAll(written, core, "and " + thing + " " + merged);
    return "";
}

bool FindRelationSymbolName(RowId headID, OPMType symbolType, std::string& name) {
    Rows rows = OplRows::RelationSymbolsOf(headID, symbolType);
    if (RowCount(rows) == 0) return false;
    std::string stored = StoreQueries::GetStoredName("tblShape", Id(rows, 0, 0));
    // A symbol with no stored name counts as not found, leaving `name` unchanged.
    if (stored.empty()) return false;
    name = stored;
    return true;
}

}  // namespace StructureSentences
