// The diagram window's looks on a small diagram: hiding, the structure and use-case views
// (which shapes show again, which links the list names), the normal look, and highlighting
// by row and table.
#include "tests/views/ViewsFixture.h"

using namespace testsupport;

namespace {

const std::string kHidden = "1 0 0 1";
const std::string kShown = "0 1 1 0";

class Views : public SmallDiagram {};

TEST_F(Views, HideShapesHidesEveryShapeAndTheListedSubShapes) {
    window->HideShapes();
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        SCOPED_TRACE(s.Name());
        EXPECT_EQ(look(s), kHidden);
    }
    // Object: its first sub-shape; physical object and ultimate state: both.
    EXPECT_EQ(look(shape(car).Shapes(1)), kHidden);
    EXPECT_EQ(look(shape(fuel).Shapes(1)), kHidden);
    EXPECT_EQ(look(shape(fuel).Shapes(2)), kHidden);
    EXPECT_EQ(look(shape(oldState).Shapes(2)), kHidden);
}

TEST_F(Views, StructureViewShowsRelationsWithTheirEndsAndListsProceduralLinks) {
    window->HideShapes();
    const std::vector<RowId> list = window->MakeStructureDiagram();
    // Procedural links in page order (the loader draws links in row order).
    EXPECT_EQ(list, (std::vector<RowId>{agent, consumer, instrument, yielder}));
    for (RowId id : {owns, pipeIn, pipeOut}) EXPECT_EQ(look(linkShape(id)), kShown) << id;
    for (RowId id : {person, car, symbol, wheel}) EXPECT_EQ(look(shape(id)), kShown) << id;
    // Only procedural links: left hidden, as are the links themselves.
    for (RowId id : {driving, fuel, newState, oldState}) EXPECT_EQ(look(shape(id)), kHidden) << id;
    EXPECT_EQ(look(linkShape(agent)), kHidden);
    // An end's listed sub-shapes show with it.
    EXPECT_EQ(look(shape(car).Shapes(1)), kShown);
}

TEST_F(Views, UseCaseViewShowsAgentsAndInstrumentsAndAStateEndsObject) {
    window->HideShapes();
    const std::vector<RowId> list = window->MakeUseCaseDiagram();
    // In page order: the pipes lie beneath the shapes they join, the other links above.
    EXPECT_EQ(list, (std::vector<RowId>{pipeIn, pipeOut, consumer, yielder, owns}));
    for (RowId id : {agent, instrument}) EXPECT_EQ(look(linkShape(id)), kShown) << id;
    for (RowId id : {person, driving, newState}) EXPECT_EQ(look(shape(id)), kShown) << id;
    // The state's object shows its outline only; its sub-shape stays hidden.
    EXPECT_EQ(look(shape(car)), kShown);
    EXPECT_EQ(look(shape(car).Shapes(1)), kHidden);
    for (RowId id : {fuel, oldState, symbol, wheel}) EXPECT_EQ(look(shape(id)), kHidden) << id;
    EXPECT_EQ(look(linkShape(owns)), kHidden);
    // The view leaves the selection empty.
    EXPECT_EQ(page().GetSelection().Count(), 0);
}

TEST_F(Views, ResetColorsGivesEveryShapeItsNormalLookAndKeepsThePhysicalMarking) {
    const double physicalInner = shape(fuel).Shapes(2).Cells("LineColor").ResultIU();
    shape(person).Cells("User.LineColor").SetResultIU(5);
    window->HideShapes();
    window->ResetColors();
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        SCOPED_TRACE(s.Name());
        EXPECT_EQ(s.Cells("LinePattern").ResultIU(), 1);
        EXPECT_EQ(s.Cells("FillPattern").ResultIU(), 1);
        EXPECT_EQ(s.Cells("Char.Color").ResultIU(), 0);
        EXPECT_EQ(s.Cells("LineColor").ResultIU(), s.Cells("User.LineColor").ResultIU());
    }
    // A sub-shape takes its group's normal colour, but the inner line of a physical thing
    // keeps its master's colour (it is what marks the thing physical).
    EXPECT_EQ(shape(person).Shapes(1).Cells("LineColor").ResultIU(), 5);
    EXPECT_EQ(shape(fuel).Shapes(1).Cells("LineColor").ResultIU(), 0);
    EXPECT_EQ(shape(fuel).Shapes(2).Cells("LineColor").ResultIU(), physicalInner);
    EXPECT_NE(physicalInner, 0);
}

TEST_F(Views, HighlightShapeColoursTheShapeOfTheNamedTableOnly) {
    // A link row and a shape row may share an identifier: each table finds its own shape.
    const drawing::Shape sameIdShape = shape(agent);
    ASSERT_TRUE(sameIdShape.Exists());
    window->HighlightShape(agent, RowKind::Link, false);
    EXPECT_TRUE(red(linkShape(agent)));
    EXPECT_FALSE(red(sameIdShape));

    // A state with blnHighlightParent colours its object and all the object's states.
    window->HighlightShape(newState, RowKind::Shape, true);
    for (RowId id : {car, newState, oldState}) EXPECT_TRUE(red(shape(id))) << id;
    EXPECT_TRUE(red(shape(car).Shapes(1)));
    EXPECT_TRUE(red(shape(oldState).Shapes(2)));
    EXPECT_FALSE(red(shape(person)));

    // Without it, the state alone; line and fill patterns are not touched.
    window->ResetColors();
    window->HighlightShape(newState, RowKind::Shape, false);
    EXPECT_TRUE(red(shape(newState)));
    EXPECT_FALSE(red(shape(car)));
    EXPECT_EQ(shape(newState).Cells("LinePattern").ResultIU(), 1);

    // An identifier without a shape on the page is passed over.
    window->HighlightShape(9999, RowKind::Shape, true);
}

TEST_F(Views, HighlightStatesColoursEveryStateOfTheThing) {
    window->HighlightStates(car);
    EXPECT_TRUE(red(shape(newState)));
    EXPECT_TRUE(red(shape(oldState)));
    EXPECT_TRUE(red(shape(oldState).Shapes(1)));
    EXPECT_FALSE(red(shape(car)));
    EXPECT_EQ(page().GetSelection().Count(), 0);
}

TEST_F(Views, PrintDiagramPrintsTheWorkingDrawing) {
    const drawing::PrintHook installed = drawing::GetPrintHook();
    std::vector<drawing::Document*> printed;
    drawing::SetPrintHook([&](drawing::Document& d) { printed.push_back(&d); });
    window->PrintDiagram();
    drawing::SetPrintHook(installed);
    EXPECT_EQ(printed, std::vector<drawing::Document*>{&window->ThisDocument()});
}

TEST_F(Views, NoRowIsWrittenByViewsOrHighlighting) {
    const auto before = queryRows("SELECT * FROM tblShape");
    const auto linksBefore = queryRows("SELECT * FROM tblConnector");
    window->HideShapes();
    window->MakeStructureDiagram();
    window->HighlightShape(car, RowKind::Shape, true);
    window->ResetColors();
    EXPECT_EQ(queryRows("SELECT * FROM tblShape"), before);
    EXPECT_EQ(queryRows("SELECT * FROM tblConnector"), linksBefore);
}

}  // namespace
