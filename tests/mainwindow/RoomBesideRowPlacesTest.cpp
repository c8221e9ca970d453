// A new thing that finds no place beside the thing it is linked to (that one lies below the
// sheet) goes in the rows below the lowest shape. There it keeps room for a route from its
// neighbours: a hair beside one, the links between the two have no way but through one of
// them, and a link to a state at the bottom of its object steps out of the object and back in.
// Read from the page's geometry as the modeller leaves it.
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

class RoomBesideRowPlaces : public TypingTest {};

TEST_F(RoomBesideRowPlaces, ANewObjectInTheRowsKeepsRoomFromItsNeighbour) {
    type("Lending yields Meal.");
    dragTo("Lending", 1.685, -0.7);
    // Meal stands where the walk would set the next new thing.
    dragTo("Meal", 3.7, 1.25);
    window()->DisSelectAll();
    ASSERT_LT(PictureBoxOf(shapeNamed("Lending")).top, 0.0) << allText();
    type("Lending changes Water from shut to hot.");
    ASSERT_FALSE(shapeNamed("hot").IsNothing());

    const PictureBox lending = PictureBoxOf(shapeNamed("Lending"));
    const PictureBox water = PictureBoxOf(shapeNamed("Water"));
    const bool sideBySide = water.bottom < lending.top && lending.bottom < water.top;
    if (sideBySide) {
        const double gap = std::max(water.left - lending.right, lending.left - water.right);
        // Room for a route between them: a stub's length.
        EXPECT_GE(gap, 0.25) << lending << " " << water;
    }
    EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), Faults{}) << lending << " " << water;
    EXPECT_EQ(LinesThroughBoxes(page()), Faults{});
    EXPECT_EQ(PageCheckFaults(""), Faults{});
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

}  // namespace
