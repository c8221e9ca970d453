// Ordered selection, the modeller's and the program's deletions, and handles that outlive
// their shapes.
#include "DrawingFixture.h"

namespace drawing::test {
namespace {

using ::testing::ElementsAre;

class SelectionDeleteTest : public DrawingFixture {
protected:
    std::vector<std::string> SelectedNames() {
        std::vector<std::string> names;
        for (const Shape& s : page.Selection().Items()) names.push_back(s.Name());
        return names;
    }
};

// Shapes are dropped in the order a, b, c, so the page order is Object, Process, State. Selection
// order is set only by the Select calls below.
TEST_F(SelectionDeleteTest, SelectionKeepsTheOrderOfSelecting) {
    Shape a = Drop("Object", 1, 1), b = Drop("Process", 3, 3), c = Drop("State", 5, 5);
    page.DeselectAll();
    page.Select(c);
    page.Select(a);
    page.Select(c);  // already selected: nothing changes
    page.Select(b);
    EXPECT_THAT(SelectedNames(), ElementsAre("State", "Object", "Process"));
    // Selection items are numbered from 1. Item(1) is the first shape selected, c, and Item(4)
    // throws because only three shapes are selected.
    EXPECT_EQ(page.Selection().Item(1), c);
    EXPECT_THROW(page.Selection().Item(4), Error);
    page.DeselectAll();
    EXPECT_EQ(page.Selection().Count(), 0);
    page.Select(b);
    // SelectAll keeps b first, because it was already selected, and then appends a and c in page
    // order.
    page.SelectAll();  // the rest follow in page order
    EXPECT_THAT(SelectedNames(), ElementsAre("Process", "Object", "State"));
    // Deselecting a from the middle keeps the relative order of the shapes that remain selected.
    page.Deselect(a);
    page.Select(a);  // selected again: now last
    EXPECT_THAT(SelectedNames(), ElementsAre("Process", "State", "Object"));
    // A sub-shape of a group cannot be selected on its own, so Select throws.
    EXPECT_THROW(page.Select(a.Shapes(1)), Error);
}

TEST_F(SelectionDeleteTest, ModellersDeletionAsksOnceAndTheAnswerCanCancel) {
    Shape a = Drop("Object", 1, 1), l = Drop("Agent", 3, 3);
    LogEvents();
    bool cancel = true;
    std::string firstItem;
    // Returning true from this handler cancels the whole deletion. Returning false lets it go
    // ahead.
    page.Events.QueryCancelSelectionDelete = [&](const Selection& s) {
        log.push_back("Query " + std::to_string(s.Count()));
        firstItem = s.Item(1).Name();
        return cancel;
    };
    page.DeselectAll();
    page.SelectAll();
    // When the query cancels, DeleteKey returns false and both shapes stay on the page.
    EXPECT_FALSE(Gestures::DeleteKey(page));
    EXPECT_EQ(page.ShapeCount(), 2);
    // The selection was emptied before SelectAll, so its first item is the first shape in page
    // order, a.
    EXPECT_EQ(firstItem, "Object");
    cancel = false;
    EXPECT_TRUE(Gestures::DeleteKey(page));
    // Each press raises exactly one query, before any BeforeDelete. Once the query is not
    // cancelled, one BeforeDelete follows per shape, in selection order.
    EXPECT_THAT(log, ElementsAre("Query 2", "Query 2", "BeforeDelete Object", "BeforeDelete Agent"));
    EXPECT_EQ(page.ShapeCount(), 0);
}

TEST_F(SelectionDeleteTest, ProgramDeletionsRaiseNoQuery) {
    Shape a = Drop("Object", 1, 1), b = Drop("Object", 3, 3);
    LogEvents();
    page.DeselectAll();
    page.SelectAll();
    EXPECT_TRUE(page.DeleteSelection());
    b = Drop("Object", 3, 3);
    b.Delete();
    // The second drop was named Object.2. Once both are deleted, the plain name is free again, so
    // the new drop is logged as Object. No query event appears for DeleteSelection or
    // Shape::Delete.
    EXPECT_THAT(log, ElementsAre("BeforeDelete Object", "BeforeDelete Object.2", "ShapeAdded Object",
                                 "BeforeDelete Object"));
}

TEST_F(SelectionDeleteTest, DeletedShapeIsOnThePageDuringItsEventAndItsGluesGoSilently) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Link("Agent", a, b);
    LogEvents();
    int linkConnectsInEvent = -1, countInEvent = -1;
    page.Events.BeforeShapeDelete = [&](const Shape& s) {
        log.push_back("BeforeDelete " + s.Name());
        // Inside its own event the link still holds both of its glues.
        if (s == l) linkConnectsInEvent = s.Connects().Count();
        if (s == a) {
            // During a's event, a is still counted on the page: a, b and l make 3.
            countInEvent = page.ShapeCount();
            // l's BeforeDelete is logged while a's event is still running, so it lands second in
            // the log.
            l.Delete();  // the program deletes attached links itself, nested
        }
    };
    a.Delete();
    EXPECT_THAT(log, ElementsAre("BeforeDelete Object", "BeforeDelete Agent"));  // no ConnectionsDeleted
    EXPECT_EQ(linkConnectsInEvent, 2);
    EXPECT_EQ(countInEvent, 3);
    // Only b remains on the page, and it is left with no glue from any link.
    EXPECT_EQ(page.ShapeCount(), 1);
    EXPECT_EQ(b.FromConnects().Count(), 0);
}

TEST_F(SelectionDeleteTest, ALinkLeftOnThePageLosesTheGlueToADeletedShapeWithoutAnEvent) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Link("Agent", a, b);
    LogEvents();
    // Deleting a glued shape leaves the link in place. Only the glue to that shape disappears.
    b.Delete();
    EXPECT_THAT(log, ElementsAre("BeforeDelete Process"));
    ASSERT_EQ(l.Connects().Count(), 1);
    EXPECT_EQ(l.Connects().Item(1).ToSheet(), a);
}

