/*
 * Copies every shape and link row of one project into new rows whose Project is another name,
 * either in the main tables or, for a pattern, in the pattern tables. The IDs are read first;
 * then, inside one transaction, each shape is copied with an INSERT ... SELECT from its own row,
 * its container set to -1. A second pass gives each copy its container's copy, and the links are
 * copied last with both ends mapped through the old-to-new shape map. The result carries both
 * maps, and ok is only set from the commit; a failed write returns at once, before the commit.
 */
#include "views/SystemCopy.h"

#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/CopiedText.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <iterator>

namespace SystemCopy {
namespace {

// ID is not among the copied columns: each copy gets an ID of its own, which ExecuteInsert
// returns.
const char* const kShapeColumns[] = {"Name",
                                     "VisioName",
                                     "Type",
                                     "ParentID",
                                     "SD",
                                     "Project",
                                     cellname::kPinX,
                                     cellname::kPinY,
                                     cellname::kWidth,
                                     cellname::kHeight,
                                     "CharSize",
                                     "iSD",
                                     "iZoomedSD",
                                     "ZoomStatus",
                                     "DeleteStatus",
                                     "Non_Comprehensive",
                                     "Vertical",
                                     "Horizontal"};
// OriginID, EndID and Project are always replaced on a copy; every other column is taken from the
// source row.
const char* const kLinkColumns[] = {"OriginID",
                                    "EndID",
                                    "Name",
                                    "VisioName",
                                    "ConnectorText",
                                    "Type",
                                    "SD",
                                    "Project",
                                    "OriginCardinality",
                                    "EndCardinality",
                                    "OriginConnectionsXY",
                                    "EndConnectionsXY",
                                    cellname::kBeginX,
                                    cellname::kBeginY,
                                    cellname::kEndX,
                                    cellname::kEndY,
                                    cellname::kBeginArrowSize,
                                    cellname::kEndArrowSize,
                                    "CharSize",
                                    "iSD",
                                    "DeleteStatus",
                                    "Non_Comprehensive",
                                    "Probability"};

// Columns read through TextOrEmpty, so that a NULL in them is copied as an empty text.
const char* const kTextColumns[] = {"Name", "VisioName", "ConnectorText", "SD",
                                    "OriginCardinality", "EndCardinality", "Probability"};

bool IsTextColumn(const std::string& column) {
    return std::find(std::begin(kTextColumns), std::end(kTextColumns), column) !=
           std::end(kTextColumns);
}

// "INSERT INTO target (cols) SELECT cols FROM source WHERE ID = id", with some columns
// given new values, and NULL texts as "".
template <size_t N>
std::string CopyStatement(const char* const (&columns)[N], const std::string& target,
                          const std::string& source, RowId id,
                          const std::map<std::string, std::string>& replaced) {
    // Example: columns Name and ParentID, with ParentID replaced by -1 and id 7, give "INSERT INTO
    // t (Name, ParentID) SELECT " plus TextOrEmpty("Name") plus ", -1 FROM tblShape WHERE ID = 7".
    std::string names, values;
    for (const char* c : columns) {
        names += (names.empty() ? "" : ", ") + std::string(c);
        const auto r = replaced.find(c);
        // A replaced value goes into the SQL as written, so a text value must already be quoted,
        // as the project name is.
        const std::string value = r != replaced.end() ? r->second
                                  : IsTextColumn(c)      ? TextOrEmpty(c)
                                                         : std::string(c);
        values += (values.empty() ? "" : ", ") + value;
    }
    return "INSERT INTO " + target + " (" + names + ") SELECT " + values + " FROM " + source +
           " WHERE ID = " + std::to_string(id);
}

// An ID that has no copy, such as a container outside the project, maps to kNoRow.
RowId Mapped(const std::map<RowId, RowId>& map, RowId id) {
    const auto it = map.find(id);
    return it == map.end() ? kNoRow : it->second;
}

}  // namespace

Copied CopySystem(const std::string& oldName, const std::string& newName, bool toPattern) {
    Copied result;
    const std::string shapeTable = toPattern ? "tblAlgorithmShape" : "tblShape";
    const std::string linkTable = toPattern ? "tblAlgorithmConnector" : "tblConnector";
    // Quoted once here, then used as a literal in every insert.
    const std::string system = db::SqlText(newName);

    // Both lists are read before anything is written.
    const StatementChannel::Rows shapes = StatementChannel::QueryRows(
        "SELECT ID, ParentID FROM tblShape WHERE Project = " + db::SqlText(oldName) +
        " ORDER BY ID");
    const StatementChannel::Rows links = StatementChannel::QueryRows(
        "SELECT ID, OriginID, EndID FROM tblConnector WHERE Project = " + db::SqlText(oldName) +
        " ORDER BY ID");

    // Nothing is written outside this transaction; it is committed only after every insert and
    // update below has succeeded.
    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return result;
    }
    // Containers are set once every shape has its copy, whatever order the rows came in.
    if (!shapes.empty()) {
        for (size_t r = 0; r < shapes[0].size(); ++r) {
            const RowId id = ToRowId(shapes[0][r]);
            const RowId copy = StatementChannel::ExecuteInsert(CopyStatement(
                kShapeColumns, shapeTable, "tblShape", id, {{"ParentID", "-1"}, {"Project", system}}));
            // The result keeps the copies made so far, but the transaction is left uncommitted.
            if (copy == kNoRow) return result;
            result.shapes[id] = copy;
        }
        // Example: shape 12 held by shape 10, copied as 10 to 50 and 12 to 52, gives "UPDATE ...
        // SET ParentID = 50 WHERE ID = 52". A container with no copy leaves the -1 in place.
        for (size_t r = 0; r < shapes[0].size(); ++r) {
            const RowId parent = Mapped(result.shapes, ToRowId(shapes[1][r]));
            if (parent == kNoRow) continue;
            if (!StatementChannel::Execute("UPDATE " + shapeTable + " SET ParentID = " +
                                       std::to_string(parent) + " WHERE ID = " +
                                       std::to_string(result.shapes[ToRowId(shapes[0][r])])))
                return result;
        }
    }
    if (!links.empty()) {
        // An end that is not a copied shape is written as the number of kNoRow.
        for (size_t r = 0; r < links[0].size(); ++r) {
            const RowId id = ToRowId(links[0][r]);
            const RowId copy = StatementChannel::ExecuteInsert(CopyStatement(
                kLinkColumns, linkTable, "tblConnector", id,
                {{"OriginID", std::to_string(Mapped(result.shapes, ToRowId(links[1][r])))},
                 {"EndID", std::to_string(Mapped(result.shapes, ToRowId(links[2][r])))},
                 {"Project", system}}));
            if (copy == kNoRow) return result;
            result.links[id] = copy;
        }
    }
    result.ok = StatementChannel::CommitOrReport(transaction);
    return result;
}

}  // namespace SystemCopy
