/*
 * Builds the SQL text for each row look-up the OPL sentence builders make and runs it through the
 * statement channel, mostly through RunQuery with the values bound. The clause builders
 * ExclusionClause, NoForkClause and ExistingRowClause are appended to WHERE clauses, so the same
 * filters read alike across look-ups. A look-up limited to the current diagram takes the session
 * and either asks the channel for its current-diagram condition or binds the session name and
 * current diagram ID. The look-ups that give one ID return kNoRow when no row, or an empty first
 * row, comes back. No state is kept between calls.
 */
#include "store/OplRows.h"

#include "store/ChildRows.h"

namespace OplRows {

// The default Runner: its signature matches Runner, so it can stand as the default of
// CountOfLinkKindFrom.
Rows RunQuery(const std::string& sql, std::vector<db::Value> values) {
    return StatementChannel::QueryRows(sql, std::move(values));
}

// An unset or empty view adds nothing to the WHERE clause. IDs are written into the text rather
// than bound, so a view of {4, 9} gives " AND ID NOT IN (4,9)".
std::string ExclusionClause(const HiddenLinks& view) {
    if (!view || view->empty()) return "";
    std::string list;
    for (const RowId id : *view) {
        if (!list.empty()) list += ",";
        list += std::to_string(id);
    }
    return " AND ID NOT IN (" + list + ")";
}

// OriginID and EndID are left unqualified, so the clause tests the outer tblConnector row and fits
// only statements where those names resolve to that link.
std::string NoForkClause() {
    // Looked up by row identifier, so the test costs the same however large the table (the
    // "+" keeps SQLite off the index on kind, which would read every fork of the file).
    return " AND NOT EXISTS (SELECT 1 FROM tblShape AS f WHERE f.ID IN (OriginID, EndID)"
           " AND +f.Type = " +
           OpmTypes::Sql(OPMType::Fork) + ")";
}

// `column` is pasted into the text as it is, so it must be a column name such as "OriginID". A
// link whose shape at that end has no row drops out.
std::string ExistingRowClause(const std::string& column) {
    return " AND EXISTS (SELECT 1 FROM tblShape AS e WHERE e.ID = " + column + ")";
}

namespace {
std::string InCurrentDiagram(const SystemSession& session) {
    return StatementChannel::CurrentDiagramCondition(session);
}
}  // namespace

// The predicate `kind` becomes a literal IN list of the types it accepts, and only the parent is
// bound.
Rows ChildrenInCurrentDiagram(const SystemSession& session, RowId parent,
                              bool (*kind)(OPMType)) {
    return RunQuery("SELECT ID, Name, Type FROM tblShape WHERE " + InCurrentDiagram(session) +
                        " AND ParentID = ?" + " AND Type IN " + OpmTypes::SqlList(kind) +
                        " ORDER BY ID",
                    {parent});
}

Rows StatesInCurrentDiagram(const SystemSession& session, RowId thing) {
    return RunQuery("SELECT ID, Name, Type FROM tblShape WHERE " + InCurrentDiagram(session) +
                        " AND Type IN " +
                        OpmTypes::SqlList(
                            {OPMType::State, OPMType::InitialState, OPMType::UltimateState}) +
                        " AND ParentID = ?" + ChildRows::kStatesLeftToRight,
                    {thing});
}

// It runs with no bound values; PinY DESC puts higher pins first, and ID breaks ties between equal
// pins.
Rows NamesOfKindInCurrentDiagram(const SystemSession& session, OPMType type) {
    return StatementChannel::QueryRows("SELECT Name FROM tblShape WHERE " +
                                       InCurrentDiagram(session) + " AND Type = " +
                                       OpmTypes::Sql(type) +
                                       " ORDER BY PinY DESC, PinX ASC, ID ASC");
}

// `side` only chooses the column compared with `thing`. For example, two links both with verb
// "requires" and no tag become one row, placed by the lower of their IDs.
Rows LinkKindsAt(Side side, RowId thing, const HiddenLinks& view) {
    const std::string column = side == Side::Origin ? "OriginID" : "EndID";
    // Grouped by the two values themselves, so that a comma inside a verb or tag cannot
    // split a group; groups in the order of their first link.
    return RunQuery(
        "SELECT IFNULL(Name, ''), IFNULL(ConnectorText, '') FROM tblConnector WHERE " + column +
            " = ? AND Type <> " + OpmTypes::Sql(OPMType::Pipe) + ExclusionClause(view) +
            NoForkClause() +
            " GROUP BY IFNULL(Name, ''), IFNULL(ConnectorText, '') ORDER BY MIN(ID)",
        {thing});
}

// The join is added only when `endType` is given, and it keeps pipes whose end shape has that
// type. Without it, any pipe from `origin` counts.
RowId FirstPipeEnd(RowId origin, std::optional<OPMType> endType) {
    std::string sql = "SELECT c.EndID FROM tblConnector AS c";
    if (endType)
        sql += " JOIN tblShape AS s ON s.ID = c.EndID AND s.Type = " + OpmTypes::Sql(*endType);
    const Rows rows = RunQuery(sql + " WHERE c.OriginID = ? AND c.Type = " +
                                   OpmTypes::Sql(OPMType::Pipe) + " ORDER BY c.ID",
                               {origin});
    return rows.empty() || rows[0].empty() ? kNoRow : ToRowId(rows[0][0]);
}

// `parent` is written into the text, and there is no diagram condition, so children in every
// diagram are returned.
Rows ChildNames(RowId parent) {
    return StatementChannel::QueryRows("SELECT Name FROM tblShape WHERE ParentID = " +
                                       std::to_string(parent) + " ORDER BY ID");
}

Rows ChildIdsAndNames(RowId parent) {
    return StatementChannel::QueryRows("SELECT ID, Name FROM tblShape WHERE ParentID = " +
                                       std::to_string(parent) + " ORDER BY ID");
}

// `run` lets a caller pass a runner that keeps its answers. The three values are bound in the
// order of the three placeholders, and both ends must be existing shapes.
Rows CountOfLinkKindFrom(RowId origin, const std::string& name,
                         const std::string& connectorText, Runner run) {
    return run("SELECT Count(ID) AS Count FROM tblConnector WHERE OriginID = ?"
               " AND IFNULL(Name, '') = ? AND IFNULL(ConnectorText, '') = ?" +
                   NoForkClause() + ExistingRowClause("OriginID") + ExistingRowClause("EndID"),
               {origin, name, connectorText});
}

// The project is bound from the session, and a shape that is not zoomed gives no row.
Rows ZoomDiagramsOf(const SystemSession& session, RowId id) {
    return RunQuery("SELECT iSD, iZoomedSD FROM tblShape WHERE Project = ?"
                    " AND ZoomStatus = TRUE AND ID = ?",
                    {session.name, id});
}

// Without `type` the filter is empty, so links of every kind from `origin` are returned.
Rows LinkEndsAndTypesFrom(RowId origin, std::optional<OPMType> type) {
    const std::string filter = type ? " AND Type = " + OpmTypes::Sql(*type) : "";
    return RunQuery("SELECT EndID, Type FROM tblConnector WHERE OriginID = ?" + filter +
                        " ORDER BY ID",
                    {origin});
}

// The kind is bound through OpmTypes::StoredType instead of being written as a literal.
Rows LinkEndsOfKindFrom(RowId origin, OPMType type) {
    return RunQuery("SELECT EndID FROM tblConnector WHERE OriginID = ? AND Type = ?"
                    " ORDER BY ID",
                    {origin, OpmTypes::StoredType(type)});
}

// `end` is written into the text; origin, verb and tag come back in link ID order.
Rows InstrumentLinksInto(RowId end) {
    return StatementChannel::QueryRows(
        "SELECT OriginID, IFNULL(Name, ''), IFNULL(ConnectorText, '') FROM "
        "tblConnector WHERE EndID = " + std::to_string(end) +
        " AND Type = " + OpmTypes::Sql(OPMType::Instrument) + NoForkClause() + " ORDER BY ID");
}

// The path runs from whole s, through pipe w, to symbol y (aggregation or exhibition), then
// through pipe p to `shape`. ORDER BY s.ID LIMIT 1 picks the lowest-ID whole when several exist.
RowId FirstWholeOf(RowId shape) {
    // Joined rather than nested "IN (SELECT ...)": a nested list is built as a temporary
    // table whose memory is taken from and given back to the system on every run.
    const Rows rows = RunQuery(
        "SELECT s.ID FROM tblConnector AS p JOIN tblShape AS y ON y.ID = p.OriginID"
        " JOIN tblConnector AS w ON w.EndID = p.OriginID"
        " JOIN tblShape AS s ON s.ID = w.OriginID WHERE p.EndID = ? AND p.Type = " +
            OpmTypes::Sql(OPMType::Pipe) + " AND y.Type IN " +
            OpmTypes::SqlList({OPMType::Aggregation, OPMType::Exhibition}) +
            " AND w.Type = " + OpmTypes::Sql(OPMType::Pipe) + " ORDER BY s.ID LIMIT 1",
        {shape});
    return rows.empty() || rows[0].empty() ? kNoRow : ToRowId(rows[0][0]);
}

// Project and SD are bound on the link itself, so only pipes stored in the current diagram count,
// whatever diagram their ends belong to.
RowId PipeOriginInCurrentDiagram(const SystemSession& session, RowId end) {
    const Rows rows = RunQuery(
        "SELECT OriginID FROM tblConnector WHERE Project = ? AND SD = ?"
        " AND EndID = ? AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + " ORDER BY ID",
        {session.name, session.CurrentDiagramId(), end});
    return rows.empty() || rows[0].empty() ? kNoRow : ToRowId(rows[0][0]);
}

// The symbol's type is bound on the joined shape, so only pipes to symbols of that kind come back.
Rows RelationSymbolsOf(RowId head, OPMType symbolType) {
    return RunQuery("SELECT c.EndID FROM tblConnector AS c JOIN tblShape AS s ON s.ID = c.EndID"
                    " WHERE c.OriginID = ? AND c.Type = " + OpmTypes::Sql(OPMType::Pipe) +
                        " AND s.Type = ? ORDER BY c.ID",
                    {head, OpmTypes::StoredType(symbolType)});
}

// The legs are not filtered by link type. Only ends named exactly 'Measurement Unit' are left out,
// and the end shape must exist.
Rows SymbolLegs(RowId symbol) {
    return RunQuery("SELECT EndID, Name, EndCardinality FROM tblConnector WHERE OriginID = ?"
                    " AND NOT EXISTS (SELECT 1 FROM tblShape AS u WHERE u.ID = EndID"
                    " AND u.Name = 'Measurement Unit')" + ExistingRowClause("EndID") +
                        " ORDER BY ID",
                    {symbol});
}

// Hidden links are left out by ID through ExclusionClause, and the pipes come back in ID order.
Rows PipeEndsFrom(RowId head, const HiddenLinks& view) {
    return RunQuery("SELECT EndID FROM tblConnector WHERE OriginID = ? AND Type = " +
                        OpmTypes::Sql(OPMType::Pipe) + ExclusionClause(view) + " ORDER BY ID",
                    {head});
}

namespace {
// Holds three placeholders, so users must bind the session name, the current diagram ID and the
// parent, in that order.
const std::string kChildrenInDiagram = " FROM tblShape WHERE Project = ? AND SD = ? AND ParentID = ?";
}  // namespace

// The state kinds come from the OpmTypes::IsState predicate, and the states are ordered left to
// right by ChildRows::kStatesLeftToRight.
Rows StateNamesInCurrentDiagram(const SystemSession& session, RowId thing) {
    return RunQuery("SELECT Name" + kChildrenInDiagram + " AND Type IN " +
                        OpmTypes::SqlList(OpmTypes::IsState) + ChildRows::kStatesLeftToRight,
                    {session.name, session.CurrentDiagramId(), thing});
}

// COUNT always returns one row, so a thing with no children here gives a total of 0, not an empty
// result.
Rows ChildCountInCurrentDiagram(const SystemSession& session, RowId thing) {
    return RunQuery("SELECT Count(ID) AS Total" + kChildrenInDiagram,
                    {session.name, session.CurrentDiagramId(), thing});
}

}  // namespace OplRows
