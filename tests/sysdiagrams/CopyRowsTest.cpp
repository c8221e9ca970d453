// The row copiers on their own: size by scale, copy identity in both shape tables, names
// with quotes, links onto the copies of their ends and through a fork; and the diagram
// window's collection of the shapes to consolidate.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "sysdiagrams/ZoomingIn.h"
#include "tests/support/TempDatabase.h"
#include "store/SystemCopy.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Fixture over a temporary database whose SetUp adds diagram 1 named "0.1", the diagram the copies
// below are expected to land in once the tests make it current.
class CopyRows : public ::testing::Test {
protected:
    TempDatabase db;
    void SetUp() override { addDiagram(1, "0.1"); }
    // Stores a 2 by 1 shape in the default diagram and returns its row id; the fixed size gives
    // the scale cases known numbers to compare against.
    static RowId shape(const std::string& name, OPMType type, RowId parent = kNoRow) {
        ShapeSpec spec;
        spec.name = name;
        spec.type = type;
        spec.parent = parent;
        spec.width = 2;
        spec.height = 1;
        return insertShape(spec);
    }
};

TEST_F(CopyRows, ShapeCopiesKeepIdentityAndTakeTheStandardSizeAtAnyOtherScale) {
    const RowId tank = shape("Bob's 100% tank", OPMType::Object);
    const RowId full = shape("full", OPMType::State, tank);
    setCurrentDiagram(1);
    // Each case is (scale, expected width, expected height): at scale 1.0 the stored 2 by 1 is
    // kept, while at 1.25 the copy comes out 1.5 by 0.75, which is neither 2 × 1.25 nor 2 ÷ 1.25,
    // so it is a set size rather than a scaled one.
    for (const auto& [scale, width, height] : {std::tuple{1.0, 2.0, 1.0}, {1.25, 1.5, 0.75}}) {
        const RowId copy = ZoomingIn::CopyShapeRow(TheSession(), "tblShape", tank, scale, false);
        // The copy is a new row with a higher id than its source.
        ASSERT_GT(copy, tank);
        EXPECT_EQ(cellOf("tblShape", copy, "Name").toString(), "Bob's 100% tank");
        EXPECT_EQ(cellOf("tblShape", copy, "VisioName").toString(), "Object");
        // SD names the current diagram and iZoomedSD holds its index, both matching
        // setCurrentDiagram(1).
        EXPECT_EQ(cellOf("tblShape", copy, "SD").toString(), "0.1");
        EXPECT_EQ(cellOf("tblShape", copy, "iZoomedSD").toInt(), 1);
        EXPECT_DOUBLE_EQ(cellOf("tblShape", copy, "Width").toDouble(), width);
        EXPECT_DOUBLE_EQ(cellOf("tblShape", copy, "Height").toDouble(), height);
        // On the second pass the tank has two copies, and FindCopyID still returns the one just
        // made, so the lookup yields the newest copy.
        EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", tank), copy);
    }
    // A state lands under the copy of its object, in either table.
    const RowId stateCopy = ZoomingIn::CopyShapeRow(TheSession(), "tblShape", full, 1.0, false);
    // The state's ParentID is moved from the original object to the object's copy, so the object
    // must be copied before its states.
    EXPECT_EQ(cellOf("tblShape", stateCopy, "ParentID").toInt(),
              IdLookups::FindCopyID(TheSession(), "tblShape", tank));
    // The same copies made into tblAlgorithmShape with true as the last argument; the state's
    // parent there is the object's copy in that same table.
    const RowId patternTank =
        ZoomingIn::CopyShapeRow(TheSession(), "tblAlgorithmShape", tank, 1.0, true);
    const RowId patternFull =
        ZoomingIn::CopyShapeRow(TheSession(), "tblAlgorithmShape", full, 1.0, true);
    EXPECT_EQ(cellOf("tblAlgorithmShape", patternFull, "ParentID").toInt(), patternTank);
    // A table name other than the shape tables is refused with kNoRow.
    EXPECT_EQ(
        ZoomingIn::CopyShapeRow(TheSession(), "tblShape; DROP TABLE tblShape", tank, 1.0, true),
        kNoRow);
    // A source id with no row is refused the same way.
    EXPECT_EQ(ZoomingIn::CopyShapeRow(TheSession(), "tblShape", 9999, 1.0, true), kNoRow);
}

