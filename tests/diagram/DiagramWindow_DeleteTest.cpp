// Deleting shapes and links on a page: what goes with them, the modeller's confirmation,
// marks, and shapes without rows.
#include "tests/diagram/MoveDeleteFixture.h"

#include <vector>

using movedelete::DiagramTest;

namespace {

// Fixture for the deletion tests; it adds nothing to DiagramTest.
class Deleting : public DiagramTest {};

}  // namespace

// Deleting Alarm must remove its states, every link it ends, and each symbol left without a whole
// or without parts, while other shapes and pipes stay.
TEST_F(Deleting, AThingTakesItsStatesLinksAndOrphanedSymbolsAlong) {
    const RowId a = shape("Alarm", OPMType::Object, 3, 7, 3, 1.5);
    const RowId s1 = shape("on", OPMType::State, 2.5, 6.8, 1, 0.4, a);
    const RowId s2 = shape("off", OPMType::State, 3.5, 6.8, 1, 0.4, a);
    const RowId b = shape("Ringing", OPMType::Process, 9, 7, 1.5, 0.75);
    const RowId agent = testsupport::insertLink(a, b, OPMType::Agent, "handles");
    // Alarm is the whole of agg1 (two parts), a part of agg2 beside Q, the last part of exh.
    const RowId p1 = shape("Bell", OPMType::Object, 2, 3, 1, 0.5);
    const RowId p2 = shape("Button", OPMType::Object, 4, 3, 1, 0.5);
    const RowId agg1 = shape("aggregation1", OPMType::Aggregation, 3, 5, 0.5, 0.5);
    // As the comment above lays out, pipe(x, symbol, true) links the whole and pipe(symbol, y,
    // false) links a part.
    const std::vector<RowId> agg1Pipes = {pipe(a, agg1, true), pipe(agg1, p1, false),
                                          pipe(agg1, p2, false)};
    const RowId w = shape("House", OPMType::Object, 8, 9.5, 1.5, 0.75);
    const RowId q = shape("Door", OPMType::Object, 10, 3, 1, 0.5);
    // agg2 keeps Door as a part after Alarm goes, so it stays with its whole pipe and its pipe to
    // Door.
    const RowId agg2 = shape("aggregation2", OPMType::Aggregation, 8, 8.5, 0.5, 0.5);
    const RowId agg2Whole = pipe(w, agg2, true), agg2ToA = pipe(agg2, a, false),
                agg2ToQ = pipe(agg2, q, false);
    // Alarm is exh's only part, so exh goes with it.
    const RowId exh = shape("exhibition1", OPMType::Exhibition, 6, 9, 0.5, 0.5);
    const std::vector<RowId> exhPipes = {pipe(w, exh, true), pipe(exh, a, false)};
    open(0);

    onPage(a).Delete();

    // Each removed shape must be gone both from tblShape and from the page.
    for (RowId gone : {a, s1, s2, agg1, exh}) {
        EXPECT_FALSE(hasRow("tblShape", gone)) << gone;
        EXPECT_TRUE(onPage(gone).IsNothing()) << gone;
    }
    for (RowId kept : {b, p1, p2, w, q, agg2}) EXPECT_TRUE(hasRow("tblShape", kept)) << kept;
    std::vector<RowId> goneLinks = {agent, agg2ToA};
    goneLinks.insert(goneLinks.end(), agg1Pipes.begin(), agg1Pipes.end());
    goneLinks.insert(goneLinks.end(), exhPipes.begin(), exhPipes.end());
    for (RowId gone : goneLinks) {
        EXPECT_FALSE(hasRow("tblConnector", gone)) << gone;
        EXPECT_TRUE(onPage(gone, RowKind::Link).IsNothing()) << gone;
    }
    for (RowId kept : {agg2Whole, agg2ToQ}) EXPECT_TRUE(hasRow("tblConnector", kept)) << kept;
    // The whole cascade makes a single rebuild, outside any batch, and leaves no batch open.
    EXPECT_EQ(box.rebuilds, 1);
    EXPECT_EQ(box.rebuildsInsideBatch, 0);
    EXPECT_EQ(gBatchDepth, 0);
}

