#include "diagram/PageRowUpdates_Geometry.h"

#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "store/ShapeGeometryWrites.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"

#include <utility>
#include <vector>

namespace PageRowUpdates {

namespace {

// The column that stores a cell; "" for a cell that has none.
std::string ColumnOfCell(const std::string& cellName) {
    if (cellName == cellname::kPinX || cellName == cellname::kPinY ||
        cellName == cellname::kWidth || cellName == cellname::kHeight)
        return cellName;
    if (cellName == cellname::kCharSize) return "CharSize";
    return "";
}

}  // namespace

bool UpdateShapeGeometry(const drawing::Shape& shape, const std::string& cellName) {
    static const char* const kAll[] = {cellname::kPinX, cellname::kPinY, cellname::kWidth,
                                       cellname::kHeight, cellname::kCharSize};
    // The values are bound: every move and resize writes one of a few statements.
    std::vector<ShapeGeometryWrites::ColumnValue> columns;
    try {
        auto assign = [&](const std::string& cell) {
            columns.push_back({ColumnOfCell(cell),
                               StatementChannel::RealAsWritten(shape.Cells(cell).ResultIU())});
        };
        if (cellName.empty()) {
            for (const char* cell : kAll) assign(cell);
        } else if (!ColumnOfCell(cellName).empty()) {
            assign(cellName);
        } else {
            return false;
        }
    } catch (const drawing::ShapeGone&) {
        return false;  // the shape went: nothing is stored (a cell it lacks is a fault)
    }
    return ShapeGeometryWrites::StoreColumns(pagelookup::RowIdOf(shape), std::move(columns));
}

}  // namespace PageRowUpdates
