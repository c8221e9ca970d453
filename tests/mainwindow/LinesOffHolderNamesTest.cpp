// An object's name is written above the states drawn inside it. A line to a state may cross
// the object's box, but neither the name nor the strip between the name and the states: a
// line there runs round the name or under its letters. Read from the page's geometry after
// the modeller types the sentences and drags the process with the mouse.
#include "tests/support/NamesDrawn.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

// Heating changes Water from cold to hot, and Heating is dragged above Water by the offset
// of its centre from Water's.
class LinesOffHolderNames : public TypingTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(LinesOffHolderNames, NoLineToAStateRunsThroughOrUnderItsObjectsName) {
    type("Water can be cold or hot.");
    type("Heating changes Water from cold to hot.");
    const drawing::Shape water = shapeNamed("Water");
    const auto [dx, dy] = GetParam();
    dragTo("Heating", water.Cells("PinX").ResultIU() + dx, water.Cells("PinY").ResultIU() + dy);
    ASSERT_TRUE(prompts.finished());

    PictureBox underName = DrawnNameOf(water);
    underName.name = "the room under Water's name";
    underName.top = underName.bottom;
    underName.bottom = std::max(PictureBoxOf(pagelookup::ShapeByName(page(), "cold", "Water")).top,
                                PictureBoxOf(pagelookup::ShapeByName(page(), "hot", "Water")).top);
    ASSERT_LT(underName.bottom, underName.top);
    Faults through;
    for (const PictureLine& line : PictureLines(page()))
        for (size_t k = 1; k < line.route.size(); ++k)
            if (SegmentCrosses(line.route[k - 1].x, line.route[k - 1].y, line.route[k].x, line.route[k].y,
                               underName, 0)) {
                through.push_back(line.name + " through " + underName.name);
                break;
            }
    EXPECT_EQ(through, Faults{}) << allText();
    EXPECT_EQ(LinesThroughNames(page()), Faults{}) << allText();
    EXPECT_EQ(PageFaults(page(), "runs through"), Faults{});
}

INSTANTIATE_TEST_SUITE_P(HeatingAbove, LinesOffHolderNames,
                         ::testing::Values(std::pair{0.0, 1.2}, std::pair{0.5, 1.2}, std::pair{-0.3, 1.5},
                                           std::pair{0.0, 2.0}, std::pair{0.8, 1.1}, std::pair{-0.2, 1.0},
                                           std::pair{-0.5, 1.2}));

}  // namespace
