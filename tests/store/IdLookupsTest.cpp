/*
 * Checks the store's id lookups against rows inserted by the store fixture. Shapes are found by
 * name within the current diagram and project, and states by their parent's name. Links are found
 * by their two ends or by their verb, and structure symbols by the type of the shape a pipe leads
 * to. Copies of shapes and pattern shapes match on name and type and are found through the copy of
 * their parent. Connector copies match on their stored columns but not on their ends, and only
 * newer rows count.
 */
#include "store/IdLookups.h"
#include "tests/store/StoreTest.h"

TEST_F(StoreTest, GetShapeIDByNameSearchesTheCurrentDiagramOnly) {
    addDiagram(1, "0.1");
    const RowId car = insertShape("Car");
    // Bus lives only in diagram 0.1, not the current one, so it is not found.
    insertShape("Bus", OPMType::Object, "0.1");
    // A second Car in project System2 is ignored, so only the first Car is returned.
    insertShape("Car", OPMType::Object, "0", "System2");
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "Car", ""), car);
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "Bus", ""), kNoRow);
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "car", ""),
              kNoRow);  // names compare exactly
}

TEST_F(StoreTest, GetShapeIDByNameTellsStatesApartByTheirObject) {
    const RowId door = insertShape("Door");
    const RowId lid = insertShape("Lid");
    insertShape("open", OPMType::State, "0", "", door);
    const RowId lidOpen = insertShape("open", OPMType::State, "0", "", lid);
    // Two states share the name open, and the parent's name picks the one under Lid.
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "open", "Lid"), lidOpen);
    // A parent name without a row finds only rows without a parent.
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "open", "Window"), kNoRow);
    const RowId loose = insertShape("open", OPMType::State);
    // Once a parentless open row exists, the unknown parent name finds that row.
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "open", "Window"), loose);
}

TEST_F(StoreTest, NamesWithQuotesAreFoundLikeAnyOther) {
    const RowId car = insertShape("O'Brien's Car");
    // A name containing apostrophes is matched exactly, like any other.
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "O'Brien's Car", ""), car);
    const RowId driving = insertShape("Driving", OPMType::Process);
    insertLink(car, driving, OPMType::Agent, "handles 'quoted'");
    // A verb with quotes matches too, and the lookup returns the link's end shape.
    EXPECT_EQ(IdLookups::GetEndIDByLinkName(TheSession(), car, "handles 'quoted'"), driving);
}

TEST_F(StoreTest, LinkLookUpsRespectDirectionAndVerb) {
    addDiagram(1, "0.1");
    const RowId man = insertShape("Man");
    const RowId driving = insertShape("Driving", OPMType::Process);
    const RowId link = insertLink(man, driving, OPMType::Agent, "handles");
    // An identical link in diagram 0.1 is not returned, so GetConnectorID finds the one in the
    // current diagram.
    insertLink(man, driving, OPMType::Agent, "handles", "0.1");
    EXPECT_EQ(IdLookups::GetConnectorID(TheSession(), man, driving), link);
    // Direction matters: with the ends swapped nothing is found.
    EXPECT_EQ(IdLookups::GetConnectorID(TheSession(), driving, man), kNoRow);
    EXPECT_EQ(IdLookups::GetEndIDByLinkName(TheSession(), man, "handles"), driving);
    EXPECT_EQ(IdLookups::GetEndIDByLinkName(TheSession(), man, "requires"), kNoRow);
}

// The symbol is told by its type, not by the words its pipe was stored with.
TEST_F(StoreTest, GetSymbolIDFromFindsTheStructureOfThatType) {
    const RowId car = insertShape("Car");
    const RowId whole = insertShape("Aggregation", OPMType::Aggregation);
    const RowId features = insertShape("Exhibition", OPMType::Exhibition);
    insertLink(car, whole, OPMType::Pipe, "");
    insertLink(car, features, OPMType::Pipe, "Aggregation");
    // Each type finds its own symbol, and a type with no symbol gives kNoRow.
    EXPECT_EQ(IdLookups::GetSymbolIDFrom(TheSession(), car, OPMType::Aggregation), whole);
    EXPECT_EQ(IdLookups::GetSymbolIDFrom(TheSession(), car, OPMType::Exhibition), features);
    EXPECT_EQ(IdLookups::GetSymbolIDFrom(TheSession(), car, OPMType::Specialization), kNoRow);
}

TEST_F(StoreTest, FindCopyIDFindsTheNewestCopyThroughItsParentsCopy) {
    addDiagram(1, "0.1");
    const RowId garage = insertShape("Garage");
    const RowId car = insertShape("Car", OPMType::Object, "0", "", garage);
    // Switching the current diagram to 1, the one registered as 0.1, makes the rows below the
    // copies the lookups should find.
    setCurrentDiagram(1);
    // The copier appends a blank to VisioName; the copy is still found.
    ShapeSpec copy;
    copy.name = "Garage";
    copy.diagram = "0.1";
    copy.visioName = "Object ";
    const RowId garageCopy = insertShape(copy);
    copy.name = "Car";
    copy.parent = garageCopy;
    insertShape(copy);
    // Two Car rows sit under the garage copy, and the later one is expected.
    const RowId newerCarCopy = insertShape(copy);

    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", garage), garageCopy);
    // The Car copy counts only under garageCopy, the copy of Car's parent, and of the two matches
    // the newer wins.
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", car), newerCarCopy);
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", 999), kNoRow);
    // Both an id with no row and kNoRow itself give kNoRow.
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", kNoRow), kNoRow);
}

