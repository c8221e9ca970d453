/*
 * Lays out a thing's inner shapes on its page. ArrangeStates reads the object's box and vertical
 * alignment, then places, sizes and deselects each of its states in turn. The ArrangeStatesByID
 * overloads find the object's shape by row on a given page or on the current window's page, and
 * clear gObjOrigin and the selection around the call. RaiseInnerShapes walks the containment tree
 * from a row down through each shape's User.Parent, bringing children forward in turn.
 */
#include "diagram/mdlOptimization_Arrange.h"

#include "diagram/PageLookup.h"
#include "diagram/frmOPD.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/mdlOPMHelpers.h"
#include "store/mdlOptimization.h"
#include "store/mdlUpdate.h"

#include <cmath>
#include <set>
#include <vector>

namespace mdlOptimization {

void ArrangeStates(const drawing::Shape& object) {
    const RowId id = pagelookup::RowIdOf(object);
    std::vector<RowId> ids;
    GetStateIDs(id, ids);
    const int n = CountStates(id);
    if (n == 0) {
        object.Cells("VerticalAlign").SetResultIU(1);
        object.Cells("Char.Size").SetResultIU(0.25);
        mdlUpdate::UpdateField(id, "tblShape", "Vertical", db::Value(1), mdlUpdate::kBareValue);
        return;
    }
    drawing::Page& page = object.ContainingPage();
    gObjOrigin = drawing::Shape();
    page.DeselectAll();
    const double w = object.Cells("Width").ResultIU();
    const double h = object.Cells("Height").ResultIU();
    const double x0 = object.Cells("PinX").ResultIU();
    const double y0 = object.Cells("PinY").ResultIU();
    const int va = static_cast<int>(std::lround(object.Cells("VerticalAlign").ResultIU()));
    // The stored state count and the id list are read separately, and only as many as both hold
    // are placed.
    const size_t placed = std::min(ids.size(), static_cast<size_t>(n));
    for (size_t i = 0; i < placed; ++i) {
        const drawing::Shape state = pagelookup::ShapeByRow(page, ids[i], RowKind::Shape);
        if (!state.IsNothing() && mdlOPMHelpers::IsState(pagelookup::TypeOf(state))) {
            // The i-th state sits at the centre of the i-th of n equal slices.
            state.Cells("PinX").SetResultIU(x0 - w / 2 + (2.0 * double(i) + 1) * w / (2.0 * n));
            // Any VerticalAlign other than 0, 1 or 2 leaves the state's PinY as it was.
            if (va == 0 || va == 1) {
                state.Cells("PinY").SetResultIU(y0 - h / 4);
            } else if (va == 2) {
                state.Cells("PinY").SetResultIU(y0 + h / 4);
            }
            state.Cells("Width").SetResultIU(0.9 * w / n);
            state.Cells("Height").SetResultIU(h / 3);
        }
        page.DeselectAll();
    }
    gObjOrigin = object;
}

void ArrangeStatesByID(RowId id, drawing::Page& page) {
    page.DeselectAll();
    gObjOrigin = drawing::Shape();
    const drawing::Shape object = pagelookup::ShapeByRow(page, id, RowKind::Shape);
    if (!object.IsNothing()) {
        // A drawing error while arranging is swallowed; the selection and gObjOrigin are reset
        // either way.
        try {
            ArrangeStates(object);
        } catch (const drawing::Error&) {
        }
    }
    gObjOrigin = drawing::Shape();
    page.DeselectAll();
}

void ArrangeStatesByID(RowId id) {
    // With no current diagram window, an index past the list, or an empty slot, nothing is
    // arranged.
    if (gCurrentSD < 0 || static_cast<size_t>(gCurrentSD) >= gOPDWindows.size()) return;
    frmOPD* window = gOPDWindows[static_cast<size_t>(gCurrentSD)];
    if (!window) return;
    ArrangeStatesByID(id, window->myPage());
}

namespace {

// Kinds that can sit inside a container; link codes 7 to 15 and code 23 are left out.
bool IsInnerShapeType(int t) {
    return (t >= 1 && t <= 6) || (t >= 16 && t <= 22) || t == 24;
}

void RaiseInner(RowId id, drawing::Page& page, std::set<RowId>& visited) {
    // A shape without a row contains nothing; a container met again (rows whose parents
    // form a loop) is not raised twice.
    if (id == kNoRow || !visited.insert(id).second) return;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        try {
            if (!s.Exists() || !IsInnerShapeType(pagelookup::TypeOf(s))) continue;
            // User.Parent is read as a double and compared exactly with the row id.
            if (s.Cells("User.Parent").ResultIU() != static_cast<double>(id)) continue;
            // Raising a child before recursing into it puts the child's own children above it, at
            // every depth.
            s.BringToFront();
            RaiseInner(pagelookup::RowIdOf(s), page, visited);
        } catch (const drawing::Error&) {
        }
    }
}

}  // namespace

void RaiseInnerShapes(RowId id, drawing::Document& document) {
    std::set<RowId> visited;
    RaiseInner(id, document.ActivePage(), visited);
}

}  // namespace mdlOptimization
