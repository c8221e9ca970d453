// Drawing a diagram from its rows: every shape master at its stored place and size with
// its text and row cells, the loader's size and outline adjustments, states laid out in
// their object, every link type glued to its stored points with its texts and marks, and
// nothing written to the database.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "store/Globals.h"
#include "tests/support/LockingProgram.h"
#include "tests/support/PromptScript.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

// Fixture that gives the session a single diagram window over a temporary database, stores rows
// with the helpers and draws diagram "0" from them.
class LoadDiagram : public ::testing::Test {
protected:
    TempDatabase db;
    // Registered as the session's only window; TearDown destroys every window in the session.
    DiagramWindow* window = nullptr;

    void SetUp() override {
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
    }
    void TearDown() override { DiagramWindow::DestroyAll(TheSession()); }

    drawing::Page& page() { return window->myPage(); }
    // Drawn shapes and links are looked up by the row that made them; the kind keeps a shape id
    // apart from a link id.
    drawing::Shape shape(RowId id) { return pagelookup::ShapeByRow(page(), id, RowKind::Shape); }
    drawing::Shape link(RowId id) { return pagelookup::ShapeByRow(page(), id, RowKind::Link); }
    static double cell(const drawing::Shape& s, const char* name) {
        return s.Cells(name).ResultIU();
    }

    // Stores a thing centred at (x, y), 1.5 by 0.75 by default, with a text size of 0.1. That size
    // is small enough that the loader's minimum text sizes show in the checks.
    RowId thing(const std::string& name, OPMType type, double x, double y, RowId parent = kNoRow,
                double w = 1.5, double h = 0.75) {
        ShapeSpec spec = shapeSpecAt(name, type, x, y, w, h);
        spec.parent = parent;
        spec.charSize = 0.1;
        return insertShape(spec);
    }

    // Snapshot of both tables used for equality checks. Since queryRows gives one vector per
    // column, tblConnector's columns are appended after tblShape's, and any changed value in
    // either table makes two snapshots differ.
    std::vector<std::vector<db::Value>> allRows() {
        auto shapes = queryRows("SELECT * FROM tblShape ORDER BY ID");
        auto links = queryRows("SELECT * FROM tblConnector ORDER BY ID");
        shapes.insert(shapes.end(), links.begin(), links.end());
        return shapes;
    }

    // Draws diagram "0", the diagram the helpers store into by default.
    void load() { window->OpenDocument("0"); }
};

