// A shape a command sets down (a consolidated thing, a dropped thing, a relation symbol)
// lands clear of the boxes around it, so that every line keeps a way round it: read from the
// page's geometry after the modeller's own steps.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class WayRoundNewShapes : public TypingTest {
protected:
    // Selects the two things by clicks and consolidates them into a new object.
    void consolidate(const std::string& a, const std::string& b, const std::string& into,
                     ui::Answer physical = ui::Answer::No) {
        const drawing::Shape first = shapeNamed(a), second = shapeNamed(b);
        ASSERT_FALSE(first.IsNothing()) << a;
        ASSERT_FALSE(second.IsNothing()) << b;
        clickOn(first);
        clickOn(second, true);
        prompts.expectInput("", into);
        prompts.expectMessage("physical object", physical);
        main->Item("mnuConsolidate")->trigger();
        ASSERT_TRUE(prompts.finished());
    }
};

// Meal and Steam stood apart, Book right under Steam: the new Water, drawn where its parts
// stood, lay over Book, and Steam's relation to Lamp had no way round it.
TEST_F(WayRoundNewShapes, AConsolidatedThingLandsClearOfItsNeighbours) {
    type("Steam owns Lamp.");
    type("Book handles Heating.");
    type("Meal is an object.");
    consolidate("Meal", "Steam", "Water");
    EXPECT_FALSE(shapeNamed("Water").IsNothing()) << allText();
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Lending stood below Cook with a hair left between it and where Lamp's exhibition symbol
// went: the arrow of Lending's effect link had no room to leave it and ran through the
// symbol.
TEST_F(WayRoundNewShapes, ARelationSymbolLeavesRoomForTheLinksOfItsNeighbours) {
    prompts.expectInput("Object name", "Cook");
    clickTool(OPMType::Object);
    for (const QPoint by : {QPoint(106, 84), QPoint(-83, 82), QPoint(-47, -106), QPoint(59, -104)}) {
        const QPoint from = centreOf(shapeNamed("Cook"));
        clickOn(shapeNamed("Cook"));
        dragOnPage(from, from + by);
    }
    clickOn(shapeNamed("Cook"));
    main->Item("mnuZoomOut")->trigger();
    page().DeselectAll();
    prompts.expectInput("Process name", "Lending");
    clickTool(OPMType::Process);
    const QPoint from = centreOf(shapeNamed("Lending"));
    clickOn(shapeNamed("Lending"));
    dragOnPage(from, from + QPoint(-4, 120));
    type("Lamp exhibits Cook.");
    clickOn(shapeNamed("Lamp"));
    clickOn(shapeNamed("Lending"), true);
    clickTool(OPMType::Effect);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Card was dragged, so its stored box differs from its drawn one by the rounding of the
// store: the way from every free place to Card seemed to pass Card itself, no place fitted,
// and the symbol was pushed in between Kettle and Heating, across Kettle's agent link.
TEST_F(WayRoundNewShapes, AStructureSymbolFindsItsPlaceNextToAThingDraggedBefore) {
    prompts.expectInput("Object name", "Book");
    clickTool(OPMType::Object);
    type("Meal and Card are related.");
    type("Either Boiling or Boiling yields Meal.");
    const QPoint from = centreOf(shapeNamed("Card"));
    clickOn(shapeNamed("Card"));
    dragOnPage(from, from + QPoint(151, -45));
    type("Heating invokes Boiling.");
    type("Kettle handles Heating.");
    clickOn(shapeNamed("Card"));
    clickOn(shapeNamed("Kettle"), true);
    clickTool(OPMType::Instantiation);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Kettle's state lies along its bottom edge: the way from a place to Kettle seemed to pass
// the state, no place fitted, and the exhibition symbol was pushed onto Washing's links.
TEST_F(WayRoundNewShapes, AStructureSymbolFindsItsPlaceNextToAThingWithStates) {
    type("Washing occurs if Kettle is open.");
    const QPoint washing = centreOf(shapeNamed("Washing"));
    clickOn(shapeNamed("Washing"));
    dragOnPage(washing, washing + QPoint(120, 82));
    type("Printing requires Meal.");
    type("Washing changes Card from open to cold.");
    const QPoint card = centreOf(shapeNamed("Card"));
    clickOn(shapeNamed("Card"));
    dragOnPage(card, card + QPoint(134, -104));
    clickOn(shapeNamed("Kettle"));
    clickOn(shapeNamed("Card"), true);
    clickTool(OPMType::Exhibition);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Meal grew around Boiling and Steam where they stood, over Kettle, Card and Lamp, which
// stood between and beside them: on Meal's own diagram they lay in a box that does not hold
// them, and a link leaving one of them across Meal's edge ran through Meal.
TEST_F(WayRoundNewShapes, AConsolidatedThingGrowsOverNoThingItDoesNotHold) {
    type("Steam consists of Kettle and Card.");
    prompts.expectMessage("already connected", ui::Answer::Yes);
    type("Boiling changes Lamp from cold to cold.");
    type("Lamp and Meal are related.");
    type("Cooking occurs if Cook is shut.");
    clickOn(shapeNamed("Cooking"));
    clickOn(shapeNamed("Meal"), true);
    clickTool(OPMType::Agent);
    consolidate("Lamp", "Meal", "Lamp", ui::Answer::Yes);
    consolidate("Boiling", "Steam", "Meal", ui::Answer::Yes);
    clickOn(shapeNamed("Meal"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
}

// Kettle, a part of Card, was laid in the row 2 inches right of Lamp, the first part, where
// Heating stood a hair beyond its right edge: Heating's link to Lamp had no way round Kettle.
TEST_F(WayRoundNewShapes, AStructuresPartIsLaidInItsRowOnlyWhereALinePassesBesideIt) {
    type("Lamp is an object.");
    type("Heating consumes Lamp.");
    type("Kettle is an object.");
    const drawing::Shape lamp = shapeNamed("Lamp"), heating = shapeNamed("Heating");
    const PictureBox l = PictureBoxOf(lamp);
    const double slotRight = (l.left + l.right) / 2 + 2 + (l.right - l.left) / 2;
    const double heatingHalf = (PictureBoxOf(heating).right - PictureBoxOf(heating).left) / 2;
    clickOn(heating);
    dragOnPage(centreOf(heating), onView(slotRight + 0.1 + heatingHalf, (l.bottom + l.top) / 2));
    ASSERT_LT(PictureBoxOf(heating).left, slotRight + 0.15) << "Heating did not land";
    type("Card consists of Lamp and Kettle.");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
}

// Kettle and Steam consolidated into Water while Heating stood a hair above the frame Water
// grew to around them: on Water's own diagram Heating's line to Lamp, below, had no way round
// Water and ran through it. Heating steps aside as far as a line needs.
TEST_F(WayRoundNewShapes, AConsolidatedThingLeavesItsNeighboursRoomForTheirLines) {
    type("Heating consumes Lamp.");
    type("Kettle is an object.");
    type("Steam is an object.");
    dragTo("Kettle", 3, 1.6);
    dragTo("Steam", 6.1, 3.5);
    dragTo("Lamp", 5, 0.3);
    dragTo("Heating", 2.75, 5.2);
    consolidate("Kettle", "Steam", "Water");
    clickOn(shapeNamed("Water"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PageFaults(page()), Names{});
    const PictureBox water = PictureBoxOf(shapeNamed("Water"));
    const PictureBox heating = PictureBoxOf(shapeNamed("Heating"));
    EXPECT_GE(heating.bottom - water.top, 0.25 - 1e-9) << water << ", " << heating;
}

// Kettle and Heating consolidated into Lamp, whose frame came over Water and Book, linked to
// each other, and over Boiling: Water and Book were moved out side by side a hair apart, too
// near for their link and its arrows, and Boiling's arrow into Water met the link's arrow
// into Book in the gap between.
TEST_F(WayRoundNewShapes, ThingsMovedOutOfAConsolidatedThingKeepRoomForTheirLinks) {
    type("Water and Book are related.");
    type("Boiling affects Water.");
    type("Heating is a process.");
    type("Kettle is an object.");
    type("Steam is an object.");
    dragTo("Kettle", 5.75, -0.49);
    dragTo("Steam", 1.32, -0.49);
    dragTo("Heating", 2.09, 5.65);
    dragTo("Water", 1.25, 2.26);
    dragTo("Book", 3.25, 1.26);
    dragTo("Boiling", 3.15, 4.2);
    consolidate("Kettle", "Heating", "Lamp");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PageFaults(page()), Names{});
    // As far apart as a new thing is set from the thing it links to.
    const PictureBox water = PictureBoxOf(shapeNamed("Water")), book = PictureBoxOf(shapeNamed("Book"));
    EXPECT_GE(std::max({book.left - water.right, water.left - book.right, book.bottom - water.top,
                        water.bottom - book.top}),
              1.0 - 1e-9)
        << water << ", " << book;
}

}  // namespace
