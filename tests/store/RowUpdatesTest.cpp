/*
 * Exercises the RowUpdates writes against the StoreTest database: UpdateField's two value kinds,
 * renaming every copy of a thing or state, swapping a thing's essence, and renumbering diagrams
 * when the current one is zoomed out. Each test inserts rows through the fixture helpers, calls
 * one RowUpdates function and reads the cells back with cellOf or the local placements helper. The
 * zoom-out tests also fix its transaction handling: a failure undoes every statement, and a call
 * inside a caller's transaction is undone with it.
 */
#include "store/RowUpdates.h"
#include "tests/store/StoreTest.h"

#include <map>

TEST_F(StoreTest, UpdateFieldWritesBareValuesAndQuotedText) {
    const RowId car = insertShape("Car");
    // kBareValue stores a boolean, a negative integer and a real as they are, each read back with
    // its own type.
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "Non_Comprehensive",
                                       db::Value::boolean(true), RowUpdates::kBareValue));
    EXPECT_EQ(cellOf("tblShape", car, "Non_Comprehensive"), db::Value::boolean(true));
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "ParentID", db::Value(-1 * 40000),
                                       RowUpdates::kBareValue));
    EXPECT_EQ(cellOf("tblShape", car, "ParentID").toInt(), -40000);
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "PinX", db::Value(0.1667),
                                       RowUpdates::kBareValue));
    EXPECT_DOUBLE_EQ(cellOf("tblShape", car, "PinX").toDouble(), 0.1667);
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "VisioName", db::Value("Object"),
                                       RowUpdates::kTextValue));
    EXPECT_EQ(cellOf("tblShape", car, "VisioName").toString(), "Object");
    // A text with a quote is stored as it is, whichever kind the caller chose.
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "Name", db::Value("O'Brien's Car"),
                                       RowUpdates::kTextValue));
    EXPECT_EQ(cellOf("tblShape", car, "Name").toString(), "O'Brien's Car");
    // Given text with a quote and a semicolon, kBareValue still stores exactly that text.
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "VisioName", db::Value("it's; DROP"),
                                       RowUpdates::kBareValue));
    EXPECT_EQ(cellOf("tblShape", car, "VisioName").toString(), "it's; DROP");
    // Any other kind changes nothing.
    EXPECT_FALSE(RowUpdates::UpdateField(car, "tblShape", "Name", db::Value("X"), 3));
    EXPECT_EQ(cellOf("tblShape", car, "Name").toString(), "O'Brien's Car");
}

TEST_F(StoreTest, BooleanColumnsSetFromACellValueAreFoundByTrue) {
    const RowId car = insertShape("Car");
    const RowId bus = insertShape("Bus");
    const RowId van = insertShape("Van");
    // A shape cell answers -1 for a set flag.
    ASSERT_TRUE(RowUpdates::UpdateField(car, "tblShape", "ZoomStatus", db::Value(-1),
                                       RowUpdates::kBareValue));
    // The column name matches whatever its case, and -1 and the text "True" both count as set, so
    // two rows match ZoomStatus = TRUE. The -1 reads back as -1, while 0 reads back as boolean
    // false.
    ASSERT_TRUE(RowUpdates::UpdateField(bus, "tblShape", "zoomstatus", db::Value("True"),
                                       RowUpdates::kBareValue));
    ASSERT_TRUE(RowUpdates::UpdateField(van, "tblShape", "ZoomStatus", db::Value(0),
                                       RowUpdates::kBareValue));
    EXPECT_EQ(countRows("tblShape", "ZoomStatus = TRUE"), 2);
    EXPECT_EQ(cellOf("tblShape", car, "ZoomStatus").toInt(), -1);
    EXPECT_EQ(cellOf("tblShape", van, "ZoomStatus"), db::Value::boolean(false));
}

