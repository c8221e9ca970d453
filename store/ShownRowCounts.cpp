/*
 * Checks a diagram's rows in the store against a set of IDs, and whether a system's shape rows are
 * all marked deleted, each with one aggregate query read back column by column.
 */
#include "store/ShownRowCounts.h"

#include "store/StatementChannel.h"

namespace ShownRowCounts {

bool LiveRowsAre(const std::string& system, const char* table, const std::set<RowId>& ids,
                 const DiagramTableRow& diagram) {
    std::string list;
    // The IDs go into the statement as literals: {4,9} gives "4,9".
    for (const RowId id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    const auto rows = StatementChannel::QueryRows(
        std::string("SELECT Count(*) AS Stored, IFNULL(Sum(ID IN (") + list +
            ")), 0) AS Shown FROM " + table +
            " WHERE Project = ? AND SD = ? AND iSD = ? AND NOT IFNULL(DeleteStatus, FALSE)",
        {system, diagram.id, diagram.index});
    if (rows.size() != 2 || rows[0].empty()) return false;
    const auto count = static_cast<int64_t>(ids.size());
    // Shown equal to the set's size means every id is a live row; Stored equal to it means no live
    // row is missing from ids.
    return rows[0][0].toInt() == count && rows[1][0].toInt() == count;
}

bool SystemMarkedDeleted(const std::string& system) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT Count(*) AS Rows, Sum(IFNULL(DeleteStatus, FALSE)) AS Marked FROM tblShape "
        "WHERE Project = ?",
        {system});
    // The count must be above zero because with no rows Sum is NULL, and an empty system does not
    // count as marked.
    return rows.size() == 2 && !rows[0].empty() && rows[0][0].toInt() > 0 &&
           rows[1][0].toInt() == rows[0][0].toInt();
}

}  // namespace ShownRowCounts
