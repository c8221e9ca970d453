/*
 * Checks a table in a database file made elsewhere before the program writes to it. ViewInPlaceOf
 * looks for a view under the table's name. ProblemOf runs the ID-key, trigger and NULL-key checks
 * in order and returns the first reason found. Each check returns "" when it passes, or a sentence
 * saying why, and a read the connection refuses is reported as such.
 */
#include "store/ForeignTables.h"

#include "platform/Text.h"
#include "store/TableDescriptions.h"

#include <utility>
#include <vector>

namespace ForeignTables {

namespace {

// The columns a row cannot go without: a thing's name, kind, diagram and system; a link's
// ends, kind, diagram and system.
std::vector<std::string> KeyColumns(const std::string& table) {
    std::vector<std::string> columns;
    // A table without a description yields no key columns, so NullProblem passes it.
    if (const TableDescriptions::Table* description = TableDescriptions::Find(table)) {
        for (const TableDescriptions::Column& column : description->columns)
            if (column.required) columns.emplace_back(column.name);
    }
    return columns;
}

std::string Unread(db::Connection& connection) {
    return "it could not be read (" + connection.lastError() + ")";
}

// The rows of a look-up, or nothing with `problem` set when it was refused.
std::vector<std::vector<db::Value>> Rows(db::Connection& connection, const std::string& sql,
                                        std::vector<db::Value> values, std::string& problem) {
    db::Recordset rs;
    rs.setActiveConnection(&connection);
    rs.setSource(sql);
    rs.setParameters(std::move(values));
    if (!rs.open()) {
        problem = Unread(connection);
        return {};
    }
    std::vector<std::vector<db::Value>> rows;
    // Every field is read by column name, so each collected row keeps the columns in the
    // statement's order.
    const size_t columns = rs.columnNames().size();
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<db::Value> row;
        for (size_t c = 0; c < columns; ++c) row.push_back(rs.field(rs.columnNames()[c]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// "" when ID is the table's integer primary key, the row's own number that every insert
// reads back; else the reason.
std::string IdProblem(db::Connection& connection, const std::string& table) {
    std::string problem;
    const auto keys = Rows(connection,
                           "SELECT name, type FROM pragma_table_info(?) WHERE pk > 0", {table},
                           problem);
    if (!problem.empty()) return problem;
    const auto rowless = Rows(connection, "SELECT wr FROM pragma_table_list(?)", {table}, problem);
    if (!problem.empty()) return problem;
    const bool withoutRowId = !rowless.empty() && rowless[0][0].toInt() != 0;
    // There must be exactly one key column, named ID in any case and declared INTEGER. A composite
    // key of (ID, SD) gives two keys and fails, and so does an ID declared INT.
    if (keys.size() != 1 || text::Lower(keys[0][0].toString()) != "id" ||
        text::Lower(keys[0][1].toString()) != "integer" || withoutRowId)
        return "the column ID of the table " + table + " is not an integer primary key";
    return "";
}

std::string TriggerProblem(db::Connection& connection, const std::string& table) {
    std::string problem;
    const auto triggers = Rows(connection,
                               "SELECT name FROM sqlite_master WHERE type = 'trigger' AND "
                               "tbl_name = ? COLLATE NOCASE ORDER BY name",
                               {table}, problem);
    if (!problem.empty()) return problem;
    // Only the first trigger in name order is named in the reason.
    if (triggers.empty()) return "";
    return "the table " + table + " carries the trigger " + triggers[0][0].toString() +
           ", which would run on the program's changes";
}

std::string NullProblem(db::Connection& connection, const std::string& table) {
    const std::vector<std::string> columns = KeyColumns(table);
    if (columns.empty()) return "";
    std::string list = "ID", anyNull;
    for (const std::string& column : columns) {
        list += ", " + column;
        // For required columns Name and Type, the list becomes "ID, Name, Type" and the filter
        // "Name IS NULL OR Type IS NULL". ORDER BY ID with LIMIT 1 picks the lowest offending row.
        anyNull += (anyNull.empty() ? "" : " OR ") + column + " IS NULL";
    }
    db::Recordset row;
    row.setActiveConnection(&connection);
    row.setSource("SELECT " + list + " FROM " + table + " WHERE " + anyNull +
                  " ORDER BY ID LIMIT 1");
    if (!row.open()) return Unread(connection);
    // Columns are tested in description order, so the reason names the first NULL column of that
    // row. An empty result gives "".
    for (const std::string& column : columns) {
        if (!row.eof() && row.field(column).isNull())
            return "the row " + row.field("ID").toString() + " of the table " + table +
                   " has no value (NULL) in its column " + column;
    }
    return "";
}

}  // namespace

std::string ViewInPlaceOf(db::Connection& connection, const std::string& table) {
    std::string problem;
    // COLLATE NOCASE matches the name whatever its case.
    const auto views = Rows(connection,
                            "SELECT name FROM sqlite_master WHERE type = 'view' AND name = ? "
                            "COLLATE NOCASE",
                            {table}, problem);
    if (!problem.empty()) return problem;
    if (views.empty()) return "";
    return "the table " + table + " is a view, not a table";
}

std::string ProblemOf(db::Connection& connection, const std::string& table) {
    // Order matters: the first nonempty reason is returned, so an ID problem hides any trigger or
    // NULL problem.
    for (auto check : {IdProblem, TriggerProblem, NullProblem}) {
        if (std::string problem = check(connection, table); !problem.empty()) return problem;
    }
    return "";
}

}  // namespace ForeignTables
