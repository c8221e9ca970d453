// Sentences the program writes, and the sentences modellers type, read back whole: typed,
// exported and imported into an empty system, each row gives the same rows and text.
#include "tests/oplparse/ReadBackTable.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ReadBackRow;

class ReadBackRows : public testsupport::SentenceReadBack,
                     public ::testing::WithParamInterface<ReadBackRow> {};

TEST_P(ReadBackRows, TypedExportedAndImportedAlike) { readBack(GetParam()); }

// A boiler, part of an espresso machine, filled and emptied.
const std::vector<std::string> kBoilerShapes{
    "Espresso Machine:Object", "Espresso Machine/Aggregation:Aggregation", "Boiler:Object",
    "Boiler/empty:State",      "Boiler/filled:State",                      "Heating:Process",
    "Filling:Process",         "Descaling:Process"};
const std::vector<std::string> kBoilerLinks{
    "Espresso Machine>Aggregation Pipe [||]", "Aggregation>Boiler Pipe [||]",
    "Heating>filled Instrument [||]",         "Filling>empty Consumer [||]",
    "Filling>filled Yielder [||]",            "Descaling>empty Yielder [||]"};

// Entering and the Boolean objects its conditions name, each with its two answers.
std::vector<std::string> EntryShapes(const std::vector<std::string>& booleans) {
    std::vector<std::string> shapes{"Entering:Process"};
    for (const std::string& name : booleans)
        for (const char* kind : {":Boolean Object", "/yes:Boolean State", "/no:Boolean State"})
            shapes.push_back(name + kind);
    return shapes;
}

