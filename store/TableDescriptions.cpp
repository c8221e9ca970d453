/*
 * Holds the fixed descriptions of the five tables as constant arrays and answers lookups on them.
 * The system and pattern tables of each kind share one column array, so a column added to
 * kShapeColumns or kLinkColumns appears in both of their tables.
 */
#include "store/TableDescriptions.h"

namespace TableDescriptions {

namespace {

using enum ColumnType;
constexpr bool kRequired = true;

// Things and states, of a system (tblShape) or of a pattern (tblAlgorithmShape).
constexpr Column kShapeColumns[] = {
    {"ID", RowKey},
    {"Name", Text, kRequired},
    {"VisioName", Text},
    {"Type", Integer, kRequired},
    {"ParentID", Integer},
    {"SD", Text, kRequired},
    {"Project", Text, kRequired},
    {"PinX", Real},
    {"PinY", Real},
    {"Width", Real},
    {"Height", Real},
    {"CharSize", Real},
    {"iSD", Integer},
    {"iZoomedSD", Integer},
    {"ZoomStatus", Boolean},
    {"DeleteStatus", Boolean},
    {"Non_Comprehensive", Boolean},
    {"Vertical", Integer},
    {"Horizontal", Integer},
};

// Links, of a system (tblConnector) or of a pattern (tblAlgorithmConnector).
constexpr Column kLinkColumns[] = {
    {"ID", RowKey},
    {"OriginID", Integer, kRequired},
    {"EndID", Integer, kRequired},
    {"Name", Text},
    {"VisioName", Text},
    {"ConnectorText", Text},
    {"Type", Integer, kRequired},
    {"SD", Text, kRequired},
    {"Project", Text, kRequired},
    {"OriginCardinality", Text},
    {"EndCardinality", Text},
    {"OriginConnectionsXY", Integer},
    {"EndConnectionsXY", Integer},
    {"BeginX", Real},
    {"BeginY", Real},
    {"EndX", Real},
    {"EndY", Real},
    {"BeginArrowSize", Integer},
    {"EndArrowSize", Integer},
    {"CharSize", Real},
    {"iSD", Integer},
    {"DeleteStatus", Boolean},
    {"Non_Comprehensive", Boolean},
    {"Probability", Text},
};

// The plural forms the modeller taught.
constexpr Column kNounColumns[] = {
    {"ID", RowKey},
    {"SingleForm", Text},
    {"PluralForm", Text},
};

// Tables() returns them in this order, and a new file creates them in this order.
constexpr Table kTables[] = {
    {"tblShape", kShapeColumns},
    {"tblConnector", kLinkColumns},
    {"tblAlgorithmShape", kShapeColumns},
    {"tblAlgorithmConnector", kLinkColumns},
    {"tblNoun", kNounColumns},
};

}  // namespace

std::span<const Table> Tables() { return kTables; }

// A linear search with an exact, case-sensitive match; nullptr for any other name.
const Table* Find(std::string_view name) {
    for (const Table& table : kTables)
        if (table.name == name) return &table;
    return nullptr;
}

// Example: PositionOf for tblShape and "ParentID" is 4. An unknown column gives 19, the count of
// shape columns, so a result equal to columns.size() means not found.
size_t PositionOf(const Table& table, std::string_view column) {
    size_t at = 0;
    while (at < table.columns.size() && table.columns[at].name != column) ++at;
    return at;
}

}  // namespace TableDescriptions
