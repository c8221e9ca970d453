// A thing that grows where it stands (the thing a diagram is refined in, drawn a quarter
// larger there) keeps room for a line from the shapes beside it: grown a hair from a
// neighbour, the links between them have no way but through one of the two. Read from the
// page's geometry as the modeller finds it.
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

class GrownInPlaceRoom : public TypingTest {};

// Kettle stood 0.31 in right of Cooking, between it and the state its condition link ends
// at; zoomed out of, Kettle was drawn a quarter larger on its own diagram at its old centre,
// 0.125 in from Cooking, and the condition link ran through Kettle and its state.
TEST_F(GrownInPlaceRoom, AThingZoomedOutOfKeepsRoomFromItsNeighboursOnItsDiagram) {
    type("Cooking occurs if Card is shut.");
    type("Kettle is an object.");
    const PictureBox cooking = PictureBoxOf(shapeNamed("Cooking"));
    const double middle = (cooking.bottom + cooking.top) / 2;
    dragTo("Card", cooking.right + 4.5, middle + 0.6);
    dragTo("Kettle", cooking.right + 0.31 + 0.75, middle + 0.3);
    window()->DisSelectAll();
    const PictureBox kettle = PictureBoxOf(shapeNamed("Kettle"));
    ASSERT_NEAR(kettle.left - cooking.right, 0.31, 0.02) << kettle << " " << cooking;

    clickOn(shapeNamed("Kettle"));
    main->Item("mnuZoomOut")->trigger();
    // Kettle's diagram, where it stands enlarged among the shapes it stood with.
    clickOn(shapeNamed("Kettle"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("shut").IsNothing()) << allText();

    const PictureBox grown = PictureBoxOf(shapeNamed("Kettle"));
    const PictureBox beside = PictureBoxOf(shapeNamed("Cooking"));
    EXPECT_GT(grown.right - grown.left, 1.6) << grown;
    const bool sideBySide = beside.bottom < grown.top && grown.bottom < beside.top;
    if (sideBySide) {
        EXPECT_GE(std::max(grown.left - beside.right, beside.left - grown.right), 0.25)
            << grown << " " << beside;
    }
    EXPECT_EQ(LinesThroughBoxes(page()), Faults{});
    EXPECT_EQ(PageCheckFaults(""), Faults{});
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

// Cooking stood 0.1 in left of Kettle: zoomed into, Kettle was drawn a quarter larger at
// its centre, over the copy of Cooking beside it and Cooking over Kettle's state.
TEST_F(GrownInPlaceRoom, AThingZoomedIntoGrowsOverNoThingCopiedWithIt) {
    type("Cooking consumes Kettle.");
    type("Lending yields Kettle.");
    type("Kettle can be hot or cold.");
    const PictureBox cooking = PictureBoxOf(shapeNamed("Cooking"));
    const double middle = (cooking.bottom + cooking.top) / 2;
    dragTo("Kettle", cooking.right + 0.1 + 0.75, middle + 0.3);
    dragTo("Lending", cooking.right + 2, middle + 1.6);
    window()->DisSelectAll();
    ASSERT_EQ(OverlappingBoxes(page()), Faults{});

    clickOn(shapeNamed("Kettle"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Cooking").IsNothing()) << allText();

    EXPECT_EQ(OverlappingBoxes(page()), Faults{});
    EXPECT_EQ(PageCheckFaults(""), Faults{});
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

}  // namespace
