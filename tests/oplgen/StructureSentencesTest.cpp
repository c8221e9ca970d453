// Structural relation sentences, their not-comprehensive endings, unfold context, state
// heads, role sentences and the structure look-ups.
#include "oplgen/OplPhrases.h"
#include "oplgen/StructureSentences.h"
#include "tests/oplgen/OplFixture.h"

using enum OPMType;

// One head A with one to three parts is related through each symbol type. Per-part cards mark the
// first part: "+" gives "at least one B" and "m" gives "many Bs". A list that is not comprehensive
// adds "additional parts", "additional features" or "others". That tail follows a single part with
// no comma, and two or more parts with a serial comma.
TEST_F(OplTest, AggregationAndExhibitionLists) {
    struct Case {
        OPMType symbol;
        int parts;
        std::vector<std::string> cards;
        bool nonComprehensive;
        std::string expected;
    };
    // Specialization of three comprehensive parts reads "B, C and D" with no serial comma, unlike
    // aggregation and exhibition.
    const Case cases[] = {
        {Aggregation, 2, {}, false, "A consists of B and C."},
        {Aggregation, 3, {}, false, "A consists of B, C, and D."},
        {Aggregation, 3, {"+"}, false, "A consists of at least one B, C, and D."},
        {Aggregation, 1, {"m"}, false, "A consists of many Bs."},
        {Aggregation, 1, {}, true, "A consists of B and additional parts."},
        {Aggregation, 2, {}, true, "A consists of B, C, and additional parts."},
        {Aggregation, 3, {}, true, "A consists of B, C, D, and additional parts."},
        {Exhibition, 2, {}, false, "A exhibits B and C."},
        {Exhibition, 1, {}, true, "A exhibits B and additional features."},
        {Exhibition, 2, {}, true, "A exhibits B, C, and additional features."},
        {Exhibition, 3, {}, true, "A exhibits B, C, D, and additional features."},
        {Specialization, 1, {}, false, "B is A."},
        {Specialization, 1, {}, true, "B and others are As."},
        {Specialization, 2, {}, false, "B and C are As."},
        {Specialization, 2, {}, true, "B, C, and others are As."},
        {Specialization, 3, {}, false, "B, C and D are As."},
        {Instantiation, 1, {}, false, "B is an instance of A."},
        {Instantiation, 2, {}, false, "B and C are instances of A."},
        {Instantiation, 1, {}, true, "B and others are instances of A."},
        {Instantiation, 2, {}, true, "B, C, and others are instances of A."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId a = Thing("A");
        std::vector<RowId> parts;
        const char* names[] = {"B", "C", "D"};
        for (int i = 0; i < c.parts; ++i) parts.push_back(Thing(names[i]));
        // The cards vector lines up with parts by position, and an empty vector puts no card on
        // any part.
        Relate(a, c.symbol, parts, c.cards, c.nonComprehensive);
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// A relation is told from its symbol's type: a pipe that leads to a thing, not to a symbol,
// tells no relation, even when that thing heads one of its own.
TEST_F(OplTest, APipeToAThingTellsNoRelation) {
    // The "owns" pipe runs from Owner straight to Car, not through a relation symbol, so it adds
    // no sentence of its own.
    RowId owner = Thing("Owner");
    RowId car = Thing("Car");
    RowId wheel = Thing("Wheel");
    Pipe(owner, car, "owns");
    Relate(car, Aggregation, {wheel});
    EXPECT_EQ(Generate(), Opl({"Car consists of Wheel."}));
}

// A is held inside Box, so Box first gets a zoom sentence. A's list names B plainly even though B
// has a state; B's state comes in its own sentence, and the list has no serial comma.
TEST_F(OplTest, EmbeddedHeadListsPartsWithoutStates) {
    RowId box2 = Thing("Box");
    RowId a = Thing("A", Object, box2);
    RowId b = Thing("B");
    RowId c = Thing("C");
    RowId d = Thing("D");
    State("red", b);
    Relate(a, Aggregation, {b, c, d});
    EXPECT_EQ(Generate(), Opl({"Box zooms into A.", "A consists of B, C and D.",
                               "B can be red."}));
}

// For a head that is not held inside another thing, each feature with states is followed by a ",
// which can be" clause. Weight's values begin with a digit, so they are joined by "and" and also
// get a "Values of" sentence. Color's states take "or".
TEST_F(OplTest, PartsWithStatesAndValues) {
    RowId a = Thing("A");
    RowId weight = Thing("Weight");
    State("1 kg", weight);
    State("2 kg", weight);
    RowId color = Thing("Color");
    State("red", color);
    State("blue", color);
    Relate(a, Exhibition, {weight, color});
    EXPECT_EQ(Generate(),
              Opl({"A exhibits Weight, which can be 1 kg and 2 kg and Color, which can be red "
                   "or blue.",
                   "Values of Weight are 1 kg and 2 kg.", "Color can be red or blue."}));
}

// Only a single feature is covered. One state gives a "Color of A is red." sentence before the
// exhibits sentence, which then ends "with value red". Capitalised states read "with values ...".
// Two lowercase states use the "which can be" clause.
TEST_F(OplTest, SingleFeatureWithStates) {
    struct Case {
        std::vector<std::string> states;
        std::string expected;
    };
    const Case cases[] = {
        {{"red"}, "Color of A is red.\r\n\r\nA exhibits Color with value red."},
        {{"red", "blue"}, "A exhibits Color, which can be red or blue."},
        {{"Red", "Blue", "Green"}, "A exhibits Color with values Red, Blue, and Green."},
        {{}, "A exhibits Color."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId a = Thing("A");
        RowId color = Thing("Color");
        for (const std::string& s : c.states) State(s, color);
        Relate(a, Exhibition, {color});
        std::string text = Generate();
        // Only the head of the text is compared: the expected sentences plus their four-character
        // separator. Further sentences, such as Color's own states, may follow.
        EXPECT_EQ(text.substr(0, c.expected.size() + 4), c.expected + "\r\n\r\n");
    }
}

// The head sits in diagram "0.1", which is current, and is marked zoomed with zoomedDiagram 0. It
// is named from "SD" and unfolds in "SD1", so the id "0" prints as SD and "0.1" as SD1.
TEST_F(OplTest, UnfoldedCopyNamesItsDiagrams) {
    testsupport::addDiagram(1, "0.1");
    testsupport::setCurrentDiagram(1);
    testsupport::ShapeSpec head;
    head.name = "A";
    head.diagram = "0.1";
    head.zoomStatus = true;
    head.zoomedDiagram = 0;
    RowId a = Shape(head);
    RowId b = Thing("B", Object, kNoRow, "0.1");
    RowId c = Thing("C", Object, kNoRow, "0.1");
    Relate(a, Aggregation, {b, c}, {}, false, "0.1");
    EXPECT_EQ(Generate(), Opl({"A from SD unfolds in SD1 to consist of B and C."}));

    // The diagrams added above still name the copy after ClearRows, and a single part reads "to
    // consist of B."
    ClearRows();
    a = Shape(head);
    b = Thing("B", Object, kNoRow, "0.1");
    Relate(a, Aggregation, {b}, {}, false, "0.1");
    EXPECT_EQ(Generate(), Opl({"A from SD unfolds in SD1 to consist of B."}));
}

// Only the leading "0." is dropped from a diagram id: "0.1.10" becomes SD1.10 and keeps the zero
// of 10. The head's name "Tank 2.0.1" is printed untouched.
TEST_F(OplTest, UnfoldedCopyDiagramIdsKeepTheirOtherZeros) {
    testsupport::addDiagram(1, "0.1");
    testsupport::addDiagram(2, "0.1.10");
    testsupport::setCurrentDiagram(2);
    testsupport::ShapeSpec head;
    head.name = "Tank 2.0.1";
    head.diagram = "0.1.10";
    head.zoomStatus = true;
    head.zoomedDiagram = 1;
    RowId a = Shape(head);
    RowId b = Thing("B", Object, kNoRow, "0.1.10");
    Relate(a, Exhibition, {b}, {}, false, "0.1.10");
    EXPECT_EQ(Generate(), Opl({"Tank 2.0.1 from SD1 unfolds in SD1.10 to exhibit B."}));
}

// When the head is a state and the parts are states of other things, a condition sentence is told:
// the head's object is in that state when each part's object is in its state. It comes after O's
// state list and before Q's and R's.
TEST_F(OplTest, StateHeadJoinsStatesOfParts) {
    RowId o = Thing("O");
    RowId s = State("s", o);
    RowId q = Thing("Q");
    RowId t = State("t", q);
    RowId r = Thing("R");
    RowId u = State("u", r);
    Relate(s, Aggregation, {t, u});
    EXPECT_EQ(Generate(), Opl({"O can be s.", "O is s when Q is t and R is u.", "Q can be t.",
                               "R can be u."}));
}

// Generate takes row ids to skip. Skipping A's pipe to the symbol hides the whole aggregation.
// With A having no states, the text is then empty, while an empty skip list gives the usual
// sentence.
TEST_F(OplTest, ExcludedPipeIsNotFollowed) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Relate(a, Aggregation, {b, c});
    // The pipe from A to the symbol is the first link row.
    auto rows = testsupport::queryRows("SELECT ID FROM tblConnector WHERE OriginID = " +
                                       std::to_string(a));
    const RowId pipe = static_cast<RowId>(rows[0][0].toInt());
    EXPECT_EQ(Generate(std::vector<RowId>{pipe}), "");
    EXPECT_EQ(Generate(std::vector<RowId>{}), Opl({"A consists of B and C."}));
}

// A shape of type Fork is never told. The links and pipes that touch it add nothing, while the
// links between plain things are told.
TEST_F(OplTest, ForkIsNeverTold) {
    RowId van = Thing("Van");
    RowId lift = Thing("Fork Lift");
    RowId b = Thing("B");
    testsupport::ShapeSpec fork;
    fork.name = "Fork.12";
    fork.type = Fork;
    RowId f = Shape(fork);
    Pipe(van, f, "fork");
    Pipe(f, b, "fork");
    Link(f, van, Relation, "relates to");
    Link(lift, van, Relation, "relates to");
    Link(van, f, Relation, "relates to");
    Link(van, b, Relation, "relates to");
    EXPECT_EQ(Generate(), Opl({"Fork Lift relates to Van.", "Van relates to B."}));
}

// When Height's only feature is the unit, the exhibits sentence and the unit's own state sentence
// both give way to one "measured in" sentence.
TEST_F(OplTest, MeasurementUnitLegsAreLeftOut) {
    RowId height = Thing("Height");
    RowId unit = Thing("Measurement Unit");
    State("cm", unit);
    Relate(height, Exhibition, {unit});
    EXPECT_EQ(Generate(), Opl({"Height is measured in cm."}));
}

// QualifiedName appends "of" and the whole for a part or a feature, but not for a specialization.
// GetWholeOfPart also returns Car for Sedan and returns kNoRow for an unrelated thing.
TEST_F(OplTest, QualifiedNames) {
    RowId car = Thing("Car");
    RowId engine = Thing("Engine");
    RowId weight = Thing("Weight");
    RowId sedan = Thing("Sedan");
    RowId lone = Thing("Lone");
    Relate(car, Aggregation, {engine});
    Relate(car, Exhibition, {weight});
    Relate(car, Specialization, {sedan});
    EXPECT_EQ(StructureSentences::QualifiedName(engine), "Engine of Car");
    EXPECT_EQ(StructureSentences::QualifiedName(weight), "Weight of Car");
    EXPECT_EQ(StructureSentences::QualifiedName(sedan), "Sedan");
    EXPECT_EQ(StructureSentences::QualifiedName(lone), "Lone");
    EXPECT_EQ(StructureSentences::GetWholeOfPart(TheSession(), engine), car);
    EXPECT_EQ(StructureSentences::GetWholeOfPart(TheSession(), sedan), car);
    EXPECT_EQ(StructureSentences::GetWholeOfPart(TheSession(), lone), kNoRow);

    // The symbol argument is in and out: on a hit it is overwritten with the stored symbol name.
    // When Car has no relation of that type, the call returns false and leaves the string as it
    // was.
    std::string symbol = "Aggregation";
    EXPECT_TRUE(StructureSentences::FindRelationSymbolName(car, Aggregation, symbol));
    EXPECT_EQ(symbol, "Aggregation.1");
    symbol = "Instantiation";
    EXPECT_FALSE(StructureSentences::FindRelationSymbolName(car, Instantiation, symbol));
    EXPECT_EQ(symbol, "Instantiation");
}

// The relation is the symbol's: pipes stored with other wording (none, a capital, another
// relation's word) neither hide a whole or a unit nor make one.
TEST_F(OplTest, WholesAndUnitsAreFoundByTheSymbolNotByThePipesWording) {
    // Each round stores every pipe with one wording, and SCOPED_TRACE labels any failure with that
    // wording.
    for (const std::string wording : {"", "Aggregation", "exhibition", "specialization"}) {
        SCOPED_TRACE("pipes worded \"" + wording + "\"");
        ClearRows();
        // A relation symbol as a drawing stores it.
        auto symbolOf = [&](const std::string& name, OPMType type) {
            testsupport::ShapeSpec spec;
            spec.name = name;
            spec.type = type;
            return Shape(spec);
        };
        RowId p = Process("Heating");
        RowId kettle = Thing("Kettle");
        RowId water = Thing("Water");
        RowId hot = State("hot", water);
        RowId parts = symbolOf("Aggregation.1", Aggregation);
        Pipe(kettle, parts, wording);
        Pipe(parts, water, wording);
        Link(p, hot, Yielder, "yields");
        RowId height = Thing("Height");
        RowId unit = Thing("Measurement Unit");
        State("cm", unit);
        RowId features = symbolOf("Exhibition.1", Exhibition);
        Pipe(height, features, wording);
        Pipe(features, unit, wording);
        RowId sedan = Thing("Sedan");
        RowId kinds = symbolOf("Specialization.1", Specialization);
        // In the "specialization" round the specialization pipes carry the aggregation word
        // instead. In the other rounds they take the round's wording.
        Pipe(kettle, kinds, wording == "specialization" ? "aggregation" : wording);
        Pipe(kinds, sedan, wording == "specialization" ? "aggregation" : wording);

        // The same five sentences are expected in every round, so no wording changes which
        // relations are told.
        EXPECT_EQ(Generate(), Opl({"Kettle consists of Water.", "Sedan is Kettle.",
                                   "Water can be hot.", "Heating yields hot Water of Kettle.",
                                   "Height is measured in cm."}));
        EXPECT_EQ(StructureSentences::QualifiedName(water), "Water of Kettle");
        EXPECT_EQ(StructureSentences::QualifiedName(sedan), "Sedan");
        // The false flag here yields the sentence with no closing full stop.
        EXPECT_EQ(OplPhrases::GetMeasurementUnitPhrase(height, false), "Height is measured in cm");
        std::string symbol;
        EXPECT_TRUE(StructureSentences::FindRelationSymbolName(kettle, Aggregation, symbol));
        EXPECT_EQ(symbol, "Aggregation.1");
        EXPECT_TRUE(StructureSentences::FindRelationSymbolName(kettle, Specialization, symbol));
        EXPECT_EQ(symbol, "Specialization.1");
    }
}

// A state of a part used in a link is written before the part's qualified name: "hot Water of
// Kettle".
TEST_F(OplTest, StateOfPartInALinkIsNamedWithTheWhole) {
    RowId p = Process("Heating");
    RowId kettle = Thing("Kettle");
    RowId water = Thing("Water");
    RowId hot = State("hot", water);
    Relate(kettle, Aggregation, {water});
    Link(p, hot, Yielder, "yields");
    EXPECT_EQ(Generate(), Opl({"Kettle consists of Water.", "Water can be hot.",
                               "Heating yields hot Water of Kettle."}));
}

class RoleTest : public OplTest {
protected:
    // A thing named like a state of Person specializes that state.
    RowId Role(const std::string& name, RowId person) {
        RowId thing = Thing(name);
        std::string lower = name;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        RowId state = State(lower, person);
        Relate(thing, Specialization, {state});
        return thing;
    }
};

// Person is a part of Car, so its three roles merge into one sentence. It joins the roles with
// "and", makes Person plural and ends with "for Car". The second check rules out doubled spaces
// left by the merge.
TEST_F(RoleTest, RolesOfAPartAreMerged) {
    RowId car = Thing("Car");
    RowId person = Thing("Person");
    Relate(car, Aggregation, {person});
    Role("Driver", person);
    Role("Pilot", person);
    Role("Navigator", person);
    std::string text = Generate();
    EXPECT_NE(text.find("Driver and Pilot and Navigator play the role of Persons for Car.\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("  "), std::string::npos) << text;
}

// With no whole, the role is singular and the sentence has no "for" part.
TEST_F(RoleTest, RoleWithoutWholeSaysNoFor) {
    RowId person = Thing("Person");
    Role("Driver", person);
    std::string text = Generate();
    EXPECT_NE(text.find("Driver plays the role of Person.\r\n"), std::string::npos) << text;
}

// "Chauffeur" does not match the state "driver", so neither a role nor a specialization sentence
// is told, only Person's state list.
TEST_F(RoleTest, StateNamedOtherwiseGivesNoRole) {
    RowId person = Thing("Person");
    RowId thing = Thing("Chauffeur");
    RowId state = State("driver", person);
    Relate(thing, Specialization, {state});
    EXPECT_EQ(Generate(), Opl({"Person can be driver."}));
}

// The specialized state belongs to a feature of Person, so Smith is named as a Person whose Status
// is married.
TEST_F(OplTest, SpecializingAStateOfAPartOfAWhole) {
    RowId status = Thing("Status");
    RowId married = State("married", status);
    RowId person = Thing("Person");
    Relate(person, Exhibition, {status});
    RowId smith = Thing("Smith");
    // Smith specializes the state married of Status, a feature of Person.
    Relate(married, Specialization, {smith});
    std::string text = Generate();
    EXPECT_NE(text.find("Smith is Person, the Status of which is married.\r\n"), std::string::npos)
        << text;
}

// A leg to a row that no longer exists (a damaged file) is not there: the list is told of
// the parts that remain, with its joins and count recomputed.
TEST_F(OplTest, LegsToMissingRowsAreLeftOutOfTheList) {
    // One part's shape row is deleted after relating. The two parts left are joined with "and",
    // and specialization keeps its plural "Cars".
    struct Case {
        OPMType symbol;
        int missing;  // index of the part whose row is gone
        std::string expected;
    };
    const Case cases[] = {
        {Aggregation, 0, "Car consists of Door and Wheel."},
        {Aggregation, 1, "Car consists of Body and Wheel."},
        {Aggregation, 2, "Car consists of Body and Door."},
        {Exhibition, 0, "Car exhibits Door and Wheel."},
        {Specialization, 0, "Door and Wheel are Cars."},
        {Specialization, 2, "Body and Door are Cars."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId car = Thing("Car");
        std::vector<RowId> parts = {Thing("Body"), Thing("Door"), Thing("Wheel")};
        Relate(car, c.symbol, parts);
        // The delete must succeed, or every later expectation would test an intact model.
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape WHERE ID = " +
                                        std::to_string(parts[static_cast<size_t>(c.missing)])));
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// A part that is no state has no object to name: its leg is left out, and the sentence
// still begins with the head.
TEST_F(OplTest, StateHeadWithAFirstPartWithoutParentNeverStartsWithAnd) {
    // Q is a thing, not a state, so it has no object to name and its leg is dropped. The condition
    // begins with the next state's object.
    struct Case {
        int parts;
        std::string expected;
    };
    const Case cases[] = {
        {2, "O is s when R is u."},
        {3, "O is s when R is u and W is v."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId o = Thing("O");
        RowId s = State("s", o);
        RowId q = Thing("Q");
        RowId r = Thing("R");
        RowId u = State("u", r);
        RowId w = Thing("W");
        RowId v = State("v", w);
        std::vector<RowId> parts = {q, u, v};
        // Truncating keeps Q first, so each case starts the condition list with the part that is
        // dropped.
        parts.resize(static_cast<size_t>(c.parts));
        Relate(s, Aggregation, parts);
        const std::string text = Generate();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // A sentence must not start with a dangling "and" left where Q's leg would have been.
        EXPECT_EQ(text.find("\r\n and"), std::string::npos) << text;
    }
}
