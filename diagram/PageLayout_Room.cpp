#include "diagram/PageLayout_Room.h"

#include "diagram/ContainerOutline.h"
#include "diagram/PageLookup.h"
#include "diagram/PageLayout_Placement.h"
#include "diagram/PageRowUpdates_Geometry.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/ShapeBoxRows.h"
#include "store/StateGuards.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace PageLayout {

namespace {

// Room kept between inner things, and from their container's edges; the band at the top
// of a container holds its name (drawn 0.5 inch in, 0.31 inch high).
constexpr double kInnerGap = 0.25;
constexpr double kNameBand = 0.9;
// A container grows to the right until it holds this many columns, then downwards.
constexpr int kColumnsBeforeGrowingDown = 3;
// How much further an ellipse grows than its farthest corner needs, for rounding.
constexpr double kRounding = 1e-6;
// Enough growth for any container to hold one more inner thing.
constexpr int kMostGrowths = 50;

double CellOf(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

PageBox BoxOf(const drawing::Shape& s) {
    return PageBox::Around(CellOf(s, cellname::kPinX), CellOf(s, cellname::kPinY),
                           CellOf(s, cellname::kWidth), CellOf(s, cellname::kHeight));
}

// Parent of every shape row of the current diagram.
std::map<RowId, RowId> StoredParents(const SystemSession& session) {
    return ShapeBoxRows::ParentsInCurrentDiagram(session);
}

bool IsWithin(RowId id, RowId ancestor, const std::map<RowId, RowId>& parents) {
    for (int depth = 0; id != kNoRow && depth < 64; ++depth) {
        if (id == ancestor) return true;
        const auto it = parents.find(id);
        id = it == parents.end() ? kNoRow : it->second;
    }
    return false;
}

// What an inner thing must keep clear of: every other stored shape that a search around
// `aim` can meet (see StoredBoxesNear) but the boxes that hold the container (the container
// itself and those around it).
std::vector<PageBox> TakenInside(const SystemSession& session, const PageBox& container, RowId id,
                                 PagePoint aim, double boxHeight, double margin) {
    std::vector<PageBox> taken;
    for (const PageBox& b : StoredBoxesNear(session, aim, boxHeight, margin, id))
        if (!b.HoldsAsStored(container)) taken.push_back(b);
    return taken;
}

// The place nearest to where `box` (row `id`) stands at which it keeps kRouteRoom from every
// other stored box but those it holds (they move with it) and those that hold it.
std::optional<PagePoint> NearestRoomyPoint(const SystemSession& session, const PageBox& box,
                                           RowId id) {
    const double height = box.top - box.bottom;
    const PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    std::vector<PageBox> taken;
    for (const PageBox& b : StoredBoxesNear(session, aim, height, kRouteRoom, id))
        if (!box.HoldsAsStored(b) && !b.HoldsAsStored(box)) taken.push_back(b);
    return NearestRoomyPlace(box, taken);
}

// True for a relation symbol that stands outside the box of `parent`, the container its row
// names: it was set down a hair from that thing, which holds it only by its row.
bool StandsBesideItsContainer(drawing::Page& page, const drawing::Shape& s, RowId parent) {
    if (!OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s))) return false;
    const drawing::Shape container = pagelookup::ShapeByRow(page, parent, RowKind::Shape);
    return !container.IsNothing() && !BoxOf(container).HoldsAsStored(BoxOf(s));
}

}  // namespace

std::optional<PageBox> GrownToHold(OPMType type, const PageBox& box, const PageBox& inner) {
    const PageBox need{inner.left - kInnerGap, inner.right + kInnerGap, inner.bottom - kInnerGap,
                       inner.top + kNameBand};
    if (ContainerOutline::Holds(type, box, need)) return std::nullopt;
    PageBox to{std::min(box.left, need.left), std::max(box.right, need.right),
               std::min(box.bottom, need.bottom), std::max(box.top, need.top)};
    if (!ContainerOutline::Holds(type, to, need)) {
        // An ellipse grows about its centre by as much as its farthest corner needs.
        const double cx = (to.left + to.right) / 2, cy = (to.bottom + to.top) / 2;
        const double a = (to.right - to.left) / 2, b = (to.top - to.bottom) / 2;
        double reach = 1;
        for (const double x : {need.left, need.right})
            for (const double y : {need.bottom, need.top})
                reach = std::max(reach, std::hypot((x - cx) / a, (y - cy) / b));
        to = PageBox::Around(cx, cy, 2 * a * reach * (1 + kRounding), 2 * b * reach * (1 + kRounding));
    }
    return to;
}

