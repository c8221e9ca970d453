/*
 * Writes several columns of one tblShape row in a single UPDATE, binding every value as a
 * placeholder in column order.
 */
#include "store/ShapeGeometryWrites.h"

#include "store/StatementChannel.h"

#include <utility>

namespace ShapeGeometryWrites {

bool StoreColumns(RowId id, std::vector<ColumnValue> columns) {
    std::string assignments;
    std::vector<db::Value> values;
    values.reserve(columns.size() + 1);
    for (ColumnValue& column : columns) {
        if (!assignments.empty()) assignments += ", ";
        assignments += column.column + " = ?";
        values.push_back(std::move(column.value));
    }
    // Bound after every column value so that it fills the WHERE clause's placeholder, the last one
    // in the statement.
    values.emplace_back(id);
    return StatementChannel::Execute("UPDATE tblShape SET " + assignments + " WHERE ID = ?",
                                     std::move(values));
}

}  // namespace ShapeGeometryWrites
