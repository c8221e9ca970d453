#include "diagram/PageLayout_Placement.h"

#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/ChildRows.h"
#include "store/PlacementRows.h"
#include "store/StatementChannel.h"
#include "store/RowUpdates.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace PageLayout {

namespace {

// The rhythm of the walk: the left margin's column, the step down it, and the step along a
// row up to the rightmost column a thing is put in.
constexpr double kLeftColumn = 1.25;
constexpr double kRowStep = 1.5;
constexpr double kColumnStep = 2;
constexpr double kRightmostColumn = 11;

// The grid and reach of the search for the nearest free point, inches and steps.
constexpr double kSearchGrid = 0.25;
constexpr int kSearchSteps = 24;

// Kinds that follow their container: those with shape rows (things, states, relation
// symbols, forks), never links or marks.
bool HasShapeRow(OPMType type) {
    RowKind kind;
    return RowKindOfType(type, kind) && kind == RowKind::Shape;
}

}  // namespace

namespace {

// The stored boxes of the current diagram's shape rows, but `except`, read only where
// `band` holds (every row for none).
std::vector<PageBox> StoredBoxesWhere(const SystemSession& session, RowId except,
                                      const std::optional<PlacementRows::Band>& band) {
    std::vector<PageBox> boxes;
    const StatementChannel::Rows rows = PlacementRows::BoxesOfCurrentDiagram(session, except, band);
    if (rows.size() < 4) return boxes;
    for (size_t r = 0; r < rows[0].size(); ++r)
        boxes.push_back(PageBox::Around(rows[0][r].toDouble(), rows[1][r].toDouble(),
                                        rows[2][r].toDouble(), rows[3][r].toDouble()));
    return boxes;
}

// Room left on both sides of a band read from the store, so that rounding in the statement
// never leaves out a box the exact test would find.
constexpr double kBandSlack = 0.01;

// The height up to which a box's pin bounds the band it is read in; a taller one (a
// container holding much of the diagram) is read by its height.
constexpr double kOrdinaryBox = 4;

// Half the height of the tallest stored box of the current diagram (0 when there is none):
// no box reaches further than that from its pin.
double HalfTallestStoredBox(const SystemSession& session) {
    const std::optional<db::Value> tallest = PlacementRows::TallestHeightInCurrentDiagram(session);
    return tallest && !tallest->isNull() ? tallest->toDouble() / 2 : 0;
}

// A condition holding for every stored box that may reach below `top`, and above `bottom`
// when given: a placement only looks at a band of the page, so a large diagram is not read
// whole for each new shape. The pins such a box can have come first, as a range of the
// index on PinY (a box without a pin lies at 0 and is tested as such).
PlacementRows::Band BandCondition(const SystemSession& session, double top,
                                  std::optional<double> bottom = std::nullopt) {
    const double halfTallest = HalfTallestStoredBox(session);
    PlacementRows::Band band;
    if (halfTallest > kOrdinaryBox / 2) band.tallerThan = kOrdinaryBox;
    const double reach = std::min(halfTallest, kOrdinaryBox / 2) + kBandSlack;
    band.pinsBelow = top + kBandSlack + reach;
    band.reachesBelow = top + kBandSlack;
    if (bottom) {
        band.pinsAbove = *bottom - kBandSlack - reach;
        band.reachesAbove = *bottom - kBandSlack;
    }
    return band;
}

}  // namespace

std::vector<PageBox> StoredBoxes(const SystemSession& session, RowId except) {
    return StoredBoxesWhere(session, except, std::nullopt);
}

std::vector<PageBox> StoredBoxesOver(const SystemSession& session, const PageBox& box,
                                     RowId except) {
    return StoredBoxesWhere(
        session, except,
        BandCondition(session, std::max(box.top, box.bottom), std::min(box.top, box.bottom)));
}

std::vector<PageBox> StoredBoxesNear(const SystemSession& session, PagePoint aim, double boxHeight,
                                     double margin, RowId except) {
    const double reach = kSearchSteps * kSearchGrid + std::abs(boxHeight) / 2 + std::abs(margin);
    return StoredBoxesWhere(session, except, BandCondition(session, aim.Y + reach, aim.Y - reach));
}

bool IsFree(const PageBox& box, const std::vector<PageBox>& taken) {
    for (const PageBox& other : taken)
        if (box.Overlaps(other)) return false;
    return true;
}

std::vector<PageBox> Grown(std::vector<PageBox> boxes, double by) {
    for (PageBox& b : boxes) b = {b.left - by, b.right + by, b.bottom - by, b.top + by};
    return boxes;
}

std::optional<PagePoint> NearestPointWhere(PagePoint aim,
                                           const std::function<bool(const PagePoint&)>& fits) {
    // Candidates on a grid around the aim, nearest first (the order is the same for every
    // search: made once).
    static const std::vector<std::pair<int, int>> kSteps = [] {
        std::vector<std::pair<int, int>> steps;
        for (int i = -kSearchSteps; i <= kSearchSteps; ++i)
            for (int j = -kSearchSteps; j <= kSearchSteps; ++j) steps.emplace_back(i, j);
        std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second <
                   b.first * b.first + b.second * b.second;
        });
        return steps;
    }();
    for (const auto& [i, j] : kSteps) {
        const PagePoint p{aim.X + i * kSearchGrid, aim.Y + j * kSearchGrid};
        if (fits(p)) return p;
    }
    return std::nullopt;
}

PageBox SearchedAround(PagePoint aim, double boxWidth, double boxHeight) {
    const double reachX = kSearchSteps * kSearchGrid + std::abs(boxWidth) / 2 + 1e-6;
    const double reachY = kSearchSteps * kSearchGrid + std::abs(boxHeight) / 2 + 1e-6;
    return {aim.X - reachX, aim.X + reachX, aim.Y - reachY, aim.Y + reachY};
}

