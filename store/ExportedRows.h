#pragma once
// What the export of a system's tables reads: a table's columns as the file stores them, and
// the system's rows with every column in that order.
#include "store/StatementChannel.h"

#include <string>

namespace ExportedRows {

// The table's column names in the file's order (column 0); empty when it cannot be read.
StatementChannel::Rows StoredColumnNames(const std::string& table);
// Every row of the table that belongs to `system`, all columns in the file's order.
StatementChannel::Rows RowsOfSystem(const std::string& table, const std::string& system);

}  // namespace ExportedRows
