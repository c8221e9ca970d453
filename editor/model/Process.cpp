/*
 * Implements the process figure: an ellipse drawn in a box whose connection points at the quarter
 * positions are pulled onto the curve. Construction places a scaled 50 by 20 box, gives the figure
 * a thing id and record, and then computes the points. Every geometry change (MoveResize,
 * SetSizeFactor) recomputes the points before moving the link ends that lay in the old outline.
 */
#include "editor/model/Process.h"

#include "editor/model/ThingRules.h"
#include "editor/model/VyxDocument.h"

#include <cmath>
#include <cstdlib>

namespace vyx {

CProcess::CProcess(std::int32_t x, std::int32_t y, const std::string& n, const FigureParams& p,
                   VyxDocument& doc)
    : Figure(p, &doc) {
    // The name must be set before TakeThingIdentity, which passes f.name to the new thing record.
    things::PlaceNewBox(*this, x, y, n, p.sizeFactor);
    things::TakeThingIdentity(*this, &doc);
    CalcConnectionPoints();
}

// With a document the copy becomes a new thing. Without one it keeps the source's thing and is the
// only case that copies texts.
CProcess::CProcess(const CProcess& s, VyxDocument* doc) : Figure(s, doc) {
    things::TakeThingIdentity(*this, doc);
    if (!doc) texts = s.texts;
    CalcConnectionPoints();
}

std::unique_ptr<Figure> CProcess::Clone(VyxDocument* doc) const {
    return std::make_unique<CProcess>(*this, doc);
}

HitRegion CProcess::GetHitRegion() const {
    // Grows the ellipse by 2 on each side so clicks just outside the outline still hit.
    return HitRegion::MakeEllipse(Rect{left - 2, top - 2, right + 2, bottom + 2});
}

std::vector<Point> CProcess::HandlePoints() const {
    return {{(left + right) / 2, top},
            {(left + right) / 2, bottom},
            {left, (top + bottom) / 2},
            {right, (top + bottom) / 2}};
}

int CProcess::HitTestHandle(std::int32_t x, std::int32_t y) const {
    // The numbering here (1 top, 2 right, 3 bottom, 4 left) matches the cases of MoveResize, not
    // the order of HandlePoints.
    const Point h[4] = {{(left + right) / 2, top},
                        {right, (top + bottom) / 2},
                        {(left + right) / 2, bottom},
                        {left, (top + bottom) / 2}};
    for (int i = 0; i < 4; ++i) {
        // Manhattan distance in 64 bits so that far-off coordinates cannot overflow; with the top
        // handle at (100, 50), (108, 56) gives 14 and hits, while (108, 57) gives 15 and misses.
        if (std::abs(std::int64_t(h[i].x) - x) + std::abs(std::int64_t(h[i].y) - y) < 15) return i + 1;
    }
    return 0;
}

void CProcess::MoveResize(std::int32_t dx, std::int32_t dy, int handle) {
    // The outline is taken before the move so that MoveLinkEndsInRegion finds the ends lying on
    // the old ellipse.
    const HitRegion old = GetHitRegion();
    switch (handle) {
    case 0: left += dx; right += dx; top += dy; bottom += dy; break;
    case 1: top += dy; break;
    case 2: right += dx; break;
    case 3: bottom += dy; break;
    case 4: left += dx; break;
    // An unknown handle changes nothing and leaves points and links as they were.
    default: return;
    }
    CalcConnectionPoints();
    MoveLinkEndsInRegion(old);
}

void CProcess::CalcConnectionPoints() {
    // The base sets all points first; only the y of 4, 5, 8, 9 and the x of 6, 7, 10, 11 are
    // replaced.
    Figure::CalcConnectionPoints();
    // The quarter points move onto the ellipse: at a quarter of the width the ellipse's
    // half height is sqrt(3)/4 of the full height.
    const double k = std::sqrt(3.0) * 0.25;
    const std::int32_t w = std::abs(left - right), h = std::abs(top - bottom);
    const std::int32_t cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Example: with w = 100 and h = 40, k ≈ 0.433 gives oy = Trunc(17.32) = 17 and ox =
    // Trunc(43.3) = 43.
    const std::int32_t oy = Trunc(h * k), ox = Trunc(w * k);
    points[4].y = points[5].y = cy - oy;
    points[8].y = points[9].y = cy + oy;
    points[6].x = points[7].x = cx + ox;
    points[10].x = points[11].x = cx - ox;
}

bool CProcess::SetSizeFactor(std::int32_t factor) {
    sizeFactor = factor;
    // The factor is stored even here, but at 5 the box keeps its size and the call answers false.
    if (factor == 5) return false;
    const Point step = SizeStep(factor);
    // Two single-side moves: handle 2 widens the right side, handle 3 lowers the bottom, and each
    // one moves the links.
    MoveResize(step.x, 0, 2);
    MoveResize(0, step.y, 3);
    CalcConnectionPoints();
    return true;
}

void CProcess::PrepareForDraw(const VyxDocument& doc) { things::ApplySubSchemePen(*this, doc); }

}  // namespace vyx
