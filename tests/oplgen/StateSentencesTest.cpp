// State, value, unit and physical-thing sentences.
#include "tests/oplgen/OplFixture.h"

using enum OPMType;

// Each case builds one thing, Water, with the listed states, and checks the whole text. The cases
// show the following. Two states are joined by "or", and three take commas and ", or". An initial
// or ultimate state adds a second sentence. A "_" among states reads "at other states". A first
// state that is capitalised, "_" or a number switches to the value form ("Value of", "Values of
// ... are"). Values are joined by "and", and a trailing "_" among values reads "others".
TEST_F(OplTest, StateLists) {
    struct Case {
        std::vector<std::pair<std::string, OPMType>> states;
        std::string expected;
    };
    // With two ultimate states, order decides what the second sentence holds: after an initial
    // state both ultimates are told, but when they come before it only the first ultimate is.
    const Case cases[] = {
        {{{"hot", OPMType::State}}, "Water can be hot."},
        {{{"hot", OPMType::State}, {"cold", OPMType::State}}, "Water can be hot or cold."},
        {{{"hot", InitialState}, {"cold", OPMType::State}, {"warm", OPMType::State}},
         "Water can be hot, cold, or warm.\r\n\r\nWater is initially hot."},
        {{{"hot", InitialState}, {"cold", UltimateState}},
         "Water can be hot or cold.\r\n\r\nWater is initially hot and ultimately cold."},
        {{{"cold", UltimateState}, {"hot", InitialState}},
         "Water can be cold or hot.\r\n\r\nWater is initially hot and ultimately cold."},
        {{{"hot", InitialState}, {"cold", UltimateState}, {"ice", UltimateState}},
         "Water can be hot, cold, or ice.\r\n\r\nWater is initially hot and ultimately cold "
         "and ultimately ice."},
        {{{"cold", UltimateState}, {"ice", UltimateState}, {"hot", InitialState}},
         "Water can be cold, ice, or hot.\r\n\r\nWater is initially hot and ultimately cold."},
        {{{"hot", OPMType::State}, {"_", OPMType::State}, {"cold", OPMType::State}},
         "Water can be hot, at other states, or cold."},
        {{{"hot", OPMType::State}, {"Cold", OPMType::State}}, "Water can be hot or Cold."},
        {{{"Hot", OPMType::State}, {"cold", OPMType::State}}, "Values of Water are Hot and cold."},
        {{{"_", OPMType::State}, {"cold", OPMType::State}}, "Values of Water are _ and cold."},
        {{{"20", OPMType::State}}, "Value of Water is 20."},
        {{{"20", InitialState}}, "Value of Water is initially 20.\r\n\r\nWater is initially 20."},
        {{{"20", UltimateState}}, "Value of Water is ultimately 20.\r\n\r\nWater is ultimately 20."},
        {{{"10", OPMType::State}, {"20", OPMType::State}, {"_", OPMType::State}}, "Values of Water are 10, 20, and others."},
    };
    // ClearRows empties the model before each case, so states of one case never leak into the
    // next. Streaming the expectation names the failing case.
    for (const Case& c : cases) {
        ClearRows();
        RowId water = Thing("Water");
        for (const auto& [name, type] : c.states) State(name, water, type);
        // Every sentence, the last included, is followed by a blank line ("\r\n\r\n"), so the
        // expectation gets one appended.
        EXPECT_EQ(Generate(), c.expected + "\r\n\r\n") << c.expected;
    }
}

// The unit is the state of a thing named "Measurement Unit" that Height exhibits. Each value gets
// the unit ("10 cm"), while "_" becomes "others" with none.
TEST_F(OplTest, ValuesWithUnits) {
    RowId height = Thing("Height");
    State("10", height);
    State("20", height);
    State("_", height);
    RowId unit = Thing("Measurement Unit");
    State("cm", unit);
    Relate(height, Exhibition, {unit});
    EXPECT_EQ(Generate(), Opl({"Values of Height are 10 cm, 20 cm, and others."}));
}

// For states that are not values, the unit is written once, after the final state: "low or high
// kW".
TEST_F(OplTest, StatesTakeTheUnitAfterTheFirst) {
    RowId heat = Thing("Heat");
    State("low", heat);
    State("high", heat);
    RowId unit = Thing("Measurement Unit");
    State("kW", unit);
    Relate(heat, Exhibition, {unit});
    EXPECT_EQ(Generate(), Opl({"Heat can be low or high kW."}));
}

// The unit counts only when its thing is the first exhibited feature. Here it comes second, so 20
// stays bare and the unit leg is dropped from the exhibits list. Depth's unit has no state, and
// neither Depth nor its unit adds a sentence.
TEST_F(OplTest, UnitOnlyFromTheFirstFeature) {
    RowId height = Thing("Height");
    State("20", height);
    RowId other = Thing("Other");
    RowId unit = Thing("Measurement Unit");
    State("cm", unit);
    Relate(height, Exhibition, {other, unit});
    RowId unitless = Thing("Depth");
    RowId unit2 = Thing("Measurement Unit");
    Relate(unitless, Exhibition, {unit2});
    EXPECT_EQ(Generate(), Opl({"Height exhibits Other.", "Value of Height is 20."}));
}

// Physical things are announced in one sentence at the top of the text, singular or plural by
// count, with a serial comma from three names on.
TEST_F(OplTest, PhysicalThingsOpenTheText) {
    struct Case {
        OPMType type;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {PhysicalObject, 1, "A is a physical object."},
        {PhysicalObject, 2, "A and B are physical objects."},
        {PhysicalObject, 3, "A, B, and C are physical objects."},
        {PhysicalProcess, 1, "A is a physical process."},
        {PhysicalProcess, 3, "A, B, and C are physical processes."},
    };
    for (const Case& c : cases) {
        ClearRows();
        const char* names[] = {"A", "B", "C"};
        // Top of the page first: A is highest.
        for (int i = 0; i < c.count; ++i) {
            testsupport::ShapeSpec s;
            s.name = names[i];
            s.type = c.type;
            // Each later shape sits lower and further left: A at (5, 9), B at (4, 8), C at (3, 7).
            // This fixes the order A, B, C in the sentence.
            s.pinY = 9 - i;
            s.pinX = 5 - i;
            Shape(s);
        }
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// Objects are told before processes whatever the creation order: Running is made first yet comes
// last.
TEST_F(OplTest, PhysicalObjectsComeBeforePhysicalProcesses) {
    Thing("Running", PhysicalProcess);
    Thing("Measurement Unit", PhysicalObject);
    Thing("Pump", PhysicalObject);
    EXPECT_EQ(Generate(), Opl({"Measurement Unit and Pump are physical objects.",
                               "Running is a physical process."}));
}

// Larger pinY is higher on the page and goes first. Among equal heights the smaller pinX goes
// first, so Left (1, 8) precedes Right (5, 8), and Low (1, 1) comes last.
TEST_F(OplTest, ThingsAreWalkedFromTheTopOfThePage) {
    auto at = [&](const std::string& name, double x, double y) {
        testsupport::ShapeSpec s;
        s.name = name;
        s.pinX = x;
        s.pinY = y;
        RowId id = Shape(s);
        // A state gives each thing a sentence of its own, so the order of things shows in the
        // text.
        State("on", id);
        return id;
    };
    at("Low", 1, 1);
    at("Right", 5, 8);
    at("Left", 1, 8);
    EXPECT_EQ(Generate(), Opl({"Left can be on.", "Right can be on.", "Low can be on."}));
}