bool TooNearForALine(const PageBox& grown, const PageBox& box) {
    return box.Overlaps(Grown({grown}, kRouteRoom).front());
}

std::optional<PagePoint> NearestRoomyPlace(const PageBox& box, const std::vector<PageBox>& others,
                                           const PageBox* within) {
    const PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    return NearestFreePoint(aim, box.right - box.left, box.top - box.bottom,
                            Grown(others, kRouteRoom), within);
}

void MoveCoveredShapesOut(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& grown) {
    const RowId containerId = pagelookup::RowIdOf(grown);
    const PageBox container = BoxOf(grown);
    const std::map<RowId, RowId> parents = StoredParents(session);
    const double limit = page.PageSheet().Cells(cellname::kPageWidth).ResultIU();
    for (const auto& [row, parent] : parents) {
        // The container's own ancestors stay, and what it holds or heads.
        if (IsWithin(containerId, row, parents) || IsWithin(parent, containerId, parents))
            continue;
        const drawing::Shape s = pagelookup::ShapeByRow(page, row, RowKind::Shape);
        if (s.IsNothing()) continue;
        // Shapes inside another move with it; a relation symbol set down a hair from the
        // thing its row names as its container stands beside it, in the way of what grows.
        if (parent != kNoRow && !StandsBesideItsContainer(page, s, parent)) continue;
        try {
            const PageBox box = BoxOf(s);
            if (!TooNearForALine(container, box)) continue;
            const double width = box.right - box.left, height = box.top - box.bottom;
            // One it came a hair from steps aside, as little as leaves a line room between.
            std::optional<PagePoint> p;
            if (!box.Overlaps(container)) p = NearestRoomyPoint(session, box, row);
            if (!p) p = FindFreePosition(session, limit, width, height, &page);
            s.CenterOn(p->X, p->Y);
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier move: nothing left to move out.
        }
    }
}

namespace {

// Grows `outer` to the box GrownToHold gives it. What it holds stays where it is (the growth
// carries nothing along), and its row stores the new box. False when it already held `inner`.
bool GrowToHold(const drawing::Shape& outer, const PageBox& inner) {
    const std::optional<PageBox> to = GrownToHold(pagelookup::TypeOf(outer), BoxOf(outer), inner);
    if (!to) return false;
    {
        const PageEventsSuppressed grown;
        outer.SetCells({{cellname::kWidth, to->right - to->left},
                        {cellname::kHeight, to->top - to->bottom},
                        {cellname::kPinX, (to->left + to->right) / 2},
                        {cellname::kPinY, (to->bottom + to->top) / 2}});
    }
    PageRowUpdates::UpdateShapeGeometry(outer, "");
    return true;
}

// After `container` grew: each container around it grows in turn while it no longer holds
// what it holds. The outermost shape grown (the container itself when none around it grew).
drawing::Shape GrowOuterContainers(drawing::Page& page, drawing::Shape container) {
    for (int depth = 0; depth < 64; ++depth) {
        const RowId parent = pagelookup::ParentOf(container);
        if (parent == kNoRow) break;
        const drawing::Shape outer = pagelookup::ShapeByRow(page, parent, RowKind::Shape);
        if (outer.IsNothing() || !GrowToHold(outer, BoxOf(container))) break;
        container = outer;
    }
    return container;
}

}  // namespace

