// Zoom In and Unfold through the main window: the rows of the new diagram (the enclosing
// copy, states, neighbours and links, structures, inherited links), its window, caption
// and OPL text, switching to a diagram that refines a thing already, and the refusals.
#include "diagram/PageLookup.h"
#include "sysdiagrams/ZoomingIn.h"
#include "tests/sysdiagrams/ZoomFixture.h"

using namespace zoomtest;

namespace {

TEST_F(ZoomCommands, ZoomingIntoAProcessCopiesItsNeighboursStatesAndLinks) {
    const RowId driving = thing("Driving", OPMType::Process);
    const RowId driver = thing("Driver", OPMType::Object);
    const RowId car = thing("Car", OPMType::Object);
    const RowId fast = thing("fast", OPMType::State, "0", 0, car);
    const RowId slow = thing("slow", OPMType::State, "0", 0, car);
    thing("Road", OPMType::Object);
    link(driver, driving, OPMType::Agent, "handles");
    link(fast, driving, OPMType::Instrument, "requires");
    link(slow, driving, OPMType::Instrument, "requires");
    start();

    select("Driving");
    // Zooming in on the top diagram's Driving makes diagram "0.1" at index 1, loads it, and makes
    // it both the current and the last diagram.
    main->mnuZoomIn_Click();

    EXPECT_EQ(TheSession().currentDiagram, 1);
    EXPECT_EQ(TheSession().lastDiagram, 1);
    ASSERT_EQ(TheSession().diagrams.size(), 2u);
    EXPECT_EQ(TheSession().diagrams[1].id, "0.1");
    EXPECT_EQ(TheSession().diagrams[1].loaded, 1);
    EXPECT_EQ(current()->Caption(), "SD1 Zooming into Driving");
    EXPECT_EQ(menuCaption(1), "SD1 Zooming into Driving");
    EXPECT_TRUE(main->mnuDiagram(1)->isChecked());
    // The object of a state far end comes once, with all its states; Road is no neighbour.
    EXPECT_EQ(shapesOf("0.1"), "Driving, Driver, Car, fast<Car>, slow<Car>");
    EXPECT_EQ(linksOf("0.1"), "Driver-11->Driving, fast-10->Driving, slow-10->Driving");
    // zoomOf reads iSD/iZoomedSD/ZoomStatus: the copy in 0.1 lives in diagram 1 and is the
    // enclosing one, the original in 0 now points to diagram 1, and the copied neighbours and
    // states carry 1 in both columns.
    EXPECT_EQ(zoomOf("Driving", "0.1"), "1/0/T");
    EXPECT_EQ(zoomOf("Driving", "0"), "0/1/F");
    EXPECT_EQ(zoomOf("Driver", "0.1"), "1/1/F");
    EXPECT_EQ(zoomOf("fast", "0.1"), "1/1/F");
    // Eight matches the five shape rows plus the three link rows of 0.1.
    EXPECT_EQ(current()->myPage().ShapeCount(), 8);
    EXPECT_NE(oplText().find("Driver handles Driving."), std::string::npos) << oplText();
    // The command must leave page events unsuppressed when it returns.
    EXPECT_EQ(gSuppressPageEvents, 0);
    // The parent diagram's window shows the refined thing with a heavier outline.
    const drawing::Shape inParent =
        pagelookup::ShapeByRow(TheSession().windows[0]->myPage(), driving, RowKind::Shape);
    // Shapes(1) is the sub-shape whose outline weight marks the refined thing in the parent
    // window.
    EXPECT_DOUBLE_EQ(inParent.Shapes(1).Cells("LineWeight").ResultIU(), 0.03);

    // Zooming into the refined thing again switches to its diagram.
    main->mnuDiagram_Click(0);
    select("Driving");
    main->mnuZoomIn_Click();
    EXPECT_EQ(TheSession().currentDiagram, 1);
    EXPECT_EQ(TheSession().lastDiagram, 1);
    EXPECT_EQ(countRows("tblShape", "SD = '0.1'"), 5);

    // The prompts come in this order: Zoom In on the enclosing copy, Zoom In with nothing
    // selected, and Zoom Out on the top diagram's Driving; none of them changes the last diagram,
    // which stays 1.
    PromptScript script;
    script.expectMessage("This shape is already zoomed in")
        .expectMessage("You must select the shape you want to zoom into.")
        .expectMessage("This shape is already zoomed out");
    select("Driving");  // the enclosing copy
    main->mnuZoomIn_Click();
    current()->DisSelectAll();
    main->mnuZoomIn_Click();
    main->mnuDiagram_Click(0);
    select("Driving");
    main->mnuZoomOut_Click();
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(TheSession().lastDiagram, 1);
    EXPECT_EQ(gSuppressPageEvents, 0);
}

// Tank is the whole of an aggregation whose part Valve has a state, so unfolding must take the
// symbol, Valve and open besides Tank's own states.
TEST_F(ZoomCommands, UnfoldingAWholeCopiesTheStructureBelowItAndFoldShowsTheOuterDiagram) {
    const RowId tank = thing("Tank", OPMType::Object);
    thing("full", OPMType::State, "0", 0, tank);
    thing("empty", OPMType::State, "0", 0, tank);
    const RowId symbol = thing("Aggregation", OPMType::Aggregation);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 6, 2);
    thing("open", OPMType::State, "0", 0, valve);
    link(tank, symbol, OPMType::Pipe, "aggregation");
    link(symbol, valve, OPMType::Pipe, "aggregation");
    start();

