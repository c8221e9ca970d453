// Sentences the program writes, and the sentences modellers type, read back whole: typed,
// exported and imported into an empty system, each row gives the same rows and text.
#include "tests/oplparse/ReadBackTable.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ReadBackRow;

// Joins SentenceReadBack's typing, export, import and query helpers to gtest's value
// parameterisation, so each ReadBackRow becomes its own test case; it adds no members of its own.
class ReadBackRows : public testsupport::SentenceReadBack,
                     public ::testing::WithParamInterface<ReadBackRow> {};

// readBack types every step in order and asserts that each refused step raises exactly one message
// and each accepted one raises none; an assertion failure ends the row there. It then compares the
// sorted shapes and links with the row, checks that each "says" sentence is present, exports the
// box text to "<name>.txt" and imports it into a new system named "Read Back". That system must
// give the same sorted shapes and links, the same sentences in the same order, and no new message.
TEST_P(ReadBackRows, TypedExportedAndImportedAlike) { readBack(GetParam()); }

// A boiler, part of an espresso machine, filled and emptied.
const std::vector<std::string> kBoilerShapes{
    "Espresso Machine:Object", "Espresso Machine/Aggregation:Aggregation", "Boiler:Object",
    "Boiler/empty:State",      "Boiler/filled:State",                      "Heating:Process",
    "Filling:Process",         "Descaling:Process"};
// Links are written "origin>end Type [origin card|tag and probability|end card]" and name only the
// two ends, so "Heating>filled" points at the state Boiler/filled. The two Boiler rows share these
// links and kBoilerShapes, which claims that naming the part with or without "of Espresso Machine"
// stores the same thing. Order does not matter, because both sides are sorted before they are
// compared.
const std::vector<std::string> kBoilerLinks{
    "Espresso Machine>Aggregation Pipe [||]", "Aggregation>Boiler Pipe [||]",
    "Heating>filled Instrument [||]",         "Filling>empty Consumer [||]",
    "Filling>filled Yielder [||]",            "Descaling>empty Yielder [||]"};

// Each row gives its name, the typed steps (a second string is the refusal message expected), the
// sentences the text must hold, the expected shapes and the expected links. An empty "says" list
// checks no text beyond the export round trip. Empty shapes and links demand that refused
// sentences leave nothing stored, and that importing the resulting empty text also stores nothing.
// In ARangeInThePlural, "2 to 4 Servings" stores the object Serving and the link "[||2..4]": the
// end cardinality is 2..4, and the origin cardinality and tag are empty. In
// ZoomingIntoAStoredThing, the second "zooms into Sorting." is accepted without a message but
// still leaves a single Tab Processing/Sorting shape. Of the five refused zooms and repeats before
// it, only the accepted zoom adds anything; Heating keeps its place as a top-level process.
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
    // A refinement sentence says what it did.
    {"ZoomingIntoAList",
     {{"Tab Processing zooms into Sorting and Heating."}},
     {"Tab Processing zooms into Sorting and Heating."},
     {"Tab Processing:Process", "Tab Processing/Sorting:Process",
      "Tab Processing/Heating:Process"},
     {}},
    {"ZoomingIntoAStoredThing",
     {{"Tab Processing consumes Water."},
      {"Heating yields Steam."},
      {"Tab Processing zooms into Heating.", "Shape already exists"},
      {"Tab Processing zooms into Sorting and Heating.", "Shape already exists"},
      {"Bottle Processing zooms into Heating.", "Not a valid OPM sentence"},
      {"Tab Processing zooms into Sorting."},
      {"Tab Processing zooms into Sorting."}},
     {"Tab Processing zooms into Sorting."},
     {"Tab Processing:Process", "Water:Object", "Heating:Process", "Steam:Object",
      "Tab Processing/Sorting:Process"},
     {"Tab Processing>Water Consumer [||]", "Heating>Steam Yielder [||]"}},
    // A name that is not a plural keeps its letters; a plural gives the singular.
    {"NamesThatAreNoPlurals",
     {{"Heating consumes Gas."},
      {"James handles Driving."},
      {"Taxi handles Carrying."},
      {"\xC3\x89mile Dubois handles Painting."}},
     {"Heating consumes Gas.", "James handles Driving.", "Taxi handles Carrying.",
      "\xC3\x89mile Dubois handles Painting."},
     {"Heating:Process", "Gas:Object", "James:Object", "Driving:Process", "Taxi:Object",
      "Carrying:Process", "\xC3\x89mile Dubois:Object", "Painting:Process"},
     {"Heating>Gas Consumer [||]", "James>Driving Agent [||]", "Taxi>Carrying Agent [||]",
      "\xC3\x89mile Dubois>Painting Agent [||]"}},
    {"PluralsTheModellerMeans",
     {{"Packing yields Boxes."}, {"Steering requires 3 Drivers."}, {"Stacking consumes Glasses."}},
     {"Packing yields Box.", "Steering requires 3 Drivers.", "Stacking consumes Glass."},
     {"Packing:Process", "Box:Object", "Steering:Process", "Driver:Object", "Stacking:Process",
      "Glass:Object"},
     {"Packing>Box Yielder [||]", "Steering>Driver Instrument [||3]",
      "Stacking>Glass Consumer [||]"}},
};

// The name generator returns each row's name, so names must be unique and made only of letters,
// digits or underscores, as gtest requires for parameter names. PrintTo in the header prints the
// same name when a failing parameter is reported.
INSTANTIATE_TEST_SUITE_P(Sentences, ReadBackRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