// The symbol stays while at least one part remains and goes with the last part; the whole stays in
// both cases.
TEST_F(Deleting, TheLastPartTakesItsSymbolAlong) {
    const RowId whole = shape("Car", OPMType::Object, 5, 9, 1.5, 0.75);
    const RowId p1 = shape("Wheel", OPMType::Object, 3, 5, 1, 0.5);
    const RowId p2 = shape("Engine", OPMType::Object, 7, 5, 1, 0.5);
    const RowId agg = shape("aggregation1", OPMType::Aggregation, 5, 7.5, 0.5, 0.5);
    pipe(whole, agg, true);
    pipe(agg, p1, false);
    pipe(agg, p2, false);
    open(0);

    onPage(p1).Delete();
    EXPECT_TRUE(hasRow("tblShape", agg));
    onPage(p2).Delete();
    EXPECT_FALSE(hasRow("tblShape", agg));
    EXPECT_TRUE(hasRow("tblShape", whole));
    // All three pipes are removed, including the one from the whole, which has no part left to
    // lead to.
    EXPECT_EQ(testsupport::countRows("tblConnector"), 0);
}

namespace {

// linkFirst sets which item is selected first; kind is the word the message uses for that item.
struct QueryCase {
    bool linkFirst;
    ui::Answer answer;
    const char* kind;
};

// Runs the Delete-key test once for each QueryCase listed in the instantiation below.
class DeleteKey : public DiagramTest, public ::testing::WithParamInterface<QueryCase> {};

}  // namespace