    select("Tank");
    main->mnuUnfold_Click();

    EXPECT_EQ(current()->Caption(), "SD1 Unfolding Tank");
    EXPECT_EQ(shapesOf("0.1"), "Tank, full<Tank>, empty<Tank>, Aggregation, Valve, open<Valve>");
    EXPECT_EQ(linksOf("0.1"), "Tank-15->Aggregation, Aggregation-15->Valve");

    // Fold on the enclosing copy offers its outer diagram: Cancel stays, OK goes there.
    PromptScript script;
    // The first prompt, answered Cancel, keeps diagram 1 current; the second, answered OK,
    // switches to diagram 0, as the asserts after each Fold check.
    script.expectMessage("Zoomed Out version of this shape already exists\r\nClick 'OK' to view it",
                         ui::Answer::Cancel)
        .expectMessage("Zoomed Out version of this shape already exists", ui::Answer::OK);
    select("Tank");
    main->mnuFold_Click();
    EXPECT_EQ(TheSession().currentDiagram, 1);
    select("Tank");
    main->mnuFold_Click();
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(gSuppressPageEvents, 0);
}

// Car and Bike each have a state named fast; FindShape with the parent's name picks Car's.
TEST_F(ZoomCommands, ZoomingIntoAStateRefinesThatStateAlone) {
    const RowId car = thing("Car", OPMType::Object);
    thing("fast", OPMType::State, "0", 0, car);
    const RowId bike = thing("Bike", OPMType::Object, "0", 0, kNoRow, 8, 3);
    const RowId bikeFast = thing("fast", OPMType::State, "0", 0, bike, 8, 3);
    start();

    current()->DisSelectAll();
    current()->FindShape("fast", "Car");
    main->mnuZoomIn_Click();

    // The new diagram holds the zoomed state under a copy of its object Car, and that state is the
    // enclosing copy.
    EXPECT_EQ(shapesOf("0.1"), "Car, fast<Car>");
    EXPECT_EQ(zoomOf("fast", "0.1"), "1/0/T");
    // The bike's state of the same name is another thing, not a copy.
    EXPECT_EQ(cellOf("tblShape", bikeFast, "iZoomedSD").toInt(), 0);
}

