// Zoom Out, Fold and Consolidate through the main window: the renumbered diagrams, the
// outer diagram's shapes and lifted links, the zoom columns, the reopened system, all of
// it or nothing, and the consolidated thing.
#include "diagram/PageLookup.h"
#include "platform/db/Connection.h"
#include "tests/support/FailingCommit.h"
#include "tests/sysdiagrams/ZoomFixture.h"

using namespace zoomtest;

namespace {

class ZoomOut : public ZoomCommands {
protected:
    // Heating holds Pumping; Water is consumed and yielded by it, Operator handles Pumping.
    // Diagram 0.1 refines Boiler.
    // Heating, drawn large enough to hold things, in the top diagram.
    static RowId heatingProcess() {
        ShapeSpec heating;
        heating.name = "Heating";
        heating.type = OPMType::Process;
        heating.system = kSystem;
        heating.pinX = 5;
        heating.pinY = 5;
        heating.width = 4;
        heating.height = 3;
        return insertShape(heating);
    }
    void heatingSystem() {
        const RowId h = heatingProcess();
        const RowId water = thing("Water", OPMType::Object, "0", 0, kNoRow, 10, 2);
        const RowId op = thing("Operator", OPMType::Object, "0", 0, kNoRow, 10, 8);
        const RowId pumping = thing("Pumping", OPMType::Process, "0", 0, h, 5, 5);
        link(water, h, OPMType::Consumer, "consumes");
        link(h, water, OPMType::Yielder, "yields");
        link(op, pumping, OPMType::Agent, "handles");
        thing("Boiler", OPMType::Object, "0.1", 1);
    }
};

TEST_F(ZoomOut, TheCurrentDiagramMovesDownAndTheOuterDiagramShowsTheThingWithItsEnvironment) {
    heatingSystem();
    start();
    select("Heating");
    main->mnuZoomOut_Click();

    // Reopened at the top diagram, with the new numbering.
    EXPECT_EQ(TheSession().name, kSystem);
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(TheSession().lastDiagram, 2);
    EXPECT_EQ(TheSession().diagrams[1].id, "0.1");
    EXPECT_EQ(TheSession().diagrams[2].id, "0.1.1");
    EXPECT_EQ(menuCaption(1), "SD1 Zooming into Heating");
    EXPECT_EQ(menuCaption(2), "SD1.1 ");
    EXPECT_EQ(shapesOf("0"), "Heating, Water, Operator");
    // The yielder met the consumer already lifted: one effect. Pumping's agent goes to Heating.
    EXPECT_EQ(linksOf("0"), "Water-9->Heating, Operator-11->Heating");
    EXPECT_EQ(countRows("tblConnector", "SD = '0' AND Name = 'affects' AND VisioName = 'Effect'"), 1);
    EXPECT_EQ(shapesOf("0.1"), "Heating, Water, Operator, Pumping<Heating>");
    EXPECT_EQ(shapesOf("0.1.1"), "Boiler");
    EXPECT_EQ(zoomOf("Heating", "0.1"), "1/0/T");
    EXPECT_EQ(zoomOf("Heating", "0"), "0/1/F");
    EXPECT_EQ(zoomOf("Boiler", "0.1.1"), "2/2/F");
    const auto size = queryRows("SELECT Width, Height, PinX FROM tblShape WHERE SD = '0' AND Name = 'Heating'");
    EXPECT_DOUBLE_EQ(size[0][0].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(size[1][0].toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(size[2][0].toDouble(), 5);
    EXPECT_EQ(current()->myPage().ShapeCount(), 5);
    EXPECT_NE(oplText().find("Operator handles Heating."), std::string::npos) << oplText();
    EXPECT_EQ(gSuppressPageEvents, 0);

    // Zooming in on the thing now shows the diagram it was zoomed out of.
    select("Heating");
    main->mnuZoomIn_Click();
    EXPECT_EQ(TheSession().currentDiagram, 1);
    EXPECT_EQ(current()->Caption(), "SD1 Zooming into Heating");
}

TEST_F(ZoomOut, AFailedWriteLeavesTheDiagramsAsTheyWere) {
    heatingSystem();
    start();
    const int shapes = countRows("tblShape");
    refuseLinkInserts();
    PromptScript script;
    script.expectMessage(kRefused);
    select("Heating");
    main->mnuZoomOut_Click();

    EXPECT_EQ(countRows("tblShape"), shapes);
    EXPECT_EQ(countRows("tblShape", "SD = '0.1.1'"), 0);
    EXPECT_EQ(countRows("tblShape", "SD = '0.1' AND Name = 'Boiler' AND iSD = 1"), 1);
    EXPECT_EQ(zoomOf("Heating", "0"), "0/0/F");
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(gSuppressPageEvents, 0);
}

TEST_F(ZoomOut, ConsolidatingWrapsTheSelectionIntoANewThingAndZoomsOutOfIt) {
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 2, 2);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 2, 8);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 10, 5);
    link(valve, filling, OPMType::Instrument, "requires");
    (void)tank;
    start();

