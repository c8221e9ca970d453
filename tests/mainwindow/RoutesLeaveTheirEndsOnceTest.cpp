// A route leaves the box it starts from and enters the box it ends in once, and its stub, the
// square stretch at a box's edge, ends clear of the outline of the box that holds its end. A
// line that runs along an outline or steps out of a frame and back in reads as another link.
// Read from the page's geometry as the modeller leaves it.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

class RoutesLeaveTheirEndsOnce : public TypingTest {
protected:
    void expectRoutesClearOfOutlines() {
        // A line that passes a box closer than this reads as its edge.
        EXPECT_EQ(LinesThroughBoxes(page(), -0.03), Faults{}) << allText();
        EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), Faults{}) << allText();
        EXPECT_EQ(RoutesOffThePage(page()), Faults{}) << allText();
    }
    // The two things selected and consolidated into one named `whole`.
    void consolidate(const std::string& a, const std::string& b, const std::string& whole) {
        clickOn(shapeNamed(a));
        clickOn(shapeNamed(b), true);
        prompts.expectInput("", whole);
        prompts.expectMessage("physical object", ui::Answer::Yes);
        main->Item("mnuConsolidate")->trigger();
    }
};

// Cooking and the whole made of Steam and Boiling are consolidated, and the modeller zooms
// into the new thing: inside it, Cooking's line leaves from its bottom, a quarter inch above
// the container's outline. Its stub stops inside, and the line keeps in the container.
TEST_F(RoutesLeaveTheirEndsOnce, AStubInsideAContainerStopsShortOfItsOutline) {
    type("Either Washing or Boiling yields Cook.");
    type("Cooking yields Steam.");
    consolidate("Steam", "Boiling", "Book");
    consolidate("Book", "Cooking", "Lamp");
    clickOn(shapeNamed("Lamp"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Cooking").IsNothing());
    expectRoutesClearOfOutlines();
}

}  // namespace
