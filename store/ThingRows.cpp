/*
 * Answers the queries the dialogs make on shape rows, each one SQL statement returned as columns
 * of values or turned into ids or numbers. DiagramListCondition picks the rows a diagram list
 * covers: a state's own copies, or else every row of that name in the open system.
 */
#include "store/ThingRows.h"

#include "store/OpmTypes.h"
#include "store/RowCopies.h"
#include "store/StoreQueries.h"

namespace ThingRows {
namespace {

std::string DiagramListCondition(const SystemSession& session, const std::string& name, RowId row) {
    // Only an existing state row takes the copies condition; kNoRow or any other type falls back
    // to the name.
    if (row != kNoRow && OpmTypes::IsState(StoreQueries::GetShapeType(row)))
        return RowCopies::CopiesOfRow(session, row);
    return "Name = " + db::SqlText(name) + " AND " + StatementChannel::OpenSystemCondition(session);
}

}  // namespace

std::vector<StatePin> StatesRightmostFirst(RowId parent) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID, PinX FROM tblShape WHERE ParentID = " + std::to_string(parent) +
        " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsState) + " ORDER BY PinX DESC");
    std::vector<StatePin> states;
    // Anything but the two selected columns, as from a failed query, gives no states.
    if (rows.size() != 2) return states;
    // pinX stays a db::Value, so a NULL PinX is passed on as is.
    for (size_t r = 0; r < rows[0].size(); ++r) states.push_back({ToRowId(rows[0][r]), rows[1][r]});
    return states;
}

size_t DiagramListCount(const SystemSession& session, const std::string& name, RowId row) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT SD FROM tblShape WHERE " + DiagramListCondition(session, name, row));
    return rows.empty() ? 0 : rows[0].size();
}

StatementChannel::Rows DiagramList(const SystemSession& session, const std::string& name,
                                   RowId row) {
    StatementChannel::Rows rows =
        StatementChannel::QueryRows("SELECT SD, iSD, ZoomStatus FROM tblShape WHERE " +
                                    DiagramListCondition(session, name, row));
    // No column and no row both give the same empty result.
    if (rows.empty() || rows[0].empty()) return {};
    return rows;
}

std::optional<double> StoredReal(RowId id, const std::string& column) {
    // The row is bound: one statement per column, prepared once, serves every row.
    const auto v = StatementChannel::QueryValue("SELECT " + column + " FROM tblShape WHERE ID = ?",
                                                {id}, column);
    if (!v || v->isNull()) return std::nullopt;
    return v->toDouble();
}

bool HoldsCopyOf(RowId container, RowId id) {
    const std::string row = std::to_string(id);
    // An `id` with no row makes both subqueries NULL, which matches nothing, so the answer is
    // false.
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE ParentID = " + std::to_string(container) + " AND ID <> " +
        row + " AND Name = (SELECT Name FROM tblShape WHERE ID = " + row +
        ") AND Type = (SELECT Type FROM tblShape WHERE ID = " + row + ")");
}

}  // namespace ThingRows
