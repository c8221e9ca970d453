/*
 * Turns the modeller's mouse and key gestures into page and shape calls, so each gesture raises
 * the events the program's own calls would. Hits go through Page::ShapeAt, and selection gestures
 * only use Select, Deselect and DeselectAll. A dropped link end is glued through GlueTo or, on
 * empty page, left loose by ReleaseLinkEnd.
 */
#include "platform/drawing/Gestures.h"

#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>

namespace drawing {

void ReleaseLinkEnd(const Shape& link, LinkEnd end, double x, double y) {
    detail::ReleaseEnd(detail::LiveOf(link), end == LinkEnd::Begin ? detail::kBegin : detail::kEnd, x, y);
}

namespace Gestures {

// Without ctrl the selection is rebuilt; with ctrl a miss changes nothing and a hit toggles the
// shape.
void Click(Page& page, double x, double y, bool ctrl) {
    Shape hit = page.ShapeAt(x, y);
    if (!ctrl) {
        page.DeselectAll();
        if (!hit.IsNothing()) page.Select(hit);
        return;
    }
    if (hit.IsNothing()) return;
    bool selected = false;
    for (const Shape& s : page.Selection().Items())
        if (s == hit) selected = true;
    if (selected) page.Deselect(hit);
    else page.Select(hit);
}

void Band(Page& page, double x0, double y0, double x1, double y1, bool add) {
    if (!add) page.DeselectAll();
    // The band may be dragged in any direction; a shape counts only when its whole pin-centred box
    // is inside it, touching edges included.
    double l = std::min(x0, x1), r = std::max(x0, x1), b = std::min(y0, y1), t = std::max(y0, y1);
    for (const Shape& s : page.ShapesInOrder()) {
        if (!s.Exists()) continue;
        double px = s.Cells("PinX").ResultIU(), py = s.Cells("PinY").ResultIU();
        double w = s.Cells("Width").ResultIU(), h = s.Cells("Height").ResultIU();
        if (px - w / 2 >= l && px + w / 2 <= r && py - h / 2 >= b && py + h / 2 <= t) page.Select(s);
    }
}

void MoveShapes(const std::vector<Shape>& shapes, double dx, double dy) {
    for (const Shape& s : shapes) {
        if (!s.Exists() || s.Is1D()) continue;  // handlers of earlier moves may have deleted it
        s.SetCells({{"PinX", s.Cells("PinX").ResultIU() + dx}, {"PinY", s.Cells("PinY").ResultIU() + dy}});
    }
}

void Resize(const Shape& shape, double pinX, double pinY, double width, double height) {
    shape.SetCells({{"PinX", pinX}, {"PinY", pinY}, {"Width", width}, {"Height", height}});
}

namespace {

constexpr double kHitTolerance = 0.05;

// The connection point of `target` within the hit tolerance of (x, y), nearest first; 0
// when there is none.
int ConnectionPointAt(const Shape& target, double x, double y) {
    const detail::ShapeImpl& s = detail::LiveOf(target);
    int found = 0;
    // Starting at the tolerance and comparing with <= lets a point exactly 0.05 away count, and of
    // equally near points the higher-numbered one wins.
    double best = kHitTolerance;
    for (int k = 1; k <= target.ConnectionPointCount(); ++k) {
        const detail::Point p = detail::PointPosition(s, k);
        const double d = std::hypot(p.x - x, p.y - y);
        if (d <= best) {
            best = d;
            found = k;
        }
    }
    return found;
}

}  // namespace

void DragLinkEnd(Page& page, const Shape& link, LinkEnd end, double x, double y) {
    Shape target = page.ShapeAt(x, y, kHitTolerance, link);
    if (target.IsNothing()) {
        ReleaseLinkEnd(link, end, x, y);
        return;
    }
    // The dragged link is left out of the hit test. A link target, or a shape hit away from its
    // points, is glued to PinX (dynamic); a hit on point k is glued to Connections.Xk (static).
    const int point = target.Is1D() ? 0 : ConnectionPointAt(target, x, y);
    link.Cells(end == LinkEnd::Begin ? "BeginX" : "EndX")
        .GlueTo(target.Cells(point == 0 ? std::string("PinX")
                                        : "Connections.X" + std::to_string(point)));
}

bool DeleteKey(Page& page) { return page.DeleteSelection(DeleteBy::Modeller); }

void DoubleClick(Page& page, double x, double y) {
    Shape hit = page.ShapeAt(x, y);
    if (!hit.IsNothing()) page.RequestTextEdit(hit);
}

}  // namespace Gestures
}  // namespace drawing
