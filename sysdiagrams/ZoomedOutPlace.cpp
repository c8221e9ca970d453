#include "sysdiagrams/ZoomedOutPlace.h"

#include "diagram/PageLayout_Placement.h"
#include "store/ShapeRows.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/ZoomTransaction.h"

#include <optional>
#include <vector>

namespace ZoomingOut {

namespace {

// Room kept to the neighbours where the page has it: enough for a line to pass between.
constexpr double kRoom = 0.25;

struct StoredBox {
    PageLayout::PageBox box;
    RowId parent = kNoRow;
};

std::optional<StoredBox> ReadBox(RowId id) {
    double x = 0, y = 0, width = 0, height = 0;
    const std::optional<RowId> parent = ShapeRows::ContainerOf(id);
    if (!parent || !ShapeRows::ReadPinAndSize(id, x, y, width, height)) return std::nullopt;
    return StoredBox{PageLayout::PageBox::Around(x, y, width, height), *parent};
}

}  // namespace

void PlaceClearOfNeighbours(const SystemSession& session, RowId copy) {
    const std::optional<StoredBox> stored = ReadBox(copy);
    if (!stored) return;
    const PageLayout::PageBox& box = stored->box;
    const double width = box.right - box.left, height = box.top - box.bottom;
    const PageLayout::PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    // A container's copy holds it: the copy stays inside, clear of the others there.
    std::optional<PageLayout::PageBox> within;
    if (stored->parent != kNoRow)
        if (const std::optional<StoredBox> container = ReadBox(stored->parent)) within = container->box;
    std::vector<PageLayout::PageBox> taken;
    for (const PageLayout::PageBox& b :
         PageLayout::StoredBoxesNear(session, aim, height, kRoom, copy))
        if (!within || !b.Holds(*within)) taken.push_back(b);

    const PageLayout::PageBox* inside = within ? &*within : nullptr;
    if (PageLayout::IsFree(box, taken)) {
        // Free already: it stays unless it stands a hair from a neighbour.
        const std::vector<PageLayout::PageBox> roomy = PageLayout::Grown(taken, kRoom);
        if (PageLayout::IsFree(box, roomy)) return;
    }
    std::optional<PageLayout::PagePoint> p =
        PageLayout::NearestFreePoint(aim, width, height, PageLayout::Grown(taken, kRoom), inside);
    if (!p) p = PageLayout::NearestFreePoint(aim, width, height, taken, inside);
    if (!p) return;
    ZoomTransaction::Write([&] {
        return ShapeRows::SetPin(copy, StatementChannel::RealAsWritten(p->X),
                                 StatementChannel::RealAsWritten(p->Y));
    });
}

}  // namespace ZoomingOut
