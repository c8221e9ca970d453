/*
 * Computes decoration geometry for links: a zig-zag mark, where and at what angle and width to
 * write a link's name, and a short crossbar near a link's end. Links that are not routed
 * automatically use their straight line. Routed ones work on Route(), taking the longest
 * horizontal segment for the name and, for the crossbar, the last segment at least 5 units long.
 */
#include "editor/view/LinkDecor.h"

#include "editor/model/Link.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vyx::decor {

std::array<Point, 4> ZigZag(Point s, Point e) {
    const std::int32_t mx = (s.x + e.x) / 2, my = (s.y + e.y) / 2;
    const std::int32_t sx = e.x >= s.x ? 1 : -1, sy = e.y >= s.y ? 1 : -1;
    // With s (0,0) and e (20,10), the midpoint is (10,5) and the zig-zag runs through (15,0) and
    // (5,10).
    return {s, Point{mx + 5 * sx, my - 5 * sy}, Point{mx - 5 * sx, my + 5 * sy}, e};
}

std::optional<std::pair<Point, Point>> NameSegment(const CLink& link) {
    if (link.routing != Auto) return std::make_pair(link.StartPoint(), link.EndPoint());
    const std::vector<Point> r = link.Route();
    // Null when no segment is horizontal with nonzero length; an equally long later segment does
    // not replace the first.
    std::optional<std::pair<Point, Point>> best;
    std::int64_t bestLen = 0;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i].y != r[i + 1].y) continue;
        const std::int64_t len = std::llabs(std::int64_t(r[i + 1].x) - r[i].x);
        if (len > bestLen) {
            bestLen = len;
            best = std::make_pair(r[i], r[i + 1]);
        }
    }
    return best;
}

std::optional<NamePlacement> PlaceName(Point p, Point q, std::int32_t n, bool raised) {
    if (n <= 0) return std::nullopt;
    // The points are ordered so that p is the left end, or on a vertical line the one with the
    // larger y.
    if (q.x < p.x || (p.x == q.x && q.y > p.y)) std::swap(p, q);
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y;
    const double a = p.x == q.x ? -1.5707963 : std::atan(dy / dx);
    const double escReal = a * 572.9578049044296;
    const std::int32_t esc = static_cast<std::int32_t>(a >= 0 ? escReal + 0.5 : escReal - 0.5);
    const std::int32_t len = Trunc(std::sqrt(dx * dx + dy * dy));
    // Characters get at most 8 units each, and fewer than 5 gives none. With length 100 and 5
    // characters: room is 75, w is 8, h is 16 unraised and off is 30. The origin lies r from p,
    // turned away from the line by the angle of h over off.
    const std::int32_t room = std::max(3 * len / 4, len - 30);
    const std::int32_t w = std::min(room / n, 8);
    if (w < 5) return std::nullopt;
    const std::int32_t h = 2 * w + (raised ? 5 : 0);
    const std::int32_t off = (len - w * n) / 2;
    const double phi = off == 0 ? 1.5707963267948966 : std::atan(double(h) / off);
    const double r = double(Trunc(std::sqrt(double(h) * h + double(off) * off) + 0.5));
    const double theta = a - phi;
    NamePlacement placement;
    placement.escapement = -esc;
    placement.charWidth = w;
    placement.origin = Point{p.x + Trunc(r * std::cos(theta)), p.y + Trunc(r * std::sin(theta))};
    return placement;
}

std::optional<std::pair<Point, Point>> CrossBar(const CLink& link) {
    if (link.routing != Auto) {
        const double x1 = link.left, y1 = link.top, x2 = link.right, y2 = link.bottom;
        if (x2 == x1 && y2 == y1) return std::nullopt;
        double a = 0.0;
        if (x2 != x1) a = std::atan((y2 - y1) / (x2 - x1));
        else a = y2 > y1 ? 1.5707963267948966 : -1.5707963267948966;
        // The bar crosses the line three quarters of the way toward the end, reaching 10 units to
        // each side; equal corners give no bar.
        const double cx = (x1 + 3 * x2) * 0.25, cy = (y1 + 3 * y2) * 0.25;
        const double b = a - 1.570796327;
        return std::pair{Point{RoundHalf(cx + 10 * std::cos(b)), RoundHalf(cy + 10 * std::sin(b))},
                         Point{RoundHalf(cx - 10 * std::cos(b)), RoundHalf(cy - 10 * std::sin(b))}};
    }
    const std::vector<Point> r = link.Route();
    if (r.size() < 2) return std::pair{link.EndPoint(), link.EndPoint()};
    std::size_t seg = r.size() - 2;  // the last segment unless a longer one comes before
    for (std::size_t i = r.size() - 1; i-- > 0;) {
        if (std::abs(r[i + 1].x - r[i].x) >= 5 || std::abs(r[i + 1].y - r[i].y) >= 5) {
            seg = i;
            break;
        }
    }
    const Point p = r[seg], q = r[seg + 1];
    // With p (0,0) and q (40,0), m is 30 and the bar runs from (29,-8) to (31,8).
    if (p.x == q.x) {
        const std::int32_t m = (p.y + 3 * q.y) / 4;
        return std::pair{Point{q.x - 8, m - 1}, Point{q.x + 8, m + 1}};
    }
    const std::int32_t m = (p.x + 3 * q.x) / 4;
    return std::pair{Point{m - 1, q.y - 8}, Point{m + 1, q.y + 8}};
}

}  // namespace vyx::decor
