/*
 * Reads and deletes tblConnector rows by the shape rows at their ends, and finds the open system's
 * shape rows by name. Link queries splice the numeric row id into the statement text, while the
 * name and prefix lookups bind them as values. Every list comes back in a fixed order, by ID or by
 * iSD then ID.
 */
#include "store/DeletionRows.h"

#include "platform/db/Value.h"

namespace DeletionRows {

int LinksAt(RowId shape) {
    const std::string id = std::to_string(shape);
    const auto n = StatementChannel::QueryValue(
        "SELECT Count(ID) AS ConnectorCounter FROM tblConnector WHERE OriginID = " + id +
            " OR EndID = " + id,
        "ConnectorCounter");
    // A missing value reads as no links.
    return n ? static_cast<int>(n->toInt()) : 0;
}

std::vector<RowId> LinksAtShape(RowId shape) {
    const std::string id = std::to_string(shape);
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblConnector WHERE OriginID = " + id + " OR EndID = " + id +
        " ORDER BY ID"));
}

bool DeleteLinksAt(RowId shape) {
    const std::string id = std::to_string(shape);
    return StatementChannel::Execute("DELETE FROM tblConnector WHERE OriginID = " + id +
                                     " OR EndID = " + id);
}

StatementChannel::Rows DiagramsWithShapeNamed(const SystemSession& session,
                                              const std::string& name,
                                              const std::string& prefix) {
    // The prefix is compared character by character: prefix "3." (length 2) matches SD "3.1" and
    // "3.12" but not "13.1".
    return StatementChannel::QueryRows(
        "SELECT SD FROM tblShape WHERE Name = ? AND Project = ? AND "
        "substr(SD, 1, ?) = ?",
        {db::Value(name), db::Value(session.name), db::Value(static_cast<int>(prefix.size())),
         db::Value(prefix)});
}

StatementChannel::Rows LinksBetweenThingsBelow(const SystemSession& session,
                                               const samething::Identity& origin,
                                               const samething::Identity& end, OPMType type,
                                               const std::string& prefix) {
    // The same open-system condition restricts both the shape subqueries and the link rows
    // themselves.
    const std::string system = StatementChannel::OpenSystemCondition(session);
    auto rowsOf = [&](const samething::Identity& thing) {
        // Each end becomes a subquery of the shape rows that samething::Condition selects for that
        // identity within the open system.
        return "(SELECT ID FROM tblShape WHERE " + samething::Condition(thing, system) + ")";
    };
    // The links are found by their ends ("+": not among every link of the system's diagrams).
    return StatementChannel::QueryRows(
        "SELECT ID, iSD FROM tblConnector WHERE OriginID IN " + rowsOf(origin) +
        " AND EndID IN " + rowsOf(end) + " AND Type = " + OpmTypes::Sql(type) +
        " AND +" + system + " AND substr(SD, 1, " + std::to_string(prefix.size()) +
        ") = " + db::SqlText(prefix) + " ORDER BY iSD, ID");
}

std::vector<RowId> PipeNeighbours(RowId shape, int side) {
    const std::string id = std::to_string(shape);
    std::string sql;
    // Side 1 follows the pipes forward to their ends and side 2 follows them back to their
    // origins; side 0, for example, returns an empty list without querying.
    if (side == 1) {
        sql = "SELECT EndID FROM tblConnector WHERE OriginID = " + id +
              " AND Type = " + OpmTypes::Sql(OPMType::Pipe);
    } else if (side == 2) {
        sql = "SELECT OriginID FROM tblConnector WHERE EndID = " + id +
              " AND Type = " + OpmTypes::Sql(OPMType::Pipe);
    } else {
        return {};
    }
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(sql + " ORDER BY ID"));
}

}  // namespace DeletionRows
