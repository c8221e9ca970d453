#pragma once
// The text of one table of the open system for Export > To Table, as CSV that a spreadsheet
// or any CSV reader opens as the same table: a header of the table's column names in stored
// order, then one line per row, fields separated by "," and lines ended by CR LF. A field
// holding a comma, a double quote, CR or LF stands in double quotes with inner quotes
// doubled; empty text is "", a missing value nothing; Booleans are True and False, reals in
// the locale-independent form; text as stored (UTF-8).
#include <string>

namespace db { class Value; }

namespace TableExport {

// One value as a CSV field.
std::string CsvField(const db::Value& value);
// Appends the export text of the system's rows of the table to `text` and answers the number
// of rows written (0: the header alone); -1, text unchanged, when the table's columns cannot
// be read.
int ExportTableText(const std::string& systemName, const std::string& table, std::string& text);

}  // namespace TableExport
