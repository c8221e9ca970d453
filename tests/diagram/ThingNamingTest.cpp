// Naming rules of new things and states, the prompts that ask for a name, and the
// uniqueness of a thing's name per type.
#include "diagram/ThingNaming.h"
#include "diagram/PendingDrop.h"

#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "tests/support/LockingProgram.h"
#include "tests/support/PromptScript.h"
#include "tests/support/TempDatabase.h"
#include "store/OpmMasters.h"

#include <gtest/gtest.h>

using namespace ThingNaming;
using testsupport::insertShape;
using testsupport::LockingProgram;
using ui::Answer;

namespace {

// One row of the naming rule table: the thing's type, the text as typed, whether PassesRuleOf
// should accept it, and the name it should leave behind.
struct RuleCase {
    // Type whose rule is applied; Object and PhysicalObject share one rule, as do Process and
    // PhysicalProcess.
    OPMType type;
    // Raw input; an empty string stands for nothing typed.
    const char* typed;
    // Expected result of PassesRuleOf for this type and text.
    bool passes;
    const char* after;  // the name as the rule leaves it
};

}  // namespace

// Each row runs through PassesRuleOf, which may shorten the name it is given. "Processing Object"
// passes and loses its reserved word to become "Processing". "Loading Objects" loses only "Object"
// and keeps the trailing s, giving "Loadings". Every refused row leaves the name exactly as typed.
TEST(NamingRules, AcceptedAndRefusedNames) {
    const RuleCase cases[] = {
        // Objects: no "ing" at the end; after a gerund the reserved word goes.
        {OPMType::Object, "Car", true, "Car"},
        {OPMType::Object, "Processing", false, "Processing"},
        {OPMType::Object, "Processing Object", true, "Processing"},
        {OPMType::PhysicalObject, "Processing object", true, "Processing"},
        {OPMType::Object, "Loading Objects", true, "Loadings"},
        {OPMType::Object, "Moving Car", true, "Moving Car"},
        {OPMType::Object, "Big Object", true, "Big Object"},
        {OPMType::Object, "Big Thing", false, "Big Thing"},
        {OPMType::Object, "Moving Thing", false, "Moving Thing"},
        {OPMType::Object, "ING", true, "ING"},
        {OPMType::Object, "", false, ""},
        // Processes (the rule the store shares).
        {OPMType::Process, "Sorting", true, "Sorting"},
        {OPMType::PhysicalProcess, "Sort Process", true, "Sort"},
        {OPMType::Process, "Sort process", true, "Sort"},
        {OPMType::Process, "Sort", false, "Sort"},
        {OPMType::Process, "Sorting Process", false, "Sorting Process"},
        // Boolean objects: a question with a verb or an operator, exact case.
        {OPMType::BooleanObject, "Switch is Open?", true, "Switch is Open?"},
        {OPMType::BooleanObject, "Doors are Shut?", true, "Doors are Shut?"},
        {OPMType::BooleanObject, "Level >= 3?", true, "Level >= 3?"},
        {OPMType::BooleanObject, "Level <> 3?", true, "Level <> 3?"},
        {OPMType::BooleanObject, "Switch Open?", false, "Switch Open?"},
        {OPMType::BooleanObject, "Switch is Open", false, "Switch is Open"},
        {OPMType::BooleanObject, "Switch IS Open?", false, "Switch IS Open?"},
        {OPMType::BooleanObject, "", false, ""},
        // States: anything not empty, a lone blank included.
        {OPMType::State, "open", true, "open"},
        {OPMType::BooleanState, " ", true, " "},
        {OPMType::InitialState, "", false, ""},
        // Other types pass at once.
        {OPMType::Specialization, "", true, ""},
        {OPMType::None, "anything", true, "anything"},
    };
    // Both the verdict and the name afterwards are checked, and the type and typed text are
    // streamed in so a failing row names itself.
    for (const RuleCase& c : cases) {
        // A copy is made because PassesRuleOf rewrites its argument in place.
        std::string name = c.typed;
        EXPECT_EQ(PassesRuleOf(name, c.type), c.passes) << c.type << " '" << c.typed << "'";
        EXPECT_EQ(name, c.after) << c.type << " '" << c.typed << "'";
    }
}