    PromptScript script;
    script.expectMessage("Please select at least one shape before clicking on 'Consolidate'")
        .expectInput("contain the selected shapes", "")
        .expectInput("Please type the name of the object/process that will contain the selected shapes",
                     "  storage unit ")
        .expectMessage("Is Storage Unit a physical object?", ui::Answer::No);
    current()->DisSelectAll();
    main->mnuConsolidate_Click();
    current()->FindShape("Tank", "");
    current()->FindShape("Valve", "");
    main->mnuConsolidate_Click();  // no name: nothing happens
    EXPECT_EQ(countRows("tblShape"), 3);
    main->mnuConsolidate_Click();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(shapesOf("0"), "Storage Unit, Filling");
    EXPECT_EQ(linksOf("0"), "Storage Unit-10->Filling");
    EXPECT_EQ(shapesOf("0.1"), "Tank<Storage Unit>, Valve<Storage Unit>, Filling, Storage Unit");
    EXPECT_EQ(menuCaption(1), "SD1 Zooming into Storage Unit");
    EXPECT_EQ(zoomOf("Storage Unit", "0.1"), "1/0/T");
    EXPECT_EQ(gSuppressPageEvents, 0);
    EXPECT_TRUE(current()->pendingDrop().name.empty());
}

}  // namespace

namespace {

TEST_F(ZoomOut, AFarShapeOtherLinksStillReachStaysWithThoseLinks) {
    const RowId h = heatingProcess();
    const RowId gauge = thing("Gauge", OPMType::Object, "0", 0, h, 5, 5);
    const RowId water = thing("Water", OPMType::Object, "0", 0, kNoRow, 10, 2);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 10, 8);
    const RowId alone = thing("Label", OPMType::Object, "0", 0, kNoRow, 1, 8);
    link(gauge, water, OPMType::Relation, "relates to");
    link(gauge, alone, OPMType::Relation, "relates to");
    link(water, filling, OPMType::Instrument, "requires");
    start();
    select("Heating");
    main->mnuZoomOut_Click();

    // The relation cannot be lifted onto a process: it is dropped. Water stays, for Filling
    // still requires it; Label had no other link and goes.
    EXPECT_EQ(shapesOf("0"), "Heating, Water, Filling");
    EXPECT_EQ(linksOf("0"), "Water-10->Filling");
    EXPECT_EQ(shapesOf("0.1"), "Heating, Gauge<Heating>, Water, Filling, Label");
    EXPECT_EQ(current()->myPage().ShapeCount(), 4);
}

// A part hangs off its whole through the relation symbol: both go into the thing zoomed
// out of, and what linked to the part links to the thing outside.
TEST_F(ZoomOut, APartOfTheThingGoesIntoItAndItsLinksLiftOntoTheThing) {
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 3, 3);
    const RowId symbol = thing("Aggregation", OPMType::Aggregation, "0", 0, kNoRow, 3, 5);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 3, 7);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 9, 7);
    pipes(tank, symbol, valve);
    link(valve, filling, OPMType::Instrument, "requires");
    start();
    select("Tank");
    main->mnuZoomOut_Click();

    EXPECT_EQ(shapesOf("0"), "Tank, Filling");
    EXPECT_EQ(linksOf("0"), "Tank-10->Filling");
    EXPECT_EQ(shapesOf("0.1"), "Tank, Aggregation, Valve, Filling");
}

TEST_F(ZoomOut, AContainerStoredAfterWhatItHoldsStillHoldsItOutside) {
    const RowId heating = thing("Heating", OPMType::Process);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 9, 3);
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 9, 3);
    queryRows("UPDATE tblShape SET ParentID = " + std::to_string(tank) +
              " WHERE ID = " + std::to_string(valve));
    link(tank, heating, OPMType::Instrument, "requires");
    start();
    select("Heating");
    main->mnuZoomOut_Click();

    EXPECT_EQ(shapesOf("0"), "Heating, Tank, Valve<Tank>");
    EXPECT_EQ(linksOf("0"), "Tank-10->Heating");
}

