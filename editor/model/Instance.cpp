#include "editor/model/Instance.h"

#include "editor/model/ThingRules.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

#include <algorithm>

namespace vyx {

CInstance::CInstance(std::int32_t x, std::int32_t y, const std::string& n, const FigureParams& p,
                     VyxDocument& doc)
    : Figure(p, &doc) {
    things::PlaceNewBox(*this, x, y, n, p.sizeFactor);
    things::TakeThingIdentity(*this, &doc);
    CalcConnectionPoints();
}

CInstance::CInstance(const CInstance& s, VyxDocument* doc) : Figure(s, doc), placement(s.placement) {
    things::TakeThingIdentity(*this, doc);
    if (!doc) texts = s.texts;
    CalcConnectionPoints();
}

CInstance::~CInstance() {
    if (owner_) owner_->RemoveInstance(this);
}

std::unique_ptr<Figure> CInstance::Clone(VyxDocument* doc) const {
    return std::make_unique<CInstance>(*this, doc);
}

int CInstance::HitTestHandle(std::int32_t x, std::int32_t y) const {
    return things::CornerHandle(*this, x, y);
}

void CInstance::MoveResize(std::int32_t dx, std::int32_t dy, int handle) {
    things::MoveResizeBox(*this, dx, dy, handle);
}

bool CInstance::SetSizeFactor(std::int32_t factor) {
    const std::int32_t oldFactor = sizeFactor;
    const Rect old = Bounds();
    sizeFactor = factor;
    if (factor == 5) return false;
    const Point step = SizeStep(factor);
    MoveResize(step.x, step.y, 3);
    if (!FitsInParent()) {
        sizeFactor = oldFactor;
        SetBounds(old.left, old.top, old.right, old.bottom);
        return false;
    }
    CalcConnectionPoints();
    return true;
}

std::vector<Point> CInstance::HandlePoints() const { return Figure::HandlePoints(); }

void CInstance::PrepareForDraw(const VyxDocument& doc) { things::ApplySubSchemePen(*this, doc); }

int CInstance::FitsInParent() { return owner_ ? FitsIn(*owner_) : 1; }

namespace {
// The percentage whose truncating placement gives the offset back, or the nearest one that
// does not fall short of it, on either side of the object's corner: placing by it and
// measuring again gives it back, so the placement settles instead of creeping a unit
// towards the corner on every open and save. Truncation meets a negative offset from the
// other side, so there the percentage rounds down, not toward zero.
std::int32_t SettlingPercent(std::int64_t offset, std::int64_t extent) {
    const std::int64_t settled = offset >= 0 ? (offset * 100 + extent - 1) / extent
                                             : (offset * 100 - extent + 1) / extent;
    return static_cast<std::int32_t>(std::min<std::int64_t>(settled, 100));
}
// A left or top edge short of the object's by less than a percentage still fits; it is
// placed on the object's edge, where it then stays.
std::int32_t SettlingEdgePercent(std::int64_t offset, std::int64_t extent) {
    return std::max<std::int32_t>(SettlingPercent(offset, extent), 0);
}
}  // namespace

int CInstance::FitsIn(const CVyxObj& o) {
    const std::int64_t pw = std::int64_t(o.right) - o.left, ph = std::int64_t(o.bottom) - o.top;
    // An object without area holds nothing, and must not be divided by.
    if (pw == 0 || ph == 0) return 0;
    const std::int64_t l = std::int64_t(left) - o.left, r = std::int64_t(right) - o.left;
    const std::int64_t t = std::int64_t(top) - o.top, b = std::int64_t(bottom) - o.top;
    if (l * 100 / pw < 0 || r * 100 / pw > 100 || t * 100 / ph < 0 || b * 100 / ph > 100) return 0;
    placement = Placement{SettlingEdgePercent(l, pw), SettlingEdgePercent(t, ph), SettlingPercent(r, pw),
                          SettlingPercent(b, ph)};
    return 1;
}

}  // namespace vyx