// Two answers are queued, "Sort" and then "Sort Process". The first fails the process rule, so the
// prompt comes back. The second passes, and the rule strips " Process", so the name ends as "Sort"
// again.
TEST(NamingRules, PromptAsksUntilTheRulePasses) {
    testsupport::PromptScript script;
    script.expectInput("Please enter Process name.", "Sort")
        .expectInput("Please enter Process name.", "Sort Process");
    // The starting name already fails the process rule, since it neither ends in "ing" nor carries
    // the reserved word; that forces at least one prompt.
    std::string name = "Sort";
    PromptForValidName(name, OPMType::Process);
    EXPECT_EQ(name, "Sort");
    // The first prompt's text and title are recorded by the script and compared here: a bare rule
    // prompt has the default title.
    EXPECT_EQ(script.inputs.at(0).prompt, "Please enter Process name.");
    EXPECT_EQ(script.inputs.at(0).title, ui::defaultTitle());
}

// An empty answer gives up the prompt. The old name "Reading" fails the object rule, but it is not
// kept: the name comes back empty.
TEST(NamingRules, PromptGivenUpLeavesNoName) {
    testsupport::PromptScript script;
    script.expectInput("Please enter Physical Object name.", "");
    std::string name = "Reading";
    PromptForValidName(name, OPMType::PhysicalObject);
    EXPECT_EQ(name, "");
}

// Each test gets its own temporary database, and insertShape writes its rows into it.
class NameUniqueness : public ::testing::Test {
protected:
    testsupport::TempDatabase db;
};

// A name check whose read fails (another program holds the file locked) finds no name
// free: the failure is reported, never taken for "no such name".
TEST_F(NameUniqueness, AFailedReadFindsNoNameFree) {
    insertShape("Car", OPMType::Object);
    testsupport::PromptScript script;
    LockingProgram other(db.path());
    // One message is expected for each of the four checks below, all of which read while the lock
    // is held.
    for (int i = 0; i < 4; ++i) script.expectMessage("The model database could not be read");
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "Bus", OPMType::Object, ""));
    EXPECT_FALSE(IsShapeNameFreeInDiagram(TheSession(), "Bus", OPMType::Object, ""));
    // IsRenameFree and IsEssenceChangeFree return an optional. value_or(false) counts both an
    // empty result and false as not free.
    EXPECT_FALSE(IsRenameFree(TheSession(), "Bus", "", OPMType::Object, kNoRow).value_or(false));
    EXPECT_FALSE(IsEssenceChangeFree(TheSession(), "Bus", OPMType::Process).value_or(false));
    other.release();
    // Once the lock is released, the same reads succeed and "Bus" is found free.
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Bus", OPMType::Object, ""));
    // Comparing with true also requires the optional to hold a value once the read works.
    EXPECT_EQ(IsRenameFree(TheSession(), "Bus", "", OPMType::Object, kNoRow), true);
}

// Letter case is ignored by both checks. Object and PhysicalObject are counted as separate types.
// "Cart" is free because the match is on the whole name, not a prefix.
TEST_F(NameUniqueness, IgnoresLetterCaseAndCountsPerType) {
    insertShape("Car", OPMType::Object);
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "car", OPMType::Object, ""));
    EXPECT_FALSE(IsShapeNameFreeInDiagram(TheSession(), "CAR", OPMType::Object, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Car", OPMType::PhysicalObject, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Car", OPMType::Process, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Cart", OPMType::Object, ""));
    // A row stored with "System2" does not count against the session's own names.
    insertShape("Bus", OPMType::Object, "0", "System2");
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Bus", OPMType::Object, ""))
        << "another system's rows";
}

// Quotes and percent signs are matched as plain text. "%" is free rather than matching every row,
// and a name shaped like an SQL condition finds nothing.
TEST_F(NameUniqueness, NamesWithQuotesAndPercentSigns) {
    insertShape("Bob's 100% Car", OPMType::Object);
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "Bob's 100% Car", OPMType::Object, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Bob's 100 Car", OPMType::Object, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "%", OPMType::Object, ""));
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "' OR '1'='1", OPMType::Object, ""));
}

// Letters beyond ASCII fold too, whichever side holds them: the Kelvin sign folds to k.
TEST_F(NameUniqueness, LettersBeyondAsciiFold) {
    // "Café" and a name starting with the Kelvin sign are stored; the checks below query in the
    // other letter forms.
    insertShape("Café", OPMType::Object);
    insertShape("\u212Ailn", OPMType::Object);
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "CAFÉ", OPMType::Object, ""));
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "kiln", OPMType::Object, ""));
    // Folding changes only case, not accents, so "Cafe" is still free.
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Cafe", OPMType::Object, ""));
    // "Kilns" is free because a stored name must match in full.
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Kilns", OPMType::Object, ""));
}

