/*
 * Reads and writes the glue points of link rows (OriginConnectionsXY and EndConnectionsXY) for a
 * shape. It finds which points other links already use, lists every link end at a shape, tells
 * whether a point is taken, and fetches the stored point of one link or of the oldest link between
 * two shapes. In the side and end arguments, 1 selects the origin column and any other value the
 * end column.
 */
#include "store/GluePointRows.h"

#include <string>
#include <utility>

namespace GluePointRows {

StatementChannel::Rows PointsUsedByOtherLinks(RowId thing, RowId link,
                                              std::optional<OPMType> type, bool otherKinds) {
    // With no type there is no Type filter. With a type, otherKinds false keeps only that kind and
    // otherKinds true keeps every other kind. The UNION drops duplicates, so a point used by two
    // links comes back once.
    const std::string ofType =
        type ? std::string(otherKinds ? " AND Type <> " : " AND Type = ") + OpmTypes::Sql(*type)
             : std::string();
    // The rows are bound: every new link asks for both its ends.
    return StatementChannel::QueryRows(
        "SELECT OriginConnectionsXY FROM tblConnector WHERE OriginID = ?" + ofType +
            " AND ID <> ? UNION SELECT EndConnectionsXY FROM tblConnector WHERE EndID = ?" +
            ofType + " AND ID <> ?",
        {thing, link, thing, link});
}

StatementChannel::Rows LinkEndsAt(RowId thing) {
    // UNION ALL keeps both entries of a link that starts and ends at the same shape: it appears
    // twice, once marked 1 and once marked 0.
    return StatementChannel::QueryRows(
        "SELECT ID, Type, OriginConnectionsXY, 1 FROM tblConnector WHERE OriginID = ? UNION ALL "
        "SELECT ID, Type, EndConnectionsXY, 0 FROM tblConnector WHERE EndID = ?",
        {thing, thing});
}

bool SetGluePointsAndEnds(RowId link, int originPoint, int endPoint, db::Value beginX,
                          db::Value beginY, db::Value endX, db::Value endY) {
    // One statement writes both glue points and all four end coordinates of the link row.
    return StatementChannel::Execute(
        "UPDATE tblConnector SET OriginConnectionsXY = ?, EndConnectionsXY = ?, BeginX = ?, "
        "BeginY = ?, EndX = ?, EndY = ? WHERE ID = ?",
        {originPoint, endPoint, std::move(beginX), std::move(beginY), std::move(endX),
         std::move(endY), link});
}

bool AnyLinkAtPoint(RowId thing, int k, int side) {
    // Side 1 reads the origin columns; any other value, not only 2, reads the end columns.
    const std::string sql =
        side == 1 ? "SELECT ID FROM tblConnector WHERE OriginID = ? AND OriginConnectionsXY = ?"
                  : "SELECT ID FROM tblConnector WHERE EndID = ? AND EndConnectionsXY = ?";
    return StatementChannel::QueryHasRow(sql, {thing, k});
}

std::optional<db::Value> GluePointOfOldestLinkBetween(RowId origin, RowId target, int end) {
    const std::string column = end == 1 ? "OriginConnectionsXY" : "EndConnectionsXY";
    // ORDER BY ID makes the oldest link from origin to target supply the point; links running from
    // target to origin are not considered.
    return StatementChannel::QueryValue(
        "SELECT " + column +
            " AS ConnectionsXY FROM tblConnector WHERE OriginID = ? AND EndID = ? ORDER BY ID",
        {origin, target}, "ConnectionsXY");
}

std::optional<db::Value> GluePointOfLink(RowId link, int end) {
    const char* column = end == 1 ? "OriginConnectionsXY" : "EndConnectionsXY";
    // The column name also serves as the field name read back.
    return StatementChannel::QueryValue(
        std::string("SELECT ") + column + " FROM tblConnector WHERE ID = ?", {link}, column);
}

}  // namespace GluePointRows