// The whole reaches the part through an aggregation symbol and Operator handles the whole; a
// Process whole passes the agent link down to the Process part, a PhysicalProcess whole passes
// nothing and brings no Operator.
TEST_F(ZoomCommands, APartInheritsTheLinksOfItsWholeOfTheSameType) {
    struct Case {
        OPMType wholeType;
        std::string expectedShapes, expectedLinks;
    };
    const Case cases[] = {
        {OPMType::Process, "Filling, Operator", "Operator-11->Filling"},
        {OPMType::PhysicalProcess, "Filling", ""},
    };
    for (const Case& c : cases) {
        // Each case opens its own database and runs SetUp and TearDown by hand, so the window
        // starts on this case's rows only.
        TempDatabase fresh;
        SetUp();
        MainWindow::SetProgramFolder(fresh.folder());
        const RowId whole = thing("Bottling", c.wholeType);
        const RowId symbol = thing("Aggregation", OPMType::Aggregation, "0", 0, kNoRow, 3, 5);
        const RowId part = thing("Filling", OPMType::Process, "0", 0, kNoRow, 3, 7);
        const RowId operatorRow = thing("Operator", OPMType::Object, "0", 0, kNoRow, 8, 3);
        link(whole, symbol, OPMType::Pipe, "aggregation");
        link(symbol, part, OPMType::Pipe, "aggregation");
        link(operatorRow, whole, OPMType::Agent, "handles");
        start();
        select("Filling");
        main->mnuZoomIn_Click();
        EXPECT_EQ(shapesOf("0.1"), c.expectedShapes) << c.wholeType;
        EXPECT_EQ(linksOf("0.1"), c.expectedLinks) << c.wholeType;
        TearDown();
    }
}

// With nine or ten children already filed from "0.1" on, the new diagram is the tenth or eleventh
// child, and its id, window caption and menu caption must read 10 or 11 in full.
TEST_F(ZoomCommands, TheTenthAndEleventhChildKeepTheirZeros) {
    struct Case {
        int existing;
        std::string id, caption;
    };
    const Case cases[] = {{9, "0.10", "SD10 Zooming into Pump 10"},
                          {10, "0.11", "SD11 Zooming into Pump 10"}};
    for (const Case& c : cases) {
        TempDatabase fresh;
        SetUp();
        MainWindow::SetProgramFolder(fresh.folder());
        thing("Pump 10", OPMType::Object);
        // Child k gets one Part row in diagram "0.k" at index k, so indexes 1 to existing are
        // taken before the zoom.
        for (int k = 1; k <= c.existing; ++k) thing("Part", OPMType::Object, "0." + std::to_string(k), k);
        start();
        select("Pump 10");
        main->mnuZoomIn_Click();
        EXPECT_EQ(TheSession().currentDiagram, c.existing + 1);
        EXPECT_EQ(TheSession().diagrams[static_cast<size_t>(TheSession().currentDiagram)].id, c.id);
        EXPECT_EQ(current()->Caption(), c.caption);
        EXPECT_EQ(menuCaption(TheSession().currentDiagram), c.caption);
        TearDown();
    }
}

TEST_F(ZoomCommands, ALinkIsNoThingToZoomInto) {
    const RowId driving = thing("Driving", OPMType::Process);
    const RowId driver = thing("Driver", OPMType::Object, "0", 0, kNoRow, 7, 3);
    const RowId agent = link(driver, driving, OPMType::Agent, "handles");
    start();
    PromptScript script;
    script.expectMessage("You must select the shape you want to zoom into.");
    current()->DisSelectAll();
    // Only the agent link is selected; Zoom In refuses it, the last diagram stays 0 and no shape
    // row is added.
    current()->FindShapeID(agent, RowKind::Link);
    main->mnuZoomIn_Click();
    EXPECT_EQ(TheSession().lastDiagram, 0);
    EXPECT_EQ(countRows("tblShape"), 2);
}

}  // namespace

