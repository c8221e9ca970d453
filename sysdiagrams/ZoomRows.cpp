/*
 * Reads one tblShape row by its ID, with a single query, into a ZoomShapeRow.
 */
#include "sysdiagrams/ZoomRows.h"

#include "store/StatementChannel.h"

bool ReadZoomShapeRow(RowId id, ZoomShapeRow& row) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, Name, Type, ParentID, iSD, iZoomedSD, ZoomStatus FROM tblShape WHERE ID = ?",
        {id});
    // Results are indexed column first: fewer than seven columns or an empty first column means no
    // row matched, and `row` is left untouched.
    if (rows.size() < 7 || rows[0].empty()) return false;
    row.id = ToRowId(rows[0][0]);
    row.name = rows[1][0].toString();
    row.type = OpmTypes::TypeFromStored(rows[2][0].toInt());
    row.parent = ToRowId(rows[3][0]);
    row.diagramIndex = static_cast<int>(rows[4][0].toInt());
    row.zoomedDiagram = static_cast<int>(rows[5][0].toInt());
    row.zoomStatus = rows[6][0].toBool();
    return true;
}

