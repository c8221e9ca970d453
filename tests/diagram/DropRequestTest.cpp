// AddShape is given everything it drops in its request: the shapes named there are taken
// whatever the page's selection, a link is stored whatever an earlier glue left of the arming,
// the rows belong to the window's own diagram, and nothing of the request is left behind
// however the drop ends.
#include "tests/diagram/EditingFixture.h"
#include "tests/diagram/MoveDeleteFixture.h"

#include <functional>
#include <stdexcept>

using namespace testsupport;
using movedelete::DiagramTest;

TEST_F(Editing, ARequestNamesTheShapesItGoesOn) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape driving = drop(OPMType::Process, "Driving");

    // Driving stays selected: the state goes into the object the request names.
    page().DeselectAll();
    page().Select(driving);
    window->AddShape({OPMType::State, "parked", {{id(car), RowKind::Shape}}});
    EXPECT_EQ(cellOf("tblShape", rowOf("parked"), "ParentID").toInt(), id(car));

    // Storing was disarmed by the last stored glue: the request's link is stored all the same.
    gConnectorArmed = 0;
    window->AddShape(
        {OPMType::Instrument, "", {{id(car), RowKind::Shape}, {id(driving), RowKind::Shape}}});
    EXPECT_EQ(links(OPMType::Instrument).size(), 1u);
}

TEST_F(Editing, ARequestThatNamesNoShapeGoesOnNoneWhateverIsSelected) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape driving = drop(OPMType::Process, "Driving");

    // A container selected alone is not taken for the new thing's.
    page().DeselectAll();
    page().Select(car);
    window->AddShape({OPMType::Object, "Engine", {}});
    EXPECT_EQ(cellOf("tblShape", rowOf("Engine"), "ParentID").toInt(), kNoRow);

    // Nor are two selected shapes taken for a link's ends.
    page().DeselectAll();
    page().Select(driving);
    page().Select(car);
    prompts.expectMessage("You must select two shapes first.");
    window->AddShape({OPMType::Agent, "", {}});
    EXPECT_TRUE(links(OPMType::Agent).empty());
}

TEST_F(Editing, NothingOfARequestOutlivesTheDrop) {
    const drawing::Shape driving = drop(OPMType::Process, "Driving");
    struct Case {
        const char* what;
        std::function<void()> drop;
    };
    const Case cases[] = {
        {"a state refused outside an object",
         [&] {
             prompts.expectMessage("Operation not allowed.");
             window->AddShape({OPMType::State, "on", {{id(driving), RowKind::Shape}}});
         }},
        {"a link with one end",
         [&] {
             prompts.expectMessage("You must select two shapes first.");
             window->AddShape({OPMType::Agent, "", {{id(driving), RowKind::Shape}}});
         }},
        {"a thing stored",
         [&] {
             window->DisSelectAll();
             window->AddShape({OPMType::Object, "Car", {}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.drop();
        EXPECT_TRUE(window->pendingDrop().name.empty());
        EXPECT_TRUE(window->pendingDrop().origin.IsNothing());
    }
    EXPECT_GT(rowOf("Car"), 0);
}

TEST_F(DiagramTest, ADropInAnotherDiagramsWindowIsStoredThere) {
    TheSession().diagrams.clear();
    testsupport::addDiagram(0, "0");
    testsupport::addDiagram(1, "0.1");
    open(0);
    open(1);
    TheSession().currentDiagram = 0;
    TheSession().windows[1]->AddShape({OPMType::Object, "Tank", {}});
    EXPECT_EQ(TheSession().currentDiagram, 0);
    const auto rows = testsupport::queryRows("SELECT SD, iSD FROM tblShape WHERE Name = 'Tank'");
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "0.1");
    EXPECT_EQ(rows[1][0].toInt(), 1);
}

TEST_F(Editing, ANestedDropGivesTheOuterOnesDescriptionBack) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    try {
        const DiagramWindow::PendingDropScope outer(*window, {"Car", car});
        {
            const DiagramWindow::PendingDropScope inner(*window, {"no", {}});
            EXPECT_EQ(window->pendingDrop().name, "no");
            EXPECT_TRUE(window->pendingDrop().origin.IsNothing());
        }
        EXPECT_EQ(window->pendingDrop().name, "Car");
        EXPECT_EQ(window->pendingDrop().origin, car);
        throw std::runtime_error("drop failed");
    } catch (const std::runtime_error&) {
        // As a failed drop ends: nothing of it stays pending.
    }
    EXPECT_TRUE(window->pendingDrop().name.empty());
    EXPECT_TRUE(window->pendingDrop().origin.IsNothing());
}
