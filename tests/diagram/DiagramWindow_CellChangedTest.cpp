// Moving, resizing and embedding shapes on the page.
#include "tests/diagram/MoveDeleteFixture.h"

#include <vector>

using movedelete::DiagramTest;

namespace {

// Fixture for the moving and resizing tests; it adds nothing to DiagramTest, so each test starts
// from DiagramTest's own setup.
class Moving : public DiagramTest {};

// Reads a shape's cell as the page has it, in internal units, so it can be compared with stored(),
// which the tests use for the value kept in the rows.
double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

}  // namespace

// Box at pin (5,5) holds the state "open" and the object Lid, and Lid holds the state "hot", so
// the move below must carry two levels of nesting.
TEST_F(Moving, AContainerCarriesItsStatesAndInnerThingsWithoutAskingAgain) {
    const RowId container = shape("Box", OPMType::Object, 5, 5, 4, 3);
    const RowId opened = shape("open", OPMType::State, 5, 4.25, 3.6, 1, container);
    const RowId lid = shape("Lid", OPMType::Object, 6, 5.8, 1.5, 0.8, container);
    const RowId hot = shape("hot", OPMType::State, 6, 5.6, 1.35, 0.27, lid);
    open(0);
    // Pins are captured after open(0), so they are the page positions the shift is measured from.
    struct Before { RowId id; double x, y; };
    std::vector<Before> inner;
    for (RowId id : {opened, lid, hot}) {
        const drawing::Shape s = onPage(id);
        inner.push_back({id, Cell(s, "PinX"), Cell(s, "PinY")});
    }

    // Far enough that the inner thing would leave the container's old box.
    onPage(container).CenterOn(9, 6);

    EXPECT_DOUBLE_EQ(stored(container, "PinX"), 9);
    EXPECT_DOUBLE_EQ(stored(container, "PinY"), 6);
    for (const Before& b : inner) {
        const drawing::Shape s = onPage(b.id);
        // For example, "open" at (5,4.25) must end at (9,5.25), both on the page and in its row.
        EXPECT_NEAR(Cell(s, "PinX"), b.x + 4, 1e-9) << b.id;
        EXPECT_NEAR(Cell(s, "PinY"), b.y + 1, 1e-9) << b.id;
        EXPECT_NEAR(stored(b.id, "PinX"), b.x + 4, 1e-9) << b.id;
        EXPECT_NEAR(stored(b.id, "PinY"), b.y + 1, 1e-9) << b.id;
    }
    // Containment is kept in two places, the ParentID column of tblShape and the User.Parent cell
    // on the page, and "hot" still names Lid as its parent, not Box.
    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", lid, "ParentID")), container);
    EXPECT_EQ(Cell(onPage(lid), "User.Parent"), container);
    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", hot, "ParentID")), lid);
    EXPECT_EQ(box.rebuilds, 0);  // no change of containment
}

// Enlarging a container shifts its inner things together; one may pass over where another
// stood before that one's own row was stored, which is no move of the modeller's.
TEST_F(Moving, ResizingAContainerAsksNothingAboutItsOwnContents) {
    // Washing is 8 wide at (5,5), and both inner processes lie inside it; no message is scripted
    // for this test.
    const RowId washing = shape("Washing", OPMType::Process, 5, 5, 8, 3);
    const RowId drying = shape("Drying", OPMType::Process, 3, 5, 1.5, 0.75, washing);
    const RowId rinsing = shape("Rinsing", OPMType::Process, 5, 5, 2, 1.2, washing);
    open(0);

    // The first resize widens Washing to 12 and moves its pin to x 7; the second raises the pin to
    // y 6 and makes the shape 5 tall, a total shift of (+2,+1).
    drawing::Gestures::Resize(onPage(washing), 7, 5, 12, 3);
    drawing::Gestures::Resize(onPage(washing), 7, 6, 12, 5);

    // Drying goes from x 3 to 5, where Rinsing stood, and Rinsing goes from 5 to 7; both rise from
    // y 5 to 6 and keep Washing as their parent.
    for (RowId inner : {drying, rinsing}) {
        EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", inner, "ParentID")), washing) << inner;
        EXPECT_EQ(Cell(onPage(inner), "User.Parent"), washing) << inner;
        EXPECT_DOUBLE_EQ(stored(inner, "PinY"), 6) << inner;
    }
    EXPECT_DOUBLE_EQ(stored(drying, "PinX"), 5);
    EXPECT_DOUBLE_EQ(stored(rinsing, "PinX"), 7);
    EXPECT_DOUBLE_EQ(stored(washing, "Width"), 12);
}

