/*
 * Copies one system's shape and link rows under a new Project name, into either the system or the
 * pattern tables, and returns the map from each source row to its copy. Both source lists are read
 * first. Every write then runs in one transaction: shape copies, then their containers, then links
 * whose ends name shape copies. An early return leaves the transaction uncommitted, and only a
 * successful commit sets `ok`.
 */
#include "store/SystemCopy.h"

#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "store/TableStatements.h"

namespace SystemCopy {
namespace {

// "INSERT INTO target (...) SELECT ... FROM source WHERE ID = id": every column copied, some
// given new values.
std::string CopyStatement(const std::string& target, const std::string& source, RowId id,
                          const TableStatements::Replacements& replaced) {
    // Find is dereferenced unchecked, so `target` must be one of the described tables; the WHERE
    // picks the single source row by its ID.
    return TableStatements::CopyRowStatement(*TableDescriptions::Find(target), source, replaced,
                                             "ID = " + std::to_string(id));
}

RowId Mapped(const std::map<RowId, RowId>& map, RowId id) {
    const auto it = map.find(id);
    // kNoRow when the row has no copy, as for a ParentID of -1 or an end outside the copied
    // system.
    return it == map.end() ? kNoRow : it->second;
}

}  // namespace

Copied CopySystem(const std::string& oldName, const std::string& newName, bool toPattern) {
    Copied result;
    const std::string shapeTable = toPattern ? "tblAlgorithmShape" : "tblShape";
    const std::string linkTable = toPattern ? "tblAlgorithmConnector" : "tblConnector";
    const std::string system = db::SqlText(newName);

    // Both lists are read before anything is written.
    const StatementChannel::Rows shapes = StatementChannel::QueryRows(
        "SELECT ID, ParentID FROM tblShape WHERE Project = " + db::SqlText(oldName) +
        " ORDER BY ID");
    const StatementChannel::Rows links = StatementChannel::QueryRows(
        "SELECT ID, OriginID, EndID FROM tblConnector WHERE Project = " + db::SqlText(oldName) +
        " ORDER BY ID");

    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return result;
    }
    // Containers are set once every shape has its copy, whatever order the rows came in.
    if (!shapes.empty()) {
        // Each copy starts with ParentID -1 because its container may not be copied yet: in ID
        // order, a shape 7 inside shape 9 is copied before 9.
        for (size_t r = 0; r < shapes[0].size(); ++r) {
            const RowId id = ToRowId(shapes[0][r]);
            const RowId copy = StatementChannel::ExecuteInsert(CopyStatement(
                shapeTable, "tblShape", id, {{"ParentID", "-1"}, {"Project", system}}));
            if (copy == kNoRow) return result;
            result.shapes[id] = copy;
        }
        for (size_t r = 0; r < shapes[0].size(); ++r) {
            // shapes[1][r] is the source ParentID of the same row r; a parent with no copy leaves
            // the copy at -1.
            const RowId parent = Mapped(result.shapes, ToRowId(shapes[1][r]));
            if (parent == kNoRow) continue;
            if (!StatementChannel::Execute("UPDATE " + shapeTable + " SET ParentID = " +
                                       std::to_string(parent) + " WHERE ID = " +
                                       std::to_string(result.shapes[ToRowId(shapes[0][r])])))
                return result;
        }
    }
    if (!links.empty()) {
        for (size_t r = 0; r < links[0].size(); ++r) {
            const RowId id = ToRowId(links[0][r]);
            // A link end with no copied shape is stored as kNoRow's value.
            const RowId copy = StatementChannel::ExecuteInsert(CopyStatement(
                linkTable, "tblConnector", id,
                {{"OriginID", std::to_string(Mapped(result.shapes, ToRowId(links[1][r])))},
                 {"EndID", std::to_string(Mapped(result.shapes, ToRowId(links[2][r])))},
                 {"Project", system}}));
            // On a failed insert the maps keep the rows copied so far, but `ok` stays false.
            if (copy == kNoRow) return result;
            result.links[id] = copy;
        }
    }
    result.ok = StatementChannel::CommitOrReport(transaction);
    return result;
}

}  // namespace SystemCopy