namespace {

// The same thing is the same Name and Type; a state is the same only under an object of
// the same Name and Type too.
TEST_F(ZoomCommands, OnlyTheSameThingCountsAsRefined) {
    const RowId heating = thing("Heating", OPMType::Process);
    const RowId boiler = thing("Boiler", OPMType::Object, "0", 0, kNoRow, 8, 3);
    const RowId boilerHeating = thing("Heating", OPMType::State, "0", 0, boiler, 8, 3);
    const RowId heatingObject = thing("Heating", OPMType::Object, "0", 0, kNoRow, 3, 8);
    const RowId alarm = thing("Alarm", OPMType::Object, "0", 0, kNoRow, 8, 8);
    thing("yes", OPMType::State, "0", 0, alarm, 8, 8);
    const RowId gate = thing("Gate", OPMType::Object, "0", 0, kNoRow, 11, 8);
    start();

    current()->DisSelectAll();
    // Three shapes are named Heating, so the process is selected by its row.
    current()->FindShapeID(heating, RowKind::Shape);
    main->mnuZoomIn_Click();
    EXPECT_EQ(zoomOf("Heating", "0.1"), "1/0/T");
    EXPECT_EQ(cellOf("tblShape", heating, "iZoomedSD").toInt(), 1);
    // The state and the object of that name are other things: not refined.
    EXPECT_EQ(cellOf("tblShape", boilerHeating, "iZoomedSD").toInt(), 0);
    EXPECT_EQ(cellOf("tblShape", heatingObject, "iZoomedSD").toInt(), 0);
    // The heavier outline goes on the refined process only.
    drawing::Page& parentPage = TheSession().windows[0]->myPage();
    const auto weight = [&](RowId row) {
        return pagelookup::ShapeByRow(parentPage, row, RowKind::Shape)
            .Shapes(1).Cells("LineWeight").ResultIU();
    };
    EXPECT_DOUBLE_EQ(weight(heating), 0.03);
    EXPECT_NE(weight(heatingObject), 0.03);

    // Alarm's "yes" is refined; a new "yes" of Gate is born unrefined.
    main->mnuDiagram_Click(0);
    current()->DisSelectAll();
    current()->FindShape("yes", "Alarm");
    // Zooming into Alarm's state makes diagram 2, after diagram 1 made for Heating.
    main->mnuZoomIn_Click();
    EXPECT_EQ(TheSession().currentDiagram, 2);
    main->mnuDiagram_Click(0);
    drawing::Page& page = current()->myPage();
    page.DeselectAll();
    gConnectorArmed = -1;
    current()->AddShape({OPMType::State, "yes", {{gate, RowKind::Shape}}});
    // The row is picked by its parent Gate, since Alarm's refined state has the same name.
    const auto rows = queryRows("SELECT iSD, iZoomedSD, ZoomStatus FROM tblShape WHERE Name = 'yes' "
                                "AND ParentID = " + std::to_string(gate));
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[1][0].toInt(), 0);
    EXPECT_FALSE(rows[2][0].toBool());
}

}  // namespace

