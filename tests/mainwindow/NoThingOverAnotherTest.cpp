// No thing is left half over a box it is not in, where the links that end on it would run
// through that box: an inner thing the modeller drags across its container's outline goes
// back inside, and a thing grown by the modeller's handle or by its states' names moves the
// things it came to cover out of its way.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class NoThingOverAnother : public TypingTest {
protected:
    // The page as its reader sees it: no box over another it is not in, no line through a
    // box but its ends and their containers.
    void expectReadable() {
        EXPECT_EQ(OverlappingBoxes(page()), Names{});
        EXPECT_EQ(LinesThroughBoxes(page()), Names{});
        EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
    }

    // The thing set with its centre at (x, y), as the modeller drags it there.
    void dragTo(const drawing::Shape& s, double x, double y) {
        clickOn(s);
        dragOnPage(centreOf(s), onView(x, y));
    }
};

// An inner thing dragged so that it lies across its container's outline, its centre inside
// or outside the container's box: it stays in the container, inside its outline.
struct Crossing {
    const char* what;
    bool process;        // the container is a zoomed-into process, else an embedding object
    double beyondRight;  // where the centre is set, in inches right of the container's right edge
};

class DraggedAcrossTheOutline : public NoThingOverAnother,
                                public ::testing::WithParamInterface<Crossing> {};

TEST_P(DraggedAcrossTheOutline, StaysInsideItsContainer) {
    const char* container = GetParam().process ? "Washing" : "Steam";
    if (GetParam().process) {
        type("Washing requires Soap.");
        clickOn(shapeNamed("Washing"));
        main->Item("mnuZoomIn")->trigger();
        ASSERT_EQ(TheSession().currentDiagram, 1);
    } else {
        type("Steam is an object.");
    }
    clickOn(shapeNamed(container));
    prompts.expectMessage("embed this shape inside " + std::string(container), ui::Answer::Yes);
    prompts.expectInput("", "Printing");
    clickTool(OPMType::Process);
    ASSERT_TRUE(prompts.finished());
    type("Cook handles Printing.");
    const drawing::Shape holder = shapeNamed(container);
    const drawing::Shape printing = shapeNamed("Printing");
    ASSERT_EQ(ParentRowOf(printing), pagelookup::RowIdOf(holder));

    const PictureBox box = PictureBoxOf(holder);
    dragTo(printing, box.right + GetParam().beyondRight, (box.bottom + box.top) / 2 - 0.2);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(ParentRowOf(printing), pagelookup::RowIdOf(holder));
    EXPECT_EQ(PageFaults(page(), "lies outside"), Names{});
    expectReadable();
    EXPECT_NE(allText().find("into Printing"), std::string::npos) << allText();
}

INSTANTIATE_TEST_SUITE_P(
    Containers, DraggedAcrossTheOutline,
    ::testing::Values(Crossing{"ObjectCentreOutside", false, 0.4},
                      Crossing{"ObjectCentreInside", false, -0.3},
                      Crossing{"ProcessCentreOutside", true, 0.4},
                      Crossing{"ProcessCentreInside", true, -0.2}),
    [](const auto& info) { return std::string(info.param.what); });

// Steam grown upwards by its top handle until it reaches over Card above it: Card moves out
// of its way, and Heating's link to Card runs through neither.
TEST_F(NoThingOverAnother, ThingGrownByItsHandleMovesWhatItCovers) {
    type("Heating yields Card.");
    type("Steam is an object.");
    const drawing::Shape steam = shapeNamed("Steam");
    const drawing::Shape card = shapeNamed("Card");
    const PictureBox s = PictureBoxOf(steam);
    // Card set just above Steam, clear of it.
    dragTo(card, (s.left + s.right) / 2, s.top + 0.9);
    ASSERT_EQ(OverlappingBoxes(page()), Names{});
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      onView((s.left + s.right) / 2, (s.bottom + s.top) / 2));
    dragOnPage(onView((s.left + s.right) / 2, s.top), onView((s.left + s.right) / 2, s.top + 1.5));
    ASSERT_GT(PictureBoxOf(steam).top, s.top + 1) << "the handle did not move";
    ASSERT_TRUE(prompts.finished());
    expectReadable();
}

// Meal given four states, whose names widen it until it reaches over Card beside it: Card
// moves out of its way, and Water's link to Card runs through neither.
TEST_F(NoThingOverAnother, ObjectWidenedForItsStatesMovesWhatItCovers) {
    type("Card and Water are related.");
    type("Meal is an object.");
    const drawing::Shape meal = shapeNamed("Meal");
    const drawing::Shape card = shapeNamed("Card");
    const PictureBox m = PictureBoxOf(meal);
    // Card set just right of Meal, clear of it.
    dragTo(card, m.right + 0.2 + 0.75, (m.bottom + m.top) / 2);
    ASSERT_EQ(OverlappingBoxes(page()), Names{});
    type("Meal can be cold, hot, open, or shut.");
    ASSERT_GT(PictureBoxOf(meal).right, m.right + 0.2) << "Meal was not widened";
    ASSERT_TRUE(prompts.finished());
    expectReadable();
}

}  // namespace
