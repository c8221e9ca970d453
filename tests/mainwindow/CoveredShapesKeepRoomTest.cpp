// The things a consolidated thing is framed over step out from under it. Where no place near
// one keeps room from the others, it goes to the page's free rows: set down hard by another
// box, the links between them had no way but through one of the two. Read from the page's
// geometry after the modeller types the model and consolidates with the mouse and menu.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

// Room for a line to pass between two boxes.
constexpr double kRoomForALine = 0.25;

// Every two top-level boxes of the page closer together than a line needs.
Faults BoxesHardByEachOther(drawing::Page& page) {
    std::vector<PictureBox> boxes;
    for (const drawing::Shape& s : ModelBoxes(page))
        if (ParentRowOf(s) == kNoRow) boxes.push_back(PictureBoxOf(s));
    Faults close;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const PictureBox &a = boxes[i], &b = boxes[j];
            const double gap = std::max(std::max(a.left - b.right, b.left - a.right),
                                        std::max(a.bottom - b.top, b.bottom - a.top));
            if (gap < kRoomForALine - 1e-9) close.push_back(a.name + " hard by " + b.name);
        }
    return close;
}

class CoveredShapesKeepRoom : public TypingTest {};

// A page laid out in rows, and a thing consolidated from the top left one and one far down
// on the right: its frame covers the column on the left, whose things found no room within
// reach and were set down touching one another, Washing's line to Soap through Baking.
TEST_F(CoveredShapesKeepRoom, ThingsWithNoRoomNearGoToTheFreeRows) {
    for (const char* s :
         {"Steam handles Cooking.", "Cooking yields Meal.", "Washing consumes Soap.", "Lending affects Book.",
          "Printing yields Receipt.", "Boiling affects Water.", "Cook handles Boiling.", "Lamp owns Card.",
          "Kettle is an object.", "Member handles Reading.", "Drying affects Towel.", "Baking yields Bread.",
          "Baker handles Baking.", "Sweeping requires Broom.", "Ironing affects Shirt.", "Painting yields Picture.",
          "Heating consumes Coal.", "Brewing yields Tea.", "Mixing requires Bowl.", "Cutting requires Knife."})
        type(s);
    clickOn(shapeNamed("Steam"));
    clickOn(shapeNamed("Heating"), true);
    prompts.expectInput("", "Lantern");
    prompts.expectMessage("physical object", ui::Answer::Yes);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Lantern").IsNothing()) << allText();

    EXPECT_EQ(BoxesHardByEachOther(page()), Faults{});
    EXPECT_EQ(LinesThroughBoxes(page()), Faults{});
    EXPECT_EQ(PageFaults(page(), "runs through"), Faults{});
}

}  // namespace
