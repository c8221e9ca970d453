// An object dragged by the mouse carries its states along, and the links of the states and
// of the object end on points from which no end mark covers a name.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using DraggedStatesLinks = TypingTest;

TEST_F(DraggedStatesLinks, NoEndMarkCoversANameAfterTheObjectIsDraggedWithItsStates) {
    for (const char* sentence :
         {"Light can be red, amber, green, or off.", "Switching changes Light from red to green.",
          "Dimming changes Light from amber to off.", "Driver handles Switching.",
          "Inspecting requires Light.", "Warning occurs if Light is amber.",
          "Stopping requires red Light."})
        type(sentence);
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(PageFaults(page(), "covers"), std::vector<std::string>{}) << "as typed";
    const drawing::Shape light = shapeNamed("Light");
    ASSERT_FALSE(light.IsNothing());
    // Round its processes, on free paper: beside, below and between them, and back near where
    // it was.
    const struct {
        double x, y;
    } places[] = {{7.75, 8.0}, {5.0, 4.8}, {4.0, 2.6}, {7.5, 6.0}, {7.0, 0.9}, {1.85, 8.0}};
    for (const auto& [x, y] : places) {
        clickOn(light);
        dragOnPage(centreOf(light), onView(x, y));
        window()->DisSelectAll();
        ASSERT_TRUE(prompts.finished());
        SCOPED_TRACE("dragged to (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        EXPECT_EQ(PageFaults(page(), "covers"), std::vector<std::string>{});
        EXPECT_EQ(PageFaults(page(), "lies outside"), std::vector<std::string>{});
    }
}

}  // namespace
