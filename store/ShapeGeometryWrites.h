#pragma once
// The writes of a shape's place and size from its page.
#include "platform/db/Value.h"
#include "store/RowId.h"

#include <string>
#include <vector>

namespace ShapeGeometryWrites {

// A column of tblShape and the value it gets.
struct ColumnValue {
    std::string column;
    db::Value value;
};
// Stores `columns` in the shape row `id`, in their order. The values are bound: every move
// and resize writes one of a few statements. False when it failed (reported).
bool StoreColumns(RowId id, std::vector<ColumnValue> columns);

}  // namespace ShapeGeometryWrites
