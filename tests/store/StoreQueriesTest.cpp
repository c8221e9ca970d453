/*
 * Checks the store's read-side queries. GetFieldByID rewords comparison operators in shape names.
 * Connectors are looked up between two shapes and by direction. System names are chosen and
 * loaded, and links are checked across diagrams. The plural of a link's verb is formed. Each
 * StoreTest case builds its own rows with insertShape and insertLink; the PluralVerb cases need no
 * database.
 */
#include "store/StoreQueries.h"
#include "tests/store/StoreTest.h"

namespace {

struct WordingCase {
    const char* stored;
    OPMType type;
    const char* worded;
};

// Spaces are neither added nor removed around the wording, so "0<=<10" answers "than 0and" and
// "x>5" answers "xis greater than5". The boolean types gain "is": "< 5" becomes "is less than 5"
// as a BooleanState but "less than 5" as an InitialState. Names without operators, and the empty
// name, come back as stored.
const WordingCase kWordingCases[] = {
    {"0 <= < 10", OPMType::State, "equal to or greater than 0 and less than 10"},
    {"0<=<10", OPMType::State, "equal to or greater than 0and less than10"},
    {"0 <= <= 10", OPMType::State, "equal to or greater than 0 and less than or equal 10"},
    {"0 < <= 10", OPMType::State, "greater than 0 and less than or equal 10"},
    {"10 > >= 0", OPMType::State, "less than 10 and equal to or greater than 0"},
    {"10 >>= 0", OPMType::State, "less than 10 and equal to or greater than 0"},
    {"10 >= >= 0", OPMType::State, "equal to or less than 10 and greater than or equal 0"},
    {"10 >= > 0", OPMType::InitialState, "equal to or less than 10 and greater than 0"},
    {"<> 5", OPMType::State, "not equal to 5"},
    {"= 3", OPMType::UltimateState, "equal to 3"},
    {"< 5", OPMType::InitialState, "less than 5"},
    {"< 5", OPMType::BooleanState, "is less than 5"},
    {"1 < 2 < 3", OPMType::State, "1 less than 2 less than 3"},
    {"a<>b = c", OPMType::Object, "ais not equal tob = c"},
    {"Temperature > 100?", OPMType::BooleanObject, "Temperature is greater than 100?"},
    {"x>5", OPMType::Object, "xis greater than5"},
    {"Level >= 3?", OPMType::BooleanObject, "Level is greater than or equal to 3?"},
    {"Car", OPMType::Object, "Car"},
    {"", OPMType::State, ""},
};

}  // namespace

TEST_F(StoreTest, GetFieldByIDWordsOperatorsInNames) {
    for (const WordingCase& c : kWordingCases) {
        const RowId id = insertShape(c.stored, c.type);
        EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", id, "Name").toString(), c.worded)
            << c.stored << " of type " << c.type;
        // The stored name stays available for statements that match names.
        EXPECT_EQ(StoreQueries::GetStoredName("tblShape", id), c.stored);
    }
}

// Asked for as lowercase "name", the state name comes back as stored, not worded.
TEST_F(StoreTest, GetFieldByIDAnswersOtherColumnsUnchanged) {
    ShapeSpec spec;
    spec.name = "0 <= < 10";
    spec.type = OPMType::State;
    spec.pinX = 3.25;
    spec.zoomStatus = true;
    const RowId id = insertShape(spec);
    EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", id, "name").toString(), "0 <= < 10");
    EXPECT_DOUBLE_EQ(StoreQueries::GetFieldByID("tblShape", id, "PinX").toDouble(), 3.25);
    EXPECT_EQ(OpmTypes::TypeFromStored(StoreQueries::GetFieldByID("tblShape", id, "Type").toInt()), OPMType::State);
    // A true flag is stored as -1, and a shape given no parent has ParentID -1.
    EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", id, "ZoomStatus").toInt(), -1);
    EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", id, "ParentID").toInt(), -1);
}

// Both an identifier never used and kNoRow miss. A miss answers boolean false, which reads as the
// text "False" and as the number 0, so ParentID of a missing row is 0 rather than -1.
TEST_F(StoreTest, FieldLookUpsOfMissingRowsAnswerFalse) {
    for (RowId id : {RowId{999}, kNoRow}) {
        const db::Value name = StoreQueries::GetFieldByID("tblShape", id, "Name");
        EXPECT_EQ(name, db::Value::boolean(false));
        EXPECT_EQ(name.toString(), "False");
        EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", id, "ParentID").toInt(), 0);
        EXPECT_EQ(StoreQueries::GetConnectorField(id, "Type"), db::Value::boolean(false));
        EXPECT_EQ(StoreQueries::GetStoredName("tblShape", id), "");
    }
    EXPECT_EQ(StoreQueries::GetConnectorFieldBetween(1, 2, "Name"), db::Value::boolean(false));
}

