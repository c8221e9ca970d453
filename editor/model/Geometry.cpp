/*
 * Implements the integer rectangles, the clamping that keeps symbol moves within plus or minus
 * kCoordinateLimit, and the hit regions with their containment and overlap tests. A region comes
 * from one of the three Make functions, which normalize boxes, or is the default empty one. It is
 * then read through Contains, Bounds and Intersects. The ellipse and polygon tests work on pixel
 * centres (x + 0.5, y + 0.5). Rectangles compare integer pixels against half-open bounds, which
 * gives the same answer.
 */
#include "editor/model/Geometry.h"

#include <algorithm>
#include <cstdlib>

namespace vyx {

Rect Rect::Normalized() const {
    return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
}

bool Rect::Intersects(const Rect& o) const {
    const Rect a = Normalized(), b = o.Normalized();
    // Strict comparisons mean that rectangles which only touch do not intersect: (0, 0)-(10, 10)
    // and (10, 0)-(20, 10) share an edge and answer false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

namespace {
// The part of the step d that keeps both ends of [low, high] within the limit.
std::int32_t StepInRange(std::int32_t low, std::int32_t high, std::int32_t d) {
    // least is the most negative step allowed and most the largest positive one, each capped at
    // zero, so an end already out of range never forces a move the other way. Example: high
    // 999,990 and d 50 give most 10, so the step shrinks to 10.
    const std::int64_t least = std::min<std::int64_t>(0, -std::int64_t(kCoordinateLimit) - low);
    const std::int64_t most = std::max<std::int64_t>(0, std::int64_t(kCoordinateLimit) - high);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, least, most));
}

// The step that brings [low, high] within the limit, its low end first when it is wider.
std::int32_t StepBack(std::int32_t low, std::int32_t high) {
    // The low end is checked first, so a span wider than the range ends with its low end at
    // -limit. When only high is too large, the step back stops where low would leave the range.
    // Example: low 999,000 and high 1,000,500 give max(-500, -1,999,000) = -500.
    if (low < -kCoordinateLimit) return -kCoordinateLimit - low;
    if (high > kCoordinateLimit) return std::max(kCoordinateLimit - high, -kCoordinateLimit - low);
    return 0;
}
}  // namespace

void KeepMoveInRange(const Rect& bounds, std::int32_t& dx, std::int32_t& dy) {
    // Normalizing first lets a rectangle stored with swapped corners be measured by its true low
    // and high ends.
    const Rect b = bounds.Normalized();
    dx = StepInRange(b.left, b.right, dx);
    dy = StepInRange(b.top, b.bottom, dy);
}

void StepIntoRange(const Rect& bounds, std::int32_t& dx, std::int32_t& dy) {
    const Rect b = bounds.Normalized();
    dx = StepBack(b.left, b.right);
    dy = StepBack(b.top, b.bottom);
}

HitRegion HitRegion::MakeRect(const Rect& r) {
    HitRegion h;
    h.kind_ = Kind::Rectangle;
    h.box_ = r.Normalized();
    return h;
}

HitRegion HitRegion::MakeEllipse(const Rect& r) {
    HitRegion h;
    h.kind_ = Kind::Ellipse;
    h.box_ = r.Normalized();
    return h;
}

HitRegion HitRegion::MakePolygon(std::vector<Point> points) {
    HitRegion h;
    h.kind_ = Kind::Polygon;
    h.points_ = std::move(points);
    return h;
}

namespace {

// Winding number of the polygon around (px, py); non-zero is inside.
int Winding(const std::vector<Point>& pts, double px, double py) {
    // An edge running from y at or below py to y above it counts +1 when the point lies on its
    // positive side (cross > 0). An edge running the other way counts -1 when the point lies on
    // its negative side. The modulo adds the closing edge from the last point back to the first.
    int wn = 0;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        const double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
        if (a.y <= py) {
            if (b.y > py && cross > 0) ++wn;
        } else if (b.y <= py && cross < 0) {
            --wn;
        }
    }
    return wn;
}

bool EllipseHolds(const Rect& b, double px, double py) {
    const double rx = (b.right - b.left) / 2.0, ry = (b.bottom - b.top) / 2.0;
    // A box with no width or no height holds nothing, which also keeps the divisions below from
    // dividing by zero.
    if (rx <= 0 || ry <= 0) return false;
    const double cx = b.left + rx, cy = b.top + ry;
    const double nx = (px - cx) / rx, ny = (py - cy) / ry;
    // The point is scaled into unit-circle space, and a point on the boundary counts as inside.
    return nx * nx + ny * ny <= 1.0;
}

bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy) {
    auto orient = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return (v > 0) - (v < 0);
    };
    const int o1 = orient(ax, ay, bx, by, cx, cy), o2 = orient(ax, ay, bx, by, dx, dy);
    const int o3 = orient(cx, cy, dx, dy, ax, ay), o4 = orient(cx, cy, dx, dy, bx, by);
    // Only proper crossings count: any zero orientation, such as a shared endpoint or a collinear
    // overlap, answers false.
    return o1 * o2 < 0 && o3 * o4 < 0;
}

}  // namespace

bool HitRegion::Contains(Point p) const {
    const double px = p.x + 0.5, py = p.y + 0.5;
    switch (kind_) {
    case Kind::Rectangle:
        return p.x >= box_.left && p.x < box_.right && p.y >= box_.top && p.y < box_.bottom;
    case Kind::Ellipse: return EllipseHolds(box_, px, py);
    // Fewer than three points enclose nothing.
    case Kind::Polygon: return points_.size() >= 3 && Winding(points_, px, py) != 0;
    case Kind::Empty: break;
    }
    return false;
}

Rect HitRegion::Bounds() const {
    if (kind_ == Kind::Rectangle || kind_ == Kind::Ellipse) return box_;
    if (kind_ == Kind::Empty || points_.empty()) return Rect{};
    Rect r{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const Point& q : points_) {
        r.left = std::min(r.left, q.x);
        r.top = std::min(r.top, q.y);
        r.right = std::max(r.right, q.x);
        r.bottom = std::max(r.bottom, q.y);
    }
    return r;
}

bool HitRegion::Intersects(const Rect& rIn) const {
    const Rect r = rIn.Normalized();
    // After normalizing, a rectangle of zero width or height holds no pixel and meets nothing.
    if (r.left >= r.right || r.top >= r.bottom) return false;
    // Pixel centres of r span [left + 0.5, right - 0.5].
    const double l = r.left + 0.5, t = r.top + 0.5, rr = r.right - 0.5, bb = r.bottom - 0.5;
    switch (kind_) {
    case Kind::Empty: return false;
    case Kind::Rectangle: return r.Intersects(box_);
    case Kind::Ellipse: {
        if (!r.Intersects(box_)) return false;
        // The pixel centre of r nearest to the ellipse's centre decides.
        const double cx = (box_.left + box_.right) / 2.0, cy = (box_.top + box_.bottom) / 2.0;
        return EllipseHolds(box_, std::clamp(cx, l, rr), std::clamp(cy, t, bb));
    }
    case Kind::Polygon: {
        if (points_.size() < 3) return false;
        // The step is the span minus one, so only the corner pixels of r are sampled. For r from
        // (0, 0) to (10, 10), x takes 0 and 9, and 18 ends the loop; a span of one pixel steps by
        // 1 and samples its single pixel.
        for (int y = r.top; y < r.bottom; y += std::max(1, (r.bottom - r.top - 1))) {
            for (int x = r.left; x < r.right; x += std::max(1, (r.right - r.left - 1))) {
                if (Contains(Point{x, y})) return true;
            }
        }
        // A polygon lying wholly inside r: any of its inner pixels near a vertex or its
        // centre of vertices.
        double sx = 0, sy = 0;
        for (const Point& q : points_) {
            sx += q.x;
            sy += q.y;
            // A vertex counts only when it lies within r's pixel centres and its own pixel is
            // inside the region.
            if (q.x >= l && q.x <= rr && q.y >= t && q.y <= bb && Contains(q)) return true;
        }
        // The vertex average is truncated to a pixel and taken only when it lies in r and its
        // pixel is inside the polygon.
        const Point c{Trunc(sx / points_.size()), Trunc(sy / points_.size())};
        if (c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom && Contains(c))
            return true;
        // The four edges of the rectangle of r's pixel centres, each as (x1, y1, x2, y2), running
        // clockwise on screen from the top edge.
        const double ex[4][4] = {{l, t, rr, t}, {rr, t, rr, bb}, {rr, bb, l, bb}, {l, bb, l, t}};
        const std::size_t n = points_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = points_[i], b = points_[(i + 1) % n];
            for (const auto& e : ex) {
                // A polygon edge that properly crosses one of them means the two overlap even when
                // no sampled pixel hit, as with a thin sliver passing between r's corners.
                if (SegmentsCross(a.x, a.y, b.x, b.y, e[0], e[1], e[2], e[3])) return true;
            }
        }
        return false;
    }
    }
    return false;
}

}  // namespace vyx
