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
    // Cooking changes Card from hot to shut, Card dragged `gap` right of Cooking, its state
    // hot level with Cooking's right end; Cooking's box.
    PictureBox typeCardBesideCooking(double gap) {
        type("Cooking changes Card from hot to shut.");
        type("Card can be cold or hot.");
        const PictureBox cooking = PictureBoxOf(shapeNamed("Cooking"));
        const PictureBox card = PictureBoxOf(shapeNamed("Card"));
        dragTo("Card", cooking.right + gap + (card.right - card.left) / 2, (cooking.bottom + cooking.top) / 2 + 0.3);
        return cooking;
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

// Cooking changes Card from hot to shut, and Card is set an eighth of an inch right of
// Cooking, its state hot level with Cooking's right end: the arrowhead at Cooking is longer
// than the gap, so an end there faces hot across no room, and its line ran on into Card and
// hot, then out of Card and back in to reach hot.
TEST_F(RoutesLeaveTheirEndsOnce, AnEndMarkLongerThanTheGapToTheOtherEndsContainerIsNotSetThere) {
    const PictureBox cooking = typeCardBesideCooking(0.12);
    const PictureBox hot = PictureBoxOf(shapeNamed("hot"));
    const double gap = PictureBoxOf(shapeNamed("Card")).left - cooking.right;
    ASSERT_GT(gap, 0.1);
    ASSERT_LT(gap, 0.15);
    ASSERT_LT(hot.bottom, (cooking.bottom + cooking.top) / 2);
    ASSERT_GT(hot.top, (cooking.bottom + cooking.top) / 2);
    expectRoutesClearOfOutlines();
}

// The same with room to spare: Card stands 0.3 in right of Cooking. Zoomed out of, Cooking
// is drawn a quarter larger in its own diagram, which is then not shown; the modeller zooms
// into it again and sees it there, Card kept clear of it and its links' ends with room.
TEST_F(RoutesLeaveTheirEndsOnce, AThingZoomedOutOfGivesItsMarksRoomWhereItIsDrawnLarger) {
    typeCardBesideCooking(0.31);
    expectRoutesClearOfOutlines();
    clickOn(shapeNamed("Cooking"));
    main->Item("mnuZoomOut")->trigger();
    clickOn(shapeNamed("Cooking"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    const double gap = PictureBoxOf(shapeNamed("Card")).left - PictureBoxOf(shapeNamed("Cooking")).right;
    ASSERT_GT(gap, 0.1);
    expectRoutesClearOfOutlines();
}

// Lending changes Card from shut to hot, and Card is set a sixth of an inch below Lending,
// shut under Lending's middle: the arrowhead at Lending fits in the gap, the line's stub
// past it does not. The line poked into Card, ran inside along its top edge and out, and
// came round to enter Card again at shut.
TEST_F(RoutesLeaveTheirEndsOnce, AnEndMarkWithNoRoomForItsLineBeforeTheOtherEndsContainerIsNotSetThere) {
    type("Lending changes Card from shut to hot.");
    const PictureBox lending = PictureBoxOf(shapeNamed("Lending"));
    const PictureBox card = PictureBoxOf(shapeNamed("Card"));
    dragTo("Card", (lending.left + lending.right) / 2 + 0.06, lending.bottom - 0.16 - (card.top - card.bottom) / 2);
    const PictureBox movedCard = PictureBoxOf(shapeNamed("Card"));
    const double gap = lending.bottom - movedCard.top;
    ASSERT_GT(gap, 0.16);
    ASSERT_LT(gap, 0.17);
    ASSERT_LT(PictureBoxOf(shapeNamed("shut")).left, (lending.left + lending.right) / 2);
    expectRoutesClearOfOutlines();
    // Counted to the outline itself: a stub that pokes a hair into Card enters it too.
    for (const drawing::Shape& line : page().ShapesInOrder()) {
        if (!line.Is1D()) continue;
        EXPECT_LE(StretchesInside(line.Route(), movedCard, 0.0), 1) << line.MasterName();
    }
}

// Teakettle with its one state shut, which fills it but for Teakettle's name above; Lending,
// whose condition is shut, is dragged to just above it and to the right. A line down to shut
// would cross the name, so shut's end leaves along its edge out of Teakettle; Lending's stub,
// longer than the gap, poked into Teakettle first, and the line left it and came back in.
TEST_F(RoutesLeaveTheirEndsOnce, AStubStopsShortOfAFrameTheOtherEndLeaves) {
    type("Lending occurs if Teakettle is shut.");
    const drawing::Shape kettle = shapeNamed("Teakettle");
    const double x = kettle.Cells("PinX").ResultIU(), y = kettle.Cells("PinY").ResultIU();
    dragTo("Lending", x + 0.97, y + 1.16);
    ASSERT_TRUE(prompts.finished());
    const double gap = PictureBoxOf(shapeNamed("Lending")).bottom - PictureBoxOf(kettle).top;
    ASSERT_GT(gap, 0.3);
    ASSERT_LT(gap, 0.45);
    expectRoutesClearOfOutlines();
}

}  // namespace