TEST_F(SelectionDeleteTest, HandlesAndIndexesThatNoLongerNameAShapeFailDetectably) {
    Shape a = Drop("Object", 1, 1), b = Drop("Object", 3, 3);
    // These handles are taken while a exists, and every one of them must throw once a is gone.
    Cell pin = a.Cells("PinX");
    Shape sub = a.Shapes(1);
    Connects none = a.Connects();
    a.Delete();
    EXPECT_FALSE(a.Exists());
    EXPECT_THROW(a.Name(), Error);
    EXPECT_THROW(a.Index(), Error);
    EXPECT_THROW(pin.ResultIU(), Error);
    EXPECT_THROW(pin.SetResultIU(2), Error);
    EXPECT_THROW(pin.Shape(), Error);
    EXPECT_THROW(sub.Cells("LineColor"), Error);
    EXPECT_THROW(page.Select(a), Error);
    // After a's deletion only b is left, so index 2 is past the end. Index 0 is below the 1-based
    // range.
    EXPECT_THROW(page.Shapes(2), Error);
    EXPECT_THROW(page.Shapes(0), Error);
    // An Object has two sub-shapes, so Shapes(3) is out of range on a live shape as well as a
    // deleted one.
    EXPECT_THROW(a.Shapes(3), Error);
    EXPECT_THROW(b.Shapes(3), Error);
    // A default-built Shape names nothing, and reading its name throws.
    EXPECT_THROW(Shape().Name(), Error);
    // Indexes close up after a deletion: b moves from 2 to 1.
    EXPECT_EQ(page.Shapes(1), b);
    EXPECT_EQ(b.Index(), 1);
}

TEST_F(SelectionDeleteTest, ClosingTheDocumentRaisesNothingAndInvalidatesHandles) {
    Shape a = Drop("Object", 1, 1);
    LogEvents();
    // Closing the document removes every shape without raising BeforeDelete.
    doc.Close();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.Exists());
    EXPECT_EQ(page.ShapeCount(), 0);
}

TEST_F(SelectionDeleteTest, PageOrderIterationSurvivesHandlersThatAddAndDelete) {
    // The six Objects are named Object, Object.2 … Object.6.
    for (int i = 0; i < 6; ++i) Drop("Object", i + 1, 1);
    // The program's walk: each shape in turn, by index, re-reading the count; a handler that
    // deletes the next shape and drops a new one at the end.
    page.Events.CellChanged = [&](const Cell& c) {
        int idx = c.Shape().Index();
        // Trace: Object (index 1) deletes Object.2. Object.3 (now index 2) deletes Object.4.
        // Object.5 (index 3) deletes Object.6. Each visit also drops a State.
        if (idx < page.ShapeCount()) page.Shapes(idx + 1).Delete();
        Drop("State", 9, 9);
    };
    std::vector<std::string> visited;
    // The States dropped during the walk are not visited, so ShapesInOrder lists the shapes
    // present when it was called. Shapes deleted meanwhile are still listed, which is why Exists
    // is checked.
    for (const Shape& s : page.ShapesInOrder()) {
        if (!s.Exists()) continue;  // deleted by an earlier handler
        visited.push_back(s.Name());
        s.Cells("User.ID").SetResultIU(1);
    }
    EXPECT_THAT(visited, ElementsAre("Object", "Object.3", "Object.5"));
    EXPECT_EQ(page.ShapeCount(), 6);  // 3 things left, 3 states added
    EXPECT_EQ(page.Shapes(4).MasterName(), "State");
}

}  // namespace
}  // namespace drawing::test
