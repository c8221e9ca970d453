// A new thing that finds no place beside the thing it is linked to (that one lies below the
// sheet) goes in the rows below the lowest shape. There it keeps room for a route from its
// neighbours: a hair beside one, the links between the two have no way but through one of
// them, and a link to a state at the bottom of its object steps out of the object and back in,
// or runs along its outline. Read from the page's geometry as the modeller leaves it.
#include "tests/support/OpenPages.h"
#include "tests/support/LinesAlong.h"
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

// How far apart two boxes stand: the gap between them along the axis they are apart on, less
// than 0 where they overlap.
double GapBetween(const PictureBox& a, const PictureBox& b) {
    return std::max({a.left - b.right, b.left - a.right, a.bottom - b.top, b.bottom - a.top});
}

// Every line that runs along an edge of a box other than its two ends, no farther than
// `apart` from it, for more than a tenth of an inch: it reads as the box's outline. A box
// holding an end counts, since a line leaves it across its outline.
Faults LinesAlongBoxEdges(drawing::Page& page, double apart) {
    Faults found;
    const std::vector<drawing::Shape> boxes = ModelBoxes(page);
    for (const PictureLine& line : PictureLines(page))
        for (const drawing::Shape& s : boxes) {
            if (s == line.ends[0].ToSheet() || s == line.ends[1].ToSheet()) continue;
            const PictureBox b = PictureBoxOf(s);
            const drawing::PagePoint corner[] = {{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top},
                                                 {b.left, b.top}, {b.left, b.bottom}};
            const std::vector<drawing::PagePoint>& r = line.route;
            bool along = false;
            for (size_t e = 1; e < 5; ++e)
                for (size_t i = 1; i < r.size(); ++i)
                    along = along || RunBeside(corner[e - 1], corner[e], r[i - 1], r[i], apart) > 0.1;
            if (along) found.push_back(line.name + " along " + b.name);
        }
    return found;
}

// The object a state change adds goes next to its process, not to the rows a column beside
// it: there the line to the state at its bottom ran down the narrow gap along its outline and
// on just under it.
TEST_F(RoomBesideRowPlaces, AnObjectAStateChangeAddsGoesNextToItsProcess) {
    type("Lending yields Meal.");
    dragTo("Lending", 1.45, -0.7);
    dragTo("Meal", 3.7, 1.25);
    window()->DisSelectAll();
    type("Lending changes Water from shut to hot.");
    ASSERT_TRUE(prompts.finished());
    const PictureBox water = PictureBoxOf(shapeNamed("Water")), lending = PictureBoxOf(shapeNamed("Lending"));
    EXPECT_GE(GapBetween(water, lending), 1.0) << water << " " << lending;
    EXPECT_EQ(LinesAlongBoxEdges(page(), 0.1), Faults{});
    EXPECT_EQ(LinesThroughBoxes(page()), Faults{});
    EXPECT_EQ(PageCheckFaults(""), Faults{});
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

}  // namespace
