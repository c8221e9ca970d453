/*
 * Link geometry and binding. The ends live in the rectangle fields, and UpdateArrowGeometry
 * derives the angles, arrowheads, disc boxes and route from those ends, the routing mode and the
 * connection indices. ResolveEnds first moves the ends onto the attached symbols' points, or onto
 * the XorAnchor of joined links, and it runs before every draw. The attached list holds the two
 * end slots, whose places are fixed, and the arcs after them. The hit region is a band built from
 * the route.
 */
#include "editor/model/Link.h"

#include "editor/model/LinkRoute.h"
#include "editor/model/VyxDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vyx {

CLink::CLink(Point start, Point end, std::int32_t sIndex, std::int32_t eIndex,
             std::int32_t startPick, std::int32_t endPick, std::int32_t r,
             const FigureParams& p, VyxDocument* doc)
    : Figure(p, doc) {
    left = start.x;
    top = start.y;
    right = end.x;
    bottom = end.y;
    startIndex = sIndex;
    endIndex = eIndex;
    // An end picked as kNoPoint becomes floating, so ResolveEnds re-picks its index before each
    // draw.
    startFloating = startPick == kNoPoint ? 1 : 0;
    endFloating = endPick == kNoPoint ? 1 : 0;
    routing = r;
    UpdateArrowGeometry();
}

std::unique_ptr<Figure> CLink::Clone(VyxDocument*) const { return nullptr; }

// End 1 moves the start and end 2 the end; any other value moves nothing but still recomputes the
// geometry. An index of -1 keeps the current one.
void CLink::MoveEnd(std::int32_t x, std::int32_t y, int end, std::int32_t index) {
    if (end == 1) {
        left = x;
        top = y;
        if (index != -1) startIndex = index;
    } else if (end == 2) {
        right = x;
        bottom = y;
        if (index != -1) endIndex = index;
    }
    UpdateArrowGeometry();
}

// Only stores the indices and flags; the angles and route stay stale until UpdateArrowGeometry or
// ResolveEnds runs.
void CLink::SetEnds(std::int32_t sIndex, std::int32_t eIndex, std::int32_t sFloat,
                    std::int32_t eFloat) {
    startIndex = sIndex;
    endIndex = eIndex;
    startFloating = sFloat;
    endFloating = eFloat;
}

namespace {

// Radians with y counted upward, pointing out of the side the start leaves: Top π/2, Right 0,
// Bottom 3π/2, anything else π.
double StartAngleOfSide(std::int32_t side) {
    switch (side) {
    case Top: return 1.570796327;
    case Right: return 0.0;
    case Bottom: return 4.712388981;
    default: return 3.141592654;
    }
}

// The reverse of StartAngleOfSide, pointing into the side entered. A Top end has 3π/2, so b = end
// − 5·(cos, −sin) lies 5 units above the end.
double EndAngleOfSide(std::int32_t side) {
    switch (side) {
    case Top: return 4.712388981;
    case Right: return 3.141592654;
    case Bottom: return 1.570796327;
    default: return 0.0;
    }
}

}  // namespace

