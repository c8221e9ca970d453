// The stored boxes near a place, found by the cells they cover.
#include "sysdiagrams/RowBoxGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using PageLayout::PageBox;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

std::vector<RowId> Near(const RowBoxGrid& grid, const PageBox& area) {
    std::vector<RowId> out;
    grid.ForEachNear(area, [&](const std::vector<RowId>& ids, const PageBox&) {
        out.insert(out.end(), ids.begin(), ids.end());
    });
    return out;
}

// Each row once, however many cells its box and the area share; none far off.
TEST(RowBoxGridTest, TellsEachRowNearAnAreaOnce) {
    RowBoxGrid grid;
    grid.Insert(1, {0.5, 5.5, 0.5, 3.5});   // over many cells
    grid.Insert(2, {2.2, 2.8, 2.2, 2.8});   // inside one
    grid.Insert(3, {40, 41, 40, 41});       // far away
    grid.Insert(4, {-3.5, -2.5, 1, 2});     // left of the page's edge
    EXPECT_THAT(Near(grid, {1, 4, 1, 4}), UnorderedElementsAre(1, 2));
    EXPECT_THAT(Near(grid, {-4, 4, 0, 4}), UnorderedElementsAre(1, 2, 4));
    // An area larger than the cells are asked for: every row, each once.
    EXPECT_THAT(Near(grid, {-1000, 1000, -1000, 1000}), UnorderedElementsAre(1, 2, 3, 4));
}

// A row moved is found where it went and not where it was; boxes of no size that the cells
// could hold (damaged rows) are told for every area.
TEST(RowBoxGridTest, FollowsMovesAndKeepsDamagedBoxesEverywhere) {
    RowBoxGrid grid;
    grid.Insert(1, {0, 1, 0, 1});
    grid.Insert(2, {0, 1, 0, std::nan("")});
    grid.Insert(3, {-1e6, 1e6, 0, 1});
    grid.Remove(1, {0, 1, 0, 1});
    grid.Insert(1, {20, 21, 20, 21});
    EXPECT_THAT(Near(grid, {0, 2, 0, 2}), UnorderedElementsAre(2, 3));
    EXPECT_THAT(Near(grid, {19, 22, 19, 22}), UnorderedElementsAre(1, 2, 3));
    grid.Remove(2, {0, 1, 0, std::nan("")});
    grid.Remove(3, {-1e6, 1e6, 0, 1});
    EXPECT_THAT(Near(grid, {19, 22, 19, 22}), ElementsAre(1));
}

// Shapes stacked on one spot (symbols a file left at one place) are one box to a search, with
// all their rows: a search beside them costs one box, not one per shape.
TEST(RowBoxGridTest, TellsRowsStackedOnOneSpotAsOneBox) {
    RowBoxGrid grid;
    constexpr RowId kStacked = 1000;
    for (RowId id = 1; id <= kStacked; ++id) grid.Insert(id, {0.5, 1.5, 0.5, 1.5});
    grid.Insert(kStacked + 1, {3, 4, 3, 4});
    int boxes = 0;
    size_t rows = 0;
    grid.ForEachNear({0, 5, 0, 5}, [&](const std::vector<RowId>& ids, const PageBox&) {
        ++boxes;
        rows += ids.size();
    });
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(rows, static_cast<size_t>(kStacked + 1));
    // One of the stack moved away leaves the rest together where they were.
    grid.Remove(7, {0.5, 1.5, 0.5, 1.5});
    grid.Insert(7, {3, 4, 3, 4});
    EXPECT_EQ(Near(grid, {0, 2, 0, 2}).size(), static_cast<size_t>(kStacked - 1));
    EXPECT_THAT(Near(grid, {2.5, 5, 2.5, 5}), UnorderedElementsAre(7, kStacked + 1));
}

}  // namespace
