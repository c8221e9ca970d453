/*
 * Builds SQL text from the table descriptions: column types become SQL types, and AppendListed
 * joins names with ", ". The row key is left out wherever a row is inserted, so the database gives
 * the row its ID. CopyRowStatement's value list and InsertColumnList walk the same columns in the
 * same order, which keeps each value under its column.
 */
#include "store/TableStatements.h"

#include "store/CopiedText.h"

namespace TableStatements {

using TableDescriptions::Column;
using TableDescriptions::ColumnType;
using TableDescriptions::Table;

namespace {

std::string_view SqlType(ColumnType type) {
    switch (type) {
        case ColumnType::RowKey: return "INTEGER PRIMARY KEY AUTOINCREMENT";
        case ColumnType::Text: return "TEXT";
        case ColumnType::Integer: return "INTEGER";
        case ColumnType::Real: return "REAL";
        case ColumnType::Boolean: return "BOOLEAN";
    }
    // Reached only for a value outside the enum.
    return "";
}

void AppendListed(std::string& list, std::string_view item) {
    // The separator goes before every item but the first.
    if (!list.empty()) list += ", ";
    list += item;
}

}  // namespace

std::string CreateStatement(const Table& table) {
    std::string sql = "CREATE TABLE " + std::string(table.name) + " (";
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const Column& column = table.columns[c];
        // Only name and type are written; `required` and `addedInVersion` are no part of the
        // statement.
        sql += (c == 0 ? "\n    " : ",\n    ") + std::string(column.name) + " ";
        sql += SqlType(column.type);
    }
    return sql + "\n)";
}

std::string AddColumnStatement(const Table& table, const Column& column) {
    return "ALTER TABLE " + std::string(table.name) + " ADD COLUMN " + std::string(column.name) +
           " " + std::string(SqlType(column.type));
}

std::string ColumnList(const Table& table) {
    std::string list;
    for (const Column& column : table.columns) AppendListed(list, column.name);
    return list;
}

std::string InsertColumnList(const Table& table) {
    std::string list;
    for (const Column& column : table.columns)
        if (column.type != ColumnType::RowKey) AppendListed(list, column.name);
    return list;
}

std::string CopyRowStatement(const Table& target, const std::string& source,
                             const Replacements& replaced, const std::string& where) {
    std::string values;
    for (const Column& column : target.columns) {
        if (column.type == ColumnType::RowKey) continue;
        const std::string name(column.name);
        const auto r = replaced.find(name);
        // Example: with {"ParentID", "-1"}, the ParentID place gets -1. An unreplaced Text column
        // is wrapped by TextOrEmpty, and any other column is named as is, which copies the source
        // row's value.
        AppendListed(values, r != replaced.end()               ? r->second
                             : column.type == ColumnType::Text ? TextOrEmpty(name)
                                                               : name);
    }
    return "INSERT INTO " + std::string(target.name) + " (" + InsertColumnList(target) +
           ") SELECT " + values + " FROM " + source + " WHERE " + where;
}

}  // namespace TableStatements
