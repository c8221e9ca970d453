// Things dragged close to lines, or lines left close to things by a drag: no line runs along
// the outline of a box it does not end at, closer than a reader tells it from that outline.
// Read from the page's geometry as the modeller leaves it.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class LinesOffDraggedBoxes : public TypingTest {
protected:
    void expectLinesOffOutlines() {
        window()->DisSelectAll();
        ASSERT_TRUE(prompts.finished());
        // A line that passes a box closer than this reads as its edge.
        EXPECT_EQ(LinesThroughBoxes(page(), -0.1), Names{}) << allText();
        EXPECT_EQ(PageFaults(page()), Names{});
    }
    // The route of the one link between the two things.
    std::vector<drawing::PagePoint> routeBetween(const std::string& a, const std::string& b) {
        for (const PictureLine& line : PictureLines(page()))
            if (line.name.find(a) != std::string::npos && line.name.find(b) != std::string::npos) return line.route;
        return {};
    }
};

// Copying dragged above Printing, then Receipt a quarter inch below Printing: both yields
// share Receipt's top point, so Copying's line leaves the gap under Printing sideways, past
// Receipt's arrowhead, and turns round Printing. It runs through the gap as far from Printing
// as it may, not along Printing's bottom.
TEST_F(LinesOffDraggedBoxes, ALineLeavingANarrowGapKeepsOffTheBoxAcrossIt) {
    type("Either Printing or Copying yields 3 Receipts.");
    const PictureBox printing = PictureBoxOf(shapeNamed("Printing"));
    const double middle = (printing.left + printing.right) / 2;
    dragTo("Copying", middle, printing.top + 0.875);
    dragTo("Receipt", middle, printing.bottom - 0.625);
    const PictureBox receipt = PictureBoxOf(shapeNamed("Receipt"));
    ASSERT_NEAR(printing.bottom - receipt.top, 0.25, 0.02) << printing << ", " << receipt;
    ASSERT_GT(PictureBoxOf(shapeNamed("Copying")).bottom, printing.top) << "Copying was not dragged above";
    expectLinesOffOutlines();
}

// Copying dragged up and right of Receipt, its line leaving it level; Lamp, parked above,
// dragged down to a hair above that line, where the line's own area does not reach and no
// step of the drag crosses it: the line is made again, clear of Lamp.
TEST_F(LinesOffDraggedBoxes, ABoxDroppedAHairOffALineSendsTheLineClearOfIt) {
    type("Copying yields Receipt.");
    type("Lamp is an object.");
    const PictureBox receipt = PictureBoxOf(shapeNamed("Receipt"));
    const double lampX = receipt.right + 1.15;
    dragTo("Copying", receipt.right + 3, receipt.top + 1.5);
    dragTo("Lamp", lampX, receipt.top + 4);
    const std::vector<drawing::PagePoint> before = routeBetween("Copying", "Receipt");
    ASSERT_GE(before.size(), 2u);
    ASSERT_DOUBLE_EQ(before[0].y, before[1].y) << "the line does not leave Copying level";
    const double level = before[0].y;
    dragTo("Lamp", lampX, level + 0.375 + 0.02);
    const PictureBox lamp = PictureBoxOf(shapeNamed("Lamp"));
    ASSERT_GT(lamp.bottom, level) << lamp;
    ASSERT_LT(lamp.bottom, level + 0.05) << lamp;
    expectLinesOffOutlines();
}

}  // namespace
