#pragma once
// The five tables of the model database, each described once: its columns, their types, in
// the order the file holds them. The CREATE statements, the column lists of the statements
// that copy, insert and read whole rows, and the checks of files made elsewhere are all made
// from these descriptions (store/TableStatements.h).
#include <cstddef>
#include <span>
#include <string_view>

namespace TableDescriptions {

enum class ColumnType { RowKey, Text, Integer, Real, Boolean };

struct Column {
    std::string_view name;
    ColumnType type;
    // A row cannot go without a value here: no page or sentence could show it, so a file
    // made elsewhere with NULL in it is refused.
    bool required = false;
    // The schema version that added the column (store/SchemaMigration.h); 0 for the columns
    // every file has. The step of that version adds it to the table of an older file, whose
    // rows hold no value in it: such a column is not required.
    int addedInVersion = 0;
};

struct Table {
    std::string_view name;
    std::span<const Column> columns;
};

// tblShape, tblConnector, tblAlgorithmShape, tblAlgorithmConnector and tblNoun, in the order
// a new file makes them and an opened one is checked.
std::span<const Table> Tables();
// The table of that name (exact), or nullptr.
const Table* Find(std::string_view name);
// Where `column` stands among the table's columns (0: ID), as the statements that name them
// all read rows (store/TableStatements.h); the count of columns when it is none of them.
size_t PositionOf(const Table& table, std::string_view column);

}  // namespace TableDescriptions