TEST_F(StoreTest, FindCopyIDNeedsTheParentsCopy) {
    addDiagram(1, "0.1");
    const RowId garage = insertShape("Garage");
    const RowId car = insertShape("Car", OPMType::Object, "0", "", garage);
    setCurrentDiagram(1);
    // A Car under parent 12345, which is not the garage's copy, does not count.
    insertShape("Car", OPMType::Object, "0.1", "", 12345);
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", car), kNoRow);
    const RowId orphan = insertShape("Car", OPMType::Object, "0.1");
    // With no copy of the garage in 0.1, a parentless Car there is taken as the copy.
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", car), orphan);
    // Another type is no copy.
    insertShape("Garage", OPMType::Process, "0.1");
    // The only Garage in 0.1 is a Process, so the Object garage has no copy.
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", garage), kNoRow);
}

TEST_F(StoreTest, FindCopyIDInThePatternTableTakesOlderRowsToo) {
    ShapeSpec pattern;
    pattern.name = "Car";
    pattern.table = "tblAlgorithmShape";
    const RowId patternRow = insertShape(pattern);  // ID 1 in its own table
    insertShape("Filler");
    const RowId car = insertShape("Car");            // a later tblShape row
    EXPECT_GT(car, patternRow);
    // In the pattern table a row older than the source still matches by name, while in tblShape
    // the only Car is the source itself, so nothing is found there.
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblAlgorithmShape", car), patternRow);
    EXPECT_EQ(IdLookups::FindCopyID(TheSession(), "tblShape", car), kNoRow);
}

TEST_F(StoreTest, FindPatternShapeCopyIDFollowsTheContainers) {
    ShapeSpec p;
    p.table = "tblAlgorithmShape";
    p.system = "Pattern A";
    p.name = "Washing";
    p.type = OPMType::Process;
    const RowId pWashing = insertShape(p);
    p.name = "Water";
    p.type = OPMType::Object;
    p.parent = pWashing;
    const RowId pWater = insertShape(p);
    p.name = "hot";
    p.type = OPMType::State;
    p.parent = pWater;
    const RowId pHot = insertShape(p);

    const RowId washing = insertShape("Washing", OPMType::Process);
    const RowId water = insertShape("Water", OPMType::Object, "0", "", washing);
    insertShape("hot", OPMType::State);  // a state of another object
    ShapeSpec hot;
    hot.name = "hot";
    hot.type = OPMType::State;
    hot.parent = water;
    hot.visioName = "State ";
    const RowId waterHot = insertShape(hot);

    // The chain is followed from the inside out: the hot whose parent is the copy of Water under
    // the copy of Washing wins over the parentless hot.
    EXPECT_EQ(IdLookups::FindPatternShapeCopyID(TheSession(), pHot), waterHot);
    // A pattern id with no row gives kNoRow.
    EXPECT_EQ(IdLookups::FindPatternShapeCopyID(TheSession(), 999), kNoRow);
}

TEST_F(StoreTest, FindConnectorCopyIDMatchesWhileTheGeometryIsUnchanged) {
    const RowId a = insertShape("A");
    const RowId b = insertShape("B", OPMType::Process);
    LinkSpec spec;
    spec.origin = a;
    spec.end = b;
    spec.verb = "handles";
    spec.beginX = 1.25;
    spec.originCardinality = "m";
    const RowId source = insertLink(spec);
    spec.origin = 500;  // ends are not compared: a copy joins the shapes' copies
    spec.end = 501;
    const RowId copy = insertLink(spec);
    // The copy matches on verb, BeginX 1.25 and origin cardinality m, even though its ends differ.
    EXPECT_EQ(IdLookups::FindConnectorCopyID(TheSession(), source), copy);
    EXPECT_EQ(IdLookups::FindConnectorCopyID(TheSession(), copy), kNoRow);  // only newer rows

    ASSERT_TRUE(gConnection.execute("UPDATE tblConnector SET BeginX = 2 WHERE ID = " +
                                    std::to_string(copy)));
    // Once BeginX changes from 1.25 to 2, the rows no longer match.
    EXPECT_EQ(IdLookups::FindConnectorCopyID(TheSession(), source), kNoRow);
    EXPECT_EQ(IdLookups::FindConnectorCopyID(TheSession(), 999), kNoRow);
}

// Both rows leave the geometry and cardinality columns unset; an empty column matches an empty
// one, so the second row is the copy.
TEST_F(StoreTest, FindConnectorCopyIDMatchesEmptyColumns) {
    const RowId a = insertShape("A");
    const RowId b = insertShape("B");
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblConnector (OriginID, EndID, Name, SD, iSD, Project) VALUES (" +
        std::to_string(a) + ", " + std::to_string(b) + ", 'relates to', '0', 0, 'System1')"));
    // lastInsertId is narrowed to RowId to compare with the lookup's result.
    const RowId source = static_cast<RowId>(gConnection.lastInsertId());
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblConnector (OriginID, EndID, Name, SD, iSD, Project) VALUES (" +
        std::to_string(a) + ", " + std::to_string(b) + ", 'relates to', '0', 0, 'System1')"));
    EXPECT_EQ(IdLookups::FindConnectorCopyID(TheSession(), source),
              static_cast<RowId>(gConnection.lastInsertId()));
}