TEST_F(ZoomOut, RenumberingKeepsTheTenthDiagramApartFromTheFirst) {
    thing("Plant", OPMType::Object);
    for (int k = 1; k <= 10; ++k)
        thing("Part " + std::to_string(k), OPMType::Object, "0." + std::to_string(k), k);
    start();
    main->mnuDiagram_Click(1);
    select("Part 1");
    main->mnuZoomOut_Click();

    EXPECT_EQ(shapesOf("0.1"), "Part 1");
    EXPECT_EQ(shapesOf("0.1.1"), "Part 1");
    EXPECT_EQ(shapesOf("0.10"), "Part 10");
    EXPECT_EQ(countRows("tblShape", "SD = '0.10.1'"), 0);
    EXPECT_EQ(zoomOf("Part 1", "0.1.1"), "2/1/T");
    EXPECT_EQ(zoomOf("Part 1", "0.1"), "1/2/F");
    EXPECT_EQ(zoomOf("Part 10", "0.10"), "11/11/F");
    ASSERT_EQ(TheSession().diagrams.size(), 12u);
    EXPECT_EQ(TheSession().diagrams[2].id, "0.1.1");
    EXPECT_EQ(TheSession().diagrams[11].id, "0.10");
}

// A failure in the middle of Consolidate: the new thing, its contents' new container and
// the outer diagram are all absent, the page shows the rows, one failure is reported.
TEST_F(ZoomOut, AFailedConsolidationLeavesNothingBehind) {
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 2, 2);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 2, 8);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 10, 5);
    link(valve, filling, OPMType::Instrument, "requires");
    start();
    const int shapes = countRows("tblShape");
    refuseLinkInserts();

    PromptScript script;
    script.expectInput("contain the selected shapes", "storage unit")
        .expectMessage("Is Storage Unit a physical object?", ui::Answer::No)
        .expectMessage(kRefused);
    current()->DisSelectAll();
    current()->FindShape("Tank", "");
    current()->FindShape("Valve", "");
    main->mnuConsolidate_Click();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(countRows("tblShape"), shapes);
    EXPECT_EQ(countRows("tblShape", "Name = 'Storage Unit'"), 0);
    EXPECT_EQ(cellOf("tblShape", tank, "ParentID").toInt(), -1);
    EXPECT_EQ(cellOf("tblShape", valve, "ParentID").toInt(), -1);
    EXPECT_EQ(countRows("tblShape", "SD = '0.1'"), 0);
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(TheSession().lastDiagram, 0);
    // The page shows the three rows, where they are stored.
    EXPECT_EQ(current()->myPage().ShapeCount(), 4);
    const drawing::Shape tankShape = pagelookup::ShapeByRow(current()->myPage(), tank, RowKind::Shape);
    ASSERT_TRUE(tankShape.Exists());
    EXPECT_DOUBLE_EQ(tankShape.Cells("PinX").ResultIU(), 2);
    EXPECT_EQ(gSuppressPageEvents, 0);
    EXPECT_TRUE(current()->pendingDrop().name.empty());
}

// A Consolidate whose final commit is refused after its inner Zoom Out had already listed
// the new outer diagram: the diagram table, the Window menu and the page are read again
// from the rows, so the next Zoom In numbers its diagram as if nothing had happened.
TEST_F(ZoomOut, ARefusedFinalCommitOfConsolidateRebuildsTheDiagramsFromTheRows) {
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 2, 2);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 2, 8);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 10, 5);
    link(valve, filling, OPMType::Instrument, "requires");
    start();
    const int shapes = countRows("tblShape");

    PromptScript script;
    script.expectInput("contain the selected shapes", "storage unit")
        .expectMessage("Is Storage Unit a physical object?", ui::Answer::No)
        .expectMessage("The model database did not accept the change");
    current()->DisSelectAll();
    current()->FindShape("Tank", "");
    current()->FindShape("Valve", "");
    RefuseNextCommits();
    main->Item("mnuConsolidate")->trigger();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(countRows("tblShape"), shapes);
    EXPECT_EQ(countRows("tblShape", "Name = 'Storage Unit'"), 0);
    EXPECT_EQ(cellOf("tblShape", tank, "ParentID").toInt(), -1);
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(TheSession().lastDiagram, 0);
    EXPECT_EQ(TheSession().diagrams.size(), 1u);
    EXPECT_EQ(menuCaption(1), "<none>");
    EXPECT_EQ(current()->myPage().ShapeCount(), 4);
    EXPECT_TRUE(pagelookup::ShapeByName(current()->myPage(), "Storage Unit", "").IsNothing());

    // The next Zoom In makes diagram 0.1, and what it draws is stored there.
    select("Tank");
    main->mnuZoomIn_Click();
    EXPECT_EQ(TheSession().lastDiagram, 1);
    ASSERT_EQ(TheSession().diagrams.size(), 2u);
    EXPECT_EQ(TheSession().diagrams[1].id, "0.1");
    EXPECT_EQ(shapesOf("0.1"), "Tank");
}

