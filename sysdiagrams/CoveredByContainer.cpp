#include "sysdiagrams/CoveredByContainer.h"

#include "diagram/PageLayout_LinkedPlace.h"
#include "diagram/PageLayout_Placement.h"
#include "diagram/PageLayout_Room.h"
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/RowBoxGrid.h"
#include "sysdiagrams/ZoomTransaction.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace CoveredByContainer {

namespace {

using PageLayout::PageBox;

// Parent chains are as deep as the nesting of things; a deeper one is a cycle in a damaged
// file.
constexpr int kMaxDepth = 256;

struct ShapeRow {
    RowId parent = kNoRow;
    PageBox box;
};

std::map<RowId, ShapeRow> StoredShapes(const SystemSession& session, int diagramIndex) {
    std::map<RowId, ShapeRow> shapes;
    const StatementChannel::Rows rows = ShapeRows::BoxesOfDiagram(session, diagramIndex);
    if (rows.size() < 6) return shapes;
    for (size_t r = 0; r < rows[0].size(); ++r)
        shapes[ToRowId(rows[0][r])] = {
            ToRowId(rows[1][r]), PageBox::Around(rows[2][r].toDouble(), rows[3][r].toDouble(),
                                                 rows[4][r].toDouble(), rows[5][r].toDouble())};
    return shapes;
}

// The rows inside each row, by the container their parent names.
using Contents = std::unordered_map<RowId, std::vector<RowId>>;

Contents ContentsOf(const std::map<RowId, ShapeRow>& shapes) {
    Contents contents;
    for (const auto& [row, shape] : shapes)
        if (shape.parent != kNoRow) contents[shape.parent].push_back(row);
    return contents;
}

// The row and every row inside it, at any depth.
std::set<RowId> WithContents(const Contents& contents, RowId id) {
    std::set<RowId> out{id};
    std::vector<RowId> level{id};
    for (int depth = 0; !level.empty() && depth < kMaxDepth; ++depth) {
        std::vector<RowId> next;
        for (const RowId container : level)
            if (const auto inside = contents.find(container); inside != contents.end())
                for (const RowId row : inside->second)
                    if (out.insert(row).second) next.push_back(row);
        level = std::move(next);
    }
    return out;
}

// The rows each shape row of the diagram is linked to.
std::map<RowId, std::set<RowId>> LinkedRows(const SystemSession& session, int diagramIndex) {
    std::map<RowId, std::set<RowId>> linked;
    for (const LinkRows::LinkEnds& link : LinkRows::LinksOfDiagramIndex(session, diagramIndex)) {
        linked[link.origin].insert(link.end);
        linked[link.end].insert(link.origin);
    }
    return linked;
}

// The rows the links of `rows` join them to, but `rows` themselves.
std::set<RowId> LinkedTo(const std::map<RowId, std::set<RowId>>& linked,
                         const std::set<RowId>& rows) {
    std::set<RowId> partners;
    for (const RowId row : rows)
        if (const auto it = linked.find(row); it != linked.end())
            for (const RowId other : it->second)
                if (!rows.count(other)) partners.insert(other);
    return partners;
}

// A relation symbol stands beside the whole its row names as its container, not inside it,
// and moves with it: carried to where the whole found room, it may come down on another
// shape. It then steps aside alone to the nearest place that leaves a line room to pass.
void StepCarriedSymbolAside(std::map<RowId, ShapeRow>& shapes, RowBoxGrid& grid, RowId id,
                            const PageBox* within) {
    ShapeRow& symbol = shapes[id];
    const auto whole = shapes.find(symbol.parent);
    if (whole == shapes.end() || whole->second.box.HoldsAsStored(symbol.box)) return;
    const PageBox box = symbol.box;
    const PageLayout::PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    const double width = box.right - box.left, height = box.top - box.bottom;
    const PageBox searched = PageLayout::Grown(
        {PageLayout::SearchedAround(aim, width, height)}, PageLayout::kRouteRoom).front();
    std::vector<PageBox> others;
    bool covers = false;
    grid.ForEachNear(searched, [&](const std::vector<RowId>& rows, const PageBox& near) {
        if (near.HoldsAsStored(box) || (rows.size() == 1 && rows.front() == id)) return;
        others.push_back(near);
        covers = covers || near.Overlaps(box);
    });
    if (!covers) return;
    const std::optional<PageLayout::PagePoint> to = PageLayout::NearestRoomyPlace(box, others, within);
    if (!to) return;
    const double dx = to->X - aim.X, dy = to->Y - aim.Y;
    grid.Remove(id, box);
    symbol.box = {box.left + dx, box.right + dx, box.bottom + dy, box.top + dy};
    grid.Insert(id, symbol.box);
    ZoomTransaction::Write([&] {
        return ShapeRows::MoveShapesBy({id}, StatementChannel::RealAsWritten(dx),
                                       StatementChannel::RealAsWritten(dy));
    });
}

// MoveCoveredShapesOut on the diagram `diagramIndex`. Without `pageWidth`, a covered shape
// that finds no free place near it stays: the rows below the lowest shape are the current
// diagram's.
std::vector<RowId> MoveShapesBesideOut(const SystemSession& session, int diagramIndex,
                                       RowId container, std::optional<double> pageWidth) {
    std::vector<RowId> moved;
    std::map<RowId, ShapeRow> shapes = StoredShapes(session, diagramIndex);
    const auto found = shapes.find(container);
    if (found == shapes.end()) return moved;
    const ShapeRow holder = found->second;
    // Those it covers, and those it came so near that no line passes between.
    std::vector<RowId> beside;
    for (const auto& [row, shape] : shapes)
        if (row != container && shape.parent == holder.parent &&
            PageLayout::TooNearForALine(holder.box, shape.box))
            beside.push_back(row);
    const std::map<RowId, std::set<RowId>> linked = LinkedRows(session, diagramIndex);
    const Contents contents = ContentsOf(shapes);
    // Only the boxes near a shape's search can decide where it goes.
    RowBoxGrid grid;
    for (const auto& [row, shape] : shapes) grid.Insert(row, shape.box);
    std::set<RowId> setDown;  // the shapes covered and set down anew so far
    for (const RowId row : beside) {
        const std::set<RowId> moving = WithContents(contents, row);
        const PageBox box = shapes[row].box;
        const bool covered = box.Overlaps(holder.box);
        const std::set<RowId> partners = LinkedTo(linked, moving);
        const PageLayout::PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        const double width = box.right - box.left, height = box.top - box.bottom;
        const PageBox searched = PageLayout::Grown(
            {PageLayout::SearchedAround(aim, width, height)},
            std::max(PageLayout::kRouteRoom, PageLayout::kLinkRoom)).front();
        std::vector<PageBox> taken, linkedTo;
        // A box shared by several rows (shapes stacked on one spot) is taken once.
        grid.ForEachNear(searched, [&](const std::vector<RowId>& others, const PageBox& near) {
            if (near.Holds(box)) return;
            bool takenByOther = false, linkedToOther = false;
            for (const RowId other : others) {
                if (moving.count(other)) continue;
                takenByOther = true;
                linkedToOther = linkedToOther || (partners.count(other) && setDown.count(other));
            }
            if (takenByOther) taken.push_back(near);
            if (linkedToOther) linkedTo.push_back(near);
        });
        taken.push_back(holder.box);
        // Inside the container both stand in, when they stand in one.
        const auto outer = shapes.find(holder.parent);
        const PageBox* within = outer == shapes.end() ? nullptr : &outer->second.box;
        std::optional<PageLayout::PagePoint> to;
        if (covered && !linkedTo.empty()) {
            // Two shapes set down anew keep room for the link between them and its arrows,
            // where the page has it, as a new thing linked to another does: a hair apart,
            // the arrows of their links met in the gap.
            std::vector<PageBox> kept = PageLayout::Grown(taken, PageLayout::kRouteRoom);
            for (const PageBox& b : PageLayout::Grown(linkedTo, PageLayout::kLinkRoom))
                kept.push_back(b);
            to = PageLayout::NearestFreePoint(aim, width, height, kept, within);
        }
        if (!to) to = PageLayout::NearestRoomyPlace(box, taken, within);
        // One only near it stays where no place keeps that room; one covered goes anywhere free:
        // on the page's free rows, with room for a line, rather than hard by another box.
        if (!to && !covered) continue;
        if (!to && (within || !pageWidth)) to = PageLayout::NearestFreePoint(aim, width, height, taken, within);
        if (!to && pageWidth) to = PageLayout::FindFreePosition(session, *pageWidth, width, height);
        if (!to) continue;
        if (covered) setDown.insert(row);
        const double dx = to->X - aim.X, dy = to->Y - aim.Y;
        for (const RowId id : moving) {
            ShapeRow& s = shapes[id];
            grid.Remove(id, s.box);
            s.box = {s.box.left + dx, s.box.right + dx, s.box.bottom + dy, s.box.top + dy};
            grid.Insert(id, s.box);
        }
        const std::vector<RowId> ids(moving.begin(), moving.end());
        ZoomTransaction::Write([&] {
            return ShapeRows::MoveShapesBy(ids, StatementChannel::RealAsWritten(dx),
                                           StatementChannel::RealAsWritten(dy));
        });
        moved.insert(moved.end(), ids.begin(), ids.end());
        for (const RowId id : moving)
            if (id != row) StepCarriedSymbolAside(shapes, grid, id, within);
    }
    return moved;
}

}  // namespace

std::vector<RowId> MoveCoveredShapesOut(const SystemSession& session, RowId container,
                                        double pageWidth) {
    return MoveShapesBesideOut(session, session.currentDiagram, container, pageWidth);
}

void MakeRoomAroundGrown(const SystemSession& session, int diagramIndex, RowId grown) {
    MoveShapesBesideOut(session, diagramIndex, grown, std::nullopt);
}

}  // namespace CoveredByContainer
