#include "store/ExportedRows.h"

namespace ExportedRows {

StatementChannel::Rows StoredColumnNames(const std::string& table) {
    return StatementChannel::QueryRows(
        "SELECT name FROM pragma_table_info(" + db::SqlText(table) + ") ORDER BY cid");
}

StatementChannel::Rows RowsOfSystem(const std::string& table, const std::string& system) {
    // Every column, in the same order as StoredColumnNames.
    return StatementChannel::QueryRows(
        "SELECT * FROM " + table + " WHERE Project = " + db::SqlText(system) + " ");
}

}  // namespace ExportedRows