void CLink::UpdateArrowGeometry() {
    const std::int32_t x1 = left, y1 = top, x2 = right, y2 = bottom;
    // Auto routing takes each angle from the side of its connection point, and an index outside
    // 0..11 leaves that angle unchanged. Other modes aim both angles along the start-to-end line,
    // with y flipped so that screen-up is positive.
    if (routing == Auto) {
        if (startIndex >= 0 && startIndex < 12) startAngle = StartAngleOfSide(route::SideOfPoint(startIndex));
        if (endIndex >= 0 && endIndex < 12) endAngle = EndAngleOfSide(route::SideOfPoint(endIndex));
    } else {
        startAngle = endAngle = std::atan2(double(y1) - y2, double(x2) - x1);
    }
    const double cS = std::cos(startAngle), sS = std::sin(startAngle);
    const double cE = std::cos(endAngle), sE = std::sin(endAngle);
    // a and b lie 5 units out from the ends along their angles, and c and d lie 12 units out. Each
    // arrowhead centres its base on c or d, with corners 4 units to either side perpendicular to
    // the angle, and its tip on the end point.
    const Point a{RoundHalf(x1 + 5 * cS), RoundHalf(y1 - 5 * sS)};
    const Point b{RoundHalf(x2 - 5 * cE), RoundHalf(y2 + 5 * sE)};
    const Point c{RoundHalf(x1 + 12 * cS), RoundHalf(y1 - 12 * sS)};
    const Point d{RoundHalf(x2 - 12 * cE), RoundHalf(y2 + 12 * sE)};
    endArrow = {Point{RoundHalf(d.x + 4 * sE), RoundHalf(d.y + 4 * cE)},
                Point{RoundHalf(d.x - 4 * sE), RoundHalf(d.y - 4 * cE)}, Point{x2, y2}};
    startArrow = {Point{RoundHalf(c.x + 4 * sS), RoundHalf(c.y + 4 * cS)},
                  Point{RoundHalf(c.x - 4 * sS), RoundHalf(c.y - 4 * cS)}, Point{x1, y1}};
    // k = 8·cos(π/4) ≈ 5.657, so each disc box spans the diagonal of a square about a or b whose
    // corners lie 8 units from it.
    const double k = 8 * std::cos(M_PI / 4);
    startDiscBox = {Point{Trunc(a.x + k), Trunc(a.y + k)}, Point{Trunc(a.x - k), Trunc(a.y - k)}};
    endDiscBox = {Point{Trunc(b.x + k), Trunc(b.y + k)}, Point{Trunc(b.x - k), Trunc(b.y - k)}};
    // Cleared first so that entries past routeCount never keep points of an earlier, longer route.
    route = {};
    if (routing == Auto) {
        const std::vector<Point> r = route::RouteAuto({x1, y1}, {x2, y2}, startIndex, endIndex);
        // RouteAuto yields at most 8 points; the count is still capped at the array's 10.
        routeCount = static_cast<std::int32_t>(std::min<std::size_t>(r.size(), route.size()));
        std::copy_n(r.begin(), routeCount, route.begin());
    } else {
        route[0] = {x1, y1};
        route[1] = {x2, y2};
        routeCount = 2;
    }
}

// routeCount is a public field, so it is clamped to 0..10 before it bounds the copy.
std::vector<Point> CLink::Route() const {
    const std::int32_t n = std::clamp<std::int32_t>(routeCount, 0, 10);
    return std::vector<Point>(route.begin(), route.begin() + n);
}

// A band 10 units to either side. A straight link gets a quadrilateral offset perpendicular to its
// line, and an auto link gets an outline that follows the route.
HitRegion CLink::GetHitRegion() const {
    constexpr std::int32_t w = 10;
    if (routing != Auto) {
        double dx = double(right) - left, dy = double(bottom) - top;
        double len = std::sqrt(dx * dx + dy * dy);
        // With equal ends, len and dy become 1, giving offset (10, 0), a 20-unit band about the
        // point.
        if (len == 0) {
            len = 1;
            dy = 1;
        }
        const std::int32_t ox = Trunc(w * dy / len), oy = -Trunc(w * dx / len);
        return HitRegion::MakePolygon({{left + ox, top + oy},
                                       {right + ox, bottom + oy},
                                       {right - ox, bottom - oy},
                                       {left - ox, top - oy}});
    }
    const std::vector<Point> pts = Route();
    if (pts.size() < 2) return HitRegion::MakePolygon({});
    std::vector<Point> segOff;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Point p = pts[i], q = pts[i + 1];
        std::int32_t code;
        // Segments are axis-parallel, and the offset is always on the walker's left as seen on
        // screen: up gives Left, down Right, leftward Bottom, rightward Top.
        if (p.x == q.x) code = q.y < p.y ? Left : Right;
        else code = q.x < p.x ? Bottom : Top;
        segOff.push_back(route::SideOffset(code, w));
    }
    // Inner points add the offsets of both adjoining segments. For example, rightward (0, −10)
    // then downward (10, 0) gives (10, −10), so the outline corner meets both offset edges. End
    // points use their single segment's offset.
    std::vector<Point> off(pts.size());
    off.front() = segOff.front();
    off.back() = segOff.back();
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        off[i] = {segOff[i - 1].x + segOff[i].x, segOff[i - 1].y + segOff[i].y};
    }
    // Out along the offset side, then back in reverse along the other, forming one closed polygon.
    std::vector<Point> poly;
    for (std::size_t i = 0; i < pts.size(); ++i) poly.push_back({pts[i].x + off[i].x, pts[i].y + off[i].y});
    for (std::size_t i = pts.size(); i-- > 0;) poly.push_back({pts[i].x - off[i].x, pts[i].y - off[i].y});
    return HitRegion::MakePolygon(std::move(poly));
}