// Diagram "0.1" is added and "Engine" is stored in it. IsShapeNameFree sees all diagrams, so
// "Engine" is taken there. IsShapeNameFreeInDiagram sees only the current diagram, where "Engine"
// is free.
TEST_F(NameUniqueness, InTheCurrentDiagramAndInsideAContainer) {
    testsupport::addDiagram(1, "0.1");
    const RowId garage = insertShape("Garage", OPMType::Object);
    testsupport::ShapeSpec inner;
    inner.name = "Car";
    inner.parent = garage;
    insertShape(inner);
    insertShape("Engine", OPMType::Object, "0.1");
    EXPECT_FALSE(IsShapeNameFree(TheSession(), "Engine", OPMType::Object, ""));
    EXPECT_TRUE(IsShapeNameFreeInDiagram(TheSession(), "Engine", OPMType::Object, ""));
    // With "Garage" as the container, the check finds "Car" among its inner things despite the
    // case.
    EXPECT_FALSE(IsShapeNameFreeInDiagram(TheSession(), "car", OPMType::Object, "Garage"));
    // "Garage" itself stands outside any thing, so it does not clash inside its own box.
    EXPECT_TRUE(IsShapeNameFreeInDiagram(TheSession(), "Garage", OPMType::Object, "Garage"));
    // "Shed" is not stored, so only rows outside any thing count, and "Car" sits inside Garage.
    EXPECT_TRUE(IsShapeNameFree(TheSession(), "Car", OPMType::Object, "Shed"))
        << "no such container";
}

// A name inside a thing not stored yet is checked against the rows outside any thing only:
// a state of that name inside another thing leaves it free.
TEST_F(NameUniqueness, StatesOfAContainerNotStored) {
    // "on" is a state inside Lamp, while "off" and the Boolean object stand outside any thing. The
    // cases ask about a container "Shed" that is not stored.
    const RowId lamp = insertShape("Lamp", OPMType::Object);
    insertShape("on", OPMType::State, "0", "", lamp);
    insertShape("off", OPMType::State);  // outside any thing
    insertShape("Switch is On?", OPMType::BooleanObject);
    struct Case {
        const char* name;
        OPMType type;
        bool free;
    };
    // "on" is free because it lies inside Lamp. "OFF" clashes with "off" despite the case. The
    // same "off" is free as an InitialState or a BooleanState, because names are counted per type.
    const Case cases[] = {
        {"on", OPMType::State, true},
        {"OFF", OPMType::State, false},
        {"off", OPMType::InitialState, true},
        {"off", OPMType::BooleanState, true},
        {"Switch is On?", OPMType::BooleanObject, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsShapeNameFree(TheSession(), c.name, c.type, "Shed"), c.free)
            << c.name << " " << c.type;
}

// Adds a scripted prompt: queued answers are handed to each input and message in order, and every
// prompt shown is recorded.
class NamingNewThings : public NameUniqueness {
protected:
    testsupport::PromptScript script;
};

// An empty first answer cancels, and SettleThingName then yields nothing. A process's first prompt
// carries the "Thornquistal" title, and FirstPromptTitle gives a state an empty one.
TEST_F(NamingNewThings, FirstPromptTextsAndCancel) {
    script.expectInput("Please enter Process name.\r\n\r\nType the reserved word 'Process' at the "
                       "end of a Process name that does not end with 'ing'",
                       "");
    EXPECT_FALSE(SettleThingName(TheSession(), OPMType::Process, "Process", ""));
    EXPECT_EQ(script.inputs.at(0).title, "Thornquistal");
    EXPECT_EQ(FirstPromptText(OPMType::BooleanObject, "Boolean Object"),
              "Please enter Boolean Object name.\r\n\r\nBoolean Object must be written in the form "
              "of a question\r\nExamples: 'Switch is Open?'; 'Upper Bound is Equal to N?'");
    EXPECT_EQ(FirstPromptText(OPMType::PhysicalObject, "Physical Object"),
              "Please enter Physical Object name.\r\n\r\nType the reserved word 'Object' at the end "
              "of an object name that end with 'ing'");
    EXPECT_EQ(FirstPromptText(OPMType::InitialState, "Initial State"),
              "Please enter Initial State name.\r\n\r\nNumerical values and capitalized words are "
              "treated as values");
    EXPECT_EQ(FirstPromptTitle(OPMType::State), "");
}

TEST_F(NamingNewThings, FreeNameIsCheckedByTheRuleAsFirstTyped) {
    // "Sort Process" is tested for uniqueness before the rule shortens it.
    insertShape("Sort", OPMType::Process);
    script.expectInput("Please enter Process name.", "Sort Process");
    // The stored "Sort" would clash with the shortened name, yet "Sort" comes back, because
    // uniqueness was tested on the text as typed.
    EXPECT_EQ(SettleThingName(TheSession(), OPMType::Process, "Process", ""), "Sort");
}

// The same name in the current diagram, in another case, is refused with a critical message that
// has only an OK button, and nothing is settled.
TEST_F(NamingNewThings, SameNameInTheDiagramInAnyCaseIsRefused) {
    insertShape("Car", OPMType::Object);
    script.expectInput("Please enter Object name.", "car")
        .expectMessage("Object car already exists!");
    EXPECT_FALSE(SettleThingName(TheSession(), OPMType::Object, "Object", ""));
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(script.messages.at(0).buttons, ui::Buttons::OK);
}

// A name found only in another diagram offers a copy. Answering Yes settles on the stored spelling
// "Driving" rather than the typed "driving".
TEST_F(NamingNewThings, NameOfAnotherDiagramOffersACopy) {
    testsupport::addDiagram(1, "0.1");
    insertShape("Driving", OPMType::Process, "0.1");
    script.expectInput("Please enter Process name.", "driving")
        .expectMessage("driving already exists in another system diagram\r\nWould you like to add "
                       "a copy of this shape to the current systemm diagram?",
                       Answer::Yes);
    EXPECT_EQ(SettleThingName(TheSession(), OPMType::Process, "Process", ""), "Driving")
        << "the copy takes the stored name";
    EXPECT_EQ(script.messages.at(0).buttons, ui::Buttons::YesNo);
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::None);

    // Answering No to the copy goes on to the same refusal as a clash in the current diagram.
    script.expectInput("Please enter Process name.", "Driving")
        .expectMessage("already exists in another system diagram", Answer::No)
        .expectMessage("Process Driving already exists!");
    EXPECT_FALSE(SettleThingName(TheSession(), OPMType::Process, "Process", ""));
}