TEST_F(LoadDiagram, EveryShapeMasterLandsAtItsStoredPlaceWithItsTextAndRowCells) {
    struct Case {
        const char* name;
        OPMType type;
        double x, y;
    };
    // Five things at distinct places, all at the default 1.5 by 0.75 size.
    const Case things[] = {
        {"Car", OPMType::Object, 2, 9},         {"Door is Open?", OPMType::BooleanObject, 5, 9},
        {"Driving", OPMType::Process, 8, 9},     {"Engine", OPMType::PhysicalObject, 11, 9},
        {"Burning", OPMType::PhysicalProcess, 2, 6},
    };
    std::vector<RowId> ids;
    for (const Case& c : things) ids.push_back(thing(c.name, c.type, c.x, c.y));
    // Five symbols, each 0.6 by 0.5.
    const Case symbols[] = {
        {"specialization1", OPMType::Specialization, 5, 6},
        {"aggregation1", OPMType::Aggregation, 7, 6},
        {"exhibition1", OPMType::Exhibition, 9, 6},
        {"instantiation1", OPMType::Instantiation, 11, 6},
        {"fork1", OPMType::Fork, 5, 3},
    };
    std::vector<RowId> symbolIds;
    for (const Case& c : symbols) symbolIds.push_back(thing(c.name, c.type, c.x, c.y, kNoRow, 0.6, 0.5));

    load();

    // Each thing keeps its stored pin and size and gets the master named after its type.
    for (size_t i = 0; i < std::size(things); ++i) {
        const drawing::Shape s = shape(ids[i]);
        ASSERT_FALSE(s.IsNothing()) << things[i].name;
        EXPECT_EQ(s.Text(), things[i].name);
        EXPECT_EQ(s.MasterName(), OpmTypes::TypeName(things[i].type));
        EXPECT_DOUBLE_EQ(cell(s, "PinX"), things[i].x);
        EXPECT_DOUBLE_EQ(cell(s, "PinY"), things[i].y);
        EXPECT_DOUBLE_EQ(cell(s, "Width"), 1.5);
        EXPECT_DOUBLE_EQ(cell(s, "Height"), 0.75);
        // A thing with no parent row reads -1 in User.Parent.
        EXPECT_EQ(cell(s, "User.Parent"), -1);
        EXPECT_DOUBLE_EQ(cell(s, "Char.Size"), 0.25) << "a thing's text is at least 0.25";
    }
    // Symbols are checked by drawing name, not by text.
    for (size_t i = 0; i < std::size(symbols); ++i) {
        const drawing::Shape s = shape(symbolIds[i]);
        ASSERT_FALSE(s.IsNothing()) << symbols[i].name;
        EXPECT_EQ(s.Name(), symbols[i].name) << "symbols are found again by drawing name";
        EXPECT_DOUBLE_EQ(cell(s, "Width"), 0.6);
        EXPECT_DOUBLE_EQ(cell(s, "Char.Size"), 0.1) << "a symbol keeps its stored size";
    }
    // Ten shapes, one per row, and loading leaves nothing selected.
    EXPECT_EQ(page().ShapeCount(), 10);
    EXPECT_EQ(page().GetSelection().Count(), 0);
}

TEST_F(LoadDiagram, StatesTakeTheirNamesAsStoredAndAreLaidOutInTheirObject) {
    ShapeSpec car;
    car.name = "Car";
    car.pinX = 3;
    car.pinY = 8;
    car.width = 2;
    car.height = 1.2;
    car.vertical = 0;  // text at the top: states in the lower half
    // Car spans x from 2 to 4 and y from 7.4 to 8.6.
    const RowId carId = insertShape(car);
    ShapeSpec parked;
    parked.name = "parked";
    parked.type = OPMType::InitialState;
    parked.parent = carId;
    // The stored pins are not where the states end up, because the loader lays the states out
    // itself.
    parked.pinX = 2.2;
    parked.pinY = 7.7;
    parked.charSize = 0.1;
    const RowId parkedId = insertShape(parked);
    ShapeSpec moving = parked;
    moving.name = "moving";
    moving.type = OPMType::UltimateState;
    moving.pinX = 3.9;
    const RowId movingId = insertShape(moving);

    load();

    const drawing::Shape p = shape(parkedId), m = shape(movingId);
    ASSERT_FALSE(p.IsNothing());
    ASSERT_FALSE(m.IsNothing());
    EXPECT_EQ(p.Text(), "parked");
    EXPECT_EQ(cell(p, "User.Parent"), carId);
    EXPECT_DOUBLE_EQ(cell(p, "Char.Size"), 0.2) << "a state's text is at least 0.2";
    // Both states share Car's lower half. Each is 0.9 wide and they are centred at 2.5 and 3.5, so
    // they span 2.05 to 2.95 and 3.05 to 3.95 inside Car's 2 to 4.
    EXPECT_NEAR(cell(p, "PinX"), 2.5, 1e-9);
    EXPECT_NEAR(cell(m, "PinX"), 3.5, 1e-9);
    // The lower half runs from 7.4 to 8, so its middle, 8 − 1.2/4 = 7.7, is the state's PinY, and
    // each state is 0.4 high within that 0.6.
    EXPECT_NEAR(cell(p, "PinY"), 8 - 1.2 / 4, 1e-9);
    EXPECT_NEAR(cell(p, "Width"), 0.9, 1e-9);
    EXPECT_NEAR(cell(m, "Height"), 0.4, 1e-9);
    EXPECT_GT(p.Index(), shape(carId).Index()) << "inner shapes lie in front of their container";
}