const ReadBackRow kRows[] = {
    // The program's own sentences.
    {"StatesOfAPartInAList",
     {{"Car consists of Engine, which can be hot or cold, and Wheel."}},
     {"Car consists of Engine, which can be hot or cold and Wheel.",
      "Engine can be hot or cold."},
     {"Car:Object", "Engine:Object", "Engine/hot:State", "Engine/cold:State", "Wheel:Object",
      "Aggregation:Aggregation"},
     {"Car>Aggregation Pipe [||]", "Aggregation>Engine Pipe [||]",
      "Aggregation>Wheel Pipe [||]"}},
    {"StatesOfAFeatureInAList",
     {{"Car exhibits Colour, which can be red or blue, and Weight."}},
     {"Car exhibits Colour, which can be red or blue and Weight."},
     {"Car:Object", "Colour:Object", "Colour/red:State", "Colour/blue:State", "Weight:Object",
      "Exhibition:Exhibition"},
     {"Car>Exhibition Pipe [||]", "Exhibition>Colour Pipe [||]",
      "Exhibition>Weight Pipe [||]"}},
    {"StatesOfAFeatureAmongOperations",
     {{"Espresso Machine exhibits Serial Number, Brew Temperature, which can be cold, warm, or "
       "hot, and Descaling."}},
     {"Espresso Machine exhibits Serial Number, Brew Temperature, which can be cold, warm, or "
      "hot, and Descaling."},
     {"Espresso Machine:Object", "Serial Number:Object", "Brew Temperature:Object",
      "Brew Temperature/cold:State", "Brew Temperature/warm:State", "Brew Temperature/hot:State",
      "Descaling:Process", "Exhibition:Exhibition"},
     {"Espresso Machine>Exhibition Pipe [||]", "Exhibition>Serial Number Pipe [||]",
      "Exhibition>Brew Temperature Pipe [||]", "Exhibition>Descaling Pipe [||]"}},
    {"APartNamedWithItsWhole",
     {{"Espresso Machine consists of Boiler."},
      {"Boiler can be empty or filled."},
      {"Heating occurs if Boiler is filled."},
      {"Filling changes Boiler from empty to filled."},
      {"Descaling yields empty Boiler."}},
     {"Heating occurs if Boiler of Espresso Machine is filled.",
      "Filling changes Boiler of Espresso Machine from empty to filled.",
      "Descaling yields empty Boiler of Espresso Machine."},
     kBoilerShapes,
     kBoilerLinks},
    {"APartTypedWithItsWhole",
     {{"Espresso Machine consists of Boiler."},
      {"Boiler can be empty or filled."},
      {"Heating occurs if Boiler of Espresso Machine is filled."},
      {"Filling changes Boiler of Espresso Machine from empty to filled."},
      {"Descaling yields empty Boiler of Espresso Machine."}},
     {},
     kBoilerShapes,
     kBoilerLinks},
    {"AConditionOnAStateOfAPhysicalObject",
     {{"Book is a physical object."},
      {"Book can be loaned or shelved."},
      {"Fining occurs if Book is loaned."}},
     {"Fining occurs if loaned Book."},
     {"Book:Physical Object", "Book/loaned:State", "Book/shelved:State", "Fining:Process"},
     {"Fining>loaned Instrument [||]"}},
    {"AConditionOnAStateTypedAsWritten",
     {{"Book can be loaned or shelved."}, {"Fining occurs if loaned Book."}},
     {"Fining occurs if Book is loaned."},
     {"Book:Object", "Book/loaned:State", "Book/shelved:State", "Fining:Process"},
     {"Fining>loaned Instrument [||]"}},
    {"ARangeInThePlural",
     {{"Pouring yields 2 to 4 Servings."}},
     {"Pouring yields 2 to 4 Servings."},
     {"Pouring:Process", "Serving:Object"},
     {"Pouring>Serving Yielder [||2..4]"}},
    // Tagged relations with a cardinality at their end.
    {"ATagWithAtLeastOneAtItsEnd",
     {{"Car is driven by at least one Driver."}},
     {"Car is driven by at least one Driver."},
     {"Car:Object", "Driver:Object"},
     {"Car>Driver Relation [|is driven by|+]"}},
    {"AOneWordTagWithAtLeastOne",
     {{"Roastery supplies at least one Cafe Branch."}},
     {"Roastery supplies at least one Cafe Branch."},
     {"Roastery:Object", "Cafe Branch:Object"},
     {"Roastery>Cafe Branch Relation [|supplies|+]"}},
    {"ATagWithManyAtItsEnd",
     {{"Cable feeds many Pumps."}},
     {"Cable feeds many Pumps."},
     {"Cable:Object", "Pump:Object"},
     {"Cable>Pump Relation [|feeds|m]"}},
    {"ATagWithAnOptionalEnd",
     {{"Car is driven by an optional Driver."}},
     {"Car is driven by an optional Driver."},
     {"Car:Object", "Driver:Object"},
     {"Car>Driver Relation [|is driven by|?]"}},
    {"ATagWithARangeAtItsEnd",
     {{"Car is driven by 2 to 4 Drivers."}},
     {"Car is driven by 2 to 4 Drivers."},
     {"Car:Object", "Driver:Object"},
     {"Car>Driver Relation [|is driven by|2..4]"}},
    {"ATagToAListOfEndsWithCardinalities",
     {{"Cable feeds 2 to 4 Pumps."}, {"Cable feeds at least one Valve."}},
     {"Cable feeds 2 to 4 Pumps and at least one Valve."},
     {"Cable:Object", "Pump:Object", "Valve:Object"},
     {"Cable>Pump Relation [|feeds|2..4]", "Cable>Valve Relation [|feeds|+]"}},
    {"ATagToAlternativeEnds",
     {{"Cable feeds either many Pumps or an optional Valve."}},
     {"Cable feeds either many Pumps or an optional Valve."},
     {"Cable:Object", "Pump:Object", "Valve:Object"},
     {"Cable>Pump Relation [|feeds|m]", "Cable>Valve Relation [|feeds|?]"}},
    {"ATagWithAtLeastOneAtItsOrigin",
     {{"At least one Car is driven by Driver."}},
     {"At least one Car is driven by Driver."},
     {"Car:Object", "Driver:Object"},
     {"Car>Driver Relation [+|is driven by|]"}},
    // Sentences that build on earlier ones.
    {"AChangeBetweenInitialAndUltimateStates",
     {{"Cup is initially clean."},
      {"Cup is ultimately dirty."},
      {"Washing changes Cup from dirty to clean."},
      {"Stacking requires clean Cup."}},
     {"Washing changes Cup from dirty to clean.", "Stacking occurs if Cup is clean."},
     {"Cup:Object", "Cup/clean:Initial State", "Cup/dirty:Ultimate State", "Washing:Process",
      "Stacking:Process"},
     {"Washing>dirty Consumer [||]", "Washing>clean Yielder [||]",
      "Stacking>clean Instrument [||]"}},
    // Lists of conditions, and alternatives among which one is a state.
    {"ConditionsTypedOneByOne",
     {{"Entering occurs if Door is Open."}, {"Entering occurs if Key is Present."}},
     {"Entering occurs if Door is Open and Key is Present."},
     EntryShapes({"Door is Open?", "Key is Present?"}),
     {"Entering>yes Instrument [||]", "Entering>yes Instrument [||]"}},
    {"ConditionsAsAlternatives",
     {{"Entering occurs if either Key is Present or Card is Valid."}},
     {"Entering occurs if either Key is Present or Card is Valid."},
     EntryShapes({"Key is Present?", "Card is Valid?"}),
     {"Entering>yes Instrument [||]", "Entering>yes Instrument [||]"}},
    {"ConditionsOnStatesAsAlternatives",
     {{"Entering occurs if either Door is open or Key is present."}},
     {"Entering occurs if either Door is open or Key is present."},
     {"Door:Object", "Door/open:State", "Key:Object", "Key/present:State", "Entering:Process"},
     {"Entering>open Instrument [||]", "Entering>present Instrument [||]"}},
    {"AStateAndANegatedConditionInAList",
     {{"Door can be open or shut."}, {"Entering occurs if Door is open and Key is not Present."}},
     {"Entering occurs if Door is open and Key is not Present."},
     {"Door:Object", "Door/open:State", "Door/shut:State", "Entering:Process",
      "Key is Present?:Boolean Object", "Key is Present?/yes:Boolean State",
      "Key is Present?/no:Boolean State"},
     {"Entering>open Instrument [||]", "Entering>no Instrument [||]"}},
    {"ConsumedAlternativesWithAState",
     {{"Metal can be solid or molten."}, {"Welding consumes either Pump or solid Metal."}},
     {"Welding consumes either Pump or solid Metal."},
     {"Metal:Object", "Metal/solid:State", "Metal/molten:State", "Pump:Object",
      "Welding:Process"},
     {"Welding>Pump Consumer [||]", "Welding>solid Consumer [||]"}},
    // Never garbage.
    {"AConditionThatAnObjectExists",
     {{"Brewing occurs if Coffee Powder exists.", "Not a valid OPM sentence."}},
     {},
     {},
     {}},
    {"AtLeastOneOfAList",
     {{"Paying requires Cash."},
      {"Paying requires at least one of Cash or Credit Card.", "Not a valid OPM sentence."},
      {"Paying requires at least one of Credit Card.", "Not a valid OPM sentence."}},
     {"Paying requires Cash."},
     {"Paying:Process", "Cash:Object"},
     {"Paying>Cash Instrument [||]"}},
    {"AChangeOfTwoObjects",
     {{"Gift Wrapping and Boxing changes Gift from plain to wrapped and Box from flat to "
       "folded.",
       "Not a valid OPM sentence."},
      {"Wrapping changes Gift from plain to wrapped and Box from flat to folded.",
       "Not a valid OPM sentence."}},
     {},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Sentences, ReadBackRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