// Manhattan distance under 15. The start is tested first, so it wins when both ends are that
// close.
int CLink::HitTestHandle(std::int32_t x, std::int32_t y) const {
    auto near = [&](std::int32_t px, std::int32_t py) {
        return std::abs(std::int64_t(px) - x) + std::abs(std::int64_t(py) - y) < 15;
    };
    if (near(left, top)) return 1;
    if (near(right, bottom)) return 2;
    return 0;
}

std::vector<Point> CLink::HandlePoints() const { return {{left, top}, {right, bottom}}; }

// Only the first match is removed. An end slot is nulled so the arcs keep their indices, and a
// later entry is erased. Answers 0 when the symbol is absent.
int CLink::RemoveAttached(const Figure* symbol) {
    auto it = std::find(attached_.begin(), attached_.end(), symbol);
    if (it == attached_.end()) return 0;
    const auto index = it - attached_.begin();
    if (index < 2) {
        *it = nullptr;  // the end slots keep their places
    } else {
        attached_.erase(it);
        attached_.shrink_to_fit();
    }
    return 1;
}

// Iterates a copy, so changes to attached_ made during the calls cannot invalidate the loop.
void CLink::DetachAll() {
    const std::vector<Figure*> others = attached_;
    for (Figure* other : others) {
        if (other) other->RemoveAttached(this);
    }
}

bool CLink::HasBothEnds() const { return attached_.size() >= 2 && attached_[0] && attached_[1]; }

// Both pointers are dereferenced and must not be null. The symbols list the link first; then the
// start goes to slot 0 and the end to slot 1.
void CLink::AttachEnds(Figure* start, Figure* end) {
    end->AddAttached(this);
    start->AddAttached(this);
    SetAttachedAt(start, 0);
    SetAttachedAt(end, 1);
}

// With either end unbound, the ids read from the file are returned as they are.
std::array<std::int32_t, 2> CLink::GetEndIds() const {
    if (HasBothEnds()) return {attached_[0]->figureId, attached_[1]->figureId};
    return endIds;
}

// Integer division truncates; for example, ends at x = 3 and x = 6 give x = 4.
Point CLink::XorAnchor() const { return Point{(left + right) / 2, (top + bottom) / 2}; }

namespace {
// A fixed end keeps its index; one the symbol does not have keeps its old position.
Point PointOf(const Figure& symbol, std::int32_t index, Point current) {
    // Indices at or beyond the symbol's point count, or 12, fall back to the current point.
    if (index < 0 || index >= std::min<std::int32_t>(symbol.pointCount, 12)) return current;
    return symbol.points[index];
}
}  // namespace

bool CLink::ResolveEnds() {
    if (!HasBothEnds()) return false;
    Figure& s = *attached_[0];
    Figure& e = *attached_[1];
    // An arc end on a link sits at that link's anchor, and a non-link end keeps its current point.
    if (s.IsLink() || e.IsLink()) {
        // An XOR arc: its ends sit on the links it joins.
        const Point ps = s.IsLink() ? static_cast<CLink&>(s).XorAnchor() : StartPoint();
        const Point pe = e.IsLink() ? static_cast<CLink&>(e).XorAnchor() : EndPoint();
        left = ps.x, top = ps.y, right = pe.x, bottom = pe.y;
        UpdateArrowGeometry();
        return true;
    }
    // Floating ends alternate. The end first takes the point nearest the start symbol's centre,
    // and the start the point nearest that. Then each re-picks against the other's new point, so
    // both settle on facing sides after one refinement. Fixed ends keep their indices.
    const Point c{(s.left + s.right) / 2, (s.top + s.bottom) / 2};
    if (endFloating) endIndex = e.NearestSidePoint(c.x, c.y);
    Point pE = PointOf(e, endIndex, EndPoint());
    if (startFloating) startIndex = s.NearestSidePoint(pE.x, pE.y);
    Point pS = PointOf(s, startIndex, StartPoint());
    if (endFloating) {
        endIndex = e.NearestSidePoint(pS.x, pS.y);
        pE = PointOf(e, endIndex, pE);
    }
    if (startFloating) {
        startIndex = s.NearestSidePoint(pE.x, pE.y);
        pS = PointOf(s, startIndex, pS);
    }
    left = pS.x, top = pS.y, right = pE.x, bottom = pE.y;
    UpdateArrowGeometry();
    return true;
}

void CLink::PrepareForDraw(const VyxDocument&) { ResolveEnds(); }

}  // namespace vyx
