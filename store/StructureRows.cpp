/*
 * Follows pipes, the tblConnector rows of type Pipe, between a whole, its structure symbols and
 * the parts those symbols lead to, each function building one statement and running it through
 * StatementChannel. Functions given a row ID start from that row and filter by no diagram. Those
 * given names limit both shapes and links to the current diagram of the open system. The two
 * name-matching leg look-ups share LegStatement, whose placeholders take the part's name first and
 * the whole's second.
 */
#include "store/StructureRows.h"

#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace StructureRows {
namespace {

// The pipes of the current diagram to a shape named by the first value bound from a symbol
// of kind `structureKind` that a shape named by the second value links into. The names are
// bound: the check runs for every structure a sentence draws. The links are found by their
// ends ("+": not among every link of the diagram).
std::string LegStatement(const SystemSession& session, OPMType structureKind) {
    // Shape names are matched within the current diagram, while the link conditions put a unary
    // "+" on SD and Project, which in SQLite keeps the planner from using them as an index.
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const std::string linksOfDiagram = "+SD = " + db::SqlText(session.CurrentDiagramId()) +
                                       " AND +" + StatementChannel::OpenSystemCondition(session);
    // The first "?" (the pipe's end) appears before the second (the origin of the link into the
    // symbol), so callers bind the part's name before the whole's.
    return "SELECT ID FROM tblConnector WHERE " + linksOfDiagram + " AND Type = " +
           OpmTypes::Sql(OPMType::Pipe) + " AND EndID IN (SELECT ID FROM tblShape WHERE Name = ? AND " +
           diagram + ") AND OriginID IN (SELECT EndID FROM tblConnector WHERE " +
           StatementChannel::EndTypeCondition(OpmTypes::SqlList({structureKind})) + " AND " +
           linksOfDiagram + " AND OriginID IN (SELECT ID FROM tblShape WHERE Name = ? AND " +
           diagram + "))";
}

}  // namespace

// The IN subquery takes each pipe end once and keeps only ends that are shape rows, sorted by
// shape ID.
std::vector<RowId> SymbolsPipedFrom(RowId whole) {
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT EndID FROM tblConnector WHERE OriginID = ? "
        "AND Type = " + OpmTypes::Sql(OPMType::Pipe) + ") ORDER BY ID",
        {whole}));
}

// Inner level: the symbols, origins of pipes ending at `part`; outer level: origins of links of
// any type entering those symbols.
std::vector<RowId> WholesOfSymbolsPipedTo(RowId part) {
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT OriginID FROM tblConnector WHERE EndID IN "
        "(SELECT OriginID FROM tblConnector WHERE EndID = ? AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + ")) ORDER BY ID",
        {part}));
}

std::vector<RowId> PartsOf(RowId thing) {
    // `thing` is bound twice, once as the origin of the links into its symbols and once for the
    // EXISTS test; with no ORDER BY the order is the database's.
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT EndID FROM tblConnector WHERE Type = " + OpmTypes::Sql(OPMType::Pipe) +
            " AND OriginID IN (SELECT EndID FROM tblConnector WHERE OriginID = ?)"
            " AND EXISTS (SELECT ID FROM tblShape WHERE ID = ?)",
        {thing, thing}));
}

bool StructureLegJoins(const SystemSession& session, const std::string& wholeName,
                       const std::string& partName, OPMType structureKind) {
    return StatementChannel::QueryHasRow(LegStatement(session, structureKind),
                                         {partName, wholeName});
}

RowId LegToPart(const SystemSession& session, const std::string& wholeName,
                const std::string& partName, OPMType structureKind) {
    // ORDER BY ID is appended so that QueryValue's first row is the oldest pipe.
    const auto leg = StatementChannel::QueryValue(
        LegStatement(session, structureKind) + " ORDER BY ID", {partName, wholeName}, "ID");
    return leg ? ToRowId(*leg) : kNoRow;
}

RowId ComprehensivePipeOf(const SystemSession& session, const std::string& wholeName,
                          OPMType structureKind) {
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    // The whole's name is quoted into the text rather than bound; a NULL Non_Comprehensive counts
    // as comprehensive.
    const auto pipe = StatementChannel::QueryValue(
        "SELECT ID FROM tblConnector WHERE " + diagram + " AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + " AND " +
            StatementChannel::EndTypeCondition(OpmTypes::SqlList({structureKind})) +
            " AND IFNULL(Non_Comprehensive, 0) = 0 AND OriginID IN (SELECT ID FROM tblShape "
            "WHERE Name = " +
            db::SqlText(wholeName) + " AND " + diagram + ") ORDER BY ID",
        "ID");
    return pipe ? ToRowId(*pipe) : kNoRow;
}

std::vector<std::pair<RowId, std::string>> PipedShapesWithLabels(RowId whole) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT tblConnector.EndID, tblShape.VisioName FROM tblConnector, tblShape "
        "WHERE tblConnector.OriginID = " +
        std::to_string(whole) +
        " AND tblConnector.Type = " + OpmTypes::Sql(OPMType::Pipe) + " AND tblShape.ID = tblConnector.EndID "
        "ORDER BY tblConnector.ID");
    std::vector<std::pair<RowId, std::string>> out;
    // Fewer than two columns means no answer; column 0 holds the end IDs and column 1 the labels,
    // row by row.
    if (rows.size() < 2) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.emplace_back(ToRowId(rows[0][r]), rows[1][r].toString());
    return out;
}

std::vector<std::pair<std::string, std::string>> NamesAndLabelsPipedFrom(
    const std::vector<RowId>& wholes) {
    std::string list;
    // Example: wholes {3, 8} gives the list "3, 8".
    for (RowId id : wholes) list += (list.empty() ? "" : ", ") + std::to_string(id);
    // Name and label as two columns, so that a name holding a comma stays whole.
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT tblShape.Name, tblShape.VisioName FROM tblShape, tblConnector "
        "WHERE tblConnector.OriginID IN (" +
        list +
        ") AND tblConnector.Type = " + OpmTypes::Sql(OPMType::Pipe) + " AND tblShape.ID = tblConnector.EndID "
        "GROUP BY tblShape.Name, tblShape.VisioName ORDER BY MIN(tblConnector.ID)");
    std::vector<std::pair<std::string, std::string>> out;
    if (rows.size() < 2) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.emplace_back(rows[0][r].toString(), rows[1][r].toString());
    return out;
}

}  // namespace StructureRows
