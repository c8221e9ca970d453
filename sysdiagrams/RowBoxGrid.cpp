/*
 * Indexes row boxes in a grid of one-inch cells, so a search visits only boxes in the cells an
 * area meets. Each cell holds entries that join the rows sharing an identical box. Boxes too large
 * or not finite go into a list that every search visits. Remove works out its cells from the box,
 * so it must get the same box Insert got. ForEachNear reports each entry once per search.
 */
#include "sysdiagrams/RowBoxGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCell = 1.0;  // inches a cell spans
// A box across more cells than this (or with no finite edges: a damaged row) is not spread
// over cells.
constexpr std::int64_t kMostCellsAcross = 256;
// Refusing edges beyond this keeps every cell number below 2^31 in size.
constexpr double kFarthestEdge = 1e9;

std::int64_t Key(std::int64_t x, std::int64_t y) {
    // Packs x into the high 32 bits and y into the low 32; cell numbers under 2^31 in size give
    // distinct keys.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << 32 ^
                                     static_cast<std::uint32_t>(y));
}

bool SameBox(const PageLayout::PageBox& a, const PageLayout::PageBox& b) {
    // Exact equality: boxes differing by any amount keep separate entries.
    return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

template <class Entries, class Entry>
void Add(Entries& entries, RowId id, const Entry& entry) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& e) { return SameBox(e.box, entry.box); });
    // Rows stacked on one identical box share an entry, so a search visits that box once with all
    // their ids.
    if (found != entries.end()) found->ids.push_back(id);
    else entries.push_back(entry);
}

template <class Entries>
void Erase(Entries& entries, RowId id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
        return std::find(e.ids.begin(), e.ids.end(), id) != e.ids.end();
    });
    if (found == entries.end()) return;
    // The first entry holding `id` loses it, and the entry goes once no row remains in it.
    std::erase(found->ids, id);
    if (found->ids.empty()) entries.erase(found);
}

}  // namespace

bool RowBoxGrid::Cells(const PageLayout::PageBox& box, CellRange& cells) {
    for (const double edge : {box.left, box.right, box.bottom, box.top})
        if (!std::isfinite(edge) || std::abs(edge) > kFarthestEdge) return false;
    const auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
    // min and max let edges come in either order; left 0.5 and right 2.3 give cells 0 to 2.
    cells = {cell(std::min(box.left, box.right)), cell(std::max(box.left, box.right)),
             cell(std::min(box.bottom, box.top)), cell(std::max(box.bottom, box.top))};
    // A box may span at most 256 cells each way; cells 0 to 255 pass, 0 to 256 do not.
    return cells.x1 - cells.x0 < kMostCellsAcross && cells.y1 - cells.y0 < kMostCellsAcross;
}

void RowBoxGrid::Insert(RowId id, const PageLayout::PageBox& box) {
    Entry entry{{id}, box, {}};
    if (!Cells(box, entry.cells)) {
        // Such a box is kept in everywhere_ and visited on every search.
        Add(everywhere_, id, entry);
        return;
    }
    for (std::int64_t x = entry.cells.x0; x <= entry.cells.x1; ++x)
        for (std::int64_t y = entry.cells.y0; y <= entry.cells.y1; ++y) Add(cells_[Key(x, y)], id, entry);
}

void RowBoxGrid::Remove(RowId id, const PageLayout::PageBox& box) {
    CellRange c;
    if (!Cells(box, c)) {
        Erase(everywhere_, id);
        return;
    }
    for (std::int64_t x = c.x0; x <= c.x1; ++x)
        for (std::int64_t y = c.y0; y <= c.y1; ++y) {
            const auto cell = cells_.find(Key(x, y));
            if (cell == cells_.end()) continue;
            Erase(cell->second, id);
            // Emptied cells are dropped, so the map holds only occupied cells.
            if (cell->second.empty()) cells_.erase(cell);
        }
}

void RowBoxGrid::ForEachNear(
    const PageLayout::PageBox& area,
    const std::function<void(const std::vector<RowId>&, const PageLayout::PageBox&)>& visit) const {
    // Boxes kept outside the cells match every area.
    for (const Entry& e : everywhere_) visit(e.ids, e.box);
    CellRange a;
    if (!Cells(area, a)) {
        // An area beyond the cells: every row, told from its own first cell.
        for (const auto& [key, entries] : cells_)
            for (const Entry& e : entries)
                if (Key(e.cells.x0, e.cells.y0) == key) visit(e.ids, e.box);
        return;
    }
    // A box over several cells is told from one of them: the first of its cells that the
    // area meets too.
    for (std::int64_t x = a.x0; x <= a.x1; ++x)
        for (std::int64_t y = a.y0; y <= a.y1; ++y) {
            const auto cell = cells_.find(Key(x, y));
            if (cell == cells_.end()) continue;
            for (const Entry& e : cell->second)
                if (x == std::max(e.cells.x0, a.x0) && y == std::max(e.cells.y0, a.y0))
                    visit(e.ids, e.box);
        }
}
