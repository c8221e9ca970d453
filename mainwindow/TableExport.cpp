#include "mainwindow/TableExport.h"

#include "platform/db/Value.h"
#include "store/ExportedRows.h"

#include <vector>

namespace TableExport {

namespace {

const char* const kLineEnd = "\r\n";

// Joins one line's fields with "," and ends it with CR LF.
void AppendLine(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += fields[i];
    }
    out += kLineEnd;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string CsvField(const db::Value& value) {
    if (value.isNull()) return "";
    const std::string text = value.toString();
    // Empty text is told apart from a missing value by its quotes.
    if (value.kind() == db::Value::Kind::Text &&
        (text.empty() || text.find_first_of(",\"\r\n") != std::string::npos)) {
        return Quoted(text);
    }
    return text;
}

int ExportTableText(const std::string& systemName, const std::string& table, std::string& text) {
    // The header names the columns as the table stores them, in the same order as SELECT *.
    const StatementChannel::Rows columns = ExportedRows::StoredColumnNames(table);
    if (columns.empty() || columns[0].empty()) return -1;
    const StatementChannel::Rows rows = ExportedRows::RowsOfSystem(table, systemName);
    const size_t count = rows.empty() ? 0 : rows[0].size();
    if (count > 0 && columns[0].size() != rows.size()) return -1;

    std::string out;
    std::vector<std::string> fields;
    for (const db::Value& name : columns[0]) fields.push_back(CsvField(name));
    AppendLine(out, fields);
    for (size_t r = 0; r < count; ++r) {
        fields.clear();
        for (const auto& column : rows) fields.push_back(CsvField(column[r]));
        AppendLine(out, fields);
    }
    text += out;
    return static_cast<int>(count);
}

}  // namespace TableExport
