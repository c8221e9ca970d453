#include "diagram/PageLayout_Room.h"

#include "diagram/ContainerOutline.h"
#include "diagram/PageLookup.h"
#include "diagram/PageLayout_Placement.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/ShapeBoxRows.h"
#include "store/StateGuards.h"
#include "platform/drawing/CellNames.h"

#include <map>
#include <vector>

namespace PageLayout {

namespace {

// Room kept between inner things, and from their container's edges; the band at the top
// of a container holds its name (drawn 0.5 inch in, 0.31 inch high).
constexpr double kInnerGap = 0.25;
constexpr double kNameBand = 0.9;
// A container grows to the right until it holds this many columns, then downwards.
constexpr int kColumnsBeforeGrowingDown = 3;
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

}  // namespace

void MoveCoveredShapesOut(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& grown) {
    const RowId containerId = pagelookup::RowIdOf(grown);
    const PageBox container = BoxOf(grown);
    const std::map<RowId, RowId> parents = StoredParents(session);
    const double limit = page.PageSheet().Cells(cellname::kPageWidth).ResultIU();
    for (const auto& [row, parent] : parents) {
        // Shapes inside another move with it; the container's own ancestors stay.
        if (parent != kNoRow || IsWithin(containerId, row, parents)) continue;
        const drawing::Shape s = pagelookup::ShapeByRow(page, row, RowKind::Shape);
        if (s.IsNothing()) continue;
        try {
            if (!BoxOf(s).Overlaps(container)) continue;
            const PagePoint p = FindFreePosition(session, limit, CellOf(s, cellname::kWidth),
                                                 CellOf(s, cellname::kHeight), &page);
            s.CenterOn(p.X, p.Y);
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier move: nothing left to move out.
        }
    }
}

void MoveClearOfOthers(const SystemSession& session, const drawing::Shape& shape, RowId id) {
    const PageBox box = BoxOf(shape);
    const PagePoint aim{CellOf(shape, cellname::kPinX), CellOf(shape, cellname::kPinY)};
    const double height = box.top - box.bottom;
    const std::optional<PagePoint> p = NearestFreePoint(
        aim, box.right - box.left, height, StoredBoxesNear(session, aim, height, 0, id));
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
    if (grown) MoveCoveredShapesOut(session, page, container);
}

}  // namespace PageLayout