TEST_F(StoreTest, RenameThingReachesEveryCopyOfThatType) {
    addDiagram(1, "0.1");
    addDiagram(2, "0.2");
    // RenameThing changes every row with that name and type in the session's system across all
    // diagrams. A process, a state and another system's object of the same name keep theirs.
    const RowId a = insertShape("O'Brien's Car");
    const RowId b = insertShape("O'Brien's Car", OPMType::Object, "0.1");
    const RowId c = insertShape("O'Brien's Car", OPMType::Object, "0.2");
    const RowId process = insertShape("O'Brien's Car", OPMType::Process);
    const RowId state = insertShape("O'Brien's Car", OPMType::State);
    const RowId elsewhere = insertShape("O'Brien's Car", OPMType::Object, "0", "System2");
    EXPECT_TRUE(
        RowUpdates::RenameThing(TheSession(), "O'Brien's Car", "Dan's Van", OPMType::Object));
    for (RowId id : {a, b, c}) EXPECT_EQ(cellOf("tblShape", id, "Name").toString(), "Dan's Van");
    for (RowId id : {process, state, elsewhere}) {
        EXPECT_EQ(cellOf("tblShape", id, "Name").toString(), "O'Brien's Car");
    }
}

// A state's copies are the states of its name and its own kind inside the copies of its
// object: an initial state "on" is another state than a plain "on", even of the same object.
TEST_F(StoreTest, RenameStateReachesOnlyTheCopiesOfItsKind) {
    addDiagram(1, "0.1");
    const RowId lamp = insertShape("Lamp");
    const RowId lampCopy = insertShape("Lamp", OPMType::Object, "0.1");
    const RowId on = insertShape("on", OPMType::State, "0", "", lamp);
    const RowId onCopy = insertShape("on", OPMType::State, "0.1", "", lampCopy);
    // This has the same name and sits in a copy of Lamp, but InitialState is another kind, so
    // renaming the plain state leaves it.
    const RowId initialOn = insertShape("on", OPMType::InitialState, "0.1", "", lampCopy);
    const RowId ultimateOn = insertShape("on", OPMType::UltimateState, "0", "", lamp);
    // States outside any object are copies of each other only.
    const RowId freeOn = insertShape("on", OPMType::State);
    const RowId freeOnCopy = insertShape("on", OPMType::State, "0.1");
    // Given the owning object, only plain states inside Lamp and its copies are renamed; states
    // outside any object are reached only by passing kNoRow.
    EXPECT_TRUE(RowUpdates::RenameThing(TheSession(), "on", "lit", OPMType::State, lamp));
    for (RowId id : {on, onCopy}) EXPECT_EQ(cellOf("tblShape", id, "Name").toString(), "lit");
    for (RowId id : {initialOn, ultimateOn, freeOn, freeOnCopy}) {
        EXPECT_EQ(cellOf("tblShape", id, "Name").toString(), "on") << id;
    }
    EXPECT_TRUE(RowUpdates::RenameThing(TheSession(), "on", "off", OPMType::State, kNoRow));
    for (RowId id : {freeOn, freeOnCopy}) EXPECT_EQ(cellOf("tblShape", id, "Name").toString(), "off");
    EXPECT_EQ(cellOf("tblShape", initialOn, "Name").toString(), "on");
}

TEST_F(StoreTest, ChangeThingEssenceSwapsTypeAndTypeName) {
    addDiagram(1, "0.1");
    const RowId a = insertShape("Car");
    const RowId b = insertShape("Car", OPMType::Object, "0.1");
    const RowId physical = insertShape("Car", OPMType::PhysicalObject, "0.1");
    // The third argument is the new type and the fourth the current one. A copy already
    // PhysicalObject keeps it, and VisioName follows the new type's display name.
    EXPECT_TRUE(RowUpdates::ChangeThingEssence(TheSession(), "Car", OPMType::PhysicalObject,
                                               OPMType::Object));
    for (RowId id : {a, b, physical}) {
        EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", id, "Type").toInt()), OPMType::PhysicalObject);
        EXPECT_EQ(cellOf("tblShape", id, "VisioName").toString(), "Physical Object");
    }
    const RowId sorting = insertShape("Sorting", OPMType::PhysicalProcess);
    EXPECT_TRUE(RowUpdates::ChangeThingEssence(TheSession(), "Sorting", OPMType::Process,
                                              OPMType::PhysicalProcess));
    EXPECT_EQ(cellOf("tblShape", sorting, "VisioName").toString(), "Process");
    // A State is refused as the new essence of a process, so the call returns false and the row
    // stays Process.
    EXPECT_FALSE(
        RowUpdates::ChangeThingEssence(TheSession(), "Sorting", OPMType::State, OPMType::Process));
    EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", sorting, "Type").toInt()), OPMType::Process);
}

