/*
 * Implements the relation triangles: a box whose top-middle, bottom-right and bottom-left corners
 * form the triangle, with four connection points that include the bottom middle. Construction and
 * copying set the box directly and take no thing identity. Moving or resizing goes through
 * MoveResize, which recomputes the points and then moves any link end that lay in the old triangle
 * to the point its index names. Three free functions compute the inner shapes the view fills, from
 * a rectangle only.
 */
#include "editor/model/Relation.h"

#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"

namespace vyx {

CRelation::CRelation(std::int32_t x, std::int32_t y, const FigureParams& p, VyxDocument& doc)
    : Figure(p, &doc) {
    left = x;
    top = y;
    // Example: factor 2 at (10, 10) gives (10, 10) to (42, 42).
    right = x + 16 * p.sizeFactor;
    bottom = y + 16 * p.sizeFactor;
    baseWidth = 16;
    baseHeight = 16;
    pointCount = 4;
    CalcConnectionPoints();
}

// A null document is passed, and the size factor and rectangle are copied explicitly, so the copy
// occupies exactly the source's place.
CRelation::CRelation(const CRelation& s) : Figure(s, nullptr) {
    sizeFactor = s.sizeFactor;
    left = s.left;
    top = s.top;
    right = s.right;
    bottom = s.bottom;
    pointCount = 4;
    CalcConnectionPoints();
}

std::unique_ptr<Figure> CRelation::Clone(VyxDocument*) const {
    return std::make_unique<CRelation>(*this);
}
// Each subclass clones as its own class, so a copy keeps its fill kind.
std::unique_ptr<Figure> CRelaAgre::Clone(VyxDocument*) const {
    return std::make_unique<CRelaAgre>(*this);
}
std::unique_ptr<Figure> CRelaFrac::Clone(VyxDocument*) const {
    return std::make_unique<CRelaFrac>(*this);
}
std::unique_ptr<Figure> CRelaMultIn::Clone(VyxDocument*) const {
    return std::make_unique<CRelaMultIn>(*this);
}
std::unique_ptr<Figure> CRelaChar::Clone(VyxDocument*) const {
    return std::make_unique<CRelaChar>(*this);
}

std::array<Point, 3> CRelation::Corners() const {
    return {Point{(left + right) / 2, top}, Point{right, bottom}, Point{left, bottom}};
}

HitRegion CRelation::GetHitRegion() const {
    // The apex grows up by 2 and the bottom corners by 2 outward and down.
    return HitRegion::MakePolygon(
        {{(left + right) / 2, top - 2}, {right + 2, bottom + 2}, {left - 2, bottom + 2}});
}

void CRelation::MoveResize(std::int32_t dx, std::int32_t dy, int handle) {
    const HitRegion old = GetHitRegion();
    // Only handle 0 (move) and handle 4 (stretch right and bottom) act; HitTestHandle always
    // answers 0, so handle 4 comes from SetSizeFactor.
    if (handle == 0) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    } else if (handle == 4) {
        right += dx;
        bottom += dy;
    } else {
        return;
    }
    CalcConnectionPoints();
    MoveLinkEndsInRegion(old);
}

void CRelation::CalcConnectionPoints() {
    // Clearing first leaves every point beyond index 3 at its default.
    points = {};
    points[0] = {(left + right) / 2, top};
    points[1] = {right, bottom};
    points[2] = {(left + right) / 2, bottom};
    points[3] = {left, bottom};
}

void CRelation::MoveLinkEndsInRegion(const HitRegion& old) {
    // Iterates over a copy, so the loop is not disturbed if MoveEnd changes attached_.
    const std::vector<Figure*> others = attached_;
    for (Figure* other : others) {
        auto* link = dynamic_cast<CLink*>(other);
        if (!link) continue;
        // Only indices 0 to 3 exist here; an end with any other index stays where it is, even
        // inside the old region.
        if (old.Contains(link->StartPoint()) && link->startIndex >= 0 && link->startIndex < 4) {
            const Point p = points[link->startIndex];
            link->MoveEnd(p.x, p.y, 1, -1);
        }
        if (old.Contains(link->EndPoint()) && link->endIndex >= 0 && link->endIndex < 4) {
            const Point p = points[link->endIndex];
            link->MoveEnd(p.x, p.y, 2, -1);
        }
    }
}

bool CRelation::SetSizeFactor(std::int32_t factor) {
    sizeFactor = factor;
    // At 5 the factor is stored but the triangle keeps its size, and the call answers false.
    if (factor == 5) return false;
    const Point step = SizeStep(factor);
    MoveResize(step.x, step.y, 4);
    CalcConnectionPoints();
    return true;
}

std::vector<Point> CRelation::HandlePoints() const {
    const auto c = Corners();
    // The handles are the three corners; the bottom-middle connection point has none.
    return {c[0], c[1], c[2]};
}

// Example: (0, 0, 32, 32) gives (16, 0), (16, 32), (0, 32).
std::array<Point, 3> FractalizationHalf(const Rect& r) {
    const std::int32_t mx = (r.left + r.right) / 2;
    return {Point{mx, r.top}, Point{mx, r.bottom}, Point{r.left, r.bottom}};
}

std::array<Point, 3> SelectiveInheritanceInner(const Rect& r) {
    // Example: (0, 0, 32, 32) gives q = 8 and my = 16, so (16, 32), (8, 16), (24, 16).
    const std::int32_t q = (r.right - r.left) / 4, my = (r.top + r.bottom) / 2;
    return {Point{(r.left + r.right) / 2, r.bottom}, Point{r.left + q, my},
            Point{r.left + 3 * q, my}};
}

// Example with h = w = 32 at the origin: base = Trunc(27.2) = 27, the apex y is Trunc(14.4) = 14,
// and the x values are Trunc(21.44) = 21 and Trunc(10.24) = 10, each then passed through
// RoundHalf.
std::array<Point, 3> CharacterizationInner(const Rect& r) {
    const double w = r.right - r.left, h = r.bottom - r.top;
    auto c = [](std::int32_t v) { return RoundHalf(v); };  // the drawing rounds once more
    const std::int32_t base = r.top + Trunc(0.85 * h);
    return {Point{c((r.left + r.right) / 2), c(r.top + Trunc(0.45 * h))},
            Point{c(r.left + Trunc(0.67 * w)), c(base)}, Point{c(r.left + Trunc(0.32 * w)), c(base)}};
}

}  // namespace vyx