namespace {

// One parameter set: the kind and name of the shape placed away from Garage, and the answer
// scripted for the question about embedding it.
struct EmbedCase {
    OPMType type;
    const char* name;
    ui::Answer answer;
};

// Runs the embedding test once for each EmbedCase listed in the instantiation below.
class EmbedQuestion : public DiagramTest, public ::testing::WithParamInterface<EmbedCase> {};

}  // namespace

TEST_P(EmbedQuestion, AThingOrRelationSymbolMovedOntoAThing) {
    const EmbedCase c = GetParam();
    const RowId garage = shape("Garage", OPMType::Object, 8, 5, 3, 2);
    const RowId mover = shape(c.name, c.type, 2, 8, 0.5, 0.5);
    open(0);
    // The scripted answer decides which branch below is checked.
    script.expectMessage("inside Garage?", c.answer);

    // Garage is 3 by 2 at (8,5), so it spans 6.5 to 9.5 across and 4 to 6 up; the target (8,5.2)
    // lies inside it, while the start (2,8) lies outside.
    onPage(mover).CenterOn(8, 5.2);

    const drawing::Shape s = onPage(mover);
    const RowId parent = ToRowId(testsupport::cellOf("tblShape", mover, "ParentID"));
    // On Yes the mover keeps its new pin and gets Garage as parent, and Garage is stored with
    // Vertical 0 and a character size of 0.31. The mover is drawn above Garage, and there is
    // exactly one rebuild.
    if (c.answer == ui::Answer::Yes) {
        EXPECT_EQ(parent, garage);
        EXPECT_EQ(Cell(s, "User.Parent"), garage);
        EXPECT_DOUBLE_EQ(stored(mover, "PinX"), 8);
        EXPECT_DOUBLE_EQ(stored(mover, "PinY"), 5.2);
        EXPECT_EQ(testsupport::cellOf("tblShape", garage, "Vertical").toInt(), 0);
        EXPECT_DOUBLE_EQ(stored(garage, "CharSize"), 0.31);
        EXPECT_GT(s.Index(), onPage(garage).Index());  // shown over its container
        EXPECT_EQ(box.rebuilds, 1);
    } else {
        // On No the mover is back at (2,8) on the page and in its row, with no parent and no
        // rebuild.
        EXPECT_EQ(parent, kNoRow);
        EXPECT_DOUBLE_EQ(Cell(s, "PinX"), 2);
        EXPECT_DOUBLE_EQ(Cell(s, "PinY"), 8);
        EXPECT_DOUBLE_EQ(stored(mover, "PinX"), 2);
        EXPECT_DOUBLE_EQ(stored(mover, "PinY"), 8);
        EXPECT_EQ(box.rebuilds, 0);
    }
}

// An object and an aggregation symbol are each tried with both answers, giving four runs.
INSTANTIATE_TEST_SUITE_P(
    Answers, EmbedQuestion,
    ::testing::Values(EmbedCase{OPMType::Object, "Car", ui::Answer::Yes},
                      EmbedCase{OPMType::Object, "Car", ui::Answer::No},
                      EmbedCase{OPMType::Aggregation, "aggregation1", ui::Answer::Yes},
                      EmbedCase{OPMType::Aggregation, "aggregation1", ui::Answer::No}));

// Car is Garage's only inner thing; no question is scripted for its move out to (2,8).
TEST_F(Moving, TheOnlyInnerThingDraggedOutFreesItsContainerWithoutAQuestion) {
    const RowId garage = shape("Garage", OPMType::Object, 8, 5, 3, 2);
    const RowId car = shape("Car", OPMType::Object, 8, 5, 1, 0.5, garage);
    open(0);

    onPage(car).CenterOn(2, 8);

    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", car, "ParentID")), kNoRow);
    EXPECT_EQ(Cell(onPage(car), "User.Parent"), kNoRow);
    // Once its last inner thing has gone, Garage is stored with Vertical 1 and its page character
    // size returns to 0.25.
    EXPECT_EQ(testsupport::cellOf("tblShape", garage, "Vertical").toInt(), 1);
    EXPECT_DOUBLE_EQ(Cell(onPage(garage), "Char.Size"), 0.25);
    EXPECT_DOUBLE_EQ(stored(car, "PinX"), 2);
    EXPECT_GE(box.rebuilds, 1);
    // The rebuilds come after any batch has closed, not inside one.
    EXPECT_EQ(box.rebuildsInsideBatch, 0);
}