namespace {

// SD id and iSD of every shape and link row, keyed by the row's name.
struct Placement {
    // diagram is the SD text id, diagramIndex the iSD number, and zoomedDiagram the iZoomedSD
    // index or -1 for links.
    std::string diagram;
    int64_t diagramIndex;
    int64_t zoomedDiagram;
};

std::map<std::string, Placement> placements(const std::string& table) {
    const bool shapes = table == "tblShape";
    // Links have no iZoomedSD column, so a constant -1 fills the fourth column and keeps one
    // layout for both tables. Rows are keyed by name, so a repeated name keeps only the last row
    // read.
    const auto rows = queryRows("SELECT Name, SD, iSD, " +
                                std::string(shapes ? "iZoomedSD" : "-1") + " FROM " + table);
    std::map<std::string, Placement> out;
    if (rows.empty()) return out;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        out[rows[0][i].toString()] = {rows[1][i].toString(), rows[2][i].toInt(),
                                      rows[3][i].toInt()};
    }
    return out;
}

// One shape and one link per diagram, named after the diagram.
void fillDiagrams(const std::vector<std::pair<int, std::string>>& diagrams) {
    for (const auto& [index, id] : diagrams) {
        // Index 0 is not added here; only the other diagrams are.
        if (index != 0) addDiagram(index, id);
        ShapeSpec spec;
        spec.name = "S" + id;
        spec.diagram = id;
        const RowId shape = insertShape(spec);
        LinkSpec link;
        // The link runs from the shape to itself, so each diagram needs only one shape.
        link.origin = shape;
        link.end = shape;
        link.verb = "L" + id;
        link.diagram = id;
        insertLink(link);
    }
}

}  // namespace

TEST_F(StoreTest, ShiftDiagramsForZoomOutMovesTheSubtreeDown) {
    fillDiagrams({{0, "0"}, {1, "0.1"}, {2, "0.2"}, {3, "0.1.1"}});
    ShapeSpec refined;
    refined.name = "Refined";
    refined.zoomedDiagram = 1;
    insertShape(refined);
    insertShape("Foreign", OPMType::Object, "0.1", "System2");
    setCurrentDiagram(1);

    ASSERT_TRUE(RowUpdates::ShiftDiagramsForZoomOut(TheSession()));
    auto shapes = placements("tblShape");
    EXPECT_EQ(shapes["S0"].diagram, "0");
    EXPECT_EQ(shapes["S0"].diagramIndex, 0);
    EXPECT_EQ(shapes["S0.1"].diagram, "0.1.1");
    EXPECT_EQ(shapes["S0.1"].diagramIndex, 2);
    EXPECT_EQ(shapes["S0.1.1"].diagram, "0.1.1.1");
    EXPECT_EQ(shapes["S0.1.1"].diagramIndex, 4);
    EXPECT_EQ(shapes["S0.2"].diagram, "0.2");
    EXPECT_EQ(shapes["S0.2"].diagramIndex, 3);
    EXPECT_EQ(shapes["Refined"].zoomedDiagram, 2);
    EXPECT_EQ(shapes["S0.2"].zoomedDiagram, 3);  // was its own index 2
    EXPECT_EQ(shapes["S0"].zoomedDiagram, 0);
    EXPECT_EQ(shapes["Foreign"].diagram, "0.1");  // another system is not touched
    auto links = placements("tblConnector");
    EXPECT_EQ(links["L0.1"].diagram, "0.1.1");
    EXPECT_EQ(links["L0.1"].diagramIndex, 2);
    EXPECT_EQ(links["L0.1.1"].diagram, "0.1.1.1");
    EXPECT_EQ(links["L0.2"].diagramIndex, 3);
    EXPECT_EQ(links["L0"].diagramIndex, 0);
    EXPECT_TRUE(TheSession().diagrams.size() == 4 && TheSession().diagrams[1].id == "0.1");  // left to the caller
}