TEST_F(LoadDiagram, ZoomColumnsAdjustSizesAndOutlines) {
    ShapeSpec framed;
    framed.name = "Pump";
    framed.type = OPMType::Process;
    // Pump is marked as zoomed and holds Pumping through Pumping's parent id.
    framed.zoomStatus = true;
    framed.width = 1.5;
    framed.height = 0.75;
    const RowId framedId = insertShape(framed);
    thing("Pumping", OPMType::Process, 4, 4, framedId);
    ShapeSpec refined;
    refined.name = "Valve";
    refined.pinX = 8;
    // Valve lies in diagram 0 and names diagram 2 as its zoomed diagram.
    refined.diagramIndex = 0;
    refined.zoomedDiagram = 2;
    const RowId refinedId = insertShape(refined);

    load();

    const drawing::Shape f = shape(framedId);
    // Drawn at the size its row holds (the enclosing copy's row holds its larger frame).
    EXPECT_DOUBLE_EQ(cell(f, "Width"), 1.5);
    EXPECT_DOUBLE_EQ(cell(f, "Height"), 0.75);
    EXPECT_DOUBLE_EQ(cell(f, "TopMargin"), 0.5) << "a process holding things gets wide margins";
    EXPECT_DOUBLE_EQ(cell(f, "LeftMargin"), 0.5);
    // Valve's first sub-shape is drawn with a 0.03 line weight.
    EXPECT_DOUBLE_EQ(shape(refinedId).Shapes(1).Cells("LineWeight").ResultIU(), 0.03);
}

TEST_F(LoadDiagram, EveryLinkTypeIsGluedToItsStoredPointsWithItsTexts) {
    const RowId proc = thing("Driving", OPMType::Process, 7, 8);
    const RowId obj = thing("Car", OPMType::Object, 2, 8);
    const RowId other = thing("Road", OPMType::Object, 2, 3);

    struct Case {
        OPMType type;
        const char* originCard;
        const char* tag;
        const char* endCard;
        const char* probability;
        int originPoint, endPoint;
        const char* text;
        double arrows;  // -1: as stored
    };
    // Cases are (type, origin cardinality, tag, end cardinality, probability, origin point, end
    // point, expected text, expected EndArrowSize). The expected text stacks the origin
    // cardinality, tag and end cardinality that are set, one per line, as in "1\nm" and "2\nowns".
    // The Effect case shows that a probability of "0.5" adds no text.
    const Case cases[] = {
        {OPMType::Yielder, "", "", "2", "", 6, 16, "2", 4},
        {OPMType::Consumer, "", "", "", "", 0, 0, "", 4},
        {OPMType::Effect, "1", "", "m", "0.5", 7, 17, "1\nm", 4},
        {OPMType::Instrument, "", "", "", "", 8, 18, "", 5},
        {OPMType::Agent, "", "", "", "", 9, 19, "", 5},
        {OPMType::MutualRelation, "", "married to", "", "", 10, 20, "married to", 5},
        {OPMType::Invocation, "", "", "", "", 1, 11, "", 4},
        {OPMType::Relation, "2", "owns", "", "", 2, 12, "2\nowns", 4},
    };
    std::vector<RowId> linkIds;
    for (const Case& c : cases) {
        LinkSpec spec;
        spec.type = c.type;
        // Agent runs from the object to the process, and every other case runs from the process to
        // the object.
        spec.origin = c.type == OPMType::Agent ? obj : proc;
        spec.end = c.type == OPMType::Agent ? proc : obj;
        spec.originCardinality = c.originCard;
        spec.connectorText = c.tag;
        spec.endCardinality = c.endCard;
        spec.probability = c.probability;
        spec.originConnectionsXY = c.originPoint;
        spec.endConnectionsXY = c.endPoint;
        linkIds.push_back(insertLink(spec));
    }

    load();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(OpmTypes::TypeName(c.type));
        const drawing::Shape l = link(linkIds[i]);
        ASSERT_FALSE(l.IsNothing());
        // Connects item 1 is the link's origin end and item 2 its end end.
        const drawing::Connects ends = l.Connects();
        ASSERT_EQ(ends.Count(), 2);
        const RowId origin = c.type == OPMType::Agent ? obj : proc;
        const RowId end = c.type == OPMType::Agent ? proc : obj;
        EXPECT_EQ(ends.Item(1).ToSheet(), shape(origin));
        EXPECT_EQ(ends.Item(2).ToSheet(), shape(end));
        if (c.originPoint == 0) {
            EXPECT_TRUE(ends.Item(1).IsDynamic()) << "point 0 glues to the shape as a whole";
        } else {
            EXPECT_EQ(ends.Item(1).ToPoint(), c.originPoint);
        }
        if (c.endPoint == 0) {
            EXPECT_TRUE(ends.Item(2).IsDynamic());
        } else {
            EXPECT_EQ(ends.Item(2).ToPoint(), c.endPoint);
        }
        EXPECT_EQ(l.Text(), c.text);
        // Data1 holds the origin cardinality and Data3 the end cardinality. Data2 holds the
        // probability or the tag, whichever the case sets; no case sets both.
        EXPECT_EQ(l.Data1(), c.originCard);
        EXPECT_EQ(l.Data3(), c.endCard);
        if (*c.probability) {
            EXPECT_EQ(l.Data2(), c.probability) << "kept, not shown";
        }
        if (*c.tag) {
            EXPECT_EQ(l.Data2(), c.tag);
        }
        // The expected arrow size is 4 for yielder, consumer, effect, invocation and relation, and
        // 5 for instrument, agent and mutual relation.
        EXPECT_DOUBLE_EQ(cell(l, "EndArrowSize"), c.arrows);
        // Every link type's text is drawn at 0.2.
        EXPECT_DOUBLE_EQ(cell(l, "Char.Size"), 0.2);
    }
    (void)other;
}

