/*
 * Counts the links of one kind whose chosen end is glued to a shape at one stored point, using the
 * rows of a single tblConnector query.
 */
#include "store/SharedLinkEndRows.h"

#include "store/StatementChannel.h"

#include <string>

namespace SharedLinkEndRows {

size_t LinksAtPoint(RowId shape, bool atOrigin, OPMType type, const db::Value& storedPoint) {
    const char* point = atOrigin ? "OriginConnectionsXY" : "EndConnectionsXY";
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        std::string("SELECT ID FROM tblConnector WHERE ") + (atOrigin ? "OriginID" : "EndID") +
        " = " + std::to_string(shape) + " AND Type = " + OpmTypes::Sql(type) + " AND " + point +
        " = " + StatementChannel::SqlValue(storedPoint));
    // Results are column-major, so rows[0].size() is the match count; no match or a failed read
    // gives 0.
    return rows.empty() ? 0 : rows[0].size();
}

}  // namespace SharedLinkEndRows