// The link runs from b to a, yet GetConnectorFieldBetween(a, b) finds it, so the order of the two
// shapes does not matter.
TEST_F(StoreTest, ConnectorFieldsAreFoundInEitherDirection) {
    const RowId a = insertShape("A");
    const RowId b = insertShape("B");
    const RowId c = insertShape("C");
    LinkSpec spec;
    spec.origin = b;
    spec.end = a;
    spec.verb = "relates to";
    spec.type = OPMType::Relation;
    spec.connectorText = "owns";
    const RowId link = insertLink(spec);
    insertLink(c, c, OPMType::Relation, "loops");

    EXPECT_EQ(StoreQueries::GetConnectorFieldBetween(a, b, "ConnectorText").toString(), "owns");
    EXPECT_EQ(StoreQueries::GetConnectorFieldBetween(c, a, "Name").toString(), "loops");
    EXPECT_EQ(StoreQueries::GetConnectorField(link, "EndID").toInt(), a);
    // A link's Name is its verb and is never worded.
    const RowId d = insertShape("D");
    insertLink(a, d, OPMType::Relation, "a<>b");
    EXPECT_EQ(StoreQueries::GetConnectorFieldBetween(d, a, "Name").toString(), "a<>b");
}

// Stored types 1 to 24 are each inserted once. IsStateShape must hold exactly for the four state
// types, and be false for an identifier that has no row.
TEST_F(StoreTest, IsStateShapeKnowsTheFourStateTypes) {
    using enum OPMType;
    for (int stored = 1; stored <= 24; ++stored) {
        const OPMType type = OpmTypes::TypeFromStored(stored);
        const RowId id = insertShape("x", type);
        const bool state = type == State || type == InitialState || type == UltimateState ||
                           type == BooleanState;
        EXPECT_EQ(StoreQueries::IsStateShape(id), state) << type;
    }
    EXPECT_FALSE(StoreQueries::IsStateShape(999));
}

// The number passed is where the search for a free SystemN starts, and the answer is written into
// the session's name. With System1 and System3 used, starting at 1 gives System2 and starting at 3
// gives System4.
TEST_F(StoreTest, MakeNewSystemNameTakesTheFirstFreeNumber) {
    StoreQueries::MakeNewSystemName(TheSession(), 1);
    EXPECT_EQ(TheSession().name, "System1");
    insertShape("A", OPMType::Object, "0", "System1");
    insertShape("B", OPMType::Object, "0", "System3");
    StoreQueries::MakeNewSystemName(TheSession(), 1);
    EXPECT_EQ(TheSession().name, "System2");
    StoreQueries::MakeNewSystemName(TheSession(), 3);
    EXPECT_EQ(TheSession().name, "System4");

    // Marked deleted still counts as used; link rows alone do not.
    ShapeSpec deleted;
    deleted.name = "C";
    deleted.system = "System2";
    deleted.deleteStatus = true;
    insertShape(deleted);
    insertLink(1, 2, OPMType::Agent, "handles", "0", "System4");
    // From 1: System1 and System3 hold shapes, System2 holds a shape marked deleted, and System4
    // holds only a link, so System4 is the first free name.
    StoreQueries::MakeNewSystemName(TheSession(), 1);
    EXPECT_EQ(TheSession().name, "System4");

    // Names just before and after those of the form in the order of names, or of another
    // letter case, neither count nor hide one that does.
    for (const char* system : {"Garage", "Systel5", "System5", "Systen", "system6", "Zoo"})
        insertShape("D", OPMType::Object, "0", system);
    // From 5: System5 is used, but system6 differs in case, and Systel5 and Systen only sort next
    // to the names of the form, so the answer is System6.
    StoreQueries::MakeNewSystemName(TheSession(), 5);
    EXPECT_EQ(TheSession().name, "System6");
}

// With no shapes the name falls back to System1. With Bakery and Garage present, Garage is taken,
// and a system whose only shape is marked deleted does not displace it.
TEST_F(StoreTest, LoadCurrentSystemNameSkipsSystemsMarkedDeleted) {
    TheSession().name.clear();
    StoreQueries::LoadCurrentSystemName(TheSession());
    EXPECT_EQ(TheSession().name, "System1");  // empty table

    insertShape("A", OPMType::Object, "0", "Bakery");
    insertShape("B", OPMType::Object, "0", "Garage");
    StoreQueries::LoadCurrentSystemName(TheSession());
    EXPECT_EQ(TheSession().name, "Garage");

    ShapeSpec deleted;
    deleted.name = "C";
    deleted.system = "Old";
    deleted.deleteStatus = true;
    insertShape(deleted);
    StoreQueries::LoadCurrentSystemName(TheSession());
    EXPECT_EQ(TheSession().name, "Garage");
}

