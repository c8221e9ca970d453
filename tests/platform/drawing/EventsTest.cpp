// Event order, arguments and nesting: what the program's handlers lean on.
#include "DrawingFixture.h"

#include <functional>

namespace drawing::test {
namespace {

using ::testing::ElementsAre;

class EventsTest : public DrawingFixture {};

TEST_F(EventsTest, DropRaisesShapeAddedWithTheNewShapeOnlySelectedAndNoCellChanged) {
    // The handlers are installed before the first drop, so it is logged as well.
    LogEvents();
    Shape first = Drop("Object", 2, 2);
    int selectedInside = -1;
    std::string selectedName;
    // Replaces the fixture's ShapeAdded handler but keeps its log format, so that the selection
    // and User.ID can be read while the event runs.
    doc.Events.ShapeAdded = [&](const Shape& s) {
        log.push_back("ShapeAdded " + s.Name());
        selectedInside = page.Selection().Count();
        selectedName = page.Selection().Item(1).Name();
        EXPECT_EQ(s.Cells("User.ID").ResultIU(), -1);
    };
    // first is selected before the second drop. The count of 1 and the name Process then show that
    // a drop replaces the selection rather than adding to it.
    page.Select(first);
    Shape second = Drop("Process", 5, 5);
    EXPECT_THAT(log, ElementsAre("ShapeAdded Object", "ShapeAdded Process"));
    EXPECT_EQ(selectedInside, 1);
    EXPECT_EQ(selectedName, "Process");
    EXPECT_EQ(second.Cells("PinX").ResultIU(), 5);
}

TEST_F(EventsTest, CellChangedOncePerWriteAlsoWhenUnchangedAndInFrameOrder) {
    Shape s = Drop("Object", 2, 2);
    LogEvents();
    s.Cells("PinX").SetResultIU(2);  // same value: still an event
    s.Cells("User.ID").SetResultIU(7);
    // The cells are given out of order, yet the expected events come in frame order: PinX, PinY,
    // Width, Height, then Char.Size.
    s.SetCells({{"Char.Size", 0.3}, {"Height", 1}, {"Width", 2}, {"PinY", 3}, {"PinX", 4}});
    EXPECT_THAT(log, ElementsAre("CellChanged Object PinX", "CellChanged Object User.ID",
                                 "CellChanged Object PinX", "CellChanged Object PinY",
                                 "CellChanged Object Width", "CellChanged Object Height",
                                 "CellChanged Object Char.Size"));
}

TEST_F(EventsTest, AllCellsOfAJointWriteAreSetBeforeTheFirstEventRuns) {
    Shape s = Drop("Object", 2, 2);
    std::vector<double> seen;
    page.Events.CellChanged = [&](const Cell& c) {
        // Each event records PinY and then the changed cell's value. CenterOn(6, 7) yields 7, 6
        // for the PinX event and 7, 7 for the PinY event, so PinY is already 7 when PinX's event
        // runs.
        seen.push_back(c.Shape().Cells("PinY").ResultIU());
        seen.push_back(c.ResultIU());
    };
    s.CenterOn(6, 7);
    EXPECT_THAT(seen, ElementsAre(7, 6, 7, 7));
}

TEST_F(EventsTest, PageSheetWritesNameThePageAsOwnerAndSubShapesRaiseNothing) {
    Shape s = Drop("Object", 2, 2);
    LogEvents();
    page.PageSheet().Cells("PageWidth").SetResultIU(13);
    page.PageSheet().Cells("PageHeight").SetResultIU(10.5);
    // A write to a sub-shape's cell adds nothing to the log.
    s.Shapes(2).Cells("LineColor").SetResultIU(3);
    EXPECT_THAT(log, ElementsAre("CellChanged ThePage PageWidth", "CellChanged ThePage PageHeight"));
    EXPECT_EQ(page.ShapeCount(), 1);  // the sheet is no page shape
    EXPECT_FALSE(page.PageSheet().CellExists("User.Type"));
}

TEST_F(EventsTest, DropInsideShapeAddedNestsAndBothShapesStay) {
    std::vector<std::string> order;
    doc.Events.ShapeAdded = [&](const Shape& s) {
        order.push_back("in " + s.Name());
        if (s.MasterName() == "Boolean Object") {
            // The drop nested in the handler raises and finishes its own ShapeAdded before
            // returning here.
            Shape inner = Drop("Boolean State", 1, 1);
            order.push_back("nested returned " + inner.Name());
        }
        order.push_back("out " + s.Name());
    };
    Shape outer = Drop("Boolean Object", 3, 3);
    EXPECT_THAT(order, ElementsAre("in Boolean Object", "in Boolean State", "out Boolean State",
                                   "nested returned Boolean State", "out Boolean Object"));
    EXPECT_EQ(page.ShapeCount(), 2);
    // The nested drop ran last, so its shape is the one selected.
    EXPECT_EQ(page.Selection().Item(1).Name(), "Boolean State");
    EXPECT_TRUE(outer.Exists());
}

TEST_F(EventsTest, ShapeAddedHandlerMayDeleteTheNewShapeAndTheDropsHandleFails) {
    LogEvents();
    // Only BeforeDelete is logged because this handler replaced the logging ShapeAdded. The handle
    // the drop returns then refers to a deleted shape.
    doc.Events.ShapeAdded = [&](const Shape& s) { s.Delete(); };
    Shape s = Drop("Object", 2, 2);
    EXPECT_FALSE(s.Exists());
    EXPECT_THROW(s.Name(), Error);
    EXPECT_THROW(s.Cells("User.ID").ResultIU(), Error);
    EXPECT_EQ(page.ShapeCount(), 0);
    EXPECT_EQ(page.Selection().Count(), 0);
    EXPECT_THAT(log, ElementsAre("BeforeDelete Object"));
}

// A shape deleted meanwhile is told apart from a cell name the shape lacks: the first is what
// handlers going on after a nested deletion skip, the second is a fault.
TEST_F(EventsTest, AShapeGoneIsToldApartFromACellItLacks) {
    // Turns a call's outcome into a label. ShapeGone is tried before Error, so a deleted shape
    // reads "shape gone" and any other Error reads "error".
    auto failure = [](const std::function<void()>& call) -> std::string {
        try {
            call();
            return "none";
        } catch (const ShapeGone&) {
            return "shape gone";
        } catch (const Error&) {
            return "error";
        }
    };
    Shape kept = Drop("Object", 2, 2);
    EXPECT_EQ(failure([&] { kept.Cells("User.NoSuchCell"); }), "error");
    EXPECT_EQ(failure([&] { kept.Cells("PinX").ResultIU(); }), "none");
    Shape gone = Drop("Object", 5, 5);
    // A cell handle taken before the deletion also reports the shape gone afterwards, as does a
    // default-constructed Shape.
    const Cell pin = gone.Cells("PinX");
    gone.Delete();
    EXPECT_EQ(failure([&] { gone.Cells("PinX"); }), "shape gone");
    EXPECT_EQ(failure([&] { pin.ResultIU(); }), "shape gone");
    EXPECT_EQ(failure([&] { gone.Name(); }), "shape gone");
    EXPECT_EQ(failure([] { Shape().Cells("PinX"); }), "shape gone");
}

TEST_F(EventsTest, DeletingTheRaisingShapeInsideItsOwnEvents) {
    Shape s = Drop("Object", 2, 2);
    int deletes = 0;
    page.Events.BeforeShapeDelete = [&](const Shape& d) {
        ++deletes;
        EXPECT_EQ(d.Index(), 1);  // still on the page
        // A Delete nested in BeforeShapeDelete for the shape already being deleted does nothing,
        // so deletes stays 1.
        d.Delete();              // already under way: nothing
    };
    // The first CellChanged, for PinX, deletes the shape, so the PinY event never reaches a
    // handler.
    page.Events.CellChanged = [&](const Cell& c) { c.Shape().Delete(); };
    s.SetCells({{"PinX", 3}, {"PinY", 4}});  // the second event is skipped: the shape is gone
    EXPECT_EQ(deletes, 1);
    EXPECT_FALSE(s.Exists());
    // Outside any event, deleting a shape that is already gone throws.
    EXPECT_THROW(s.Delete(), Error);
}

TEST_F(EventsTest, TextEditRequestRaisesBeforeShapeTextEditOnly) {
    Shape s = Drop("Object", 2, 2);
    s.SetText("Water");
    LogEvents();
    // The request only raises the event; the text stays "Water".
    page.RequestTextEdit(s);
    EXPECT_THAT(log, ElementsAre("TextEdit Object"));
    EXPECT_EQ(s.Text(), "Water");
}

TEST_F(EventsTest, ReglueInsideConnectionsDeletedNestsAndKeepsTheLinkGlued) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Link("Agent", a, b);
    LogEvents();
    page.Events.ConnectionsDeleted = [&](const Connects& c) {
        // "left 1" shows that the removed connection is already gone from the link's list when the
        // event runs.
        log.push_back("Deleted " + c.FromSheet().Name() + " " + c.ToSheet().Name() + " left " +
                      std::to_string(c.FromSheet().Connects().Count()));
        // This glue is nested in the drag. Its Added is logged before "reglued", and the drag adds
        // no connection of its own afterwards.
        c.FromSheet().Cells("EndX").GlueTo(c.ToSheet().Cells("PinX"));  // glue it back
        log.push_back("reglued");
    };
    Gestures::DragLinkEnd(page, l, LinkEnd::End, 12, 1);  // onto empty page
    EXPECT_THAT(log, ElementsAre("Deleted Agent Process left 1", "Added Agent Process", "reglued"));
    EXPECT_EQ(l.Connects().Count(), 2);
    EXPECT_EQ(l.Connects().Item(2).ToSheet(), b);
}

}  // namespace
}  // namespace drawing::test