TEST_F(LoadDiagram, PipesCarryTheirTagsAndNonComprehensiveMarks) {
    const RowId whole = thing("Car", OPMType::Object, 3, 8);
    const RowId part = thing("Wheel", OPMType::Object, 3, 2);
    const RowId fork = thing("fork1", OPMType::Fork, 3, 5, kNoRow, 0.4, 0.4);
    const RowId agg = thing("aggregation1", OPMType::Aggregation, 7, 5, kNoRow, 0.6, 0.5);

    // A pipe from the whole into the fork, with a tag, an end cardinality and stored arrow sizes.
    LinkSpec intoFork;
    intoFork.type = OPMType::Pipe;
    intoFork.origin = whole;
    intoFork.end = fork;
    intoFork.connectorText = "drives";
    intoFork.endCardinality = "4";
    intoFork.originConnectionsXY = 11;
    intoFork.endConnectionsXY = 1;
    intoFork.beginArrowSize = 2;
    intoFork.endArrowSize = 3;
    const RowId intoForkId = insertLink(intoFork);
    // A pipe from the aggregation symbol to the part, marked non-comprehensive; its tag is set
    // only so the test can show the tag is not carried.
    LinkSpec leg;
    leg.type = OPMType::Pipe;
    leg.origin = agg;
    leg.end = part;
    leg.connectorText = "ignored";
    leg.nonComprehensive = true;
    leg.originConnectionsXY = 2;
    leg.endConnectionsXY = 1;
    const RowId legId = insertLink(leg);

    load();

    const drawing::Shape pipe = link(intoForkId);
    EXPECT_EQ(pipe.Data2(), "drives") << "a pipe into a fork carries the tag";
    EXPECT_EQ(pipe.Text(), "4") << "but shows only the end cardinality";
    EXPECT_DOUBLE_EQ(cell(pipe, "EndArrowSize"), 3) << "pipes keep their stored arrows";
    // Pipes are drawn with route style 1.
    EXPECT_DOUBLE_EQ(cell(pipe, "ShapeRouteStyle"), 1);

    const drawing::Shape marked = link(legId);
    // The leg's Data2 does not hold its stored tag.
    EXPECT_NE(marked.Data2(), "ignored");
    EXPECT_EQ(cell(marked, "User.NonComp"), -1);
    // Counts the NonComprehensive mark shapes on the page; each must name the leg as its parent
    // and be glued to the leg alone.
    int marks = 0;
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        if (pagelookup::TypeOf(s) != OPMType::NonComprehensive) continue;
        ++marks;
        EXPECT_EQ(cell(s, "User.Parent"), legId);
        ASSERT_EQ(s.Connects().Count(), 1);
        EXPECT_EQ(s.Connects().Item(1).ToSheet(), marked);
    }
    EXPECT_EQ(marks, 1);
    // The unmarked pipe into the fork reads 0 in User.NonComp.
    EXPECT_EQ(cell(link(intoForkId), "User.NonComp"), 0);
}

