#pragma once
// Where new things go, and how inner shapes follow their container: the free drop point of
// a thing dropped with no container, the text of a thing that lost its last inner shape,
// and the move of a container's inner shapes. (Arranging states and raising inner shapes
// live with the diagram loader.)
#include "store/RowId.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SystemSession;

namespace drawing { class Page; }

namespace PageLayout {

struct PagePoint {
    double X = 0;
    double Y = 0;
};

// A shape's box on the page, in inches (y growing upwards).
struct PageBox {
    double left = 0, right = 0, bottom = 0, top = 0;
    static PageBox Around(double pinX, double pinY, double width, double height) {
        return {pinX - width / 2, pinX + width / 2, pinY - height / 2, pinY + height / 2};
    }
    bool Holds(const PageBox& o) const {
        return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top;
    }
    // Holds `o` but for the rounding of stored values: a box read from its row and the same
    // box read from the page differ by a hair.
    bool HoldsAsStored(const PageBox& o) const {
        constexpr double kRounding = 1e-9;
        return PageBox{left - kRounding, right + kRounding, bottom - kRounding, top + kRounding}
            .Holds(o);
    }
    // Boxes that only touch do not overlap.
    bool Overlaps(const PageBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // The stretch of the segment from a to b inside the box, as fractions of its length in
    // t0..t1; false when the segment misses the inside (an edge only grazed counts as missed).
    bool Clips(PagePoint a, PagePoint b, double& t0, double& t1) const {
        t0 = 0;
        t1 = 1;
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const auto side = [&](double p, double q) {
            if (p == 0) return q > 0;
            const double t = q / p;
            if (p < 0) t0 = t > t0 ? t : t0;
            else t1 = t < t1 ? t : t1;
            return t0 < t1;
        };
        return side(-dx, a.X - left) && side(dx, right - a.X) && side(-dy, a.Y - bottom) &&
               side(dy, top - a.Y);
    }
    bool CrossedBy(PagePoint a, PagePoint b) const {
        double t0 = 0, t1 = 0;
        return Clips(a, b, t0, t1);
    }
};

// Room a shape the program places or grows keeps from its neighbours: enough for a line to
// pass between two boxes, each kept at its clearance, and for a link to leave a box.
constexpr double kRouteRoom = 0.25;
// Room a new shape keeps from the lines of the page: one laid across a line would hide where
// the line goes, one laid along it would make it read as the shape's edge.
constexpr double kLineClear = 0.1;

// True when a line of the page runs through `box` or nearer to it than kLineClear.
bool LineNear(const drawing::Page& page, const PageBox& box);

// The stored boxes of every shape row (things, states, symbols, forks) of the current
// diagram of the open system, but the row `except`.
std::vector<PageBox> StoredBoxes(const SystemSession& session, RowId except = kNoRow);
// The stored boxes, but the row `except`, that a search of NearestFreePoint around `aim` for
// a box `boxHeight` high can meet when each box is grown by `margin` on every side: a search
// only reaches a band of the page, so a large diagram is not read whole for it.
std::vector<PageBox> StoredBoxesNear(const SystemSession& session, PagePoint aim, double boxHeight,
                                     double margin, RowId except = kNoRow);
// The stored boxes, but the row `except`, that can overlap `box`.
std::vector<PageBox> StoredBoxesOver(const SystemSession& session, const PageBox& box,
                                     RowId except = kNoRow);
// True when `box` overlaps none of `taken`.
bool IsFree(const PageBox& box, const std::vector<PageBox>& taken);
// The boxes, each grown by `by` on every side: the room kept from them.
std::vector<PageBox> Grown(std::vector<PageBox> boxes, double by);

// The point nearest to `aim` (on a quarter-inch grid, up to six inches away) where `fits`
// holds; nothing when there is none.
std::optional<PagePoint> NearestPointWhere(PagePoint aim,
                                           const std::function<bool(const PagePoint&)>& fits);

// The area in which a box of `taken` can decide where NearestFreePoint puts a box of that
// size searched for around `aim`: the boxes beyond it meet none of the points tried.
PageBox SearchedAround(PagePoint aim, double boxWidth, double boxHeight);

// The free point nearest to `aim` (on a quarter-inch grid, up to six inches away) where a
// box of the given size covers none of `taken`, stays right of the page's left edge and,
// when `within` is given, lies wholly inside it; nothing when there is none.
std::optional<PagePoint> NearestFreePoint(PagePoint aim, double boxWidth, double boxHeight,
                                          const std::vector<PageBox>& taken,
                                          const PageBox* within = nullptr);

// The walk alone: down the left margin 1.5 inches below the lowest shape, then to the right
// along the bottom band (2 inches right of its rightmost shape), clamped to the page.
// `limit` is the page width AddShape passes.
PagePoint WalkedPosition(const SystemSession& session, double limit);

// The drop point of a thing dropped with no container, in the current diagram of the open
// system: the walked point when a box of the new thing's size there covers no stored shape,
// else the first free place in the rows that go on below (2 inches apart from the left
// margin, 1.5 inches down from the lowest shape's row), however far down that is. With
// `page`, a place is free only where no line of the page runs through the box either.
PagePoint FindFreePosition(const SystemSession& session, double limit, double boxWidth = 1.5,
                           double boxHeight = 0.75, const drawing::Page* page = nullptr);

// A thing that has no inner shape left gets its text back to the middle (size 0.25,
// margins 0.01) and its stored Vertical becomes 1. The page shape is the first whose
// User.ID is `id`; the page's selection ends up empty.
void ResetThingTextPlacement(RowId id, drawing::Page& page);

// Moves the direct inner shapes (things, states, relation symbols, forks) of the thing `id`
// by `delta` along `cellName` ("PinX" or "PinY"); a shape whose PinX would reach 0 or below
// stays (downwards the page grows, so PinY has no such floor).
// The caller reads the container's stored coordinate first, stores the container's row, and
// then passes new value minus old, so that the inner shapes' own move handling (raised by
// each write) already sees the container's new box.
void MoveChildrenWithParent(RowId id, drawing::Page& page, const std::string& cellName,
                            double delta);

}  // namespace PageLayout