// No live system is left, so a new name is made. System1 is passed over because the deleted shape
// still holds it.
TEST_F(StoreTest, LoadCurrentSystemNameWithOnlyDeletedSystemsMakesANewOne) {
    ShapeSpec deleted;
    deleted.name = "C";
    deleted.system = "System1";
    deleted.deleteStatus = true;
    insertShape(deleted);
    StoreQueries::LoadCurrentSystemName(TheSession());
    EXPECT_EQ(TheSession().name, "System2");  // System1 is still taken until purged
}

// A shape in System2 leaves the answer false, so only the session's own system counts. The
// apostrophes in the name must still match once the name is put into the statement.
TEST_F(StoreTest, SystemHasShapesLooksAtTheOpenSystem) {
    EXPECT_FALSE(StoreQueries::SystemHasShapes(TheSession()));
    insertShape("A", OPMType::Object, "0", "System2");
    EXPECT_FALSE(StoreQueries::SystemHasShapes(TheSession()));
    TheSession().name = "O'Brien's System";
    insertShape("A");
    EXPECT_TRUE(StoreQueries::SystemHasShapes(TheSession()));
}

// A link in diagram 0.1 is not counted. With none in the current diagram the answer is false, with
// one it is true, and with two it is false. Asking the reverse direction finds none and is false.
TEST_F(StoreTest, IsConnectorUniqueCountsTheCurrentDiagramOnly) {
    addDiagram(1, "0.1");
    const RowId a = insertShape("A");
    const RowId b = insertShape("B");
    insertLink(a, b, OPMType::Agent, "handles", "0.1");
    EXPECT_FALSE(StoreQueries::IsConnectorUnique(TheSession(), "handles", a, b));
    insertLink(a, b, OPMType::Agent, "handles");
    EXPECT_TRUE(StoreQueries::IsConnectorUnique(TheSession(), "handles", a, b));
    EXPECT_FALSE(StoreQueries::IsConnectorUnique(TheSession(), "handles", b, a));
    insertLink(a, b, OPMType::Agent, "handles");
    EXPECT_FALSE(StoreQueries::IsConnectorUnique(TheSession(), "handles", a, b));
}

// The Car link in the current diagram is ignored. The answer turns true only once a shape named
// Car is linked in diagram 0.1, and "car" finds nothing because letter case is matched.
TEST_F(StoreTest, HasLinkInOtherDiagramIgnoresTheCurrentDiagram) {
    addDiagram(1, "0.1");
    const RowId car = insertShape("Car");
    const RowId symbol = insertShape("Aggregation 1", OPMType::Aggregation);
    insertLink(car, symbol, OPMType::Pipe, "aggregation");
    EXPECT_FALSE(StoreQueries::HasLinkInOtherDiagram(TheSession(), "Car", "Aggregation"));

    const RowId otherCar = insertShape("Car", OPMType::Object, "0.1");
    const RowId otherSymbol = insertShape("Aggregation 2", OPMType::Aggregation, "0.1");
    insertLink(otherCar, otherSymbol, OPMType::Pipe, "aggregation", "0.1");
    EXPECT_TRUE(StoreQueries::HasLinkInOtherDiagram(TheSession(), "Car", "Aggregation"));
    EXPECT_FALSE(StoreQueries::HasLinkInOtherDiagram(TheSession(), "car", "Aggregation"));
}

// Car is linked to two aggregation symbols, with Wheel off the first and Door off the second. So
// the path reaches Wheel but not Door, and Exhibition finds nothing.
TEST_F(StoreTest, HasRelationPathFollowsTheFirstSymbol) {
    const RowId whole = insertShape("Car");
    const RowId first = insertShape("Aggregation 1", OPMType::Aggregation);
    const RowId second = insertShape("Aggregation 2", OPMType::Aggregation);
    const RowId wheel = insertShape("Wheel");
    const RowId door = insertShape("Door");
    insertLink(whole, first, OPMType::Pipe, "aggregation");
    insertLink(whole, second, OPMType::Pipe, "aggregation");
    insertLink(first, wheel, OPMType::Pipe, "");
    insertLink(second, door, OPMType::Pipe, "");
    EXPECT_TRUE(StoreQueries::HasRelationPath(whole, wheel, "Aggregation"));
    EXPECT_FALSE(StoreQueries::HasRelationPath(whole, door, "Aggregation"));
    EXPECT_FALSE(StoreQueries::HasRelationPath(whole, wheel, "Exhibition"));
}

