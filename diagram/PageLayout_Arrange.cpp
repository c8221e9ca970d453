#include "diagram/PageLayout_Arrange.h"

#include "diagram/PageLookup.h"
#include "diagram/PageLayout_GluePoints.h"
#include "diagram/PageLayout_PointsInUse.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageRowUpdates_Geometry.h"
#include "diagram/StateNameFit.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/EndMarkRoom.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/RowUpdates.h"
#include "store/ShapeRows.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace PageLayout {

namespace {

using FindShape = std::function<drawing::Shape(RowId)>;

// The states of an object that holds things keep to a strip at its top, beside its name (in
// the margin above it where that is high enough, else just below it): the room below is its
// things', and a state as tall as a third of a grown container would lie over them. They are
// as high as an ordinary object's states, and no wider than those unless their names need
// it, nor than their slice.
constexpr double kStateHeightInContainer = 0.25;
constexpr double kOrdinaryStateWidth = 1.35;
// Room between the strip and the name; a line of the name is this much its type's size.
constexpr double kStripGap = 0.05;
constexpr double kLineHeight = 1.2;

// How far below the object's top the middle of its strip of states lies.
double StripMiddleBelowTop(const drawing::Shape& object) {
    const double margin = object.Cells("TopMargin").ResultIU();
    if (margin >= kStateHeightInContainer + 2 * kStripGap) return margin / 2;
    const double name = kLineHeight * object.Cells(cellname::kCharSize).ResultIU();
    return margin + name + kStripGap + kStateHeightInContainer / 2;
}

void ArrangeStatesFound(const drawing::Shape& object, const FindShape& find) {
    const RowId id = pagelookup::RowIdOf(object);
    std::vector<RowId> ids;
    ChildRows::GetStateIDs(id, ids);
    const int n = ChildRows::CountStates(id);
    if (n == 0) {
        object.Cells(cellname::kVerticalAlign).SetResultIU(1);
        object.Cells(cellname::kCharSize).SetResultIU(0.25);
        RowUpdates::UpdateField(id, "tblShape", "Vertical", db::Value(1), RowUpdates::kBareValue);
        return;
    }
    drawing::Page& page = object.ContainingPage();
    page.DeselectAll();
    const size_t placed = std::min(ids.size(), static_cast<size_t>(n));
    std::vector<drawing::Shape> states;
    for (size_t i = 0; i < placed; ++i) {
        const drawing::Shape state = find(ids[i]);
        if (!state.IsNothing() && OpmTypes::IsState(pagelookup::TypeOf(state))) states.push_back(state);
    }
    FitStateNames(object, states, n);
    const bool holdsThings = ChildRows::CountInnerThings(id) > 0;
    const double w = object.Cells(cellname::kWidth).ResultIU();
    const double h = object.Cells(cellname::kHeight).ResultIU();
    const double x0 = object.Cells(cellname::kPinX).ResultIU();
    const double y0 = object.Cells(cellname::kPinY).ResultIU();
    const int va = static_cast<int>(std::lround(object.Cells(cellname::kVerticalAlign).ResultIU()));
    for (size_t i = 0; i < placed; ++i) {
        const drawing::Shape state = find(ids[i]);
        if (!state.IsNothing() && OpmTypes::IsState(pagelookup::TypeOf(state))) {
            // The i-th state sits at the centre of the i-th of n equal slices.
            state.Cells(cellname::kPinX)
                .SetResultIU(x0 - w / 2 + (2.0 * double(i) + 1) * w / (2.0 * n));
            if (holdsThings) {
                state.Cells(cellname::kPinY).SetResultIU(y0 + h / 2 - StripMiddleBelowTop(object));
                const double named = std::max(kOrdinaryStateWidth, WidestStateName(states));
                state.Cells(cellname::kWidth).SetResultIU(std::min(0.9 * w / n, named));
                state.Cells(cellname::kHeight).SetResultIU(kStateHeightInContainer);
                page.DeselectAll();
                continue;
            }
            if (va == 0 || va == 1) {
                state.Cells(cellname::kPinY).SetResultIU(y0 - h / 4);
            } else if (va == 2) {
                state.Cells(cellname::kPinY).SetResultIU(y0 + h / 4);
            }
            state.Cells(cellname::kWidth).SetResultIU(0.9 * w / n);
            state.Cells(cellname::kHeight).SetResultIU(h / 3);
        }
        page.DeselectAll();
    }
    // Each state's move faced its links while the states after it still stood where they
    // were: now that all stand in their places, their links face their other ends again. A
    // diagram drawn from its rows (its page's events held back) keeps the points they hold.
    if (gSuppressPageEvents == 0)
        for (const drawing::Shape& state : states)
            if (state.Exists()) FaceLinksOf(state);
}

void ArrangeStatesOfRow(RowId id, drawing::Page& page, const FindShape& find) {
    page.DeselectAll();
    const drawing::Shape object = find(id);
    if (!object.IsNothing()) {
        try {
            ArrangeStatesFound(object, find);
        } catch (const drawing::ShapeGone&) {
            // A state deleted by a handler of an earlier move: the rest stay where they are.
        }
    }
    page.DeselectAll();
}

FindShape OnPage(drawing::Page& page) {
    return [&page](RowId id) { return pagelookup::ShapeByRow(page, id, RowKind::Shape); };
}

}  // namespace

