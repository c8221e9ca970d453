/*
 * Counts and lists the tblShape rows whose ParentID is a given thing, optionally narrowed to state
 * or thing types, through statements with the thing as a bound value. A missing count reads as 0,
 * and an empty list leaves the caller's vector as it was.
 */
#include "store/ChildRows.h"

#include "store/StatementChannel.h"
#include "store/OpmTypes.h"

namespace ChildRows {

namespace {

// This is built once and appended to both the state count and the state ID query, so that the two
// select the same types.
const std::string kStateTypes = " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsState);

// The thing is a value of the statement, so that its text is the same for every thing.
int count(const std::string& sql, RowId thing, const std::string& alias) {
    const auto value = StatementChannel::QueryValue(sql, {db::Value(thing)}, alias);
    return value ? static_cast<int>(value->toInt()) : 0;
}

void idsInto(const std::string& sql, RowId thing, std::vector<RowId>& ids) {
    const auto rows = StatementChannel::QueryRows(sql, {db::Value(thing)});
    // Returning early keeps `ids` as the caller had it; a non-empty result replaces the vector
    // whole rather than appending to it.
    if (rows.empty() || rows[0].empty()) return;
    ids = StatementChannel::ColumnAsIds(rows);
}

}  // namespace

int CountStates(RowId thing) {
    return count("SELECT Count(ID) AS StateCounter FROM tblShape WHERE ParentID = ?" + kStateTypes,
                 thing, "StateCounter");
}

int CountInnerShapes(RowId thing) {
    // The no-row id is answered without querying.
    if (thing == kNoRow) return 0;
    return count("SELECT Count(ID) AS ShapeCounter FROM tblShape WHERE ParentID = ?", thing,
                 "ShapeCounter");
}

int CountInnerThings(RowId thing) {
    static const std::string kThingTypes = " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsThing);
    return count("SELECT Count(ID) AS ThingCounter FROM tblShape WHERE ParentID = ?" + kThingTypes,
                 thing, "ThingCounter");
}

void GetStateIDs(RowId thing, std::vector<RowId>& ids) {
    idsInto("SELECT ID FROM tblShape WHERE ParentID = ?" + kStateTypes + kStatesLeftToRight,
            thing, ids);
}

void GetInnerShapeIDs(RowId thing, std::vector<RowId>& ids) {
    idsInto("SELECT ID FROM tblShape WHERE ParentID = ?", thing, ids);
}

}  // namespace ChildRows