TEST_F(LoadDiagram, ALinkWhoseEndIsMissingOrItsOwnOriginStaysUnglued) {
    const RowId car = thing("Car", OPMType::Object, 3, 8);
    ShapeSpec elsewhere;
    elsewhere.name = "Road";
    elsewhere.diagram = "0.1";
    // Road lies in diagram 0.1, so it is not drawn when diagram 0 loads, and the link's end has no
    // shape to glue to.
    const RowId road = insertShape(elsewhere);
    const RowId toElsewhere = insertLink(car, road, OPMType::Relation, "relates to");
    // A link whose origin and end are the same row; its points are set explicitly so the check
    // below can tell them apart from defaults.
    LinkSpec loop = linkSpec(car, car, OPMType::Relation, "relates to");
    loop.beginX = 2.5;
    loop.beginY = 7.25;
    loop.endX = 6;
    loop.endY = 1.5;
    const RowId toItself = insertLink(loop);

    load();

    EXPECT_EQ(link(toElsewhere).Connects().Count(), 0);
    EXPECT_EQ(link(toItself).Connects().Count(), 0);
    // Left where its row puts it: both ends at their stored places.
    const struct {
        RowId id;
        double beginX, beginY, endX, endY;
    } stored[] = {{toElsewhere, 1, 1, 3, 3}, {toItself, 2.5, 7.25, 6, 1.5}};
    for (const auto& row : stored) {
        const drawing::Shape l = link(row.id);
        EXPECT_DOUBLE_EQ(cell(l, "BeginX"), row.beginX);
        EXPECT_DOUBLE_EQ(cell(l, "BeginY"), row.beginY);
        EXPECT_DOUBLE_EQ(cell(l, "EndX"), row.endX);
        EXPECT_DOUBLE_EQ(cell(l, "EndY"), row.endY);
    }
}

// Each glue places the line again, and a long line costs the cells along it each time: a
// drawn diagram's link is glued once at each end, straight to its stored point or shape.
TEST_F(LoadDiagram, EachLinkEndIsGluedOnceStraightToWhereItStays) {
    const RowId proc = thing("Driving", OPMType::Process, 7, 8);
    const RowId obj = thing("Car", OPMType::Object, 2, 3);
    const struct {
        int originPoint, endPoint;
    } points[] = {{6, 16}, {0, 0}, {0, 3}, {1, 0}};
    for (const auto& p : points) {
        LinkSpec spec = linkSpec(proc, obj, OPMType::Yielder, "yields");
        spec.originConnectionsXY = p.originPoint;
        spec.endConnectionsXY = p.endPoint;
        insertLink(spec);
    }
    int glued = 0;
    int released = 0;
    // The counters wrap whatever handlers the page already had and pass each event on, so the
    // window's own handling still runs while the glues are counted.
    auto& events = page().Events;
    const auto added = events.ConnectionsAdded;
    const auto deleted = events.ConnectionsDeleted;
    events.ConnectionsAdded = [&](const drawing::Connects& c) {
        glued += c.Count();
        if (added) added(c);
    };
    events.ConnectionsDeleted = [&](const drawing::Connects& c) {
        released += c.Count();
        if (deleted) deleted(c);
    };

    load();

    // Four links with two ends each make 8 glues, and no end is released and glued again.
    EXPECT_EQ(glued, 2 * static_cast<int>(std::size(points)));
    EXPECT_EQ(released, 0);
    // Every 1D shape on the page still holds both of its ends after the load.
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        if (!s.Is1D()) continue;
        EXPECT_EQ(s.Connects().Count(), 2);
    }
}