TEST_F(StoreTest, ShiftDiagramsForZoomOutLeavesASiblingWithALongerNumber) {
    std::vector<std::pair<int, std::string>> diagrams = {{0, "0"}};
    // 0.10 starts with the text "0.1" but is a sibling: only its index moves, from 10 to 11, and
    // its id stays.
    for (int i = 1; i <= 10; ++i) diagrams.push_back({i, "0." + std::to_string(i)});
    fillDiagrams(diagrams);
    setCurrentDiagram(1);
    ASSERT_TRUE(RowUpdates::ShiftDiagramsForZoomOut(TheSession()));
    auto shapes = placements("tblShape");
    EXPECT_EQ(shapes["S0.1"].diagram, "0.1.1");
    EXPECT_EQ(shapes["S0.10"].diagram, "0.10");
    EXPECT_EQ(shapes["S0.10"].diagramIndex, 11);
}

TEST_F(StoreTest, ShiftDiagramsForZoomOutFromTheTopMovesEverything) {
    fillDiagrams({{0, "0"}, {1, "0.1"}, {2, "0.2"}});
    // From the top diagram every id gains a level under 0.1: 0 becomes 0.1 at index 1, and 0.2
    // becomes 0.1.2 at index 3.
    ASSERT_TRUE(RowUpdates::ShiftDiagramsForZoomOut(TheSession()));
    auto shapes = placements("tblShape");
    EXPECT_EQ(shapes["S0"].diagram, "0.1");
    EXPECT_EQ(shapes["S0"].diagramIndex, 1);
    EXPECT_EQ(shapes["S0.2"].diagram, "0.1.2");
    EXPECT_EQ(shapes["S0.2"].diagramIndex, 3);
}

TEST_F(StoreTest, ShiftDiagramsForZoomOutIsAllOrNothing) {
    fillDiagrams({{0, "0"}, {1, "0.1"}});
    setCurrentDiagram(1);
    // The fourth statement (links of the subtree) fails.
    ASSERT_TRUE(gConnection.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF SD ON tblConnector "
        "BEGIN SELECT RAISE(ABORT, 'links are locked'); END"));
    // The failure is shown as a message, which the prompt script expects so the test can go on.
    PromptScript script;
    script.expectMessage("links are locked");
    EXPECT_FALSE(RowUpdates::ShiftDiagramsForZoomOut(TheSession()));
    auto shapes = placements("tblShape");
    // The shapes' statements ran before the links' failed, yet the shapes read back unmoved, so
    // all were undone, and a depth of 0 shows no transaction was left open.
    EXPECT_EQ(shapes["S0.1"].diagram, "0.1");
    EXPECT_EQ(shapes["S0.1"].diagramIndex, 1);
    EXPECT_EQ(gConnection.transactionDepth(), 0);
}

TEST_F(StoreTest, ShiftDiagramsForZoomOutNestsInTheCallersTransaction) {
    fillDiagrams({{0, "0"}, {1, "0.1"}});
    setCurrentDiagram(1);
    {
        // Inside the caller's transaction the renumbering is visible at once. Leaving the block
        // without a commit undoes it along with the outer transaction.
        db::Transaction outer(gConnection);
        ASSERT_TRUE(RowUpdates::ShiftDiagramsForZoomOut(TheSession()));
        EXPECT_EQ(placements("tblShape")["S0.1"].diagram, "0.1.1");
        // The caller gives up: the renumbering goes with it.
    }
    EXPECT_EQ(placements("tblShape")["S0.1"].diagram, "0.1");
}
