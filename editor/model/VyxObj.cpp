/*
 * An object figure: a rectangle that keeps a list of instance pointers it does not own and lays
 * those instances out by percentages of its box. The parent link runs both ways: AddInstance and
 * RelinkInstances set it, while the destructor and RemoveInstance clear it only where it still
 * points here. DistributeInstances hands out percentage slots, and PlaceInstances, run from
 * PrepareForDraw, turns them into coordinates.
 */
#include "editor/model/VyxObj.h"

#include "editor/model/Instance.h"
#include "editor/model/ThingRules.h"
#include "editor/model/VyxDocument.h"

#include <algorithm>
#include <utility>

namespace vyx {

CVyxObj::CVyxObj(std::int32_t x, std::int32_t y, const std::string& n, const FigureParams& p,
                 VyxDocument& doc)
    : Figure(p, &doc) {
    things::PlaceNewBox(*this, x, y, n, p.sizeFactor);
    things::TakeThingIdentity(*this, &doc);
    CalcConnectionPoints();
}

// A copy starts with an empty instances_; texts are copied only when no document is given.
CVyxObj::CVyxObj(const CVyxObj& s, VyxDocument* doc) : Figure(s, doc) {
    things::TakeThingIdentity(*this, doc);
    if (!doc) texts = s.texts;
    CalcConnectionPoints();
}

CVyxObj::~CVyxObj() {
    for (CInstance* i : instances_) {
        if (i && i->GetParentObject() == this) i->SetParentObject(nullptr);
    }
}

std::unique_ptr<Figure> CVyxObj::Clone(VyxDocument* doc) const {
    return std::make_unique<CVyxObj>(*this, doc);
}

int CVyxObj::HitTestHandle(std::int32_t x, std::int32_t y) const {
    return things::CornerHandle(*this, x, y);
}

void CVyxObj::MoveResize(std::int32_t dx, std::int32_t dy, int handle) {
    things::MoveResizeBox(*this, dx, dy, handle);
}

void CVyxObj::CalcConnectionPoints() {
    NormalizeRect();
    Figure::CalcConnectionPoints();
}

bool CVyxObj::SetSizeFactor(std::int32_t factor) {
    sizeFactor = factor;
    // Factor 5 is stored but changes nothing and answers false; any other factor resizes by its
    // SizeStep.
    if (factor == 5) return false;
    const Point step = SizeStep(factor);
    MoveResize(step.x, step.y, 3);
    CalcConnectionPoints();
    return true;
}

std::vector<Point> CVyxObj::HandlePoints() const { return Figure::HandlePoints(); }

void CVyxObj::PrepareForDraw(const VyxDocument& doc) {
    things::ApplySubSchemePen(*this, doc);
    PlaceInstances();
}

void CVyxObj::NormalizeRect() {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
}

void CVyxObj::RelinkInstances() {
    for (CInstance* i : instances_) {
        if (i) i->SetParentObject(this);
    }
}

void CVyxObj::RemoveInstance(CInstance* instance) {
    if (instance) {
        std::erase(instances_, instance);
        return;
    }
    // The list is moved out first, so calls made on the instances during the loop see this object
    // with no instances.
    const std::vector<CInstance*> all = std::move(instances_);
    instances_.clear();
    for (CInstance* i : all) {
        if (!i) continue;
        i->DetachAll();
        if (i->GetParentObject() == this) i->SetParentObject(nullptr);
    }
}

void CVyxObj::AddInstance(CInstance* instance) {
    instances_.push_back(instance);
    instance->SetParentObject(this);
}

void CVyxObj::DistributeInstances() {
    const std::int32_t n = static_cast<std::int32_t>(instances_.size());
    if (n == 0) return;
    std::int32_t p = 0;
    for (CInstance* i : instances_) {
        if (i->placement.left != -1 || i->FitsIn(*this)) ++p;
    }
    if (p == n) return;
    // p counts the placed or fitting instances, s is their share of the width in percent, u is the
    // number left and g is an eighth-of-a-slot gap. With n 4 and p 1: s is 25, u is 3 and g is 3.
    // The new slots run 28 to 47, 53 to 72 and 78 to 97 at heights 50 to 87, and a placed instance
    // at 0 to 100 shrinks to 0 to 25.
    const std::int32_t s = p * 100 / n, u = n - p, g = ((100 - s) / u) / 8;
    std::int32_t k = 0;
    for (CInstance* i : instances_) {
        Placement& pl = i->placement;
        if (pl.left == -1) {
            pl.top = 50;
            pl.bottom = 87;
            pl.left = k * (100 - s) / u + g + s;
            pl.right = (k + 1) * (100 - s) / u - g + s;
            ++k;
        } else {
            pl.left = pl.left * p / n;
            pl.right = pl.right * p / n;
        }
    }
}

void CVyxObj::PlaceInstances() {
    // 64-bit arithmetic keeps the width times a percentage from overflowing. With left 100, width
    // 200 and pl.left 28, the instance's left is 156.
    const std::int64_t l = left, t = top, w = std::int64_t(right) - left,
                       h = std::int64_t(bottom) - top;
    for (CInstance* i : instances_) {
        const Placement& pl = i->placement;
        if (pl.left == -1) continue;  // nothing to place it by yet
        i->left = static_cast<std::int32_t>(l + w * pl.left / 100);
        i->right = static_cast<std::int32_t>(l + w * pl.right / 100);
        i->top = static_cast<std::int32_t>(t + h * pl.top / 100);
        i->bottom = static_cast<std::int32_t>(t + h * pl.bottom / 100);
        const HitRegion region = i->GetHitRegion();
        i->CalcConnectionPoints();
        i->MoveLinkEndsInRegion(region);
    }
}

}  // namespace vyx
