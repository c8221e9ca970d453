/*
 * Reads link rows of tblConnector by their ends, diagram or kind, and makes two writes. QueryRows
 * answers column by column, and AsLinkEnds turns the four columns ID, OriginID, EndID and Type
 * into LinkEnds records. The list queries order by ID, so the oldest link comes first. LinksFrom,
 * LinksInto and LinksOfDiagramIndex are limited to a diagram of the open system, and the two
 * InCurrentDiagram checks to the current one. LinkOfKindJoins, OriginOf, FirstOriginOfLinkInto,
 * OldestLinkFromTo, AnyLinkFromTo and TagAndOriginPoint search every link row.
 */
#include "store/LinkRows.h"

#include "store/StatementChannel.h"

namespace LinkRows {
namespace {

// Rows with the columns ID, OriginID, EndID, Type, as link ends.
std::vector<LinkEnds> AsLinkEnds(const StatementChannel::Rows& rows) {
    std::vector<LinkEnds> out;
    // Fewer than four columns gives an empty list; the loop takes its row count from the ID
    // column.
    if (rows.size() < 4) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.push_back({ToRowId(rows[0][r]), ToRowId(rows[1][r]), ToRowId(rows[2][r]),
                       OpmTypes::TypeFromStored(rows[3][r].toInt())});
    return out;
}

std::vector<LinkEnds> LinkEndsOf(const std::string& sql, RowId shape) {
    return AsLinkEnds(StatementChannel::QueryRows(sql, {shape}));
}

std::string LinksOfDiagram(const SystemSession& session, const std::string& diagramId) {
    return "SELECT ID, OriginID, EndID, Type FROM tblConnector WHERE " +
           StatementChannel::DiagramCondition(session, diagramId);
}

std::string NoPipe() { return " AND Type <> " + OpmTypes::Sql(OPMType::Pipe); }

}  // namespace

std::vector<LinkEnds> LinksFrom(const SystemSession& session, const std::string& diagramId,
                                RowId origin, Pipes pipes) {
    // With Pipes::Left the pipes are dropped by NoPipe; LinksInto always drops them.
    return LinkEndsOf(LinksOfDiagram(session, diagramId) + " AND OriginID = ?" +
                          (pipes == Pipes::Left ? NoPipe() : "") + " ORDER BY ID",
                      origin);
}

std::vector<LinkEnds> LinksInto(const SystemSession& session, const std::string& diagramId,
                                RowId end) {
    return LinkEndsOf(
        LinksOfDiagram(session, diagramId) + " AND EndID = ?" + NoPipe() + " ORDER BY ID", end);
}

RowId FirstOriginOfLinkInto(RowId end, RowId whenNone) {
    const auto origin = StatementChannel::QueryValue(
        "SELECT OriginID FROM tblConnector WHERE EndID = ? ORDER BY ID", {end}, "OriginID");
    // With no link entering `end`, the caller's `whenNone` is answered.
    return origin ? ToRowId(*origin, whenNone) : whenNone;
}

std::optional<std::pair<RowId, int>> OldestLinkToNamed(RowId shared, End sharedEnd,
                                                       const std::string& name,
                                                       const std::string& state, OPMType type) {
    const bool sharedIsOrigin = sharedEnd == End::Origin;
    const std::string sharedColumn = sharedIsOrigin ? "OriginID" : "EndID";
    const std::string otherColumn = sharedIsOrigin ? "EndID" : "OriginID";
    const std::string pointColumn = sharedIsOrigin ? "OriginConnectionsXY" : "EndConnectionsXY";
    // The state's container by its row: the names are indexed by system, which this
    // look-up does not name.
    const std::string linked =
        state.empty() ? "s.Name = " + db::SqlText(name)
                      : "s.Name = " + db::SqlText(state) +
                            " AND (SELECT p.Name FROM tblShape p WHERE p.ID = s.ParentID) = " +
                            db::SqlText(name);
    // Joins the shape at the other end so that its name can be compared. For sharedEnd Origin:
    // c.OriginID = shared, s joined on c.EndID, glue point from OriginConnectionsXY. IFNULL makes
    // a missing glue point 0.
    const auto rows = StatementChannel::QueryRows(
        "SELECT c.ID, IFNULL(c." + pointColumn +
        ", 0) FROM tblConnector c JOIN tblShape s "
        "ON s.ID = c." +
        otherColumn + " WHERE c." + sharedColumn + " = " + std::to_string(shared) +
        " AND " + linked + " AND c.Type = " + OpmTypes::Sql(type) + " ORDER BY c.ID");
    // Only the first row is read; ORDER BY c.ID makes it the oldest.
    if (rows.empty() || rows[0].empty()) return std::nullopt;
    return std::pair{ToRowId(rows[0][0]), static_cast<int>(rows[1][0].toInt())};
}

bool LinkOfKindJoinsInCurrentDiagram(const SystemSession& session, RowId origin, RowId end,
                                     OPMType type) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE Type = " +
            OpmTypes::Sql(type) + " AND " +
            StatementChannel::CurrentDiagramCondition(session) +
            " AND OriginID = ? AND EndID = ?",
        {origin, end});
}

