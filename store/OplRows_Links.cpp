#include "store/OplRows.h"

#include "store/Globals.h"

#include <algorithm>
#include <iterator>

namespace OplRows {

Rows ShapeColumnAndType(RowId id, const std::string& column) {
    // As GetFieldByID asks it, with the ID bound.
    return RunQuery("SELECT " + column + ", Type FROM tblShape WHERE ID = ?", {id});
}

Rows NameParentAndType(RowId id) {
    return RunQuery("SELECT Name, ParentID, Type FROM tblShape WHERE ID = ?", {id});
}

Rows TypeOfShape(RowId id) { return RunQuery("SELECT Type FROM tblShape WHERE ID = ?", {id}); }

Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText) {
    return RunQuery("SELECT " + columns + " FROM tblConnector WHERE " + sideColumn +
                        " = ? AND IFNULL(Name, '') = ? AND IFNULL(ConnectorText, '') = ?"
                        " AND Type <> " +
                        OpmTypes::Sql(OPMType::Pipe) + NoForkClause() +
                        ExistingRowClause("OriginID") + ExistingRowClause("EndID") +
                        " ORDER BY ID",
                    {id, name, connectorText});
}

namespace {

// The rows of a query as read, row after row, with room made for about `expectedRows`;
// nullopt when the read failed (reported as every failed query is).
std::optional<RowTable> ReadRowTable(const std::string& sql, size_t expectedRows = 0) {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource(sql);
    rs.setExpectedRows(expectedRows);
    if (!rs.open()) {
        StatementChannel::ReportFailedRead(gConnection.lastError());
        return std::nullopt;
    }
    RowTable table;
    table.width = rs.columnNames().size();
    table.values = rs.takeValues();
    return table;
}

// Whether no link outside `table` (the diagram's own links) has an end among `shapeIds`
// (ascending): so when the file holds as many links with an origin, and as many with an end,
// in the span of those IDs as the table does. Two counts along the ends' indexes, where
// finding the links at each shape costs a look-up per shape. Only a span mostly of the
// diagram's own shapes is counted, so that the counts never read the links of the rest of
// the file; a span holding other shapes' links as well tells nothing, and the links are
// then found shape by shape.
bool NoLinksElsewhere(const RowTable& table, size_t originAt, size_t endAt,
                      const std::vector<RowId>& shapeIds) {
    const size_t width = table.width;
    if (width == 0 || originAt >= width || endAt >= width) return false;
    const RowId least = shapeIds.front(), most = shapeIds.back();
    if (static_cast<int64_t>(most) - least >= 2 * static_cast<int64_t>(shapeIds.size()))
        return false;
    size_t origins = 0, ends = 0;
    for (size_t at = 0; at < table.values.size(); at += width) {
        for (const auto& [column, count] : {std::pair{originAt, &origins}, {endAt, &ends}}) {
            const db::Value& id = table.values[at + column];
            if (id.isNull()) continue;
            // Only whole numbers are counted here as the database counts them.
            if (id.kind() != db::Value::Kind::Integer) return false;
            if (id.toInt() >= least && id.toInt() <= most) ++*count;
        }
    }
    const Rows counts =
        RunQuery("SELECT (SELECT COUNT(*) FROM tblConnector WHERE OriginID BETWEEN ?1 AND ?2),"
                 " (SELECT COUNT(*) FROM tblConnector WHERE EndID BETWEEN ?1 AND ?2)",
                 {least, most});
    if (counts.size() != 2 || counts[0].empty()) return false;
    return counts[0][0] == db::Value(static_cast<int64_t>(origins)) &&
           counts[1][0] == db::Value(static_cast<int64_t>(ends));
}

}  // namespace

std::optional<RowTable> ShapesOfCurrentDiagram(const SystemSession& session,
                                               const std::vector<std::string>& columns,
                                               size_t expectedRows) {
    std::string select = "SELECT ID";
    for (const std::string& column : columns) select += ", " + column;
    return ReadRowTable(select + ", PinY, PinX FROM tblShape WHERE " +
                            StatementChannel::CurrentDiagramCondition(session),
                        expectedRows);
}

// Nearly all the links are stored in the diagram itself and are read through its index in
// one pass; the IDs of all are found through the indexes on the ends, which hold them, and
// the few stored elsewhere are fetched by ID. Reading the rows through the ends' indexes
// fetched each row twice, far apart, and sorted them afterwards: several times the cost of
// the one pass. A link with both ends here is found twice by its ends; no set is made of
// them, as the one question asked of each, whether the diagram holds it, has the same
// answer twice.
std::optional<RowTable> DiagramLinks(const std::vector<std::string>& columns,
                                      const std::string& diagramCondition,
                                      const std::vector<RowId>& shapeIds) {
    const auto at = [&](std::string_view column) {
        return static_cast<size_t>(std::find(columns.begin(), columns.end(), column) -
                                   columns.begin());
    };
    const size_t kId = at("ID");
    std::string select = "SELECT ";
    for (const std::string& column : columns) select += column + ", ";
    select.resize(select.size() - 2);
    // A diagram mostly holds fewer links than this many per shape; room unused costs nothing.
    constexpr size_t kLinkRoomPerShape = 4;
    std::optional<RowTable> table =
        ReadRowTable(select + " FROM tblConnector WHERE " + diagramCondition + " ORDER BY ID",
                      kLinkRoomPerShape * shapeIds.size());
    if (table &&
        (shapeIds.empty() || NoLinksElsewhere(*table, at("OriginID"), at("EndID"), shapeIds)))
        return table;
    const std::string diagramShapes = "(SELECT ID FROM tblShape WHERE " + diagramCondition + ")";
    const std::optional<RowTable> atEnds =
        table ? ReadRowTable("SELECT ID FROM tblConnector WHERE OriginID IN " + diagramShapes +
                              " UNION ALL SELECT ID FROM tblConnector WHERE EndID IN " +
                              diagramShapes)
              : std::nullopt;
    if (!atEnds) return std::nullopt;
    const size_t width = table->width;
    const size_t count = width == 0 ? 0 : table->values.size() / width;
    const auto idAt = [&](const RowTable& from, size_t row) {
        return ToRowId(from.values[row * width + kId]);
    };
    std::vector<RowId> inDiagram(count);
    for (size_t r = 0; r < count; ++r) inDiagram[r] = idAt(*table, r);
    std::string elsewhere;
    for (const db::Value& id : atEnds->values) {
        if (std::binary_search(inDiagram.begin(), inDiagram.end(), ToRowId(id)))
            continue;
        elsewhere += (elsewhere.empty() ? "" : ", ") + std::to_string(ToRowId(id));
    }
    if (elsewhere.empty()) return table;
    std::optional<RowTable> others = ReadRowTable(
        select + " FROM tblConnector WHERE ID IN (" + elsewhere + ") ORDER BY ID");
    if (!others) return std::nullopt;
    // Both in ID order: merged row by row.
    RowTable merged;
    merged.width = width;
    merged.values.reserve(table->values.size() + others->values.size());
    const size_t otherCount = width == 0 ? 0 : others->values.size() / width;
    const auto take = [&](RowTable& from, size_t row) {
        const auto first = from.values.begin() + static_cast<std::ptrdiff_t>(row * width);
        std::move(first, first + static_cast<std::ptrdiff_t>(width),
                  std::back_inserter(merged.values));
    };
    for (size_t r = 0, o = 0; r < count || o < otherCount;) {
        if (o == otherCount || (r < count && inDiagram[r] < idAt(*others, o)))
            take(*table, r++);
        else
            take(*others, o++);
    }
    return merged;
}

}  // namespace OplRows
