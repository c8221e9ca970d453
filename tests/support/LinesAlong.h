#pragma once
// Lines of a page that run along one another, read from their routes: on one line, or side
// by side closer than a reader tells apart.
#include "platform/drawing/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport {

// The route from its end when `fromEnd` (else from its begin), `skip` inches along it left
// out; empty when nothing is left.
inline std::vector<drawing::PagePoint> RouteAfter(std::vector<drawing::PagePoint> route, bool fromEnd,
                                                  double skip) {
    if (fromEnd) std::reverse(route.begin(), route.end());
    while (route.size() >= 2 && skip > 1e-9) {
        const double len = std::hypot(route[1].x - route[0].x, route[1].y - route[0].y);
        if (len <= skip + 1e-9) {
            skip -= len;
            route.erase(route.begin());
            continue;
        }
        const double u = skip / len;
        route[0] = {route[0].x + u * (route[1].x - route[0].x), route[0].y + u * (route[1].y - route[0].y)};
        skip = 0;
    }
    return route.size() >= 2 ? route : std::vector<drawing::PagePoint>{};
}

// How far two routes leaving one point run together from it: their common stem.
inline double CommonStem(const std::vector<drawing::PagePoint>& a, const std::vector<drawing::PagePoint>& b) {
    double stem = 0;
    for (size_t i = 1; i < a.size() && i < b.size(); ++i) {
        const drawing::PagePoint p = a[i - 1];
        const double la = std::hypot(a[i].x - p.x, a[i].y - p.y), lb = std::hypot(b[i].x - p.x, b[i].y - p.y);
        if (la < 1e-9 || lb < 1e-9) break;
        const double cross = (a[i].x - p.x) * (b[i].y - p.y) - (a[i].y - p.y) * (b[i].x - p.x);
        const double dot = (a[i].x - p.x) * (b[i].x - p.x) + (a[i].y - p.y) * (b[i].y - p.y);
        if (std::abs(cross) > 1e-9 * la * lb || dot <= 0) break;
        stem += std::min(la, lb);
        if (std::abs(la - lb) > 1e-9) break;
    }
    return stem;
}

// The length along which segment c-d runs beside segment a-b: parallel to it, no farther
// than `apart` from its line; 0 when it does not.
inline double RunBeside(drawing::PagePoint a, drawing::PagePoint b, drawing::PagePoint c, drawing::PagePoint d,
                        double apart) {
    const double len = std::hypot(b.x - a.x, b.y - a.y), other = std::hypot(d.x - c.x, d.y - c.y);
    if (len < 1e-9 || other < 1e-9) return 0;
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    // Parallel within a hundredth of a radian.
    if (std::abs(ux * (d.y - c.y) - uy * (d.x - c.x)) > 0.01 * other) return 0;
    const auto along = [&](drawing::PagePoint p) { return (p.x - a.x) * ux + (p.y - a.y) * uy; };
    const auto across = [&](drawing::PagePoint p) { return (p.y - a.y) * ux - (p.x - a.x) * uy; };
    const double t0 = std::max(0.0, std::min(along(c), along(d))), t1 = std::min(len, std::max(along(c), along(d)));
    if (t1 <= t0) return 0;
    // c-d at the two ends of the stretch they share.
    const auto at = [&](double t) {
        const double u = (t - along(c)) / (along(d) - along(c));
        return drawing::PagePoint{c.x + u * (d.x - c.x), c.y + u * (d.y - c.y)};
    };
    if (std::abs(across(at(t0))) > apart || std::abs(across(at(t1))) > apart) return 0;
    return t1 - t0;
}

// Whether some segment of route `b` runs beside one of route `a` for longer than `shortest`.
inline bool RoutesRunAlong(const std::vector<drawing::PagePoint>& a, const std::vector<drawing::PagePoint>& b,
                           double apart, double shortest) {
    for (size_t i = 1; i < a.size(); ++i)
        for (size_t j = 1; j < b.size(); ++j)
            if (RunBeside(a[i - 1], a[i], b[j - 1], b[j], apart) > shortest) return true;
    return false;
}

}  // namespace testsupport
