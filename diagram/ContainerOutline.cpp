#include "diagram/ContainerOutline.h"

#include "diagram/PageLayout_Room.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "store/ShapeBoxRows.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ContainerOutline {

using PageLayout::PageBox;

namespace {

// Room kept between an inner thing and the outline or other things, and the band at the top
// of a container that holds its name: as a new inner thing is given.
constexpr double kGap = 0.25;
constexpr double kNameBand = 0.9;
// Height of the strips the outside of an ellipse is covered in: finer follows it closer.
constexpr double kStrip = 0.05;
// Room for rounding in the comparisons.
constexpr double kSlack = 1e-9;

bool IsEllipse(OPMType type) { return OpmTypes::IsProcess(type); }

double CellOf(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

PageBox BoxOf(const drawing::Shape& s) {
    return PageBox::Around(CellOf(s, cellname::kPinX), CellOf(s, cellname::kPinY),
                           CellOf(s, cellname::kWidth), CellOf(s, cellname::kHeight));
}

// Half the ellipse's width at `dy` from its centre.
double HalfWidthAt(const PageBox& c, double dy) {
    const double a = (c.right - c.left) / 2, b = (c.top - c.bottom) / 2;
    if (b <= 0) return 0;
    const double r = std::min(1.0, std::abs(dy) / b);
    return a * std::sqrt(1 - r * r);
}

// The stored boxes of the current diagram inside or over `container`, but the row `id` and
// the shapes inside it, which move with it.
std::vector<PageBox> OthersOver(const SystemSession& session, const PageBox& container, RowId id) {
    std::vector<PageBox> boxes;
    for (const ShapeBoxRows::StoredBox& stored : ShapeBoxRows::BoxesReachingInto(
             session, {container.left, container.right, container.bottom, container.top}, id)) {
        const PageBox b = PageBox::Around(stored.pinX, stored.pinY, stored.width, stored.height);
        // The container itself and the boxes around it hold the place, they do not take it.
        if (!b.HoldsAsStored(container)) boxes.push_back(b);
    }
    return boxes;
}

}  // namespace

bool Holds(OPMType type, const PageBox& container, const PageBox& inner) {
    const PageBox slack{container.left - kSlack, container.right + kSlack,
                        container.bottom - kSlack, container.top + kSlack};
    if (!slack.Holds(inner)) return false;
    if (!IsEllipse(type)) return true;
    const double cx = (container.left + container.right) / 2;
    const double cy = (container.bottom + container.top) / 2;
    // The corner farthest from the centre decides.
    const double dy = std::max(std::abs(inner.bottom - cy), std::abs(inner.top - cy));
    const double dx = std::max(std::abs(inner.left - cx), std::abs(inner.right - cx));
    return dx <= HalfWidthAt(container, dy) + kSlack;
}

std::vector<PageBox> Outside(OPMType type, const PageBox& container) {
    std::vector<PageBox> outside;
    if (!IsEllipse(type)) return outside;
    const double cx = (container.left + container.right) / 2;
    const double cy = (container.bottom + container.top) / 2;
    for (double y = container.bottom; y < container.top; y += kStrip) {
        const double top = std::min(y + kStrip, container.top);
        // Over a strip the ellipse is narrowest at the edge farther from its centre.
        const double half = HalfWidthAt(container, std::max(std::abs(y - cy), std::abs(top - cy)));
        outside.push_back({container.left - kGap, cx - half, y, top});
        outside.push_back({cx + half, container.right + kGap, y, top});
    }
    return outside;
}

void KeepInside(const SystemSession& session, drawing::Page& page, const drawing::Shape& container,
                const drawing::Shape& inner, RowId id) {
    const OPMType type = pagelookup::TypeOf(container);
    const PageBox box = BoxOf(container);
    if (Holds(type, box, BoxOf(inner))) return;
    const double w = CellOf(inner, cellname::kWidth), h = CellOf(inner, cellname::kHeight);
    // The search is for the thing with half a gap around it, and every box it keeps clear
    // of is grown by the other half.
    const double half = kGap / 2;
    const PageBox room{box.left + half, box.right - half, box.bottom + half,
                       box.top - kNameBand + half};
    std::vector<PageBox> taken = OthersOver(session, box, id);
    for (const PageBox& b : Outside(type, box)) taken.push_back(b);
    for (PageBox& b : taken) b = {b.left - half, b.right + half, b.bottom - half, b.top + half};
    const PageLayout::PagePoint aim{CellOf(inner, cellname::kPinX), CellOf(inner, cellname::kPinY)};
    if (const auto p = PageLayout::NearestFreePoint(aim, w + kGap, h + kGap, taken, &room)) {
        inner.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
        return;
    }
    PageLayout::PlaceInsideContainer(session, page, container, inner, id);
}

}  // namespace ContainerOutline