TEST_F(LoadDiagram, AStoredPointTheShapeLacksGluesTheEndToTheShapeAsAWhole) {
    const RowId proc = thing("Driving", OPMType::Process, 7, 8);
    const RowId obj = thing("Car", OPMType::Object, 2, 3);
    LinkSpec spec = linkSpec(proc, obj, OPMType::Yielder, "yields");
    // Point 99 is not a connection point on the process, while 5 is one on the object.
    spec.originConnectionsXY = 99;
    spec.endConnectionsXY = 5;
    const RowId id = insertLink(spec);

    load();

    const drawing::Connects ends = link(id).Connects();
    ASSERT_EQ(ends.Count(), 2);
    // The missing point falls back to gluing the origin to the process as a whole.
    EXPECT_TRUE(ends.Item(1).IsDynamic());
    EXPECT_EQ(ends.Item(1).ToSheet(), shape(proc));
    EXPECT_EQ(ends.Item(2).ToPoint(), 5);
    EXPECT_EQ(ends.Item(2).ToSheet(), shape(obj));
}

TEST_F(LoadDiagram, WritesNoRowAndMarksTheDiagramLoaded) {
    const RowId proc = thing("Driving", OPMType::Process, 7, 8);
    const RowId car = thing("Car", OPMType::Object, 2, 8, kNoRow, 2, 1.2);
    ShapeSpec state;
    state.name = "red";
    state.type = OPMType::State;
    state.parent = car;
    insertShape(state);
    insertLink(proc, car, OPMType::Effect, "affects");
    // A second diagram, left unloaded, checks that loading diagram 0 marks only diagram 0.
    addDiagram(1, "0.1");
    TheSession().diagrams[1].loaded = 0;
    // Snapshot taken before the load, to compare with the tables afterwards.
    const auto before = allRows();

    setCurrentDiagram(0);
    TheSession().diagrams[0].loaded = 0;
    load();

    // Loading only reads, so every row is exactly as it was.
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(TheSession().diagrams[0].loaded, 1);
    EXPECT_EQ(TheSession().diagrams[1].loaded, 0);
    EXPECT_EQ(gSuppressPageEvents, 0) << "the page events end as the caller had them";
    EXPECT_TRUE(window->pendingDrop().name.empty()) << "no drop is left pending";
}

TEST_F(LoadDiagram, AnEmptyDiagramDrawsNothingAndIsStillLoaded) {
    // Cleared first, so the 1 checked below can only come from this load.
    TheSession().diagrams[0].loaded = 0;
    load();
    EXPECT_EQ(page().ShapeCount(), 0);
    EXPECT_EQ(TheSession().diagrams[0].loaded, 1);
}

}  // namespace