// "Washing" is stored outside any thing and the container given is "Garage". The question asks to
// add Washing to Garage, and Yes settles on "Washing".
TEST_F(NamingNewThings, NameElsewhereWithAContainerAsksToAddIt) {
    insertShape("Garage", OPMType::Object);
    insertShape("Washing", OPMType::Process);
    script.expectInput("Please enter Process name.", "Washing")
        .expectMessage("Washing already exists inside another shape\r\nWould you like to add "
                       "Washing to Garage?",
                       Answer::Yes);
    EXPECT_EQ(SettleThingName(TheSession(), OPMType::Process, "Process", "Garage"), "Washing");
}

// The copy's name "Sort" fails the process rule, so accepting the copy leads to a rule prompt. The
// name typed there, "Sorting", is the one returned.
TEST_F(NamingNewThings, CopyRenamedAtTheRulePromptKeepsTheNewName) {
    testsupport::addDiagram(1, "0.1");
    insertShape("Sort", OPMType::Process, "0.1");  // stored before the rule existed
    script.expectInput("Please enter Process name.", "Sort")
        .expectMessage("already exists in another system diagram", Answer::Yes)
        .expectInput("Please enter Process name.", "Sorting");
    EXPECT_EQ(SettleThingName(TheSession(), OPMType::Process, "Process", ""), "Sorting");
}

// Adds a document, the diagram masters and the document's active page. doc is declared before
// page, so it exists when page binds to it.
class NamingOnThePage : public NamingNewThings {
protected:
    drawing::Document doc;
    drawing::Document masters{OpmMasters::ForDiagram()};
    drawing::Page& page = doc.ActivePage();

    // Every drop lands at the same point, 5,5, so shapes dropped this way overlap.
    drawing::Shape drop(const char* master) { return page.Drop(masters.Masters(master), 5, 5); }
};

// "car washing" passes the rule for a physical process, since it ends in "ing". Each word is then
// capitalised, and the text and Data1 take the result, while Data3 takes the master's type name.
TEST_F(NamingOnThePage, ThingIsCapitalisedAndLabelled) {
    drawing::Shape s = drop("Physical Process");
    script.expectInput("Please enter Physical Process name.", "car washing");
    ValidateNewShapeName(TheSession(), s, {});
    EXPECT_EQ(s.Text(), "Car Washing");
    EXPECT_EQ(s.Data1(), "Car Washing");
    EXPECT_EQ(s.Data2(), "");
    EXPECT_EQ(s.Data3(), "Physical Process");
}

