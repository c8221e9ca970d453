#include "store/EnclosingRows.h"

namespace EnclosingRows {

std::optional<db::Value> TallestHeight() {
    return StatementChannel::QueryValue(
        "SELECT Max(ABS(IFNULL(Height, 0))) AS Tallest FROM tblShape", "Tallest");
}

StatementChannel::Rows ShapesEnclosing(const std::string& system, int diagramIndex, RowId shape,
                                       const Enclosing& box) {
    // The values are bound: the statement is run for every move and every new shape.
    const std::string sql =
        "SELECT ID, ParentID FROM tblShape WHERE PinY >= ? AND PinY <= ? AND Project = ? AND "
        "iSD = ? AND ID <> ? AND (PinX + (Width/2)) >= ? AND (PinX - (Width/2)) <= ? AND "
        "(PinY + (Height/2)) >= ? AND (PinY - (Height/2)) <= ?"
        // The moved shape's own inner shapes, at any depth, cannot take it in.
        " AND ID NOT IN (WITH RECURSIVE Inner(ID) AS (SELECT ID FROM tblShape WHERE ParentID = ?"
        " UNION SELECT s.ID FROM tblShape s JOIN Inner ON s.ParentID = Inner.ID) SELECT ID FROM "
        "Inner) ORDER BY ID";
    return StatementChannel::QueryRows(
        sql, {box.lowestPin, box.highestPin, system, diagramIndex, shape, box.right, box.left,
              box.top, box.bottom, shape});
}

}  // namespace EnclosingRows