// Each edit goes straight to a page cell, so this test shows which cells each kind writes back to
// its row.
TEST_F(Moving, WhatEachKindStoresOfAResizeOrAMove) {
    const RowId obj = shape("Tank", OPMType::Object, 5, 5, 3, 2);
    const RowId st = shape("full", OPMType::State, 5, 4.5, 1, 0.5, obj);
    const RowId sym = shape("aggregation1", OPMType::Aggregation, 10, 2, 0.5, 0.5);
    open(0);
    // Captured before the edits, because the symbol's stored width must stay at this value.
    const double symWidth = stored(sym, "Width");

    onPage(st).Cells("Char.Size").SetResultIU(0.3);
    onPage(obj).Cells("Width").SetResultIU(4);
    onPage(sym).Cells("Width").SetResultIU(1);
    onPage(sym).Cells("Char.Size").SetResultIU(0.4);
    onPage(sym).Cells("PinX").SetResultIU(11);

    EXPECT_DOUBLE_EQ(stored(st, "CharSize"), 0.3);
    EXPECT_DOUBLE_EQ(stored(obj, "Width"), 4);
    // Tank's new width of 4 lays its state out again, so the state is stored 0.9 × 4 = 3.6 wide.
    EXPECT_NEAR(stored(st, "Width"), 0.9 * 4, 1e-9);  // the states laid out again
    EXPECT_DOUBLE_EQ(stored(sym, "Width"), symWidth);
    // The symbol's character size and width are not stored, but its pin is.
    EXPECT_NE(stored(sym, "CharSize"), 0.4);
    EXPECT_DOUBLE_EQ(stored(sym, "PinX"), 11);

    gSuppressPageEvents = 1;  // the program drawing: nothing is stored
    onPage(obj).Cells("PinX").SetResultIU(7);
    // With page events suppressed, the pin change to 7 reaches only the page, and the row keeps 5.
    EXPECT_DOUBLE_EQ(stored(obj, "PinX"), 5);
}

// A page of another open diagram is moved on while diagram 0 stays current: the enclosing
// thing is looked for among that page's own rows, not among those of the current diagram.
TEST_F(Moving, AMoveInAWindowThatIsNotCurrentEmbedsInItsOwnDiagram) {
    // The session is left with exactly two diagrams. Shed, in diagram 0, and Tank, on page "0.1",
    // are both 3 by 2 at (8,5), so the target (8,5.2) falls inside each of them.
    TheSession().diagrams.clear();
    testsupport::addDiagram(0, "0");
    testsupport::addDiagram(1, "0.1");
    const RowId shed = shape("Shed", OPMType::Object, 8, 5, 3, 2);
    const RowId tank = shape("Tank", OPMType::Object, 8, 5, 3, 2, kNoRow, "0.1");
    const RowId valve = shape("Valve", OPMType::Object, 2, 8, 0.8, 0.5, kNoRow, "0.1");
    open(0);
    open(1);
    // Diagram 0 is made current after both pages are open, so the move happens while another
    // diagram is current.
    TheSession().currentDiagram = 0;
    const double shedCharSize = stored(shed, "CharSize");
    script.expectMessage("Do you wish to embed Valve inside Tank?", ui::Answer::Yes);

    // The move is made on page 1, where Valve and Tank are drawn.
    onPage(valve, RowKind::Shape, 1).CenterOn(8, 5.2);

    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", valve, "ParentID")), tank);
    EXPECT_EQ(Cell(onPage(valve, RowKind::Shape, 1), "User.Parent"), tank);
    EXPECT_DOUBLE_EQ(stored(valve, "PinX"), 8);
    EXPECT_DOUBLE_EQ(stored(tank, "CharSize"), 0.31);
    // Only Tank takes the container's 0.31 size. Shed keeps its own, and page 0 still holds just
    // Shed, so nothing was drawn or embedded there.
    EXPECT_DOUBLE_EQ(stored(shed, "CharSize"), shedCharSize);
    EXPECT_EQ(page(0).ShapeCount(), 1);
}
