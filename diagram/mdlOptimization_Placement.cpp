#include "diagram/mdlOptimization_Placement.h"

#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/mdlOptimization.h"
#include "store/mdlStatement.h"
#include "store/mdlUpdate.h"

#include <cmath>
#include <optional>

namespace mdlOptimization {

namespace {

// Kinds that follow their container: those with shape rows (things, states, relation
// symbols, forks), never links or marks.
bool HasShapeRow(int type) {
    RowKind kind;
    return RowKindOfType(type, kind) && kind == RowKind::Shape;
}

RowId ParentOf(const drawing::Shape& shape) {
    return static_cast<RowId>(std::lround(shape.Cells("User.Parent").ResultIU()));
}

}  // namespace

PagePoint FindFreePosition(double /*width*/, double limit) {
    const std::string rows = "FROM tblShape WHERE " + mdlStatement::CurrentDiagramCondition();
    PagePoint p;
    const std::optional<db::Value> lowest =
        mdlStatement::QueryValue("SELECT Min(PinY) AS MinY " + rows, "MinY");
    if (!lowest || lowest->isNull()) {
        p = {1.25, limit - 3.25};
    } else {
        const double y = lowest->toDouble();
        // A lowest shape at exactly 2 inches counts as the bottom band, so that its
        // rightmost shape is read before the new thing is put to its right.
        if (y == limit) {
            p = {1.25, limit};
        } else if (y <= 2) {
            const std::optional<db::Value> rightmost = mdlStatement::QueryValue(
                "SELECT Max(PinX) AS MaxX " + rows + " AND PinY <= " + db::formatReal(y + 1.5),
                "MaxX");
            p = {(rightmost ? rightmost->toDouble() : 0) + 2, y};
        } else if (y < limit) {
            p = {1.25, y - 1.5};
        }
    }
    if (p.X < 1) p.X = 1.25;
    if (p.X > 11) p.X = 11;
    if (p.Y < 0.5) p.Y = 1.25;
    if (p.Y > 10) p.Y = 10;
    return p;
}

void ResetThingTextPlacement(RowId id, drawing::Page& page) {
    page.DeselectAll();
    gObjOrigin = drawing::Shape();
    const drawing::Shape thing = pagelookup::ShapeByRow(page, id, RowKind::Shape);
    try {
        if (!thing.IsNothing() && CountInnerShapes(id) == 0) {
            thing.Cells("VerticalAlign").SetResultIU(1);
            thing.Cells("Char.Size").SetResultIU(0.25);
            for (const char* margin : {"TopMargin", "BottomMargin", "RightMargin", "LeftMargin"})
                thing.Cells(margin).SetResultIU(0.01);
            mdlUpdate::UpdateField(id, "tblShape", "Vertical", db::Value(1), mdlUpdate::kBareValue);
        }
    } catch (const drawing::Error&) {
        // A shape deleted by a nested handler keeps nothing to reset.
    }
    gObjOrigin = drawing::Shape();
    page.DeselectAll();
}

void MoveChildrenWithParent(RowId id, drawing::Page& page, const std::string& cellName,
                            double delta) {
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        // A shape deleted or changed by the handlers of an earlier move is skipped.
        try {
            if (!s.Exists() || !HasShapeRow(pagelookup::TypeOf(s)) || ParentOf(s) != id) continue;
            const drawing::Cell cell = s.Cells(cellName);
            const double moved = cell.ResultIU() + delta;
            if (moved > 0) cell.SetResultIU(moved);
        } catch (const drawing::Error&) {
        }
    }
}

}  // namespace mdlOptimization
