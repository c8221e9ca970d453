// An object dragged by the mouse carries its states along, and a state dragged past another
// takes its new place among them: the links of the states and of the object end on points
// from which no end mark covers a name, a label or another mark.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using DraggedStatesLinks = TypingTest;

// Light with four states, each linked to a process of its own.
const char* const kLight[] = {"Light can be red, amber, green, or off.",
                              "Switching changes Light from red to green.",
                              "Dimming changes Light from amber to off.", "Driver handles Switching.",
                              "Inspecting requires Light.", "Warning occurs if Light is amber.",
                              "Stopping requires red Light."};

TEST_F(DraggedStatesLinks, NoEndMarkCoversANameAfterTheObjectIsDraggedWithItsStates) {
    for (const char* sentence : kLight) type(sentence);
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

// Each state dragged past the others to either end of its object, the states then laid out in
// their new order: the links whose ends moved with them are pointed and routed anew.
TEST_F(DraggedStatesLinks, NoEndMarkCoversANameAfterTheStatesAreReordered) {
    for (const char* sentence : kLight) type(sentence);
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(PageFaults(page(), "covers"), std::vector<std::string>{}) << "as typed";
    const struct {
        const char* state;
        bool toTheRight;
    } drags[] = {{"red", true}, {"off", false}, {"amber", true}, {"green", false}, {"red", false},
                 {"amber", false}, {"off", true}, {"green", true}};
    for (const auto& [name, toTheRight] : drags) {
        const drawing::Shape state = shapeNamed(name);
        const PictureBox light = PictureBoxOf(shapeNamed("Light"));
        ASSERT_FALSE(state.IsNothing()) << name;
        const double x = toTheRight ? light.right - 0.05 : light.left + 0.05;
        clickOn(state);
        dragOnPage(centreOf(state), onView(x, state.Cells("PinY").ResultIU()));
        window()->DisSelectAll();
        ASSERT_TRUE(prompts.finished());
        SCOPED_TRACE(std::string(name) + " dragged to the " + (toTheRight ? "right" : "left"));
        const PictureBox now = PictureBoxOf(shapeNamed(name));
        EXPECT_LT(toTheRight ? light.right - now.right : now.left - light.left, now.right - now.left)
            << now << " in " << light;
        EXPECT_EQ(PageFaults(page(), "covers"), std::vector<std::string>{});
        EXPECT_EQ(PageFaults(page(), "through"), std::vector<std::string>{});
    }
}

}  // namespace
