// A structure typed between things the modeller has laid out well below the page's sheet:
// its symbol goes near them there, with room kept from the boxes about it for the lines
// that leave them, rather than hard by those boxes.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class SymbolsBelowTheSheet : public TypingTest {};

TEST_F(SymbolsBelowTheSheet, KeepRoomFromTheBoxesAboutThem) {
    type("Printing requires Water.");
    type("Lending is a process.");
    type("Cook is an object.");
    type("Steam is an object.");
    // Printing with Cook close below it, Lending and Steam to the right, well below the
    // sheet.
    dragTo("Printing", 3.0, -7.15);
    dragTo("Cook", 3.0, -8.4);
    dragTo("Lending", 7.15, -7.2);
    dragTo("Steam", 9.15, -7.1);
    dragTo("Water", 12.7, -5.4);
    ASSERT_EQ(OverlappingBoxes(page()), Names{});
    ASSERT_LT(PictureBoxOf(shapeNamed("Cook")).top, 0) << "not below the sheet";

    type("Cook is a Steam.");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(LinesThroughBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
    // Room for the lines that leave the boxes about it.
    const PictureBox symbol = PictureBoxOf(shapeNamed("Specialization"));
    constexpr double kRoom = 0.1;
    for (const drawing::Shape& s : ModelBoxes(page())) {
        const std::string name = LabelOf(s);
        if (name == "Cook" || name == "Steam" || name == "Specialization") continue;
        const PictureBox b = PictureBoxOf(s);
        EXPECT_TRUE(symbol.right + kRoom <= b.left || b.right + kRoom <= symbol.left ||
                    symbol.top + kRoom <= b.bottom || b.top + kRoom <= symbol.bottom)
            << "symbol " << symbol << " hard by " << b;
    }
}

}  // namespace