void ArrangeStates(const drawing::Shape& object) {
    ArrangeStatesFound(object, OnPage(object.ContainingPage()));
}

void ArrangeStatesByID(RowId id, drawing::Page& page) { ArrangeStatesOfRow(id, page, OnPage(page)); }

void ArrangeStatesByID(const SystemSession& session, RowId id) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    ArrangeStatesByID(id, window->myPage());
}

void StoreStatesAsLaidOut(drawing::Page& page, RowId onlyOf) {
    constexpr double kStored = 1e-9;  // what storing a real keeps
    std::vector<drawing::Shape> stored;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        if (!s.Exists() || !OpmTypes::IsState(pagelookup::TypeOf(s))) continue;
        const RowId id = pagelookup::RowIdOf(s);
        if (id == kNoRow || (onlyOf != kNoRow && pagelookup::ParentOf(s) != onlyOf)) continue;
        StatementChannel::Rows row;
        if (!ShapeRows::TryReadGeometry(id, row) || row.size() < 5 || row[0].empty())
            continue;
        const char* const cells[] = {cellname::kPinX, cellname::kPinY, cellname::kWidth,
                                     cellname::kHeight, cellname::kCharSize};
        bool same = true;
        for (size_t k = 0; k < 5 && same; ++k)
            same = !row[k][0].isNull() &&
                   std::abs(s.Cells(cells[k]).ResultIU() - row[k][0].toDouble()) <= kStored;
        if (same) continue;
        PageRowUpdates::UpdateShapeGeometry(s, "");
        stored.push_back(s);
    }
    // Faced once every state stands in its place, as after an arrangement. The facing moves
    // link ends only: the points and marks at a thing are read once, not again for each of
    // its links (a thing holding a tenth of the model has thousands).
    const PointsInUseKept pointsKept;
    const drawing::EndRoomsKept roomsKept;
    for (const drawing::Shape& state : stored)
        if (state.Exists()) FaceLinksOf(state);
}

void ArrangeStatesOfEmptiedContainer(RowId id, drawing::Page& page) {
    if (id == kNoRow || ChildRows::CountStates(id) == 0 || ChildRows::CountInnerThings(id) > 0)
        return;
    ArrangeStatesByID(id, page);
    StoreStatesAsLaidOut(page, id);
}

namespace {

bool IsInnerShapeType(OPMType t) {
    return OpmTypes::IsThingOrState(t) || OpmTypes::IsRelationSymbol(t);
}

// The container an inner shape's User.Parent names; false for other shapes and for a shape
// whose User.Parent cannot be read.
bool InnerShapeOf(const drawing::Shape& s, double& parent) {
    if (!s.Exists() || !IsInnerShapeType(pagelookup::TypeOf(s))) return false;
    parent = s.CellOr(usercell::kParent, std::nan(""));
    return !std::isnan(parent);
}

void RaiseInner(RowId id, drawing::Page& page, std::set<RowId>& visited) {
    // A shape without a row contains nothing; a container met again (rows whose parents
    // form a loop) is not raised twice.
    if (id == kNoRow || !visited.insert(id).second) return;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        double parent = 0;
        if (!InnerShapeOf(s, parent) || parent != static_cast<double>(id)) continue;
        s.BringToFront();
        RaiseInner(pagelookup::RowIdOf(s), page, visited);
    }
}

}  // namespace