std::optional<PagePoint> NearestFreePoint(PagePoint aim, double boxWidth, double boxHeight,
                                          const std::vector<PageBox>& taken,
                                          const PageBox* within) {
    // Each candidate is asked only of the boxes the search's farthest candidate could meet:
    // a crowded diagram would otherwise be read whole for every grid point tried.
    const PageBox searched = SearchedAround(aim, boxWidth, boxHeight);
    std::vector<PageBox> near;
    for (const PageBox& b : taken)
        if (b.Overlaps(searched)) near.push_back(b);
    return NearestPointWhere(aim, [&](const PagePoint& p) {
        const PageBox box = PageBox::Around(p.X, p.Y, boxWidth, boxHeight);
        if (box.left < 0) return false;  // nothing goes off the page's left edge
        if (within && !within->Holds(box)) return false;
        return IsFree(box, near);
    });
}

bool LineNear(const drawing::Page& page, const PageBox& box) {
    return page.RouteCrosses({box.left - kLineClear, box.bottom - kLineClear, box.right + kLineClear,
                              box.top + kLineClear});
}

PagePoint FindFreePosition(const SystemSession& session, double limit, double boxWidth,
                           double boxHeight, const drawing::Page* page) {
    const PagePoint walked = WalkedPosition(session, limit);
    auto freeOf = [&](const std::vector<PageBox>& taken, const PagePoint& p) {
        const PageBox box = PageBox::Around(p.X, p.Y, boxWidth, boxHeight);
        if (!IsFree(box, taken)) return false;
        return !page || !LineNear(*page, box);
    };
    const double half = boxHeight / 2;
    if (freeOf(StoredBoxesWhere(session, kNoRow,
                                BandCondition(session, walked.Y + half, walked.Y - half)),
               walked))
        return walked;
    // The walk found no free place: the rows go on below the lowest shape, left to right,
    // as far down as they must (the page grows to show them). Only the boxes that reach
    // down to the first row can be in the way.
    const std::optional<db::Value> lowestPin = PlacementRows::LowestPinInCurrentDiagram(session);
    double lowest = walked.Y;
    if (lowestPin && !lowestPin->isNull()) lowest = std::min(lowest, lowestPin->toDouble());
    // A row without a pin counts as lying at 0. (Asked apart, so that both questions are
    // answered from the index on PinY, not by reading the whole diagram.)
    if (PlacementRows::AnyUnpinnedShapeInCurrentDiagram(session))
        lowest = std::min(lowest, 0.0);
    // A place in the rows keeps room for a route from the boxes beside it: one a hair
    // beside a neighbour leaves the links between them no way but through one of the two.
    const std::vector<PageBox> taken = Grown(
        StoredBoxesWhere(session, kNoRow, BandCondition(session, lowest + half + kRouteRoom)),
        kRouteRoom);
    // The middles as the boxes give them, so that the rows fall exactly where they did when
    // every box was read.
    lowest = walked.Y;
    for (const PageBox& b : taken) lowest = std::min(lowest, (b.bottom + b.top) / 2);
    for (double y = lowest;; y -= kRowStep) {
        for (double x = kLeftColumn; x <= kRightmostColumn; x += kColumnStep)
            if (freeOf(taken, {x, y})) return {x, y};
    }
}

PagePoint WalkedPosition(const SystemSession& session, double limit) {
    PagePoint p;
    const std::optional<db::Value> lowest = PlacementRows::LowestPinInCurrentDiagram(session);
    if (!lowest || lowest->isNull()) {
        p = {1.25, limit - 3.25};
    } else {
        const double y = lowest->toDouble();
        // A lowest shape at exactly 2 inches counts as the bottom band, so that its
        // rightmost shape is read before the new thing is put to its right.
        if (y == limit) {
            p = {1.25, limit};
        } else if (y <= 2) {
            const std::optional<db::Value> rightmost = PlacementRows::RightmostPinAtOrBelow(
                session, StatementChannel::RealAsWritten(y + 1.5));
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
    const drawing::Shape thing = pagelookup::ShapeByRow(page, id, RowKind::Shape);
    try {
        if (!thing.IsNothing() && ChildRows::CountInnerShapes(id) == 0) {
            thing.Cells(cellname::kVerticalAlign).SetResultIU(1);
            thing.Cells(cellname::kCharSize).SetResultIU(0.25);
            for (const char* margin : {"TopMargin", "BottomMargin", "RightMargin", "LeftMargin"})
                thing.Cells(margin).SetResultIU(0.01);
            RowUpdates::UpdateField(id, "tblShape", "Vertical", db::Value(1), RowUpdates::kBareValue);
        }
    } catch (const drawing::ShapeGone&) {
        // A shape deleted by a nested handler keeps nothing to reset.
    }
    page.DeselectAll();
}

void MoveChildrenWithParent(RowId id, drawing::Page& page, const std::string& cellName,
                            double delta) {
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        // A shape deleted or changed by the handlers of an earlier move is skipped.
        try {
            if (!s.Exists() || !HasShapeRow(pagelookup::TypeOf(s)) || pagelookup::ParentOf(s) != id) continue;
            const drawing::Cell cell = s.Cells(cellName);
            const double moved = cell.ResultIU() + delta;
            // Nothing is pushed off the page's left edge; downwards the page grows.
            if (moved > 0 || cellName == cellname::kPinY) cell.SetResultIU(moved);
        } catch (const drawing::ShapeGone&) {
            // Skipped, as said above.
        }
    }
}

}  // namespace PageLayout
