// An inner thing that grows, because a thing was embedded in it or it was enlarged, stays
// inside its container, which grows in turn, and so on outwards; what the modeller embedded
// keeps the container he said Yes to.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class GrownInnerContainer : public TypingTest {};

// Kettle dropped into Cooking, which Brewing's zoom put inside Brewing: Cooking grows to hold
// it, and Brewing to hold Cooking.
TEST_F(GrownInnerContainer, AThingDroppedIntoAnInnerThingGrowsItsContainersInTurn) {
    type("Brewing zooms into Cooking and Pouring.");
    const drawing::Shape brewing = shapeNamed("Brewing"), cooking = shapeNamed("Cooking");
    ASSERT_FALSE(cooking.IsNothing());
    ASSERT_EQ(ParentRowOf(cooking), pagelookup::RowIdOf(brewing));
    for (const char* inner : {"Kettle", "Pot", "Stove", "Ladle"}) {
        // On its name, at the top, above what it holds.
        const PictureBox c = PictureBoxOf(cooking);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          onView((c.left + c.right) / 2, c.top - 0.15));
        view()->viewport()->setFocus();
        prompts.expectMessage("Would you like Thornquistal to embed this shape inside Cooking?", ui::Answer::Yes);
        prompts.expectInput("", inner);
        clickTool(OPMType::Object);
        ASSERT_TRUE(prompts.finished()) << inner;
        window()->DisSelectAll();
        const drawing::Shape added = shapeNamed(inner);
        ASSERT_FALSE(added.IsNothing()) << inner;
        EXPECT_EQ(ParentRowOf(added), pagelookup::RowIdOf(cooking)) << inner;
        EXPECT_EQ(ParentRowOf(cooking), pagelookup::RowIdOf(brewing)) << inner;
        EXPECT_EQ(InnerThingsOutside(page()), Names{}) << inner;
        EXPECT_EQ(PageFaults(page(), "lies outside"), Names{}) << inner << ": " << PictureBoxOf(brewing) << ", " << PictureBoxOf(cooking);
    }
    restart();
    EXPECT_EQ(InnerThingsOutside(page()), Names{}) << "opened again";
}

// Cooking, inside Brewing, widened by its right handle past Brewing's outline: Brewing grows
// to hold it, and Cooking keeps its place in Brewing.
TEST_F(GrownInnerContainer, AnInnerThingEnlargedByItsHandleGrowsItsContainer) {
    type("Brewing zooms into Cooking and Pouring.");
    const drawing::Shape brewing = shapeNamed("Brewing"), cooking = shapeNamed("Cooking");
    ASSERT_EQ(ParentRowOf(cooking), pagelookup::RowIdOf(brewing));
    const PictureBox b = PictureBoxOf(cooking);
    clickOn(cooking);
    const double my = (b.bottom + b.top) / 2;
    dragOnPage(onView(b.right, my), onView(PictureBoxOf(brewing).right + 1.5, my));
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    ASSERT_GT(PictureBoxOf(cooking).right, b.right + 1) << "the handle did not move";
    EXPECT_EQ(ParentRowOf(cooking), pagelookup::RowIdOf(brewing));
    EXPECT_EQ(InnerThingsOutside(page()), Names{});
    EXPECT_EQ(PageFaults(page(), "lies outside"), Names{});
    restart();
    EXPECT_EQ(InnerThingsOutside(page()), Names{}) << "opened again";
}

}  // namespace
