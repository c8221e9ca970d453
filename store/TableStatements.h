#pragma once
// The statements and column lists made from the table descriptions
// (store/TableDescriptions.h), so that no statement names every column of a table itself.
#include "store/TableDescriptions.h"

#include <functional>
#include <map>
#include <string>

namespace TableStatements {

// The table's CREATE TABLE statement, as a new file stores it (without the ';').
std::string CreateStatement(const TableDescriptions::Table& table);
// "ALTER TABLE <table> ADD COLUMN <column> <type>": the column added to a file made before it.
std::string AddColumnStatement(const TableDescriptions::Table& table,
                               const TableDescriptions::Column& column);
// Every column, ID first, in the table's order: "ID, Name, VisioName, ...". Statements that
// read rows by position name them so: a file whose table holds the same columns in another
// order is read the same way.
std::string ColumnList(const TableDescriptions::Table& table);
// The columns an insert gives values to: every column but ID, in the table's order.
std::string InsertColumnList(const TableDescriptions::Table& table);

// What a copied row takes in place of the source's own value, by column: an expression of
// the source row's columns, a literal, or "?" for a bound value.
using Replacements = std::map<std::string, std::string, std::less<>>;
// "INSERT INTO <target> (<every column but ID>) SELECT <values> FROM <source> WHERE <where>":
// each column copied from the source row, a NULL text as "" (store/CopiedText.h), unless
// `replaced` gives its value. `target` and `source` are tables of the same description.
std::string CopyRowStatement(const TableDescriptions::Table& target, const std::string& source,
                             const Replacements& replaced, const std::string& where);

}  // namespace TableStatements