// The new container is found by its row: a thing of the other kind with the same name, drawn
// first, is not it.
TEST_F(ZoomOut, ConsolidateFindsTheNewContainerByItsRow) {
    const RowId namesake = thing("Storing", OPMType::Object, "0", 0, kNoRow, 12, 9);
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 2, 2);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 2, 8);
    start();

    PromptScript script;
    script.expectInput("contain the selected shapes", "storing")
        .expectMessage("Is Storing a physical process?", ui::Answer::No);
    current()->DisSelectAll();
    current()->FindShape("Tank", "");
    current()->FindShape("Valve", "");
    main->Item("mnuConsolidate")->trigger();

    EXPECT_TRUE(script.finished());
    const auto container = queryRows("SELECT ID FROM tblShape WHERE Name = 'Storing' AND SD = '0.1' AND Type = " +
                                     OpmTypes::Sql(OPMType::Process));
    ASSERT_EQ(container.size(), 1u);
    ASSERT_EQ(container[0].size(), 1u);
    const RowId storing = ToRowId(container[0][0]);
    EXPECT_TRUE(cellOf("tblShape", storing, "ZoomStatus").toBool());
    EXPECT_FALSE(cellOf("tblShape", namesake, "ZoomStatus").toBool());
    EXPECT_EQ(cellOf("tblShape", tank, "ParentID").toInt(), storing);
    EXPECT_EQ(cellOf("tblShape", valve, "ParentID").toInt(), storing);
}

}  // namespace

namespace {

// The shapes of the current page from back to front, by their text.
std::string PageOrder(drawing::Page& page) {
    std::string order;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        if (!order.empty()) order += ", ";
        order += s.Text();
    }
    return order;
}

// The consolidated diagram stacks its shapes as it always has: every inner shape above its
// container, the container's inner shapes in the order their rows are read, each followed by
// its own.
TEST_F(ZoomOut, AConsolidatedDiagramStacksItsShapesAsBefore) {
    const RowId tank = thing("Tank", OPMType::Object, "0", 0, kNoRow, 2, 2);
    thing("full", OPMType::State, "0", 0, tank, 2, 2);
    thing("empty", OPMType::State, "0", 0, tank, 2, 2);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 2, 8);
    thing("open", OPMType::State, "0", 0, valve, 2, 8);
    thing("shut", OPMType::State, "0", 0, valve, 2, 8);
    const RowId h = heatingProcess();
    const RowId gauge = thing("Gauge", OPMType::Object, "0", 0, h, 5, 5);
    thing("high", OPMType::State, "0", 0, gauge, 5, 5);
    thing("Pump", OPMType::Object, "0", 0, kNoRow, 4, 4);
    thing("Pipe", OPMType::Object, "0", 0, kNoRow, 8, 1);
    const RowId filling = thing("Filling", OPMType::Process, "0", 0, kNoRow, 10, 5);
    link(valve, filling, OPMType::Instrument, "requires");
    start();

    PromptScript script;
    script.expectInput("contain the selected shapes", "storage unit")
        .expectMessage("Is Storage Unit a physical object?", ui::Answer::No);
    current()->DisSelectAll();
    for (const char* name : {"Tank", "Valve", "Heating", "Pump", "Pipe"})
        current()->FindShape(name, "");
    main->mnuConsolidate_Click();
    ASSERT_TRUE(script.finished());

    main->mnuDiagram_Click(1);
    ASSERT_EQ(TheSession().currentDiagram, 1);
    // The instrument link, drawn last and without text, ends the order.
    EXPECT_EQ(PageOrder(current()->myPage()),
              "Filling, Storage Unit, Valve, open, shut, Heating, Gauge, high, Pump, Tank, full, "
              "empty, Pipe, ");
}

}  // namespace
