// No thing is left half over a box it is not in, where the links that end on it would run
// through that box: an inner thing the modeller drags across its container's outline goes
// back inside, and a thing grown by the modeller's handle or by its states' names moves the
// things it came to cover out of its way.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

// What a line needs to pass between two boxes: its clearance from each.
constexpr double kLineRoom = 0.24;

// The room between two boxes that do not overlap: across the wider of the gaps between them.
double RoomBetween(const PictureBox& a, const PictureBox& b) {
    return std::max({b.left - a.right, a.left - b.right, b.bottom - a.top, a.bottom - b.top});
}

class NoThingOverAnother : public TypingTest {
protected:
    // The page as its reader sees it: no box over another it is not in, no line through a
    // box but its ends and their containers.
    void expectReadable() {
        EXPECT_EQ(OverlappingBoxes(page()), Names{});
        EXPECT_EQ(LinesThroughBoxes(page()), Names{});
        EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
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
    drawInto(container, OPMType::Process, "Printing");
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

// Meal's states widen it until its edge stands a hair from Card beside it, over nothing:
// Card steps aside far enough for a line to pass between them. (Lamp, given the same
// states, tells how far Meal grows.)
TEST_F(NoThingOverAnother, ObjectWidenedForItsStatesLeavesRoomToWhatIsBesideIt) {
    type("Card and Water are related.");
    type("Meal is an object.");
    type("Lamp is an object.");
    const PictureBox lampBefore = PictureBoxOf(shapeNamed("Lamp"));
    type("Lamp can be cold, hot, open, or shut.");
    const double growth = PictureBoxOf(shapeNamed("Lamp")).right - lampBefore.right;
    ASSERT_GT(growth, 0.2) << "Lamp was not widened";
    const drawing::Shape meal = shapeNamed("Meal");
    const PictureBox m = PictureBoxOf(meal);
    dragTo(shapeNamed("Card"), m.right + growth + 0.05 + 0.75, (m.bottom + m.top) / 2);
    ASSERT_EQ(OverlappingBoxes(page()), Names{});
    type("Meal can be cold, hot, open, or shut.");
    ASSERT_TRUE(prompts.finished());
    EXPECT_GE(RoomBetween(PictureBoxOf(meal), PictureBoxOf(shapeNamed("Card"))), kLineRoom);
    expectReadable();
}

// Steam stood beside Heating, its bottom edge a hair above Heating's top: the zoom sentence
// grew Heating to the right, under Steam, and left no room for a line between them, so
// Heating's link to Meal above left through Steam.
TEST_F(NoThingOverAnother, ProcessGrownByAZoomSentenceLeavesRoomToTheThingsAboveIt) {
    type("Heating is a process.");
    type("Steam is an object.");
    type("Meal is an object.");
    const drawing::Shape heating = shapeNamed("Heating");
    const PictureBox h = PictureBoxOf(heating);
    dragTo(shapeNamed("Steam"), h.right + 1.25, h.top + 0.4);
    dragTo(shapeNamed("Meal"), h.right + 1.25, h.top + 2);
    ASSERT_LT(PictureBoxOf(shapeNamed("Steam")).bottom, h.top + 0.05) << "Steam did not land";
    type("Heating requires Meal.");
    type("Heating zooms into Boiling and Washing.");
    ASSERT_TRUE(prompts.finished());
    ASSERT_GT(PictureBoxOf(heating).right, h.right + 1) << "Heating did not grow";
    EXPECT_GE(RoomBetween(PictureBoxOf(heating), PictureBoxOf(shapeNamed("Steam"))), kLineRoom);
    expectReadable();
}

// The symbol between Meal and Lamp, set down a hair from Meal and so stored inside it, stood
// right of Heating: the zoom sentence grew Heating over it, and the symbol, counted as inside
// Meal, stayed under Heating.
TEST_F(NoThingOverAnother, ProcessGrownByAZoomSentenceMovesARelationSymbolItCovers) {
    type("Heating is a process.");
    type("Meal is initially shut.");
    type("Lamp can be cold or open.");
    dragTo(shapeNamed("Meal"), 3.25, -0.25);
    dragTo(shapeNamed("Lamp"), 5.25, -0.43);
    type("Lamp is a Meal.");
    drawing::Shape symbol;
    for (const drawing::Shape& s : ModelBoxes(page()))
        if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s))) symbol = s;
    ASSERT_FALSE(symbol.IsNothing());
    ASSERT_NE(ParentRowOf(symbol), kNoRow) << "the symbol was not set down by Meal";
    const drawing::Shape heating = shapeNamed("Heating");
    const PictureBox y = PictureBoxOf(symbol);
    dragTo(heating, y.left - 0.5 - 0.75, (y.bottom + y.top) / 2);
    const PictureBox h = PictureBoxOf(heating);
    ASSERT_EQ(OverlappingBoxes(page()), Names{});
    type("Heating zooms into Boiling and Washing.");
    ASSERT_TRUE(prompts.finished());
    ASSERT_GT(PictureBoxOf(heating).right, h.right + 1) << "Heating did not grow";
    EXPECT_GE(RoomBetween(PictureBoxOf(heating), PictureBoxOf(symbol)), kLineRoom);
    expectReadable();
}

}  // namespace
