/*
 * Implements the rules shared by thing figures: the starting box, thing identity, corner handles,
 * corner moves and the sub-scheme pen. MoveResizeBox combines them in a fixed order: take the old
 * region, move the corners, recompute the connection points, and move the link ends that lay in
 * the old region.
 */
#include "editor/model/ThingRules.h"

#include "editor/model/VyxDocument.h"

#include <cstdlib>

namespace vyx::things {

void ApplySubSchemePen(Figure& thing, const VyxDocument& doc) {
    const CBaseFigure* record = doc.FindThing(thing.thingId);
    // Only ever raises the width; nothing here sets it back.
    if (record && record->HasSubScheme()) thing.penWidth = 2;
}

int CornerHandle(const Figure& f, std::int32_t x, std::int32_t y) {
    const Point corners[4] = {{f.left, f.top}, {f.right, f.top}, {f.right, f.bottom},
                              {f.left, f.bottom}};
    for (int i = 0; i < 4; ++i) {
        // Distance is computed in 64 bits; handles are numbered clockwise from top-left, and the
        // first one within reach wins.
        if (std::abs(std::int64_t(corners[i].x) - x) + std::abs(std::int64_t(corners[i].y) - y) < 15)
            return i + 1;
    }
    return 0;
}

bool MoveCorner(Figure& f, std::int32_t dx, std::int32_t dy, int handle) {
    switch (handle) {
    // Handle 0 moves the whole box; each corner handle moves only the two sides that meet there.
    case 0: f.left += dx; f.top += dy; f.right += dx; f.bottom += dy; return true;
    case 1: f.left += dx; f.top += dy; return true;
    case 2: f.right += dx; f.top += dy; return true;
    case 3: f.right += dx; f.bottom += dy; return true;
    case 4: f.left += dx; f.bottom += dy; return true;
    default: return false;
    }
}

void TakeThingIdentity(Figure& f, VyxDocument* doc) {
    if (!doc) return;  // a copy without a document stays the same thing
    // A fresh id each time; the record takes f.name, so the name must already be set.
    f.thingId = doc->TakeNextId();
    doc->NewThing(f.figureId, f.thingId, f.name);
}

void PlaceNewBox(Figure& f, std::int32_t x, std::int32_t y, const std::string& name,
                 std::int32_t sizeFactor) {
    f.left = x;
    f.top = y;
    // Example: factor 3 at (0, 0) gives (0, 0) to (150, 60).
    f.right = x + 50 * sizeFactor;
    f.bottom = y + 20 * sizeFactor;
    f.baseWidth = 50;
    f.baseHeight = 20;
    f.name = name;
}

void MoveResizeBox(Figure& f, std::int32_t dx, std::int32_t dy, int handle) {
    // Taken before moving, so link ends on the old outline are found.
    const HitRegion old = f.GetHitRegion();
    if (!MoveCorner(f, dx, dy, handle)) return;
    f.CalcConnectionPoints();
    f.MoveLinkEndsInRegion(old);
}

}  // namespace vyx::things