TEST_F(CopyRows, NestedStatesAreCopiedDepthFirstUnderTheirCopies) {
    const RowId car = shape("Car", OPMType::Object);
    const RowId moving = shape("moving", OPMType::State, car);
    shape("fast", OPMType::State, moving);
    shape("parked", OPMType::State, car);
    setCurrentDiagram(1);
    // Car is copied first so each state copy has a parent copy to hang under; CopyStates then
    // walks Car's states beneath carCopy.
    const RowId carCopy = ZoomingIn::CopyShapeRow(TheSession(), "tblShape", car, 1.0, false);
    ZoomingIn::CopyStates(TheSession(), carCopy, car, 0);
    // queryRows returns one vector per column, so rows[0] holds the names, rows[1] the parent
    // names and rows[2] the iZoomedSD values, each in id order; Car's copy has no parent and drops
    // out of the join.
    const auto rows = queryRows(
        "SELECT s.Name, p.Name, s.iZoomedSD FROM tblShape s JOIN tblShape p ON p.ID = s.ParentID "
        "WHERE s.SD = '0.1' ORDER BY s.ID");
    // Exactly three state copies, one for each state.
    ASSERT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(rows[0][0].toString() + "<" + rows[1][0].toString(), "moving<Car");
    // fast follows moving and comes before parked, so a state's inner states are copied before its
    // next sibling.
    EXPECT_EQ(rows[0][1].toString() + "<" + rows[1][1].toString(), "fast<moving");
    EXPECT_EQ(rows[0][2].toString() + "<" + rows[1][2].toString(), "parked<Car");
    // The nested copy also carries the current diagram's index.
    EXPECT_EQ(rows[2][1].toInt(), 1);
}

TEST_F(CopyRows, LinksGoOntoTheCopiesOfTheirEndsAndThroughAForkFromItsOrigin) {
    const RowId a = shape("A", OPMType::Object);
    const RowId fork = shape("Fork", OPMType::Fork);
    const RowId p = shape("P", OPMType::Process);
    LinkSpec pipe;
    pipe.origin = a;
    pipe.end = fork;
    pipe.type = OPMType::Pipe;
    pipe.connectorText = "tag of the pipe";
    pipe.originConnectionsXY = 7;
    insertLink(pipe);
    // The leg starts as a copy of the pipe's spec and then gets its own ends, type, tag and point,
    // so any pipe value found on the copy can only have come from the pipe row.
    LinkSpec leg = pipe;
    leg.origin = fork;
    leg.end = p;
    leg.type = OPMType::Instrument;
    leg.connectorText = "own tag";
    leg.originConnectionsXY = 2;
    const RowId legId = insertLink(leg);
    setCurrentDiagram(1);

    // No copy of an end: no link to nowhere.
    EXPECT_EQ(ZoomingIn::CopyConnectorRow(TheSession(), "tblConnector", legId, a, p, false),
              kNoRow);
    // Copying A and P first gives both ends of the link a copy to go onto.
    const RowId aCopy = ZoomingIn::CopyShapeRow(TheSession(), "tblShape", a, 1.0, false);
    const RowId pCopy = ZoomingIn::CopyShapeRow(TheSession(), "tblShape", p, 1.0, false);
    // The leg's own ends are Fork and P, yet a and p are passed, so the copy runs straight from
    // A's copy to P's copy.
    const RowId copy =
        ZoomingIn::CopyConnectorRow(TheSession(), "tblConnector", legId, a, p, false);
    ASSERT_NE(copy, kNoRow);
    EXPECT_EQ(cellOf("tblConnector", copy, "OriginID").toInt(), aCopy);
    EXPECT_EQ(cellOf("tblConnector", copy, "EndID").toInt(), pCopy);
    // Text and origin point are the pipe's ("tag of the pipe", 7), not the leg's ("own tag", 2),
    // while the type checked below stays the leg's Instrument.
    EXPECT_EQ(cellOf("tblConnector", copy, "ConnectorText").toString(), "tag of the pipe");
    EXPECT_EQ(cellOf("tblConnector", copy, "OriginConnectionsXY").toInt(), 7);
    // SD and iSD name the current diagram.
    EXPECT_EQ(cellOf("tblConnector", copy, "SD").toString(), "0.1");
    EXPECT_EQ(cellOf("tblConnector", copy, "iSD").toInt(), 1);
    EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblConnector", copy, "Type").toInt()), OPMType::Instrument);
}

