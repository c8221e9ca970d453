/*
 * Reads and writes the zoom columns of shape rows. ReadZoomShapeRow fills one ZoomShapeRow. The
 * ZoomRows functions update iZoomedSD, ZoomStatus or size, or list the rows of a diagram or of one
 * thing's copies. Values are bound to "?" in the order the placeholders appear, while booleans are
 * written into the SQL as literals.
 */
#include "store/ZoomRows.h"

#include "store/StatementChannel.h"

bool ReadZoomShapeRow(RowId id, ZoomShapeRow& row) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, Name, Type, ParentID, iSD, iZoomedSD, ZoomStatus FROM tblShape WHERE ID = ?",
        {id});
    // Fewer than the seven selected columns, or no matching row, gives false and leaves `row` as
    // it was.
    if (rows.size() < 7 || rows[0].empty()) return false;
    // Only the first row is read; ID is the key, so there is at most one.
    row.id = ToRowId(rows[0][0]);
    row.name = rows[1][0].toString();
    row.type = OpmTypes::TypeFromStored(rows[2][0].toInt());
    row.parent = ToRowId(rows[3][0]);
    row.diagramIndex = static_cast<int>(rows[4][0].toInt());
    row.zoomedDiagram = static_cast<int>(rows[5][0].toInt());
    row.zoomStatus = rows[6][0].toBool();
    return true;
}


namespace ZoomRows {

bool SetZoomedDiagram(RowId id, int zoomDiagram, bool status) {
    return StatementChannel::Execute(
        "UPDATE tblShape SET iZoomedSD = ?, ZoomStatus = " + db::SqlBool(status) + " WHERE ID = ?",
        {zoomDiagram, id});
}

bool SetZoomedDiagramIndex(RowId id, int zoomDiagram) {
    return StatementChannel::Execute("UPDATE tblShape SET iZoomedSD = ? WHERE ID = ?",
                                     {zoomDiagram, id});
}

StatementChannel::Rows ZoomColumnsOfDiagram(const SystemSession& session, int diagramIndex,
                                            RowId except) {
    // Ordered by ID, with the row `except` left out.
    return StatementChannel::QueryRows(
        "SELECT ID, Type, ParentID, ZoomStatus, iZoomedSD FROM tblShape WHERE " +
        StatementChannel::OpenSystemCondition(session) + " AND iSD = " +
        std::to_string(diagramIndex) + " AND ID <> " + std::to_string(except) + " ORDER BY ID");
}

bool EnlargeDefaultSize(RowId id) {
    return StatementChannel::Execute(
        "UPDATE tblShape SET Width = CASE WHEN Width = 1.5 THEN 1.875 ELSE Width END, "
        "Height = CASE WHEN Height = 0.75 THEN 0.9375 ELSE Height END WHERE ID = ?",
        {id});
}

bool UnzoomOtherCopies(const SystemSession& session, const samething::Identity& thing,
                       int zoomDiagram, RowId except) {
    // zoomDiagram goes first because its "?" comes first in the statement. Condition appends the
    // values of its own placeholders next, and `except` goes last for "ID <> ?". Another order
    // would bind values to the wrong places.
    std::vector<db::Value> values{zoomDiagram};
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    values.emplace_back(except);
    return StatementChannel::Execute("UPDATE tblShape SET iZoomedSD = ?, ZoomStatus = " +
                                         db::SqlBool(false) + " WHERE " + condition +
                                         " AND ID <> ?",
                                     std::move(values));
}

std::vector<RowId> CopiesInDiagram(const SystemSession& session, const samething::Identity& thing,
                                   const std::string& diagramId) {
    std::vector<db::Value> values;
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    // By the diagram's id, so that the copies are found by name, system and diagram rather
    // than among all the rows of the diagram.
    values.emplace_back(diagramId);
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE " + condition + " AND SD = ? ORDER BY ID",
        std::move(values)));
}

std::vector<std::pair<RowId, std::string>> ContainersOfNamedShapes(const SystemSession& session,
                                                                   int diagramIndex,
                                                                   const std::string& name) {
    // Found through the diagram (the name is not used to look them up): a name is shared by
    // the thing's copies in every diagram and system.
    const auto rows = StatementChannel::QueryRows(
        "SELECT s.ParentID, c.Name FROM tblShape s LEFT JOIN tblShape c ON c.ID = s.ParentID "
        "WHERE s.Project = " + db::SqlText(session.name) + " AND s.iSD = " +
            std::to_string(diagramIndex) + " AND +s.Name = ? ORDER BY s.ID",
        {name});
    std::vector<std::pair<RowId, std::string>> out;
    // Fewer than the two selected columns gives an empty list.
    if (rows.size() < 2) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.emplace_back(ToRowId(rows[0][r]), rows[1][r].toString());
    return out;
}

}  // namespace ZoomRows
