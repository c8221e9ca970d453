#pragma once
// Plane geometry of a page in inches (y grows upwards): points, boxes, the outlines links
// keep clear of, and the room a text takes. Shared by the router, the page check and the
// painter, so that all three measure a picture alike.
#include <string>
#include <vector>

namespace drawing {

struct PagePoint {
    double x = 0, y = 0;
};

struct PageRect {
    double left = 0, bottom = 0, right = 0, top = 0;

    bool Empty() const { return right <= left || top <= bottom; }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    PagePoint Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    // Overlapping by more than `slack` on both axes (touching does not count).
    bool Overlaps(const PageRect& o, double slack = 0) const {
        return left + slack < o.right && o.left + slack < right && bottom + slack < o.top &&
               o.bottom + slack < top;
    }
    bool Holds(const PageRect& inner, double tolerance = 1e-6) const {
        return inner.left >= left - tolerance && inner.right <= right + tolerance &&
               inner.bottom >= bottom - tolerance && inner.top <= top + tolerance;
    }
    PageRect Grown(double d) const { return {left - d, bottom - d, right + d, top + d}; }
    void Include(const PageRect& o);
    void Include(PagePoint p);
    static PageRect Around(PagePoint c, double width, double height) {
        return {c.x - width / 2, c.y - height / 2, c.x + width / 2, c.y + height / 2};
    }
};

// The outline a line must not enter: the box itself, or the ellipse inscribed in it.
struct Obstacle {
    PageRect box;
    bool ellipse = false;
};

// True when the segment a-b passes through the inside of the outline shrunk by `inset`
// (grazing an edge does not count).
bool SegmentEnters(PagePoint a, PagePoint b, const Obstacle& o, double inset = 0.02);
// How long the segment a-b runs within the outline grown by `near` (round a box's corners): for
// a line that does not enter it, the stretch a reader takes for the outline itself.
double LengthNearOutline(PagePoint a, PagePoint b, const Obstacle& o, double near);

// True when the two convex polygons overlap by more than a hair.
bool ConvexOverlap(const std::vector<PagePoint>& a, const std::vector<PagePoint>& b);
std::vector<PagePoint> Corners(const PageRect& r);
// The smallest rectangle holding every point of a polyline or polygon (not empty).
PageRect BoundsOf(const std::vector<PagePoint>& points);

// A point of a figure as fractions of its box (from the left and bottom), after the figure
// is turned `quarterTurns` times counterclockwise about the box's centre.
PagePoint TurnedFraction(PagePoint fraction, int quarterTurns);
// The triangle a triangular figure fills in `box`, its apex first: at the top centre, turned
// `quarterTurns` times counterclockwise (1: at the left, 2: at the bottom, 3: at the right).
std::vector<PagePoint> TriangleIn(const PageRect& box, int quarterTurns);

// How long the decoration of a link end is drawn for its size cell (0 draws none), inches.
inline double EndMarkLength(double sizeCell) { return sizeCell > 0 ? 0.04 + 0.03 * sizeCell : 0; }

// The room a text takes at character size `charSize` (inches), its lines broken at line
// feeds and, when `wrapWidth` > 0, between words to that width: the drawing model measures
// without a windowing program. Measured with the page font's advances, or with its average
// advance where a text is placed by room it was always given.
struct TextRoom {
    double width = 0, height = 0;
};
enum class Advances { PageFont, Average };
TextRoom RoomOfText(const std::string& text, double charSize, double wrapWidth = 0,
                    Advances advances = Advances::PageFont);

}  // namespace drawing
