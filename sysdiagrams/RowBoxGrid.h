#pragma once
// Shape rows by the square inches their stored boxes cover, so that what stands near a place
// is found without reading every box of the diagram; boxes move as their rows do. Rows whose
// boxes are the same are told together: shapes stacked on one spot cost a search one box.
#include "diagram/PageLayout_Placement.h"
#include "store/RowId.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class RowBoxGrid {
public:
    void Insert(RowId id, const PageLayout::PageBox& box);
    // `box` is where the row was inserted.
    void Remove(RowId id, const PageLayout::PageBox& box);
    // Each box that may meet `area`, once, with the rows that have it, in no set order; the
    // caller tests the boxes themselves.
    void ForEachNear(
        const PageLayout::PageBox& area,
        const std::function<void(const std::vector<RowId>&, const PageLayout::PageBox&)>& visit) const;

private:
    struct CellRange {
        std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    struct Entry {
        std::vector<RowId> ids;  // the rows with this box
        PageLayout::PageBox box;
        CellRange cells;  // those it covers
    };
    // The cells a box covers; false for a box too large or not a number, which is then
    // kept apart and answered for every area.
    static bool Cells(const PageLayout::PageBox& box, CellRange& cells);

    std::unordered_map<std::int64_t, std::vector<Entry>> cells_;
    std::vector<Entry> everywhere_;
};
