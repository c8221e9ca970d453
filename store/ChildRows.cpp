#include "store/ChildRows.h"

#include "store/StatementChannel.h"
#include "store/OpmTypes.h"

namespace ChildRows {

namespace {

const std::string kStateTypes = " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsState);

int count(const std::string& sql, const std::string& alias) {
    const auto value = StatementChannel::QueryValue(sql, alias);
    return value ? static_cast<int>(value->toInt()) : 0;
}

void idsInto(const std::string& sql, std::vector<RowId>& ids) {
    const auto rows = StatementChannel::QueryRows(sql);
    if (rows.empty() || rows[0].empty()) return;
    ids = StatementChannel::ColumnAsIds(rows);
}

}  // namespace

int CountStates(RowId thing) {
    return count("SELECT Count(ID) AS StateCounter FROM tblShape WHERE ParentID = " +
                     std::to_string(thing) + kStateTypes,
                 "StateCounter");
}

int CountInnerShapes(RowId thing) {
    if (thing == kNoRow) return 0;
    return count("SELECT Count(ID) AS ShapeCounter FROM tblShape WHERE ParentID = " +
                     std::to_string(thing),
                 "ShapeCounter");
}

void GetStateIDs(RowId thing, std::vector<RowId>& ids) {
    idsInto("SELECT ID FROM tblShape WHERE ParentID = " + std::to_string(thing) + kStateTypes +
                " ORDER BY PinX",
            ids);
}

void GetInnerShapeIDs(RowId thing, std::vector<RowId>& ids) {
    idsInto("SELECT ID FROM tblShape WHERE ParentID = " + std::to_string(thing), ids);
}

}  // namespace ChildRows
