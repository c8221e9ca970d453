/*
 * Orthogonal routing for auto links. Side codes, side offsets and the mapping of the twelve
 * connection indices to sides feed RouteAuto. It picks leave and arrive directions, adds 30-unit
 * stubs where a direction differs from its side, then joins the inner points with a bend, a Z, or
 * a detour. Detours taller than they are wide reuse the horizontal code by swapping x and y and
 * turning the sides.
 */
#include "editor/model/LinkRoute.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vyx::route {

std::int32_t OppositeSide(std::int32_t s) {
    switch (s) {
    case Left: return Right;
    case Right: return Left;
    case Top: return Bottom;
    case Bottom: return Top;
    default: return Left;
    }
}

// Matches the axis swap in RouteAuto: Left and Top trade places, as do Right and Bottom.
std::int32_t TurnSide(std::int32_t s) {
    switch (s) {
    case Left: return Top;
    case Right: return Bottom;
    case Top: return Left;
    case Bottom: return Right;
    default: return Left;
    }
}

Point SideOffset(std::int32_t s, std::int32_t n) {
    switch (s) {
    case Left: return {-n, 0};
    case Right: return {n, 0};
    case Top: return {0, -n};
    case Bottom: return {0, n};
    default: return {};
    }
}

// Indices 1, 6 and 7 are Right; 2, 8 and 9 are Bottom; 3, 10 and 11 are Left. 0, 4, 5 and every
// other value are Top.
std::int32_t SideOfPoint(std::int32_t i) {
    switch (i) {
    case 1: case 6: case 7: return Right;
    case 2: case 8: case 9: return Bottom;
    case 3: case 10: case 11: return Left;
    default: return Top;
    }
}

bool IsHorizontal(std::int32_t s) { return s == Left || s == Right; }

std::pair<std::int32_t, std::int32_t> CompareEndPoints(Point s, Point e) {
    return {e.x > s.x ? Right : Left, e.y > s.y ? Bottom : Top};
}

// A side already heading toward the other end is kept. One pointing away is replaced by the other
// axis's direction; for example, with h=Right, v=Bottom, side Left gives Bottom.
std::int32_t ChooseSide(std::int32_t h, std::int32_t v, std::int32_t side) {
    if (side == h || side == v) return side;
    return OppositeSide(side) == h ? v : h;
}

// Gaps under 60 on both axes always bend simply. Otherwise both-horizontal needs dx ≥ 60,
// both-vertical needs dy ≥ 60, and mixed directions need 30 on each axis.
bool SimpleRouteFits(std::int32_t dx, std::int32_t dy, bool startH, bool endH) {
    if (dx < 60 && dy < 60) return true;
    if (startH && endH) return dx >= 60;
    if (!startH && !endH) return dy >= 60;
    return dx >= 30 && dy >= 30;
}

// Different directions meet in one corner. Equal ones make a Z bending at the midpoint; for
// example, p=(0,0), q=(100,40) horizontal gives (50,0),(50,40).
std::vector<Point> MiddleBend(Point p, Point q, std::int32_t a, std::int32_t b) {
    if (a != b) return {IsHorizontal(a) ? Point{q.x, p.y} : Point{p.x, q.y}};
    if (IsHorizontal(a)) {
        const std::int32_t m = (p.x + q.x) / 2;
        return {{m, p.y}, {m, q.y}};
    }
    const std::int32_t m = (p.y + q.y) / 2;
    return {{p.x, m}, {q.x, m}};
}

// A vertical side leaves or enters through a 30-unit leg, clamped to y ≥ 1, and crosses at the x
// midpoint. A horizontal side has no leg and turns at the midpoint directly.
std::vector<Point> RouteSegments(Point p, Point q, std::int32_t a, std::int32_t b) {
    const std::int32_t m = (p.x + q.x) / 2;
    // The detour legs stay on the page.
    const std::int32_t yA = std::max(1, p.y + SideOffset(a, 30).y);
    const std::int32_t yB = std::max(1, q.y - SideOffset(b, 30).y);
    const bool aV = !IsHorizontal(a), bV = !IsHorizontal(b);
    if (aV && bV) return {{p.x, yA}, {m, yA}, {m, yB}, {q.x, yB}};
    if (aV) return {{p.x, yA}, {m, yA}, {m, q.y}};
    return {{m, p.y}, {m, yB}, {q.x, yB}};
}

// Example: s=(0,0) with index 1 (Right), e=(200,100) with index 3 (Left, so it arrives heading
// Right). No stubs; dx=200 passes, giving s,(100,0),(100,100),e.
std::vector<Point> RouteAuto(Point s, Point e, std::int32_t startIndex, std::int32_t endIndex) {
    const std::int32_t startSide = SideOfPoint(startIndex);
    const std::int32_t arrive = OppositeSide(SideOfPoint(endIndex));
    const auto [h, v] = CompareEndPoints(s, e);
    const std::int32_t startDir = ChooseSide(h, v, startSide);
    const std::int32_t endDir = ChooseSide(h, v, arrive);
    Point s2 = s, e2 = e;
    // A stub moves the working point 30 units out of its side, so the route can turn onto a chosen
    // direction that differs from that side.
    const bool startStub = startDir != startSide, endStub = endDir != arrive;
    if (startStub) {
        const Point o = SideOffset(startSide, 30);
        s2 = {s.x + o.x, s.y + o.y};
    }
    if (endStub) {
        const Point o = SideOffset(arrive, 30);
        e2 = {e.x - o.x, e.y - o.y};
    }
    const std::int32_t dx = std::abs(s2.x - e2.x), dy = std::abs(s2.y - e2.y);
    std::vector<Point> middle;
    if (SimpleRouteFits(dx, dy, IsHorizontal(startDir), IsHorizontal(endDir))) {
        middle = MiddleBend(s2, e2, startDir, endDir);
    } else if (dy < dx) {
        middle = RouteSegments(s2, e2, startDir, endDir);
    } else {
        // When dy ≥ dx, the detour is planned on swapped axes, then swapped back.
        middle = RouteSegments({s2.y, s2.x}, {e2.y, e2.x}, TurnSide(startDir), TurnSide(endDir));
        for (Point& p : middle) std::swap(p.x, p.y);
    }
    std::vector<Point> route{s};
    if (startStub) route.push_back(s2);
    route.insert(route.end(), middle.begin(), middle.end());
    if (endStub) route.push_back(e2);
    route.push_back(e);
    return route;
}

}  // namespace vyx::route