void RaiseInnerShapes(RowId id, drawing::Document& document) {
    std::set<RowId> visited;
    RaiseInner(id, document.ActivePage(), visited);
}

DrawnShapes::DrawnShapes(drawing::Page& page) : page_(page), rows_(page, RowKind::Shape) {
    for (const drawing::Shape& s : page.ShapesInOrder()) AddInner(s);
    added_ = page.ShapeCount();
}

void DrawnShapes::Add(const drawing::Shape& shape) {
    ++added_;
    rows_.Add(shape);
    AddInner(shape);
    if (lastRaised_ == kNoRow) return;
    double parent = 0;
    if (InnerShapeOf(shape, parent) && parent == static_cast<double>(lastRaised_)) {
        addedSinceRaise_.push_back(shape);
    } else {
        lastRaised_ = kNoRow;  // a shape outside it: the next raise is a whole one
    }
}

void DrawnShapes::AddInner(const drawing::Shape& shape) {
    double parent = 0;
    if (!InnerShapeOf(shape, parent)) return;
    const RowId container = static_cast<RowId>(parent);
    if (static_cast<double>(container) == parent) inner_[container].push_back(shape);
}

void DrawnShapes::ArrangeStatesByID(RowId id) {
    ArrangeStatesOfRow(id, page_, [this](RowId row) {
        // States not dropped yet are not on the page: while it holds only shapes this
        // drawing was told of, a row it has not seen needs no walk to be found missing.
        if (!rows_.Knows(row) && added_ == page_.ShapeCount()) return drawing::Shape();
        return rows_.Find(row);
    });
}

void DrawnShapes::RaiseInnerShapes(RowId id) {
    // A shape some handler dropped is not known here: the page is walked as before.
    if (added_ != page_.ShapeCount()) {
        lastRaised_ = kNoRow;
        PageLayout::RaiseInnerShapes(id, page_.ContainingDocument());
        return;
    }
    if (id != kNoRow && id == lastRaised_) {
        // The shapes added since come last on the page and last among the container's
        // inner shapes: raising the whole container again would raise them, each followed
        // by its own inner shapes, after the others, which stay in place. One cut short by
        // a failing shape leaves the next raise a whole one.
        lastRaised_ = kNoRow;
        for (const drawing::Shape& s : addedSinceRaise_) {
            s.BringToFront();
            RaiseInner(pagelookup::RowIdOf(s), lastVisited_);
        }
        addedSinceRaise_.clear();
        lastRaised_ = id;
        return;
    }
    lastRaised_ = kNoRow;
    std::set<RowId> visited;
    RaiseInner(id, visited);
    lastRaised_ = id;
    lastVisited_ = std::move(visited);
    addedSinceRaise_.clear();
}

void DrawnShapes::RaiseInner(RowId id, std::set<RowId>& visited) {
    if (id == kNoRow || !visited.insert(id).second) return;
    const auto found = inner_.find(id);
    if (found == inner_.end()) return;
    // Raised in the page order they had when this container's turn came, as the page walk
    // raises them; the raised shapes then come last among the container's shapes, in the
    // order they were raised (one pass, not a move per shape: a container may hold many).
    const std::vector<drawing::Shape> inner = found->second;
    std::vector<bool> raised(inner.size(), false);
    for (size_t i = 0; i < inner.size(); ++i) {
        const drawing::Shape& s = inner[i];
        double parent = 0;
        if (!InnerShapeOf(s, parent) || parent != static_cast<double>(id)) continue;
        s.BringToFront();
        raised[i] = true;
        RaiseInner(pagelookup::RowIdOf(s), visited);
    }
    std::vector<drawing::Shape>& order = inner_[id];
    order.clear();
    for (size_t i = 0; i < inner.size(); ++i)
        if (!raised[i]) order.push_back(inner[i]);
    for (size_t i = 0; i < inner.size(); ++i)
        if (raised[i]) order.push_back(inner[i]);
}

}  // namespace PageLayout