std::optional<PagePoint> PlaceClearOfOthers(const SystemSession& session, const drawing::Shape& shape,
                                            RowId id) {
    const PageBox box = BoxOf(shape);
    const PagePoint aim{CellOf(shape, cellname::kPinX), CellOf(shape, cellname::kPinY)};
    const double height = box.top - box.bottom;
    // Room for a line to pass between it and its neighbours, where the page has it: a link
    // drawn before the shape came finds no way round it through a narrower gap.
    std::optional<PagePoint> p = NearestFreePoint(
        aim, box.right - box.left, height,
        Grown(StoredBoxesNear(session, aim, height, kRouteRoom, id), kRouteRoom));
    if (!p)
        p = NearestFreePoint(aim, box.right - box.left, height,
                             StoredBoxesNear(session, aim, height, 0, id));
    return p;
}

void MoveClearOfOthers(const SystemSession& session, const drawing::Shape& shape, RowId id) {
    const std::optional<PagePoint> p = PlaceClearOfOthers(session, shape, id);
    if (!p) return;
    const PageEventsSuppressed shown;
    shape.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
}

void PlaceInsideContainer(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& container, const drawing::Shape& inner, RowId id) {
    const double w = CellOf(inner, cellname::kWidth), h = CellOf(inner, cellname::kHeight);
    const double pageWidth = page.PageSheet().Cells(cellname::kPageWidth).ResultIU();
    bool grown = false;
    for (int growth = 0; growth <= kMostGrowths; ++growth) {
        const PageBox box = BoxOf(container);
        // The search is for the thing with half a gap around it, so that inner things keep
        // a whole gap between them and from the container's edges.
        const double half = kInnerGap / 2;
        const PageBox room{box.left + half, box.right - half, box.bottom + half,
                           box.top - kNameBand + half};
        // The first free place from the top left, where the name leaves room.
        const PagePoint aim{room.left + (w + kInnerGap) / 2, room.top - (h + kInnerGap) / 2};
        std::vector<PageBox> taken = TakenInside(session, box, id, aim, h + kInnerGap, half);
        // A process holds it inside its ellipse, not in the corners of its box.
        for (const PageBox& b : ContainerOutline::Outside(pagelookup::TypeOf(container), box))
            taken.push_back(b);
        if (const auto p = NearestFreePoint(aim, w + kInnerGap, h + kInnerGap,
                                            Grown(taken, half), &room)) {
            inner.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
            break;
        }
        const double W = box.right - box.left, H = box.top - box.bottom;
        grown = true;
        const double d = w + kInnerGap;
        const bool wide = W >= kColumnsBeforeGrowingDown * d + kInnerGap;
        const bool holdsAColumn = W >= d + kInnerGap;
        // Sideways only within the page: to the right; to the left only while the thing
        // does not fit across at all, downwards otherwise.
        if (!wide && box.right + d <= pageWidth) {
            // The left edge staying.
            container.SetCells({{cellname::kWidth, W + d},
                                {cellname::kPinX, CellOf(container, cellname::kPinX) + d / 2}});
        } else if (!wide && !holdsAColumn && box.left - d >= 0) {
            // The right edge staying.
            container.SetCells({{cellname::kWidth, W + d},
                                {cellname::kPinX, CellOf(container, cellname::kPinX) - d / 2}});
        } else {
            const double d = h + kInnerGap;  // downwards, the top edge staying
            container.SetCells({{cellname::kHeight, H + d},
                                {cellname::kPinY, CellOf(container, cellname::kPinY) - d / 2}});
        }
    }
    if (grown) GrowContainersAround(session, page, container);
}

void FrameAround(const drawing::Shape& container, const PageBox& inner) {
    {
        // From nothing at the middle of what it holds, so that it grows as far as that needs.
        const PageEventsSuppressed collapsed;
        container.SetCells({{cellname::kWidth, 0},
                            {cellname::kHeight, 0},
                            {cellname::kPinX, (inner.left + inner.right) / 2},
                            {cellname::kPinY, (inner.bottom + inner.top) / 2}});
    }
    GrowToHold(container, inner);
}

void GrowContainersAround(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& grown) {
    const drawing::Shape outermost = GrowOuterContainers(page, grown);
    MoveCoveredShapesOut(session, page, outermost);
}

}  // namespace PageLayout
