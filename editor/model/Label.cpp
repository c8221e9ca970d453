/*
 * Free text boxes. A new label is laid out by the shared box placement with no document. A copy
 * takes the source's size factor, rectangle and name field by field. Moving or resizing drags a
 * single corner.
 */
#include "editor/model/Label.h"

#include "editor/model/ThingRules.h"

namespace vyx {

CLabel::CLabel(std::int32_t x, std::int32_t y, const std::string& text, const FigureParams& p)
    : Figure(p, nullptr) {
    things::PlaceNewBox(*this, x, y, text, p.sizeFactor);
}

CLabel::CLabel(const CLabel& s) : Figure(s, nullptr) {
    sizeFactor = s.sizeFactor;
    left = s.left;
    top = s.top;
    right = s.right;
    bottom = s.bottom;
    name = s.name;
}

std::unique_ptr<Figure> CLabel::Clone(VyxDocument*) const { return std::make_unique<CLabel>(*this); }

int CLabel::HitTestHandle(std::int32_t x, std::int32_t y) const {
    return things::CornerHandle(*this, x, y);
}

void CLabel::MoveResize(std::int32_t dx, std::int32_t dy, int handle) {
    things::MoveCorner(*this, dx, dy, handle);
}

// Factor 5 stores the factor and answers false without resizing. Any other factor moves corner
// handle 3 by its size step, then recomputes connection points; no fit test follows, unlike an
// instance.
bool CLabel::SetSizeFactor(std::int32_t factor) {
    sizeFactor = factor;
    if (factor == 5) return false;
    const Point step = SizeStep(factor);
    MoveResize(step.x, step.y, 3);
    CalcConnectionPoints();
    return true;
}

// Order: top-left, bottom-right, bottom-left, top-right.
std::vector<Point> CLabel::HandlePoints() const {
    return {{left, top}, {right, bottom}, {left, bottom}, {right, top}};
}

}  // namespace vyx
