#pragma once
// The text of one table of the open system for Export > To Table: a header of the table's
// column names in stored order, then one line per row with its values in that order,
// separated by "," and ended by CR LF; Booleans as True and False, Null as nothing.
#include <string>

namespace mdlSystemExport {

// Appends the table's export text to `text`. False (text unchanged) when the open system
// has no row in the table or the query failed.
bool ExportTableText(const std::string& table, std::string& text);

}  // namespace mdlSystemExport
