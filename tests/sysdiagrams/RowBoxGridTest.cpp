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
    grid.ForEachNear(area, [&](RowId id, const PageBox&) { out.push_back(id); });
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

}  // namespace
