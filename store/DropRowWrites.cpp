/*
 * Runs the statements behind dropping a shape or link on a page. These are duplicate checks
 * against the current diagram, and inserts of new shape and link rows stamped with the session's
 * current diagram id, its index and the system name. It also looks up a shape's stored parent and
 * counts how many of two end rows exist. Most values are bound as parameters; only type codes are
 * written into the statement text.
 */
#include "store/DropRowWrites.h"

#include "store/StatementChannel.h"

#include <utility>

namespace DropRowWrites {

std::optional<RowId> StoredParentOf(RowId shape) {
    const auto stored = StatementChannel::QueryValue(
        "SELECT ParentID FROM tblShape WHERE ID = " + std::to_string(shape), "ParentID");
    // A missing row gives nullopt; a row that is found gives ToRowId of its ParentID.
    if (!stored) return std::nullopt;
    return ToRowId(*stored);
}

bool SameShapeInCurrentDiagram(const SystemSession& session, const std::string& name,
                               RowId parent, OPMType type) {
    // Looked for among the container's inner shapes, or else among the rows of that name
    // (the "+" keeps SQLite off the other indexes: a common state name has many rows, and
    // the index of the diagram's rows would read them all for each new shape). The values
    // are bound: every new shape runs it.
    const std::string byContainer = parent != kNoRow ? "+" : "";
    return StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE " + byContainer +
                                             "Name = ? AND ParentID = ? AND " + byContainer +
                                             "SD = ? AND +Type = " + OpmTypes::Sql(type) +
                                             " AND " + byContainer + "Project = ?",
                                         {name, parent, session.CurrentDiagramId(), session.name});
}

RowId InsertShapeRow(const SystemSession& session, NewShapeRow row) {
    // The new row gets ZoomStatus, DeleteStatus and Non_Comprehensive FALSE, and Vertical and
    // Horizontal 1. The bound list must follow the placeholders in order: name, visioName, parent,
    // SD, iSD, iZoomedSD, Project, PinX, PinY, Width, Height, CharSize. The type is spliced into
    // the text.
    return StatementChannel::ExecuteInsert(
        "INSERT INTO tblShape (Name, VisioName, Type, ParentID, SD, iSD, iZoomedSD, "
        "ZoomStatus, Project, PinX, PinY, Width, Height, CharSize, DeleteStatus, "
        "Non_Comprehensive, Vertical, Horizontal) VALUES(?,?," +
            OpmTypes::Sql(row.type) + ",?,?,?,?,FALSE,?,?,?,?,?,?,FALSE,FALSE,1,1)",
        {std::move(row.name), std::move(row.visioName), row.parent, session.CurrentDiagramId(),
         session.currentDiagram, row.zoomedDiagram, session.name, std::move(row.pinX),
         std::move(row.pinY), std::move(row.width), std::move(row.height),
         std::move(row.charSize)});
}

RowId InsertLinkRow(const SystemSession& session, const std::string& verb, RowId origin,
                    RowId end) {
    // Only the ends, the verb and the current diagram's SD, iSD and system are written. Type and
    // glue points are left to column defaults or to later updates such as SetGluePointsAndEnds.
    return StatementChannel::ExecuteInsert(
        "INSERT INTO tblConnector (OriginID, EndID, Name, SD, iSD, Project) VALUES(?, ?, ?, ?, "
        "?, ?)",
        {origin, end, verb, session.CurrentDiagramId(), session.currentDiagram, session.name});
}

std::optional<int64_t> ShapeRowsAmong(RowId origin, RowId end) {
    const auto ends = StatementChannel::QueryValue(
        "SELECT Count(*) AS Ends FROM tblShape WHERE ID IN (?, ?)", {origin, end}, "Ends");
    // A count of 2 means both ends exist. The count is 1 when one is missing, or when origin and
    // end are the same ID, since IN counts that row once.
    if (!ends) return std::nullopt;
    return ends->toInt();
}

bool LinkOfVerbInCurrentDiagram(const SystemSession& session, const std::string& verb,
                                RowId origin, RowId end) {
    // The verb and both ends must match exactly, so a link running the other way, from end to
    // origin, does not count.
    return StatementChannel::QueryHasRow("SELECT ID FROM tblConnector WHERE Name = ? AND OriginID = ? "
                                         "AND EndID = ? AND " +
                                             StatementChannel::CurrentDiagramCondition(session),
                                         {verb, origin, end});
}

}  // namespace DropRowWrites
