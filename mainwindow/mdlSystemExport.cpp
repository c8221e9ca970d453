#include "mainwindow/mdlSystemExport.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/mdlStatement.h"

namespace mdlSystemExport {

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

}  // namespace

bool ExportTableText(const std::string& table, std::string& text) {
    const mdlStatement::Rows rows = mdlStatement::QueryRows(
        "SELECT * FROM " + table + " WHERE Project = " + db::SqlText(gSystemName) + " ");
    if (rows.empty() || rows[0].empty()) return false;
    // The header names the columns as the table stores them, in the same order as SELECT *.
    const mdlStatement::Rows columns = mdlStatement::QueryRows(
        "SELECT name FROM pragma_table_info(" + db::SqlText(table) + ") ORDER BY cid");
    if (columns.empty() || columns[0].size() != rows.size()) return false;

    std::string out;
    std::vector<std::string> fields;
    for (const db::Value& name : columns[0]) fields.push_back(name.toString());
    AppendLine(out, fields);
    for (size_t r = 0; r < rows[0].size(); ++r) {
        fields.clear();
        for (const auto& column : rows) fields.push_back(column[r].toString());
        AppendLine(out, fields);
    }
    text += out;
    return true;
}

}  // namespace mdlSystemExport