namespace {

// Relation symbols, forks, marks and links are nothing to zoom into or out of.
TEST_F(ZoomCommands, OnlyAThingOrAStateIsZoomed) {
    const RowId tank = thing("Tank", OPMType::Object);
    const RowId symbol = thing("Aggregation", OPMType::Aggregation, "0", 0, kNoRow, 3, 5);
    const RowId valve = thing("Valve", OPMType::Object, "0", 0, kNoRow, 3, 7);
    const RowId person = thing("Person", OPMType::Object, "0", 0, kNoRow, 8, 3);
    const RowId fork = thing("Fork", OPMType::Fork, "0", 0, kNoRow, 8, 5);
    const RowId car = thing("Car", OPMType::Object, "0", 0, kNoRow, 8, 7);
    pipes(tank, symbol, valve);
    link(person, fork, OPMType::Pipe, "");
    link(fork, car, OPMType::Relation, "owns");
    start();
    // Row counts after opening; each refused command must leave them unchanged.
    const int shapes = countRows("tblShape");
    const int links = countRows("tblConnector");

    struct Case {
        void (MainWindow::*command)();
        RowId selected;
        const char* message;
    };
    const char* zoomIn = "You must select the shape you want to zoom into.";
    const char* zoomOut = "You must select the shape you want Zoomed Out.";
    // Each case pairs a command with the shape selected and the message it must show: Zoom In and
    // Unfold refuse with the zoom-into message, Zoom Out and Fold with the zoomed-out one.
    const Case cases[] = {
        {&MainWindow::mnuZoomIn_Click, symbol, zoomIn}, {&MainWindow::mnuUnfold_Click, symbol, zoomIn},
        {&MainWindow::mnuZoomIn_Click, fork, zoomIn},   {&MainWindow::mnuZoomOut_Click, symbol, zoomOut},
        {&MainWindow::mnuFold_Click, fork, zoomOut},
    };
    for (const Case& c : cases) {
        PromptScript script;
        script.expectMessage(c.message);
        current()->DisSelectAll();
        current()->FindShapeID(c.selected, RowKind::Shape);
        ASSERT_TRUE(current()->IsOriginSelected());
        (main.get()->*c.command)();
        // Every expected prompt was shown and the last carries the exclamation icon; then no
        // diagram was made, no row written, and page events are not left suppressed.
        EXPECT_TRUE(script.finished());
        ASSERT_FALSE(script.messages.empty());
        EXPECT_EQ(script.messages.back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(TheSession().lastDiagram, 0);
        EXPECT_EQ(countRows("tblShape"), shapes);
        EXPECT_EQ(countRows("tblConnector"), links);
        EXPECT_EQ(gSuppressPageEvents, 0);
    }
}

// A refinement that names a diagram that is gone, or one without the thing's enlarged copy,
// is no refinement: Zoom In refines the thing anew.
TEST_F(ZoomCommands, AStaleRefinementIsRefinedAnew) {
    // Pump's row names diagram 5, which does not exist, or diagram 1, which exists through Boiler
    // alone; the new diagram is 0.1 in the first case and 0.2 in the second, since 0.1 is taken.
    struct Case {
        int staleDiagram;
        std::string newId;
    };
    const Case cases[] = {{5, "0.1"}, {1, "0.2"}};
    for (const Case& c : cases) {
        TempDatabase fresh;
        SetUp();
        MainWindow::SetProgramFolder(fresh.folder());
        ShapeSpec pump;
        pump.name = "Pump";
        pump.type = OPMType::Object;
        pump.system = kSystem;
        pump.diagramIndex = 0;
        pump.zoomedDiagram = c.staleDiagram;
        insertShape(pump);
        // Boiler makes diagram 0.1 exist without any copy of Pump.
        if (c.staleDiagram == 1) thing("Boiler", OPMType::Object, "0.1", 1);
        start();
        select("Pump");
        main->mnuZoomIn_Click();
        EXPECT_EQ(TheSession().diagrams[static_cast<size_t>(TheSession().currentDiagram)].id, c.newId)
            << c.staleDiagram;
        EXPECT_EQ(shapesOf(c.newId), "Pump") << c.staleDiagram;
        // Both rows point at the index of the diagram made now, not at the stale one.
        EXPECT_EQ(zoomOf("Pump", c.newId), std::to_string(TheSession().currentDiagram) + "/0/T");
        EXPECT_EQ(zoomOf("Pump", "0"), "0/" + std::to_string(TheSession().currentDiagram) + "/F");
        TearDown();
    }
}

// A failure in the middle of Zoom In: no row written, no new diagram, and the page shows
// the thing as the rows have it, without the refined outline.
TEST_F(ZoomCommands, AFailedZoomInLeavesThePageAsItWas) {
    const RowId driving = thing("Driving", OPMType::Process);
    const RowId driver = thing("Driver", OPMType::Object, "0", 0, kNoRow, 8, 3);
    link(driver, driving, OPMType::Agent, "handles");
    start();
    const int shapes = countRows("tblShape");
    // The trigger is added after start, so opening the window is unaffected and only the link
    // inserts Zoom In makes fail, showing the trigger's text as the message.
    refuseLinkInserts();
    PromptScript script;
    script.expectMessage(kRefused);
    select("Driving");
    main->mnuZoomIn_Click();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(countRows("tblShape"), shapes);
    // The shape row count and Driving's zoom columns show no trace of the command.
    EXPECT_EQ(zoomOf("Driving", "0"), "0/0/F");
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(TheSession().lastDiagram, 0);
    EXPECT_EQ(TheSession().diagrams.size(), 1u);
    const drawing::Shape shown = pagelookup::ShapeByRow(current()->myPage(), driving, RowKind::Shape);
    ASSERT_TRUE(shown.Exists());
    EXPECT_NE(shown.Shapes(1).Cells("LineWeight").ResultIU(), 0.03);
    // Three is the two things and their link, as drawn before the command.
    EXPECT_EQ(current()->myPage().ShapeCount(), 3);
    EXPECT_EQ(gSuppressPageEvents, 0);
}

// A part inherits every link from states of its whole's neighbours, each object once.
TEST_F(ZoomCommands, APartInheritsTheLinksOfStatesOfTwoObjects) {
    // Alpha has two states linked to the whole and Beta one; the part Filling takes all three
    // links, each from the copy of its state, and each object comes once with all its states.
    const RowId whole = thing("Bottling", OPMType::Process);
    const RowId symbol = thing("Aggregation", OPMType::Aggregation, "0", 0, kNoRow, 3, 5);
    const RowId part = thing("Filling", OPMType::Process, "0", 0, kNoRow, 3, 7);
    const RowId alpha = thing("Alpha", OPMType::Object, "0", 0, kNoRow, 8, 3);
    const RowId alphaYes = thing("yes", OPMType::State, "0", 0, alpha, 8, 3);
    const RowId alphaNo = thing("no", OPMType::State, "0", 0, alpha, 8, 3);
    const RowId beta = thing("Beta", OPMType::Object, "0", 0, kNoRow, 8, 7);
    const RowId betaYes = thing("yes", OPMType::State, "0", 0, beta, 8, 7);
    pipes(whole, symbol, part);
    link(alphaYes, whole, OPMType::Instrument, "requires");
    link(alphaNo, whole, OPMType::Consumer, "consumes");
    link(betaYes, whole, OPMType::Instrument, "requires");
    start();
    select("Filling");
    main->mnuZoomIn_Click();

    EXPECT_EQ(shapesOf("0.1"), "Filling, Alpha, yes<Alpha>, no<Alpha>, Beta, yes<Beta>");
    // Joining the origin's parent names each state with its object, so the two states named yes
    // can be told apart.
    const auto rows = queryRows(
        "SELECT o.Name, p.Name, c.Type, e.Name FROM tblConnector c JOIN tblShape o ON "
        "o.ID = c.OriginID JOIN tblShape p ON p.ID = o.ParentID JOIN tblShape e ON "
        "e.ID = c.EndID WHERE c.SD = '0.1' ORDER BY c.ID");
    std::string links;
    for (size_t r = 0; r < rows[0].size(); ++r)
        links += rows[0][r].toString() + "<" + rows[1][r].toString() + ">-" +
                 std::to_string(rows[2][r].toInt()) + "->" + rows[3][r].toString() + " ";
    EXPECT_EQ(links, "yes<Alpha>-10->Filling no<Alpha>-8->Filling yes<Beta>-10->Filling ");
}

// A link arriving at the thing from a fork is seen through the fork: it runs from the
// fork's origin, with the tag of the link into the fork.
TEST_F(ZoomCommands, ZoomingInSeesThroughAFork) {
    // Person reaches the fork by a pipe tagged owns, and the fork reaches Car and House by
    // untagged relations.
    const RowId person = thing("Person", OPMType::Object, "0", 0, kNoRow, 3, 3);
    const RowId fork = thing("Fork", OPMType::Fork, "0", 0, kNoRow, 5, 5);
    const RowId car = thing("Car", OPMType::Object, "0", 0, kNoRow, 8, 7);
    const RowId house = thing("House", OPMType::Object, "0", 0, kNoRow, 3, 7);
    LinkSpec into;
    into.origin = person;
    into.end = fork;
    into.type = OPMType::Pipe;
    into.system = kSystem;
    into.diagramIndex = 0;
    into.connectorText = "owns";
    insertLink(into);
    link(fork, car, OPMType::Relation, "");
    link(fork, house, OPMType::Relation, "");
    start();
    select("Car");
    main->mnuZoomIn_Click();

    // The new diagram takes Person but neither the fork nor House, the fork's other branch.
    EXPECT_EQ(shapesOf("0.1"), "Car, Person");
    EXPECT_EQ(linksOf("0.1"), "Person-14->Car");
    // Exactly one link in 0.1 carries the tag owns, the one taken from the pipe into the fork.
    EXPECT_EQ(countRows("tblConnector", "SD = '0.1' AND ConnectorText = 'owns'"), 1);
}

}  // namespace