// Texts the source left empty (NULL) arrive as empty texts, in a zoom's copies and in a
// copied system's.
TEST_F(CopyRows, ACopiedRowHoldsNoNullText) {
    const RowId a = shape("A", OPMType::Object);
    const RowId p = shape("P", OPMType::Process);
    const RowId agent = insertLink(a, p, OPMType::Agent, "handles");
    // Sets the text columns of every stored row to NULL so the copiers meet a NULL in each of
    // them.
    queryRows("UPDATE tblShape SET VisioName = NULL");
    queryRows("UPDATE tblConnector SET Name = NULL, VisioName = NULL, ConnectorText = NULL, "
              "OriginCardinality = NULL, EndCardinality = NULL, Probability = NULL");
    // These conditions match any row that still holds a NULL text; every count below expects none.
    const std::string shapeNulls = "Name IS NULL OR VisioName IS NULL OR SD IS NULL";
    const std::string linkNulls =
        "Name IS NULL OR VisioName IS NULL OR ConnectorText IS NULL OR SD IS NULL OR "
        "OriginCardinality IS NULL OR EndCardinality IS NULL OR Probability IS NULL";
    setCurrentDiagram(1);
    ASSERT_NE(ZoomingIn::CopyShapeRow(TheSession(), "tblShape", a, 1.0, false), kNoRow);
    ASSERT_NE(ZoomingIn::CopyShapeRow(TheSession(), "tblShape", p, 1.0, false), kNoRow);
    ASSERT_NE(ZoomingIn::CopyConnectorRow(TheSession(), "tblConnector", agent, a, p, false),
              kNoRow);
    EXPECT_EQ(countRows("tblShape", "SD = '0.1' AND (" + shapeNulls + ")"), 0);
    EXPECT_EQ(countRows("tblConnector", "SD = '0.1' AND (" + linkNulls + ")"), 0);

    // Copying the whole system into project "Copy" must turn NULLs into empty texts the same way.
    ASSERT_TRUE(SystemCopy::CopySystem(TheSession().name, "Copy", false).ok);
    EXPECT_EQ(countRows("tblShape", "Project = 'Copy' AND (" + shapeNulls + ")"), 0);
    EXPECT_EQ(countRows("tblConnector", "Project = 'Copy' AND (" + linkNulls + ")"), 0);
    // Four shapes: A and P plus their two copies in diagram 0.1, so the system copy takes the zoom
    // copies along.
    EXPECT_EQ(countRows("tblShape", "Project = 'Copy'"), 4);
}

TEST(ConsolidateSelection, ThingsAreCollectedAndPulledAQuarterPageTowardsTheCentre) {
    TempDatabase db;
    DiagramWindow* window = DiagramWindow::Create(TheSession());
    TheSession().windows = {window};
    const RowId a = insertShape("A", OPMType::Object);
    const RowId b = insertShape("B", OPMType::Object);
    const RowId p = insertShape("P", OPMType::Process);
    insertLink(a, p, OPMType::Instrument, "requires");
    insertLink(b, p, OPMType::Instrument, "requires");
    window->OpenDocument("0");
    gSuppressPageEvents = 1;
    drawing::Page& page = window->myPage();
    const double pageWidth = page.PageSheet().Cells("PageWidth").ResultIU();
    const drawing::Shape sa = pagelookup::ShapeByRow(page, a, RowKind::Shape);
    const drawing::Shape sp = pagelookup::ShapeByRow(page, p, RowKind::Shape);
    // A sits near the left edge at 2 and P on the page's centre line.
    sa.Cells("PinX").SetResultIU(2);
    sp.Cells("PinX").SetResultIU(pageWidth / 2);
    page.DeselectAll();
    page.SelectAll();
    // Selecting everything yields the three row ids in the order they were stored, followed by 0.
    // A moves right and P moves left by a quarter page: on a page 11 wide, A goes from 2 to 4.75
    // and P from 5.5 to 2.75.
    EXPECT_EQ(window->InsertSelectionIntoArray(), (std::vector<int>{a, b, p, 0}));
    EXPECT_DOUBLE_EQ(sa.Cells("PinX").ResultIU(), 2 + pageWidth / 4);
    EXPECT_DOUBLE_EQ(sp.Cells("PinX").ResultIU(), pageWidth / 4);

    // ResizeShape sets A's width and its PinX to half the page, which on a page 11 wide gives a
    // width of 5.5 centred at 5.5.
    window->ResizeShape(sa);
    EXPECT_DOUBLE_EQ(sa.Cells("Width").ResultIU(), pageWidth / 2);
    EXPECT_DOUBLE_EQ(sa.Cells("PinX").ResultIU(), pageWidth / 2);
    // An empty Shape is accepted and nothing changes.
    window->ResizeShape(drawing::Shape());  // nothing to resize
    // This test has no fixture, so it tears down the windows it made.
    DiagramWindow::DestroyAll(TheSession());
}

}  // namespace
