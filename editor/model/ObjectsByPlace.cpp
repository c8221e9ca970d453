/*
 * Spatial index for finding which object holds a symbol. Objects are bucketed by 256-unit cells
 * keyed by packed cell coordinates, and very large ones go to a separate list. A query checks the
 * symbol's top-left cell and that list, keeping the holder with the earliest position.
 */
#include "editor/model/ObjectsByPlace.h"

#include "editor/model/VyxObj.h"

namespace vyx {

namespace {

// Cells of 256 units square, about an object's size; an object over more than 64 of them
// is looked at for every symbol instead.
constexpr int kCellShift = 8;
constexpr std::int64_t kMostCells = 64;

// Arithmetic shift rounds toward negative infinity: −1 falls in cell −1, 255 in cell 0.
std::int32_t Cell(std::int32_t v) { return v >> kCellShift; }

// Each coordinate is cast to 32 unsigned bits first, so a negative cellY cannot sign-extend over
// cellX.
std::int64_t Key(std::int32_t cellX, std::int32_t cellY) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) << 32 |
                                     static_cast<std::uint32_t>(cellY));
}

}  // namespace

// Right and bottom are exclusive, so an inner corner touching those edges is not held.
bool Holds(const Figure& outer, const Figure& inner) {
    auto in = [&](std::int32_t x, std::int32_t y) {
        return x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
    };
    return in(inner.left, inner.top) && in(inner.right, inner.bottom);
}

void ObjectsByPlace::Add(CVyxObj* object, std::size_t position) {
    const Figure& o = *object;
    if (o.left >= o.right || o.top >= o.bottom)
        return;  // holds nothing
    // Minus 1 because those edges are exclusive; an object from 0 to 256 covers only cell 0.
    const std::int32_t x0 = Cell(o.left), x1 = Cell(o.right - 1);
    const std::int32_t y0 = Cell(o.top), y1 = Cell(o.bottom - 1);
    // Counted in 64 bits; for example, 9×8 = 72 cells exceeds 64, so the object goes to wide_.
    if ((std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > kMostCells) {
        wide_.emplace_back(position, object);
        return;
    }
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t x = x0; x <= x1; ++x)
            cells_[Key(x, y)].emplace_back(position, object);
}

CVyxObj* ObjectsByPlace::FirstHolding(const Figure& symbol) const {
    // An object holding the symbol covers the cell of its top-left corner.
    const Entry* first = nullptr;
    auto look = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            // Stops past the best position found; this gives the earliest as far as each list is
            // in ascending order.
            if (first && entry.first > first->first)
                return;
            if (Holds(*entry.second, symbol)) {
                first = &entry;
                return;
            }
        }
    };
    // Any holder contains the symbol's top-left corner, so it is in that cell's list unless it is
    // wide.
    if (const auto cell = cells_.find(Key(Cell(symbol.left), Cell(symbol.top))); cell != cells_.end())
        look(cell->second);
    look(wide_);
    return first ? first->second : nullptr;
}

}  // namespace vyx
