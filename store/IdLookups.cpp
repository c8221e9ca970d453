#include "store/IdLookups.h"

#include "platform/Text.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"

namespace IdLookups {

using StatementChannel::CurrentDiagramCondition;
using StatementChannel::DiagramCondition;
using StatementChannel::QueryRows;
using StatementChannel::QueryValue;

namespace {

// Parent chains are as deep as the nesting of things; a deeper chain is a cycle in a
// damaged file, which must not recurse without end.
constexpr int kMaxParentDepth = 256;

RowId firstId(const std::string& sql, const std::string& column) {
    const auto value = QueryValue(sql, column);
    return value ? ToRowId(*value) : kNoRow;
}

RowId maxIdOf(const std::string& sql, std::vector<db::Value> values = {}) {
    const auto value = QueryValue(sql, std::move(values), "MaxID");
    return value ? ToRowId(*value) : kNoRow;
}

// ID, Name, VisioName, Type and ParentID of one row; false when there is none.
struct SourceRow {
    RowId id = kNoRow;
    std::string name;
    std::string visioName;
    int64_t type = 0;
    RowId parent = kNoRow;
};

bool readSourceRow(const std::string& table, RowId id, SourceRow& row) {
    const auto rows =
        QueryRows("SELECT ID, Name, VisioName, Type, ParentID FROM " + table + " WHERE ID = ?", {id});
    if (rows.size() < 5 || rows[0].empty()) return false;
    row.id = ToRowId(rows[0][0]);
    row.name = rows[1][0].toString();
    row.visioName = text::TrimRight(rows[2][0].toString());
    row.type = rows[3][0].toInt();
    row.parent = ToRowId(rows[4][0]);
    return true;
}

// The copies' own VisioName may carry a blank the copier appended: compare trimmed. The
// row's values are bound, so that the statement's text is the same for every row.
std::string sameShapeKind(const SourceRow& row, std::vector<db::Value>& values) {
    values.emplace_back(row.visioName);
    values.emplace_back(row.type);
    return " AND rtrim(VisioName, ' ') = ? AND Type = ?";
}

RowId findCopy(const SystemSession& session, const std::string& table, RowId id, int depth) {
    SourceRow row;
    if (depth > kMaxParentDepth || !readSourceRow("tblShape", id, row)) return kNoRow;
    std::vector<db::Value> values{row.name};
    std::string where = " FROM " + table + " WHERE Name = ?";
    // A copy in the same table is newer than its source.
    if (table == "tblShape") {
        where += " AND ID > ?";
        values.emplace_back(row.id);
    }
    where += sameShapeKind(row, values) + " AND " + CurrentDiagramCondition(session);
    if (row.parent != kNoRow) {
        values.emplace_back(findCopy(session, table, row.parent, depth + 1));
        return maxIdOf("SELECT Max(ID) AS MaxID" + where + " AND ParentID = ?", std::move(values));
    }
    // A thing that stands free has its copy free as well, rather than a newer namesake
    // inside it (a process zoomed into one of its own name); a copy moved into a container
    // since is still found when there is no free one.
    return maxIdOf("SELECT ID AS MaxID" + where +
                       " ORDER BY (ifnull(ParentID, -1) = -1) DESC, ID DESC LIMIT 1",
                   std::move(values));
}

RowId findPatternCopy(const SystemSession& session, RowId id, int depth) {
    SourceRow row;
    if (depth > kMaxParentDepth || !readSourceRow("tblAlgorithmShape", id, row)) return kNoRow;
    std::vector<db::Value> values{row.name};
    std::string sql = "SELECT Max(ID) AS MaxID FROM tblShape WHERE Name = ?" + sameShapeKind(row, values);
    if (row.parent != kNoRow) {
        sql += " AND ParentID = ?";
        values.emplace_back(findPatternCopy(session, row.parent, depth + 1));
    }
    return maxIdOf(sql + " AND " + CurrentDiagramCondition(session), std::move(values));
}

}  // namespace

db::Value GetMaxID(const std::string& table) {
    return QueryValue("SELECT Max(ID) AS MaxID FROM " + table, "MaxID").value_or(db::Value());
}

RowId GetShapeIDByName(const SystemSession& session, const std::string& name,
                       const std::string& parentName) {
    return GetShapeIDByNameIn(session, session.CurrentDiagramId(), name, parentName);
}

RowId GetShapeIDByNameIn(const SystemSession& session, const std::string& diagramId,
                         const std::string& name, const std::string& parentName) {
    std::string sql = "SELECT ID FROM tblShape WHERE Name = " + db::SqlText(name) + " AND " +
                      DiagramCondition(session, diagramId);
    if (!parentName.empty()) {
        sql += " AND ParentID = " +
               std::to_string(GetShapeIDByNameIn(session, diagramId, parentName, ""));
    }
    return firstId(sql, "ID");
}

RowId GetConnectorID(const SystemSession& session, RowId origin, RowId end) {
    return firstId("SELECT ID FROM tblConnector WHERE OriginID = " + std::to_string(origin) +
                       " AND EndID = " + std::to_string(end) + " AND " +
                       CurrentDiagramCondition(session),
                   "ID");
}

RowId GetEndIDByLinkName(const SystemSession& session, RowId origin, const std::string& linkName) {
    return firstId("SELECT EndID FROM tblConnector WHERE OriginID = " + std::to_string(origin) +
                       " AND Name = " + db::SqlText(linkName) + " AND " +
                       CurrentDiagramCondition(session),
                   "EndID");
}

RowId GetSymbolIDFrom(const SystemSession& session, RowId whole, OPMType symbolType) {
    return firstId("SELECT EndID FROM tblConnector WHERE OriginID = " + std::to_string(whole) +
                       " AND Type = " + OpmTypes::Sql(OPMType::Pipe) + " AND " +
                       StatementChannel::EndTypeCondition(OpmTypes::SqlList({symbolType})) +
                       " AND " + CurrentDiagramCondition(session),
                   "EndID");
}

RowId FindCopyID(const SystemSession& session, const std::string& table, RowId id) {
    return findCopy(session, table, id, 0);
}

RowId FindPatternShapeCopyID(const SystemSession& session, RowId id) {
    return findPatternCopy(session, id, 0);
}

RowId FindConnectorCopyID(const SystemSession& session, RowId id) {
    static const char* const kCompared[] = {"Name",
                                            "VisioName",
                                            "ConnectorText",
                                            "Type",
                                            "OriginCardinality",
                                            "EndCardinality",
                                            "OriginConnectionsXY",
                                            "EndConnectionsXY",
                                            cellname::kBeginX,
                                            cellname::kBeginY,
                                            cellname::kEndX,
                                            cellname::kEndY};
    std::string columns = "ID";
    for (const char* column : kCompared) columns += std::string(", ") + column;
    const auto rows =
        QueryRows("SELECT " + columns + " FROM tblConnector WHERE ID = " + std::to_string(id));
    if (rows.size() < 13 || rows[0].empty()) return kNoRow;

    std::string sql = "SELECT Max(ID) AS MaxID FROM tblConnector WHERE ID > " +
                      std::to_string(ToRowId(rows[0][0]));
    // IS rather than =, so that a column the source left empty (NULL) matches as well.
    for (size_t i = 0; i < std::size(kCompared); ++i) {
        sql += std::string(" AND ") + kCompared[i] + " IS " +
               StatementChannel::SqlValue(rows[i + 1][0]);
    }
    return maxIdOf(sql + " AND " + CurrentDiagramCondition(session));
}

}  // namespace IdLookups