// A shape whose naming is cancelled is deleted from the page. This holds whether the first answer
// is empty or an empty answer follows a name that failed the rule.
TEST_F(NamingOnThePage, CancelledOrRefusedShapesAreDeleted) {
    drawing::Shape thing = drop("Object");
    script.expectInput("Please enter Object name.", "");
    ValidateNewShapeName(TheSession(), thing, {});
    EXPECT_FALSE(thing.Exists());

    drawing::Shape state = drop("State");
    script.expectInput("Please enter State name.", "");
    ValidateNewShapeName(TheSession(), state, {});
    EXPECT_FALSE(state.Exists());

    drawing::Shape process = drop("Process");
    // "Sort" fails the process rule, and the empty second answer then cancels.
    script.expectInput("Please enter Process name.", "Sort").expectInput("Please enter Process name.", "");
    ValidateNewShapeName(TheSession(), process, {});
    EXPECT_FALSE(process.Exists());
    EXPECT_EQ(page.ShapeCount(), 0);
}

// A name given with the drop is taken without any prompt, even though "Sort" is stored, and it is
// capitalised to "Sort".
TEST_F(NamingOnThePage, GivenNameIsTakenWithoutAnyQuestion) {
    insertShape("Sort", OPMType::Process);
    drawing::Shape s = drop("Process");
    ValidateNewShapeName(TheSession(), s, {"sort", {}});
    EXPECT_EQ(s.Text(), "Sort");
}

// The drop's origin shape, with the text "Garage", serves as the container. "Car" already stands
// outside it, so the question offers to add Car to Garage.
TEST_F(NamingOnThePage, ContainerIsTheDropsOrigin) {
    drawing::Shape garage = drop("Object");
    garage.SetText("Garage");
    insertShape("Garage", OPMType::Object);
    insertShape("Car", OPMType::Object);
    drawing::Shape car = drop("Object");
    script.expectInput("Please enter Object name.", "Car")
        .expectMessage("Would you like to add Car to Garage?", Answer::Yes);
    ValidateNewShapeName(TheSession(), car, {"", garage});
    EXPECT_EQ(car.Text(), "Car");
}

// States keep the letter case as typed and get the default title. A given state name is taken as
// is.
TEST_F(NamingOnThePage, StatesKeepTheirCaseAndSymbolsTheirDrawingName) {
    drawing::Shape state = drop("Initial State");
    script.expectInput("Please enter Initial State name.", "open");
    ValidateNewShapeName(TheSession(), state, {});
    EXPECT_EQ(state.Text(), "open");
    EXPECT_EQ(state.Data3(), "Initial State");
    EXPECT_EQ(script.inputs.at(0).title, ui::defaultTitle());

    drawing::Shape given = drop("State");
    ValidateNewShapeName(TheSession(), given, {"closed", {}});
    EXPECT_EQ(given.Text(), "closed");

    // A symbol gets no prompt: Data1 takes the shape's drawing name and the text stays empty.
    drawing::Shape symbol = drop("Aggregation");
    ValidateNewShapeName(TheSession(), symbol, {});
    EXPECT_EQ(symbol.Data1(), symbol.Name());
    EXPECT_EQ(symbol.Text(), "");
}

// A link yields a verb only once both ends are glued. A Yielder from a process to a Boolean object
// reads "determines whether", while a Pipe reports the verb held in its Data3.
TEST_F(NamingOnThePage, VerbOfAGluedLink) {
    drawing::Shape process = drop("Process");
    drawing::Shape boolean = page.Drop(masters.Masters("Boolean Object"), 9, 5);
    drawing::Shape link = drop("Yielder");
    link.Cells("BeginX").GlueTo(process.Cells("PinX"));
    EXPECT_EQ(GetConnectorVerb(link), "") << "glued at one end";
    link.Cells("EndX").GlueTo(boolean.Cells("PinX"));
    EXPECT_EQ(GetConnectorVerb(link), "determines whether");

    drawing::Shape object = page.Drop(masters.Masters("Object"), 9, 1);
    drawing::Shape pipe = drop("Pipe");
    pipe.SetData3("owns");
    pipe.Cells("BeginX").GlueTo(boolean.Cells("PinX"));
    pipe.Cells("EndX").GlueTo(object.Cells("PinX"));
    EXPECT_EQ(GetConnectorVerb(pipe), "owns");
}