// The link runs from b to a. Asking from a to b answers direction 2, where the first shape is the
// link's end; asking from b to a answers 1, where the first shape is its origin. On a miss, kNoRow
// comes back and direction keeps the 7 it held.
TEST_F(StoreTest, FindConnectorIDTellsTheDirection) {
    const RowId a = insertShape("A");
    const RowId b = insertShape("B");
    const RowId c = insertShape("C");
    const RowId link = insertLink(b, a, OPMType::Agent, "handles");
    int direction = 0;
    EXPECT_EQ(StoreQueries::FindConnectorID(a, b, direction), link);
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(StoreQueries::FindConnectorID(b, a, direction), link);
    EXPECT_EQ(direction, 1);
    direction = 7;
    EXPECT_EQ(StoreQueries::FindConnectorID(a, c, direction), kNoRow);
    EXPECT_EQ(direction, 7);
}

// The first identifier, the whole, is left out, so the average is (2 + 4) / 2 = 3. Identifiers
// with no rows, or a list holding only the whole, give 0.
TEST_F(StoreTest, GetAveragePinXLeavesOutTheWhole) {
    ShapeSpec spec;
    spec.name = "Whole";
    spec.pinX = 10;
    const RowId whole = insertShape(spec);
    spec.name = "Left";
    spec.pinX = 2;
    const RowId left = insertShape(spec);
    spec.name = "Right";
    spec.pinX = 4;
    const RowId right = insertShape(spec);
    EXPECT_DOUBLE_EQ(StoreQueries::GetAveragePinX({whole, left, right}), 3);
    EXPECT_DOUBLE_EQ(StoreQueries::GetAveragePinX({whole, 998, 999}), 0);
    EXPECT_DOUBLE_EQ(StoreQueries::GetAveragePinX({whole}), 0);
}


// The cases expect is to become are, was were, has have and does do. A final es goes after ss, sh,
// ch, x and zz, while organizes only loses its s. Words such as discuss, related and carry, and
// the adverb in "often uses", stay as they are.
TEST(PluralVerb, MakesAVerbPhrasePluralWordWise) {
    const std::pair<const char*, const char*> cases[] = {
        {"relates to", "relate to"},
        {"Relates to", "Relate to"},
        {"occurs if", "occur if"},
        {"has no", "have no"},
        {"determines whether", "determine whether"},
        {"determines that", "determine that"},
        {"is driven by", "are driven by"},
        {"Is driven by", "Are driven by"},
        {"was made of", "were made of"},
        {"does", "do"},
        {"often uses", "often use"},
        {"often has", "often have"},
        {"handles", "handle"},
        {"yields", "yield"},
        {"requires", "require"},
        {"passes", "pass"},
        {"pushes", "push"},
        {"watches", "watch"},
        {"fixes", "fix"},
        {"buzzes", "buzz"},
        {"organizes", "organize"},
        {"are related", "are related"},
        {"discuss", "discuss"},
        {"consists of", "consist of"},
        {"exhibits", "exhibit"},
        {"owns", "own"},
        {"carry", "carry"},
        // Any letter case, each word keeping its own pattern; any white space between words.
        {"IS", "ARE"},
        {"IS DRIVEN BY", "ARE DRIVEN BY"},
        {"HANDLES", "HANDLE"},
        {"Has No", "Have No"},
        {"RELATES TO", "RELATE TO"},
        {"is\tdriven by", "are\tdriven by"},
        {"relates\tto", "relate\tto"},
        {"  often\tuses", "  often\tuse"},
        {"relates to\n", "relate to\n"},
    };
    for (const auto& [verb, plural] : cases) {
        const auto answer = StoreQueries::PluralVerb(verb);
        ASSERT_TRUE(answer.has_value()) << verb;
        EXPECT_EQ(*answer, plural) << verb;
    }
}

// A verb that is empty or only white space has no words, so no plural is answered at all, not even
// an empty string.
TEST(PluralVerb, AnEmptyVerbHasNoPlural) {
    EXPECT_FALSE(StoreQueries::PluralVerb("").has_value());
    EXPECT_FALSE(StoreQueries::PluralVerb("   ").has_value());
    EXPECT_FALSE(StoreQueries::PluralVerb(" \t\r\n").has_value());
}
