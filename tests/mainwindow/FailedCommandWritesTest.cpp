// A gesture of the modeller on the page whose writes the database refuses (a full disk, a
// lock held past the busy timeout) says so once and leaves the page as the rows are.
#include "tests/support/FailingCommit.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class FailedPageGesture : public TypingTest {
protected:
    void TearDown() override {
        CommitsToRefuse() = 0;
        TypingTest::TearDown();
    }
};

TEST_F(FailedPageGesture, ARefusedDragIsSaidOnceAndTheThingStaysWhereItIsStored) {
    type("Cook handles Boiling.");
    const drawing::Shape cook = shapeNamed("Cook");
    ASSERT_FALSE(cook.IsNothing());
    const double storedX = cook.Cells("PinX").ResultIU();
    const double storedY = cook.Cells("PinY").ResultIU();

    prompts.expectMessage("The model database did not accept the change");
    RefuseNextCommits(1000);
    dragOnPage(centreOf(cook), centreOf(cook) + QPoint(160, 40));
    EXPECT_EQ(prompts.messages.size(), 1u);

    const drawing::Shape shown = shapeNamed("Cook");
    ASSERT_FALSE(shown.IsNothing());
    EXPECT_DOUBLE_EQ(shown.Cells("PinX").ResultIU(), storedX);
    EXPECT_DOUBLE_EQ(shown.Cells("PinY").ResultIU(), storedY);
}

}  // namespace