bool LinkOfKindJoins(RowId origin, RowId end, OPMType type) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE OriginID = ? AND EndID = ? AND Type = " +
            OpmTypes::Sql(type),
        {origin, end});
}

std::optional<RowId> OriginOf(RowId link) {
    const auto source =
        StatementChannel::QueryRows("SELECT OriginID FROM tblConnector WHERE ID = ?", {link});
    if (source.empty() || source[0].empty()) return std::nullopt;
    return ToRowId(source[0][0]);
}

std::optional<std::pair<db::Value, db::Value>> TagAndOriginPoint(RowId link) {
    const auto values = StatementChannel::QueryRows(
        "SELECT ConnectorText, OriginConnectionsXY FROM tblConnector WHERE ID = ?", {link});
    // Anything other than exactly the two selected columns, or no row, gives nullopt.
    if (values.size() != 2 || values[0].empty()) return std::nullopt;
    return std::pair{values[0][0], values[1][0]};
}

std::vector<LinkEnds> LinksOfDiagramIndex(const SystemSession& session, int diagramIndex) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID, OriginID, EndID, Type FROM tblConnector WHERE " +
        StatementChannel::OpenSystemCondition(session) + " AND iSD = " +
        std::to_string(diagramIndex) + " ORDER BY ID");
    return AsLinkEnds(rows);
}

std::optional<LinkEnds> OldestLinkFromTo(RowId origin, RowId end) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, Type FROM tblConnector WHERE OriginID = ? AND EndID = ? ORDER BY ID",
        {origin, end});
    if (rows.size() != 2 || rows[0].empty()) return std::nullopt;
    // The ends are the arguments themselves, since the query matched on them.
    return LinkEnds{ToRowId(rows[0][0]), origin, end, OpmTypes::TypeFromStored(rows[1][0].toInt())};
}

bool AnyLinkFromTo(RowId origin, RowId end) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE OriginID = ? AND EndID = ?", {origin, end});
}

bool AnyLinkTouchesInCurrentDiagram(const SystemSession& session, const std::vector<RowId>& shapes) {
    std::vector<db::Value> linked;
    // Placeholders adds one value per shape to `linked` and returns the marks for one IN list.
    const std::string ids = StatementChannel::Placeholders(shapes, linked);
    // The ids are used twice (OriginID and EndID), so the values are appended again. Shapes {4, 9}
    // become 4, 9, 4, 9, matching the marks in order. They are first copied to `once` because a
    // vector's insert may not take a range of the same vector.
    const std::vector<db::Value> once = linked;
    linked.insert(linked.end(), once.begin(), once.end());
    return StatementChannel::QueryHasRow("SELECT ID FROM tblConnector WHERE " +
                                             StatementChannel::CurrentDiagramFilter(session) +
                                             " AND (OriginID IN (" + ids + ") OR EndID IN (" +
                                             ids + "))",
                                         std::move(linked));
}

bool MakeEffect(RowId link) {
    // Sets the type, the VisioName of the effect kind and the name "affects"; all other columns of
    // the row stay as they were.
    return StatementChannel::Execute(
        "UPDATE tblConnector SET Type = " + OpmTypes::Sql(OPMType::Effect) +
            ", VisioName = " + db::SqlText(OpmTypes::TypeName(OPMType::Effect)) +
            ", Name = " + db::SqlText("affects") + " WHERE ID = ?",
        {link});
}

bool DeleteLink(RowId link) {
    return StatementChannel::Execute("DELETE FROM tblConnector WHERE ID = ?", {link});
}

}  // namespace LinkRows