// A database made elsewhere may hold the same columns in another order: each value is read
// by its column's name, not its place.
TEST_F(LoadDiagram, TablesWithTheirColumnsInAnotherOrderAreDrawnAsTheirRowsSay) {
    const RowId car = thing("Car", OPMType::Object, 2, 8);
    const RowId driving = thing("Driving", OPMType::Process, 7, 8);
    LinkSpec agent = linkSpec(car, driving, OPMType::Agent);
    const RowId linkId = insertLink(agent);
    // Each table is rebuilt with its columns reversed: the names and declared types are read last
    // column first, a copy is created with them, filled by column name, the original is dropped
    // and the copy is renamed into its place.
    for (const char* table : {"tblShape", "tblConnector"}) {
        // queryRows yields columns[0] as the names and columns[1] as the types, both in descending
        // cid order.
        const auto columns = queryRows("SELECT name, type FROM pragma_table_info('" +
                                       std::string(table) + "') ORDER BY cid DESC");
        std::string names, declarations;
        // For columns a, b, c in that order, this builds "c, b, a" and the matching "c <type>, b
        // <type>, a <type>".
        for (size_t i = 0; i < columns.at(0).size(); ++i) {
            const std::string separator = i == 0 ? "" : ", ";
            names += separator + columns[0][i].toString();
            declarations += separator + columns[0][i].toString() + " " + columns[1][i].toString();
        }
        const std::string copy = std::string(table) + "Reversed";
        ASSERT_TRUE(gConnection.execute("CREATE TABLE " + copy + " (" + declarations + ")"));
        // Naming the columns on both sides puts each value into its own column whatever the order.
        ASSERT_TRUE(gConnection.execute("INSERT INTO " + copy + " (" + names + ") SELECT " +
                                        names + " FROM " + table));
        ASSERT_TRUE(gConnection.execute("DROP TABLE " + std::string(table)));
        ASSERT_TRUE(gConnection.execute("ALTER TABLE " + copy + " RENAME TO " + table));
    }

    load();

    // Each check below passes only if the loader read the value from the right column.
    const drawing::Shape c = shape(car), d = shape(driving), l = link(linkId);
    ASSERT_FALSE(c.IsNothing());
    ASSERT_FALSE(d.IsNothing());
    ASSERT_FALSE(l.IsNothing());
    EXPECT_EQ(c.Text(), "Car");
    EXPECT_EQ(c.MasterName(), OpmTypes::TypeName(OPMType::Object));
    EXPECT_DOUBLE_EQ(cell(c, "PinX"), 2);
    EXPECT_DOUBLE_EQ(cell(d, "PinX"), 7);
    EXPECT_DOUBLE_EQ(cell(d, "PinY"), 8);
    EXPECT_EQ(d.MasterName(), OpmTypes::TypeName(OPMType::Process));
    EXPECT_EQ(l.MasterName(), OpmTypes::TypeName(OPMType::Agent));
    EXPECT_EQ(l.Connects().Count(), 2);
}

// Rows the database refuses to hand over (another program holds the file) are no empty
// diagram: the failure is said once, nothing is drawn, and the diagram is read again on the
// next visit.
TEST_F(LoadDiagram, ADiagramWhoseRowsCannotBeReadIsNotTakenForAnEmptyOne) {
    const RowId car = thing("Car", OPMType::Object, 2, 8);
    const RowId driving = thing("Driving", OPMType::Process, 7, 8);
    // Once read, the diagram holds three shapes: the two things and the link.
    insertLink(linkSpec(car, driving, OPMType::Agent));
    TheSession().diagrams.at(0).loaded = 0;  // not drawn yet, as the Window menu finds it
    {
        // Another program holds the database file for the length of this block.
        LockingProgram other(db.path());
        PromptScript script;
        // The read failure is reported as this single message.
        script.expectMessage("The model database could not be read: another program is changing this file");
        load();
        EXPECT_EQ(page().ShapeCount(), 0);
        // loaded stays 0, so the diagram counts as not yet drawn and is read again on the next
        // load.
        EXPECT_EQ(TheSession().diagrams.at(0).loaded, 0);
    }
    // With the file released when the block ends, this load reads the rows and draws all three
    // shapes.
    load();
    EXPECT_EQ(page().ShapeCount(), 3);
    EXPECT_EQ(TheSession().diagrams.at(0).loaded, 1);
}
