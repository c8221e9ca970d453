// The diagram window without any Qt window: loading and unloading, the page size, its
// place beside the OPL window, the selection operations, the look-ups by name and by row
// (which table an identifier belongs to), the origin and end of a new link, inner lines,
// and the layout of states and inner shapes.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageRowUpdates_Geometry.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/Globals.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

using namespace testsupport;

namespace {

// Each test starts from a fresh temporary database, a reset OPL window and one diagram window that
// is the session's only window. TearDown destroys every diagram window, so no page or window
// outlives the test that made it.
class DiagramWindowBehaviour : public ::testing::Test {
protected:
    TempDatabase db;
    DiagramWindow* window = nullptr;

    // The OPL window is reset before the diagram window is created, so the sizes the placement
    // test reads start from the same state in every test.
    void SetUp() override {
        oplwindow::Reset();
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
    }
    void TearDown() override { DiagramWindow::DestroyAll(TheSession()); }

    // The first test sees the window unloaded until this page's sheet is reached, and loaded
    // afresh after UnloadForm; a test must not assume the page exists before this call.
    drawing::Page& page() { return window->myPage(); }

    // A shape dropped as the program draws: named from the pending drop, with its row cells.
    drawing::Shape drop(const std::string& master, const std::string& text, RowId id,
                        double x = 2, double y = 2, RowId parent = kNoRow) {
        // Drops are made with page events suppressed. As the non-master test shows, such a drop
        // stores no row and leaves User.ID at -1, so the row and container cells are written by
        // hand after it.
        gSuppressPageEvents = 1;
        drawing::Shape s;
        {
            // The pending name is scoped to these braces, so the text applies to this one drop
            // only.
            const DiagramWindow::PendingDropScope named(*window, {text, {}});
            s = page().Drop(window->MasterDocument().Masters(master), x, y);
        }
        gSuppressPageEvents = 0;
        // User.ID names the row the shape shows and User.Parent its container's row, kNoRow for a
        // top-level shape. The look-ups and the raising of inner shapes read these two cells.
        s.Cells("User.ID").SetResultIU(id);
        s.Cells("User.Parent").SetResultIU(parent);
        return s;
    }
};

// A first use loads a page of 13 by 10.5 with 24 masters. A window resize puts a hand-changed page
// width back to 13. Unloading removes the drawing's shapes and drops the caption back to "SD", and
// the next use loads an empty page.
TEST_F(DiagramWindowBehaviour, LoadsOnFirstUseWithThePageAt13By105AndUnloadsForGood) {
    EXPECT_FALSE(window->IsLoaded());
    const drawing::Shape sheet = page().PageSheet();
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_DOUBLE_EQ(sheet.Cells("PageWidth").ResultIU(), 13);
    EXPECT_DOUBLE_EQ(sheet.Cells("PageHeight").ResultIU(), 10.5);
    EXPECT_EQ(window->MasterDocument().MasterCount(), 24);

    // The width is shrunk to 8 on the sheet itself; the resize that follows, not the new window
    // width, is what sets it back to 13.
    sheet.Cells("PageWidth").SetResultIU(8);
    window->SetWidth(window->Width() + 300);
    EXPECT_DOUBLE_EQ(page().PageSheet().Cells("PageWidth").ResultIU(), 13);

    const drawing::Shape car = drop("Object", "Car", 1);
    window->SetCaption("SD1 Zooming into Car");
    window->UnloadForm();
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_FALSE(car.Exists()) << "the page's shapes go with the drawing";
    EXPECT_EQ(window->Caption(), "SD");
    EXPECT_EQ(page().ShapeCount(), 0) << "used again, the window is loaded afresh";
}

// Beside the OPL window of width w and height h, the window sits at top 0 and left w, 3w wide and
// h high. Resizing for the strip adds 1000 to the height with three loaded diagrams and none with
// four.
TEST_F(DiagramWindowBehaviour, StandsBesideTheOPLWindowTallerWhileTheStripIsShort) {
    oplwindow::Resize();
    const int w = oplwindow::Width(), h = oplwindow::Height();
    window->Resize(false);
    EXPECT_EQ(window->Top(), 0);
    EXPECT_EQ(window->Left(), w);
    EXPECT_EQ(window->Width(), 3 * w);
    EXPECT_EQ(window->Height(), h);

    addDiagram(1, "0.1");
    addDiagram(2, "0.2");
    window->Resize(true);
    EXPECT_EQ(window->Height(), h + 1000) << "three loaded diagrams";
    addDiagram(3, "0.3");
    window->Resize(true);
    EXPECT_EQ(window->Height(), h) << "four loaded diagrams";
}

// IsOriginSelected holds with exactly one shape selected and IsEndSelected with exactly two,
// whatever their kinds. DeleteSelected removes only a single selection. DeleteAll and ClearPage
// both leave the page empty, and ClearPage on an empty page does no harm.
TEST_F(DiagramWindowBehaviour, SelectionTestsCountEveryKindOfShape) {
    const drawing::Shape car = drop("Object", "Car", 1);
    const drawing::Shape driving = drop("Process", "Driving", 2, 6);
    const drawing::Shape road = drop("Object", "Road", 3, 9);
    window->DisSelectAll();
    EXPECT_FALSE(window->IsOriginSelected());
    EXPECT_FALSE(window->IsEndSelected());
    page().Select(car);
    EXPECT_TRUE(window->IsOriginSelected());
    page().Select(driving);
    EXPECT_FALSE(window->IsOriginSelected());
    EXPECT_TRUE(window->IsEndSelected());
    page().Select(road);
    EXPECT_FALSE(window->IsEndSelected());

    window->SelectAll();
    EXPECT_EQ(page().GetSelection().Count(), 3);
    window->DisSelectAll();
    EXPECT_EQ(page().GetSelection().Count(), 0);
    EXPECT_EQ(page().ShapeCount(), 3);

    page().Select(car);
    page().Select(road);
    window->DeleteSelected();
    EXPECT_EQ(page().ShapeCount(), 3) << "two selected: nothing is deleted";
    window->DisSelectAll();
    page().Select(road);
    window->DeleteSelected();
    EXPECT_EQ(page().ShapeCount(), 2);

    window->DeleteAll();
    EXPECT_EQ(page().ShapeCount(), 0);
    window->ClearPage();
    EXPECT_EQ(page().ShapeCount(), 0);
}

// FindShape adds to the selection instead of replacing it. With a container name, a same-named
// state under another container is passed over; without one, the first match in page order wins. A
// symbol is matched only by its drawing name, never by its text, even where that text equals an
// object's name.
TEST_F(DiagramWindowBehaviour, FindShapeMatchesTextsNamesAndContainers) {
    const RowId carId = insertShape("Car");
    const RowId busId = insertShape("Bus");
    const drawing::Shape car = drop("Object", "Car", carId);
    const drawing::Shape bus = drop("Object", "Bus", busId, 6);
    const drawing::Shape redOfBus = drop("State", "red", 11, 6, 2, busId);
    const drawing::Shape redOfCar = drop("State", "red", 10, 2, 2, carId);
    // The symbol is given the drawing name and a text equal to the object's name, so one search
    // can show which of the two FindShape matches.
    const drawing::Shape agg = drop("Aggregation", "", 12, 4, 4);
    agg.SetName("aggregation1");
    agg.SetText("Car");
    (void)bus;

    window->DisSelectAll();
    window->FindShape("red", "Car");
    ASSERT_EQ(page().GetSelection().Count(), 1);
    EXPECT_EQ(page().GetSelection().Item(1), redOfCar) << "a state under another object is passed";
    window->DisSelectAll();
    window->FindShape("red", "");
    EXPECT_EQ(page().GetSelection().Item(1), redOfBus) << "the first in page order";
    window->FindShape("Car", "");
    EXPECT_EQ(page().GetSelection().Count(), 2) << "look-ups add to the selection";
    EXPECT_TRUE(window->SingleSelected().IsNothing());

    window->DisSelectAll();
    window->FindShape("aggregation1", "");
    ASSERT_EQ(page().GetSelection().Count(), 1);
    EXPECT_EQ(page().GetSelection().Item(1), agg) << "a symbol by its drawing name";
    EXPECT_EQ(window->SingleSelected(), agg);
    window->DisSelectAll();
    window->FindShape("Car", "");
    EXPECT_EQ(page().GetSelection().Item(1), car) << "never a symbol by its text";
}

// The same number can be both a shape row and a link row. FindShapeID picks by the kind it is
// given, skipping an earlier match of the other kind, and finds nothing when no shape of that kind
// carries the number.
TEST_F(DiagramWindowBehaviour, FindShapeIDTellsShapeRowsFromLinkRows) {
    const drawing::Shape car = drop("Object", "Car", 5, 2, 8);
    const drawing::Shape driving = drop("Process", "Driving", 6, 6, 8);
    // The link is dropped outside drop() because it needs no pending name; it gets a User.ID but
    // no container.
    gSuppressPageEvents = 1;
    const drawing::Shape agent = page().Drop(window->MasterDocument().Masters("Agent"), 4, 8);
    gSuppressPageEvents = 0;
    agent.Cells("User.ID").SetResultIU(7);
    const drawing::Shape wheel = drop("Object", "Wheel", 7, 2, 2);  // after the link, same number

    window->FindShapeID(7, RowKind::Shape);
    ASSERT_EQ(page().GetSelection().Count(), 1);
    EXPECT_EQ(page().GetSelection().Item(1), wheel);
    window->DisSelectAll();
    window->FindShapeID(7, RowKind::Link);
    EXPECT_EQ(page().GetSelection().Item(1), agent);
    window->DisSelectAll();
    window->FindShapeID(5, RowKind::Link);
    EXPECT_EQ(page().GetSelection().Count(), 0);
    (void)car;
    (void)driving;
}

// The look-ups answer from what the page keeps, so they must follow every change to it.
TEST_F(DiagramWindowBehaviour, LookUpsFollowRenamesRowChangesAndDeletions) {
    // The look-ups are checked against every page change that could leave them stale: text
    // renames, a change of page order, a changed User.ID, the deletion of one of two shapes for a
    // row, and a symbol's renamed drawing name.
    const drawing::Shape car = drop("Object", "Car", 5, 2, 8);
    const drawing::Shape bus = drop("Object", "Bus", 6, 6, 8);
    EXPECT_EQ(pagelookup::ShapeByName(page(), "Car", ""), car);
    EXPECT_EQ(pagelookup::ShapeByRow(page(), 6, RowKind::Shape), bus);

    car.SetText("Auto");  // renamed on the page
    EXPECT_TRUE(pagelookup::ShapeByName(page(), "Car", "").IsNothing());
    EXPECT_EQ(pagelookup::ShapeByName(page(), "Auto", ""), car);
    bus.SetText("Auto");
    EXPECT_EQ(pagelookup::ShapeByName(page(), "Auto", ""), car) << "the first in page order";
    // Bringing the car to the front moves it after the bus in page order, so the bus becomes the
    // first shape named "Auto".
    car.BringToFront();
    EXPECT_EQ(pagelookup::ShapeByName(page(), "Auto", ""), bus) << "the first in page order";

    bus.Cells("User.ID").SetResultIU(9);  // now shows another row
    EXPECT_TRUE(pagelookup::ShapeByRow(page(), 6, RowKind::Shape).IsNothing());
    EXPECT_EQ(pagelookup::ShapeByRow(page(), 9, RowKind::Shape), bus);

    // A second shape for row 9 is dropped before the first is deleted, so the row look-up must now
    // return the survivor.
    const drawing::Shape copy = drop("Object", "Auto", 9, 2, 2);  // a second shape of row 9
    gSuppressPageEvents = 1;
    bus.Delete();
    gSuppressPageEvents = 0;
    EXPECT_EQ(pagelookup::ShapeByRow(page(), 9, RowKind::Shape), copy);
    EXPECT_EQ(pagelookup::ShapeByName(page(), "Auto", ""), car);

    // A symbol is found by its drawing name, also after that name changed.
    const drawing::Shape agg = drop("Aggregation", "", 12, 4, 4);
    agg.SetName("aggregation7");
    EXPECT_EQ(pagelookup::ShapeByName(page(), "aggregation7", ""), agg);
    agg.SetName("aggregation8");
    EXPECT_TRUE(pagelookup::ShapeByName(page(), "aggregation7", "").IsNothing());
    EXPECT_EQ(pagelookup::ShapeByName(page(), "aggregation8", ""), agg);
}

// Each case selects shapes in the given order and checks the origin, end, the link kind after the
// call, and the rows in ends.rows. The process takes the origin of a yielder, consumer or effect.
// Picked object first, a yielder becomes a consumer. Of two objects under an instrument, the
// second picked is the origin. An agent runs from its object to its process. An aggregation keeps
// only the objects' rows, while an exhibition keeps the process too.
TEST_F(DiagramWindowBehaviour, OriginAndEndFollowTheLinkKind) {
    const drawing::Shape proc = drop("Process", "Driving", 1, 6);
    const drawing::Shape obj = drop("Object", "Car", 2, 2);
    const drawing::Shape obj2 = drop("Object", "Bus", 3, 9);
    const drawing::Shape proc2 = drop("Process", "Flying", 4, 9, 9);
    struct Case {
        OPMType type;
        std::vector<drawing::Shape> picked;
        drawing::Shape origin, end;
        OPMType typeAfter;
        std::vector<RowId> ids;
    };
    const std::vector<Case> cases = {
        {OPMType::Yielder, {proc, obj}, proc, obj, OPMType::Yielder, {1, 2}},
        {OPMType::Yielder, {obj, proc}, proc, obj, OPMType::Consumer, {2, 1}},
        {OPMType::Effect, {obj, proc}, proc, obj, OPMType::Effect, {2, 1}},
        {OPMType::Instrument, {obj, obj2}, obj2, obj, OPMType::Instrument, {2, 3}},
        {OPMType::Agent, {proc, obj}, obj, proc, OPMType::Agent, {1, 2}},
        {OPMType::Agent, {proc, proc2}, proc, proc2, OPMType::Agent, {1, 4}},
        {OPMType::Aggregation, {obj, obj2, proc}, obj, obj2, OPMType::Aggregation, {2, 3}},
        {OPMType::Exhibition, {obj, obj2, proc}, obj, obj2, OPMType::Exhibition, {2, 3, 1}},
        {OPMType::Fork, {proc, obj, obj2}, proc, obj, OPMType::Fork, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OpmTypes::TypeName(c.type));
        window->DisSelectAll();
        for (const drawing::Shape& s : c.picked) page().Select(s);
        // kind is passed by reference because SelectedLinkEnds may change it, as the
        // yielder-to-consumer case shows.
        OPMType kind = c.type;
        pagelookup::LinkEnds ends;
        EXPECT_TRUE(window->SelectedLinkEnds(kind, ends));
        EXPECT_EQ(ends.origin, c.origin);
        EXPECT_EQ(ends.end, c.end);
        EXPECT_EQ(kind, c.typeAfter);
        std::vector<RowId> got;
        // The rows come back in selection order, each marked as a shape row; for example, picked
        // as obj then proc under an effect, they are {2, 1}.
        for (const RowRef& r : ends.rows) {
            got.push_back(r.id);
            EXPECT_EQ(r.kind, RowKind::Shape);
        }
        EXPECT_EQ(got, c.ids);
    }

    window->DisSelectAll();
    page().Select(proc);
    page().Select(obj);
    OPMType kind = OPMType::Specialization;
    pagelookup::LinkEnds ends;
    // ends.rows is seeded with a link row so the test can see what a failing call does to it.
    ends.rows = {{99, RowKind::Link}};
    // A specialization whose process whole is followed only by objects is refused; the seeded rows
    // still count one.
    EXPECT_FALSE(window->SelectedLinkEnds(kind, ends))
        << "a process whole with only objects after it";
    EXPECT_EQ(ends.rows.size(), 1u);
    window->DisSelectAll();
    page().Select(proc);
    ends.rows = {{99, RowKind::Link}};
    // With a single shape selected the call fails before touching anything: rows are left exactly
    // as passed and origin and end stay empty.
    EXPECT_FALSE(window->SelectedLinkEnds(kind, ends));
    EXPECT_EQ(ends.rows, std::vector<RowRef>({{99, RowKind::Link}})) << "left as passed";
    EXPECT_TRUE(ends.origin.IsNothing());
    EXPECT_TRUE(ends.end.IsNothing());
}

TEST_F(DiagramWindowBehaviour, InnerLinesOfPlainObjectsAndProcessesHideAndShow) {
    const drawing::Shape obj = drop("Object", "Car", 1);
    const drawing::Shape phys = drop("Physical Object", "Engine", 2, 6);
    const double normal = obj.Cells("User.LineColor").ResultIU();
    const double physLine = phys.Shapes(2).Cells("LineColor").ResultIU();
    window->HideInnerLine();
    EXPECT_DOUBLE_EQ(obj.Shapes(2).Cells("LineColor").ResultIU(), 1);
    EXPECT_DOUBLE_EQ(phys.Shapes(2).Cells("LineColor").ResultIU(), physLine);
    window->ShowInnerLine();
    EXPECT_DOUBLE_EQ(obj.Shapes(2).Cells("LineColor").ResultIU(), normal);
}

// A drop made while suppressed takes its pending name as given, capitalised into both text and
// Data1 without asking or checking, and stores no row. With User.Type set to 25,
// ShapeAddedWhileSuppressed removes the shape from the page.
TEST_F(DiagramWindowBehaviour, NonMasterShapesDroppedWhileSuppressedAreRemoved) {
    gSuppressPageEvents = 1;
    drawing::Shape s;
    {
        const DiagramWindow::PendingDropScope named(*window, {"processing object", {}});
        s = page().Drop(window->MasterDocument().Masters("Object"), 3, 3);
    }
    EXPECT_EQ(s.Text(), "Processing Object") << "a given name is not asked for nor checked";
    EXPECT_EQ(s.Data1(), "Processing Object");
    EXPECT_DOUBLE_EQ(s.Cells("User.ID").ResultIU(), -1) << "no row is stored";
    EXPECT_EQ(countRows("tblShape"), 0);

    s.Cells("User.Type").SetResultIU(25);
    window->ShapeAddedWhileSuppressed(s);
    EXPECT_FALSE(s.Exists());
}

// The states are inserted as b, a, c with stored PinX 5, 1 and 9, and dropped in the order b, a,
// c. They end up as a, b, c, the order of the stored PinX, not of insertion or dropping.
TEST_F(DiagramWindowBehaviour, StatesAreSpreadOverTheirObjectByStoredOrder) {
    ShapeSpec car;
    car.name = "Car";
    const RowId carId = insertShape(car);
    ShapeSpec state;
    state.type = OPMType::State;
    state.parent = carId;
    state.name = "b";
    state.pinX = 5;
    const RowId b = insertShape(state);
    state.name = "a";
    state.pinX = 1;
    const RowId a = insertShape(state);
    state.name = "c";
    state.pinX = 9;
    const RowId c = insertShape(state);

    // The object is 3 wide and 1.5 high at PinX 4 and PinY 6, so its left edge is at 2.5.
    // VerticalAlign 2 puts its text at the bottom, which leaves the states the upper half.
    const drawing::Shape object = drop("Object", "Car", carId, 4, 6);
    object.Cells("Width").SetResultIU(3);
    object.Cells("Height").SetResultIU(1.5);
    object.Cells("VerticalAlign").SetResultIU(2);
    drop("State", "b", b, 1, 1, carId);
    drop("State", "a", a, 2, 1, carId);
    drop("State", "c", c, 3, 1, carId);

    PageLayout::ArrangeStatesByID(TheSession(), carId);
    auto pin = [&](RowId id, const char* cell) {
        return pagelookup::ShapeByRow(page(), id, RowKind::Shape).Cells(cell).ResultIU();
    };
    // Spacing is W/3 = 1 with the first state W/6 = 0.5 in from the edge, giving 3, 4 and 5. PinY
    // is 6 + 1.5/4 = 6.375, the middle of the upper half.
    EXPECT_NEAR(pin(a, "PinX"), 3, 1e-9);  // W/6 from the left edge at 2.5
    EXPECT_NEAR(pin(b, "PinX"), 4, 1e-9);
    EXPECT_NEAR(pin(c, "PinX"), 5, 1e-9);
    EXPECT_NEAR(pin(a, "PinY"), 6 + 1.5 / 4, 1e-9) << "text at the bottom: upper half";
    EXPECT_NEAR(pin(c, "Width"), 0.9, 1e-9);
    EXPECT_NEAR(pin(c, "Height"), 0.5, 1e-9);
    // Arranging leaves nothing selected.
    EXPECT_EQ(page().GetSelection().Count(), 0);
}

// With no states, both the page shape and the stored row are set back to a middle alignment of 1,
// and the text size to 0.25.
TEST_F(DiagramWindowBehaviour, AnObjectWithoutStatesGetsItsTextBackToTheMiddle) {
    ShapeSpec car;
    car.name = "Car";
    car.vertical = 0;
    const RowId carId = insertShape(car);
    const drawing::Shape object = drop("Object", "Car", carId);
    object.Cells("VerticalAlign").SetResultIU(0);
    PageLayout::ArrangeStates(object);
    EXPECT_DOUBLE_EQ(object.Cells("VerticalAlign").ResultIU(), 1);
    EXPECT_DOUBLE_EQ(object.Cells("Char.Size").ResultIU(), 0.25);
    EXPECT_EQ(cellOf("tblShape", carId, "Vertical").toInt(), 1);
}

// The drops run innermost first: row 3 in row 2, row 2 in row 1, then row 1. Raising from row 1
// must go depth first, lifting row 2 above it and row 3 above row 2. Row 4 names itself as its
// container, and raising it must still return with the shape in place.
TEST_F(DiagramWindowBehaviour, InnerShapesAreRaisedAboveTheirContainersDepthFirst) {
    const drawing::Shape inner2 = drop("State", "on", 3, 2, 2, 2);
    const drawing::Shape inner = drop("Object", "Engine", 2, 2, 2, 1);
    const drawing::Shape outer = drop("Process", "Driving", 1, 2, 2);
    const drawing::Shape loop = drop("Object", "Loop", 4, 8, 8, 4);  // its own container
    PageLayout::RaiseInnerShapes(1, window->ThisDocument());
    EXPECT_GT(inner.Index(), outer.Index());
    EXPECT_GT(inner2.Index(), inner.Index());
    PageLayout::RaiseInnerShapes(4, window->ThisDocument());
    EXPECT_TRUE(loop.Exists());
}

// A diagram being drawn raises from the shapes it has dropped: the same order as a walk of
// the page, each container's inner shapes in page order, each followed by its own.
TEST_F(DiagramWindowBehaviour, DrawnShapesRaiseAndArrangeAsThePageWalkDoes) {
    // The shapes are dropped deepest first, and the car last. Raising from row 1 gives car, then
    // its inner shapes in page order (engine before wheel), each followed by its own: piston after
    // engine, tyre after wheel.
    PageLayout::DrawnShapes drawn(page());
    auto add = [&](const char* master, const char* text, RowId id, RowId parent) {
        const drawing::Shape s = drop(master, text, id, 4, 4, parent);
        drawn.Add(s);
        return s;
    };
    const drawing::Shape piston = add("Object", "Piston", 7, 5);
    const drawing::Shape engine = add("Object", "Engine", 5, 1);
    const drawing::Shape wheel = add("Object", "Wheel", 6, 1);
    const drawing::Shape tyre = add("Object", "Tyre", 8, 6);
    const drawing::Shape car = add("Object", "Car", 1, kNoRow);
    drawn.RaiseInnerShapes(1);
    const std::vector<drawing::Shape> expected{car, engine, piston, wheel, tyre};
    EXPECT_EQ(page().ShapesInOrder(), expected);

    // A shape the drawing was not told of is still raised: the page is walked then.
    const drawing::Shape seat = drop("Object", "Seat", 9, 4, 4, 1);
    car.BringToFront();
    drawn.RaiseInnerShapes(1);
    const std::vector<drawing::Shape> walked{car, engine, piston, wheel, tyre, seat};
    EXPECT_EQ(page().ShapesInOrder(), walked);
}

// Each shape dropped into a container raises the ones dropped into it before: those already
// on top in that order stay, and a shape between them is passed over as the page walk does.
TEST_F(DiagramWindowBehaviour, DrawnShapesRaiseEachDropIntoAContainer) {
    // Each drop into a container is followed by a raise of that container, as a drawing does while
    // it draws.
    PageLayout::DrawnShapes drawn(page());
    auto add = [&](const char* text, RowId id, RowId parent) {
        const drawing::Shape s = drop("Object", text, id, 4, 4, parent);
        drawn.Add(s);
        if (parent != kNoRow) drawn.RaiseInnerShapes(parent);
        return s;
    };
    using Order = std::vector<drawing::Shape>;
    const drawing::Shape car = add("Car", 1, kNoRow);
    const drawing::Shape engine = add("Engine", 5, 1);
    const drawing::Shape wheel = add("Wheel", 6, 1);
    EXPECT_EQ(page().ShapesInOrder(), (Order{car, engine, wheel}));
    const drawing::Shape road = add("Road", 2, kNoRow);
    const drawing::Shape seat = add("Seat", 9, 1);
    // The road was dropped on top; raising the car's shapes for the seat lifts engine, wheel and
    // seat above it, in their page order.
    EXPECT_EQ(page().ShapesInOrder(), (Order{car, road, engine, wheel, seat}));
    const drawing::Shape tyre = add("Tyre", 8, 6);
    // Raising wheel (row 6) for the tyre moves nothing, since the tyre is already last.
    EXPECT_EQ(page().ShapesInOrder(), (Order{car, road, engine, wheel, seat, tyre}));
    drawn.RaiseInnerShapes(1);
    // A final raise of the car puts the tyre straight after the wheel, its container, and passes
    // over the seat that lay between them.
    EXPECT_EQ(page().ShapesInOrder(), (Order{car, road, engine, wheel, tyre, seat}));
}

// Many drops into containers, most of them one after another into the same container,
// rows repeated and containers that hold each other among them, each drop followed by a raise
// of its container and now and then by a raise of another: a page the drawing raises keeps
// the order of a page the walk raises after every step.
TEST_F(DiagramWindowBehaviour, DrawnShapesKeepThePageWalksOrderOverManyDrops) {
    // For eight seeds, 80 random drops are mirrored onto two fresh documents. One is raised by
    // walking the page and the other through DrawnShapes, and their orders are compared after
    // every step.
    const drawing::Master object = window->MasterDocument().Masters("Object");
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        drawing::Document walkedDocument;
        drawing::Document drawnDocument;
        drawing::Page& walkedPage = walkedDocument.ActivePage();
        drawing::Page& drawnPage = drawnDocument.ActivePage();
        PageLayout::DrawnShapes drawn(drawnPage);
        std::vector<drawing::Shape> walkedShapes;
        std::vector<drawing::Shape> drawnShapes;
        // Each page's order as the indices of its drops.
        auto order = [](drawing::Page& page, const std::vector<drawing::Shape>& dropped) {
            std::vector<size_t> indices;
            for (const drawing::Shape& s : page.ShapesInOrder())
                indices.push_back(static_cast<size_t>(
                    std::find(dropped.begin(), dropped.end(), s) - dropped.begin()));
            return indices;
        };
        auto raise = [&](RowId container) {
            PageLayout::RaiseInnerShapes(container, walkedDocument);
            drawn.RaiseInnerShapes(container);
        };
        std::mt19937 random(seed);
        RowId parent = kNoRow;
        // Rows run 1 to 16 and repeat. About one step in three picks a new container, one in five
        // of those no container, so most drops go into the same container as the last one.
        for (int k = 0; k < 80; ++k) {
            const RowId id = 1 + static_cast<RowId>(random() % 16);
            if (random() % 3 == 0)
                parent = random() % 5 == 0 ? kNoRow : 1 + static_cast<RowId>(random() % 16);
            // The row and container are drawn once per step, before this loop, so both pages get
            // identical cells.
            for (auto [page, dropped] : {std::pair{&walkedPage, &walkedShapes},
                                         std::pair{&drawnPage, &drawnShapes}}) {
                const drawing::Shape s = page->Drop(object, 2, 2);
                s.Cells("User.ID").SetResultIU(static_cast<double>(id));
                s.Cells("User.Parent").SetResultIU(static_cast<double>(parent));
                dropped->push_back(s);
            }
            // Only the drawing is told of the new shape; the walked page is found by PageLayout
            // walking it.
            drawn.Add(drawnShapes.back());
            if (parent != kNoRow) raise(parent);
            if (random() % 10 == 0) raise(1 + static_cast<RowId>(random() % 16));
            // The assert stops the seed at the first difference, and the message names the seed
            // and drop so the failing sequence can be replayed.
            ASSERT_EQ(order(drawnPage, drawnShapes), order(walkedPage, walkedShapes))
                << "seed " << seed << ", drop " << k;
        }
    }
}

}  // namespace

namespace {

// A shape deleted meanwhile is skipped quietly; a cell the shape lacks is a fault of the
// caller and is not swallowed.
TEST_F(DiagramWindowBehaviour, GeometryOfAShapeGoneIsSkippedAndOfACellItLacksIsNot) {
    // UpdateShapeGeometry returns true for a live shape and false for one deleted since, even with
    // an empty cell name. For the page sheet with an empty cell name it throws drawing::Error and
    // does not return false.
    const RowId carId = insertShape("Car");
    const drawing::Shape car = drop("Object", "Car", carId);
    EXPECT_TRUE(PageRowUpdates::UpdateShapeGeometry(car, "PinX"));
    // The deletion is made with page events suppressed, so nothing reacts to it before the
    // geometry call.
    gSuppressPageEvents = 1;
    car.Delete();
    gSuppressPageEvents = 0;
    EXPECT_FALSE(PageRowUpdates::UpdateShapeGeometry(car, ""));
    EXPECT_THROW(PageRowUpdates::UpdateShapeGeometry(page().PageSheet(), ""), drawing::Error);
}

}  // namespace