TEST_P(DeleteKey, AsksOnceByTheFirstSelectedItemAndMayCancel) {
    const QueryCase c = GetParam();
    const RowId a = shape("Driver", OPMType::Object, 2, 8, 1, 0.5);
    const RowId b = shape("Driving", OPMType::Process, 8, 8, 1.5, 0.75);
    const RowId c2 = shape("Road", OPMType::Object, 5, 3, 1, 0.5);
    const RowId link = testsupport::insertLink(a, b, OPMType::Agent, "handles");
    open(0);
    // The expected message is built from the kind of the first selected item, e.g. "You are about
    // to delete a connector." when the link was selected first.
    script.expectMessage(std::string("You are about to delete a ") + c.kind + ".\r\n" +
                             "Proceeding will result in the deletion of this " + c.kind +
                             " from all lower level system diagrams\r\nWould you like to proceed?",
                         c.answer);
    const drawing::Shape linkShape = onPage(link, RowKind::Link), thing = onPage(c2);
    page().DeselectAll();
    // Only the selection order changes between runs; the selected link and Road are the same in
    // every case.
    page().Select(c.linkFirst ? linkShape : thing);
    page().Select(c.linkFirst ? thing : linkShape);

    page().DeleteSelection(drawing::DeleteBy::Modeller);

    // Yes removes both items and No keeps both. Driver stays in either case, because deleting a
    // link does not delete its ends.
    const bool deleted = c.answer == ui::Answer::Yes;
    EXPECT_EQ(hasRow("tblConnector", link), !deleted);
    EXPECT_EQ(hasRow("tblShape", c2), !deleted);
    EXPECT_TRUE(hasRow("tblShape", a));
    EXPECT_EQ(page().Selection().Count(), 0);
    // Two items are deleted after a single question, shown with Yes and No buttons and the
    // critical icon.
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(script.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(box.rebuilds, deleted ? 2 : 0);  // one per deleted item of the selection
}

INSTANTIATE_TEST_SUITE_P(FirstItemAndAnswer, DeleteKey,
                         ::testing::Values(QueryCase{true, ui::Answer::Yes, "connector"},
                                           QueryCase{true, ui::Answer::No, "connector"},
                                           QueryCase{false, ui::Answer::Yes, "shape"},
                                           QueryCase{false, ui::Answer::No, "shape"}));

// Deletions started by the program ask nothing: no message is scripted, and none may be shown.
TEST_F(Deleting, TheProgramsOwnDeletionsAskNothing) {
    const RowId a = shape("Driver", OPMType::Object, 2, 8, 1, 0.5);
    const RowId b = shape("Driving", OPMType::Process, 8, 8, 1.5, 0.75);
    const RowId link = testsupport::insertLink(a, b, OPMType::Agent, "handles");
    DiagramWindow& window = open(0);

    window.FindShapeID(link, RowKind::Link);
    // After FindShapeID has found the link, DeleteSelected removes its row.
    window.DeleteSelected();
    EXPECT_FALSE(hasRow("tblConnector", link));
    window.DeleteAll();
    // DeleteAll empties tblShape.
    EXPECT_EQ(testsupport::countRows("tblShape"), 0);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(Deleting, ANonComprehensiveMarkClearsItsPipesFlags) {
    const RowId whole = shape("Car", OPMType::Object, 5, 9, 1.5, 0.75);
    testsupport::ShapeSpec s;
    s.name = "aggregation1";
    s.type = OPMType::Aggregation;
    s.pinX = 5;
    s.pinY = 7;
    s.nonComprehensive = true;
    // The aggregation symbol and its pipe are stored with the non-comprehensive flag set, so
    // opening the page draws a mark for it.
    const RowId agg = testsupport::insertShape(s);
    testsupport::LinkSpec l;
    l.origin = whole;
    l.end = agg;
    l.type = OPMType::Pipe;
    l.endConnectionsXY = 1;
    l.nonComprehensive = true;
    const RowId p = testsupport::insertLink(l);
    open(0);
    // The loop keeps the last shape, in page order, of kind NonComprehensive; the ASSERT makes
    // sure one was drawn.
    drawing::Shape mark;
    for (const drawing::Shape& sh : page().ShapesInOrder())
        if (pagelookup::TypeOf(sh) == OPMType::NonComprehensive) mark = sh;
    ASSERT_FALSE(mark.IsNothing());

    mark.Delete();

    // Deleting the mark clears the flag on both rows and the pipe's User.NonComp cell, but removes
    // neither row.
    EXPECT_FALSE(testsupport::cellOf("tblConnector", p, "Non_Comprehensive").toBool());
    EXPECT_FALSE(testsupport::cellOf("tblShape", agg, "Non_Comprehensive").toBool());
    EXPECT_EQ(onPage(p, RowKind::Link).Cells("User.NonComp").ResultIU(), 0);
    EXPECT_TRUE(hasRow("tblConnector", p));
    EXPECT_TRUE(hasRow("tblShape", agg));
}

TEST_F(Deleting, AShapeWithoutARowDeletesNothing) {
    const RowId a = shape("Driver", OPMType::Object, 2, 8, 1, 0.5);
    DiagramWindow& window = open(0);
    // The drop below is made by the program, so no row is created for the shape.
    gSuppressPageEvents = 1;  // dropped as the program draws: no row
    const DiagramWindow::PendingDropScope named(window, {"Stray", {}});
    const drawing::Shape stray =
        page().Drop(window.MasterDocument().Masters("Object"), 6, 6);
    gSuppressPageEvents = 0;
    ASSERT_EQ(pagelookup::RowIdOf(stray), kNoRow);
    // Reset so the count below is that of the deletion alone.
    box.rebuilds = 0;

    stray.Delete();

    EXPECT_TRUE(hasRow("tblShape", a));
    EXPECT_EQ(gBatchDepth, 0);
    // Driver's row is untouched, no batch is left open, and the page is rebuilt once.
    EXPECT_EQ(box.rebuilds, 1);
}

// Valve is 3 wide and holds three states, each 0.9 wide.
TEST_F(Deleting, StatesLeftInTheObjectAreLaidOutAgain) {
    const RowId obj = shape("Valve", OPMType::Object, 5, 5, 3, 1.5);
    const RowId opened = shape("open", OPMType::State, 4, 4.6, 0.9, 0.5, obj);
    const RowId shut = shape("shut", OPMType::State, 5, 4.6, 0.9, 0.5, obj);
    const RowId stuck = shape("stuck", OPMType::State, 6, 4.6, 0.9, 0.5, obj);
    open(0);

    // With two states left, each is stored 0.9 × 3 / 2 = 1.35 wide.
    onPage(shut).Delete();
    // Two states share the width now: each 0.9 of half of it, stored.
    for (RowId left : {opened, stuck}) EXPECT_NEAR(stored(left, "Width"), 0.9 * 3 / 2, 1e-9);

    onPage(opened).Delete();
    onPage(stuck).Delete();
    EXPECT_EQ(onPage(obj).Cells("VerticalAlign").ResultIU(), 1);  // text back in the middle
    // With no state left, Valve is stored with Vertical 1.
    EXPECT_EQ(testsupport::cellOf("tblShape", obj, "Vertical").toInt(), 1);
}
