// Sentences typed into the OPL window and executed on a headless diagram window: the shapes
// and rows each kind creates, the text rebuilt in the system's wording, and malformed
// sentences refused with the system's message, losing nothing.
#include "diagram/DiagramWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/ParseText.h"
#include "oplparse/OplWindow.h"
#include "oplparse/SentenceDrawing.h"
#include "platform/db/Connection.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/oplparse/SentenceFixture.h"
#include "store/OpmTypes.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using testsupport::queryRows;

class TypedSentences : public testsupport::SentenceWindow {};

using Names = std::vector<std::string>;

TEST_F(TypedSentences, AgentSentenceDrawsBothThingsAndTheLink) {
    type("A handles Bing.");
    EXPECT_EQ(shapes(), (Names{"A:Object", "Bing:Process"}));
    EXPECT_EQ(links(OPMType::Agent), (Names{"A>Bing:handles"}));
    EXPECT_EQ(page().ShapesInOrder().size(), 3u);
    EXPECT_NE(text().find("A handles Bing."), std::string::npos) << text();
    // Typed again: the link is stored already, nothing is added and nothing is asked.
    type("A handles Bing.");
    EXPECT_EQ(links(OPMType::Agent).size(), 1u);
    EXPECT_EQ(page().ShapesInOrder().size(), 3u);
}

TEST_F(TypedSentences, TwoSentencesTypedInARowEachDrawTheirLink) {
    // Click into the box, type, Enter; type the next one straight away, Enter.
    clickIntoBox();
    QTest::keyClicks(form->txtOPL, "Cook handles Boiling.");
    QTest::keyClick(form->txtOPL, Qt::Key_Return);
    const std::string afterFirst = text();
    EXPECT_EQ(form->txtOPL->textCursor().position(),
              form->txtOPL->document()->characterCount() - 1)
        << "the caret stands at the end";
    QTest::keyClicks(form->txtOPL, "Boiling requires Kettle.");
    QTest::keyClick(form->txtOPL, Qt::Key_Return);
    EXPECT_EQ(shapes(), (Names{"Cook:Object", "Boiling:Process", "Kettle:Object"}));
    EXPECT_EQ(links(OPMType::Agent), (Names{"Cook>Boiling:handles"}));
    EXPECT_EQ(links(OPMType::Instrument), (Names{"Boiling>Kettle:requires"}));
    EXPECT_NE(text().find("Boiling requires Kettle."), std::string::npos) << text();
    // Enter on nothing new inserts nothing.
    const QString shown = form->txtOPL->toPlainText();
    QTest::keyClick(form->txtOPL, Qt::Key_Return);
    EXPECT_EQ(form->txtOPL->toPlainText(), shown);
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, StateListAddsOnlyMissingStates) {
    type("Water can be hot or cold.");
    EXPECT_EQ(shapes(), (Names{"Water:Object", "Water/hot:State", "Water/cold:State"}));
    type("Water can be cold, warm.");
    EXPECT_EQ(shapes(),
              (Names{"Water:Object", "Water/hot:State", "Water/cold:State", "Water/warm:State"}));
    EXPECT_NE(text().find("Water can be"), std::string::npos) << text();
    EXPECT_EQ(gBatchDepth, 0);
}

TEST_F(TypedSentences, ChangeSentenceDrawsStatesAndBothLinks) {
    type("Heating changes Water from cold to hot.");
    EXPECT_EQ(shapes(),
              (Names{"Water:Object", "Water/cold:State", "Water/hot:State", "Heating:Process"}));
    EXPECT_EQ(links(OPMType::Consumer), (Names{"Heating>cold:consumes"}));
    EXPECT_EQ(links(OPMType::Yielder), (Names{"Heating>hot:yields"}));
    EXPECT_NE(text().find("Heating changes Water from cold to hot."), std::string::npos)
        << text();
}

TEST_F(TypedSentences, PluralNamesAreLearnedAndDrawnSingular) {
    type("Operators handle Welding.");
    EXPECT_EQ(shapes(), (Names{"Operator:Object", "Welding:Process"}));
    EXPECT_EQ(links(OPMType::Agent).size(), 1u);
}

TEST_F(TypedSentences, StateWordsGoIntoTheirObject) {
    type("skilled Operator handles Welding.");
    EXPECT_EQ(shapes(),
              (Names{"Operator:Object", "Operator/skilled:State", "Welding:Process"}));
    EXPECT_EQ(links(OPMType::Agent), (Names{"skilled>Welding:handles"}));

    type("Welding requires hot Steel.");
    // The link's verb is the diagram's own for an instrument on a state.
    const Names instruments = links(OPMType::Instrument);
    ASSERT_EQ(instruments.size(), 1u);
    EXPECT_EQ(instruments[0].substr(0, 12), "Welding>hot:");
}

TEST_F(TypedSentences, StructuresForEveryOriginAndEnd) {
    type("Car and Truck consist of Wheel and Engine.");
    EXPECT_EQ(shapes().size(), 4u + 2u);  // four things, one aggregation symbol per whole
    const auto pipes = queryRows("SELECT COUNT(*) FROM tblConnector WHERE Type = " +
                                     OpmTypes::Sql(OPMType::Pipe));
    EXPECT_EQ(pipes[0][0].toInt(), 2 + 2 * 2);
    EXPECT_EQ(gBatchDepth, 0);
    EXPECT_NE(text().find("consists of"), std::string::npos) << text();

    // The ends stand in one row, 2 inches apart, from the first end.
    const drawing::Shape wheel = shapeNamed("Wheel");
    const drawing::Shape engine = shapeNamed("Engine");
    EXPECT_DOUBLE_EQ(cell(engine, "PinX"), cell(wheel, "PinX") + 2);
    EXPECT_DOUBLE_EQ(cell(engine, "PinY"), cell(wheel, "PinY"));
}

TEST_F(TypedSentences, SpecializationMakesTheGeneralThingTheHead) {
    type("Dog is an Animal.");
    const auto rows = queryRows(
        "SELECT o.Name FROM tblConnector c JOIN tblShape o ON o.ID = c.OriginID "
        "WHERE c.Type = " + OpmTypes::Sql(OPMType::Pipe) + " ORDER BY c.ID");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0].toString(), "Animal");
}

TEST_F(TypedSentences, InitialStateAndRefinement) {
    type("Engine is initially cold.");
    EXPECT_EQ(shapes(), (Names{"Engine:Object", "Engine/cold:Initial State"}));

    type("Heating zooms into Mixing, Stirring.");
    EXPECT_EQ(shapes(), (Names{"Engine:Object", "Engine/cold:Initial State", "Heating:Process",
                               "Heating/Mixing:Process", "Heating/Stirring:Process"}));
    // A part Heating already holds is not added again and not reported.
    type("Heating zooms into Mixing.");
    EXPECT_EQ(shapes().size(), 5u);
}

TEST_F(TypedSentences, ConditionWithAlternativeGivesTwoSentences) {
    type("Boiling occurs if Water is hot, else Waiting occurs.");
    const Names links10 = links(OPMType::Instrument);
    ASSERT_EQ(links10.size(), 2u);
    EXPECT_EQ(links10[0], "Boiling>yes:occurs if");
    EXPECT_EQ(links10[1], "Waiting>no:occurs if");
    const auto booleans = queryRows("SELECT COUNT(*) FROM tblShape WHERE Type = " +
                                        OpmTypes::Sql(OPMType::BooleanObject));
    EXPECT_EQ(booleans[0][0].toInt(), 1);
}

TEST_F(TypedSentences, MalformedSentenceIsRefusedAndNothingIsLost) {
    type("A handles Bing.");
    const std::string before = text();
    const auto rowsBefore = shapes();

    prompts.expectMessage("Not a valid OPM sentence.");
    type("Car Handles Driver.");
    EXPECT_EQ(text(), before);
    EXPECT_EQ(shapes(), rowsBefore);
    EXPECT_EQ(prompts.messages.back().icon, ui::Icon::Critical);

    // Classified but not parsable: refused by the parser, the text rebuilt.
    prompts.expectMessage("Not a valid OPM sentence.");
    type("Heating changes Water to hot.");
    EXPECT_EQ(text(), before);
    EXPECT_EQ(shapes(), rowsBefore);

    // Quotes and SQL in a sentence are just text, stored as typed.
    type("Bob's Car can be new' OR '1'='1.");
    EXPECT_EQ(shapes().size(), rowsBefore.size() + 2u);
    EXPECT_EQ(shapes().back(), "Bob's Car/new' or '1'='1:State");
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, BlanksOnlyDoNothing) {
    type("   ");
    EXPECT_TRUE(shapes().empty());
    type("A handles Bing.");
    // Enter again on an unchanged box: nothing new is typed.
    enter();
    EXPECT_EQ(shapes().size(), 2u);
}

TEST_F(TypedSentences, ASentenceAlreadyInTheModelSaysNothing) {
    type("Engine is initially cold.");
    type("Heating zooms into Mixing.");
    const std::string shown = text();
    clickIntoBox();
    typeOnly("Engine is initially cold. Heating zooms into Mixing. A handles Bing.");
    enter();
    EXPECT_EQ(shapes().size(), 6u);
    EXPECT_EQ(text(), shown + "A handles Bing.\r\n\r\n") << text();
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, EditedOldTextExecutesOnlyChangedPieces) {
    type("A handles Bing.");
    type("Cooking yields Soup.");
    const std::string before = text();
    // The modeller changes the first sentence in place (letter case alone changes nothing)
    // and puts a new one after it; the sentences behind it moved but are not new.
    const size_t at = before.find("A handles Bing.");
    ASSERT_NE(at, std::string::npos) << before;
    QTextCursor cursor = form->txtOPL->textCursor();
    cursor.setPosition(static_cast<int>(form->TextBox().BoxPosition(at)));
    cursor.setPosition(static_cast<int>(form->TextBox().BoxPosition(at + 15)),
                       QTextCursor::KeepAnchor);
    cursor.insertText("a HANDLES bing. Baking yields Bread.");
    enter();
    EXPECT_EQ(links(OPMType::Agent).size(), 1u);
    EXPECT_EQ(links(OPMType::Yielder), (Names{"Cooking>Soup:yields", "Baking>Bread:yields"}));
    EXPECT_EQ(shapes(), (Names{"A:Object", "Bing:Process", "Cooking:Process", "Soup:Object",
                               "Baking:Process", "Bread:Object"}));
    EXPECT_EQ(text(), "A handles Bing.\r\n\r\nCooking yields Soup.\r\n\r\nBaking yields Bread.\r\n\r\n");
    EXPECT_EQ(TheSession().oplSnapshotFlat, parsetext::Trim(parsetext::FlatText(text())));
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, LeavingTheBoxThrowsAwayWhatWasTyped) {
    clickIntoBox();
    form->TextBox().SetText(text() + "\r\nA handles");
    form->txtOPL_LostFocus();
    EXPECT_EQ(text().find("A handles"), std::string::npos);
}

TEST_F(TypedSentences, ZoomSentencesSelectTheThingForTheZoomCommand) {
    type("A handles Bing.");
    int zoomedIn = 0, zoomedOut = 0;
    std::string selected;
    SentenceDrawing::SetZoomCommands(
        [&] {
            ++zoomedIn;
            if (const drawing::Shape one = window->SingleSelected(); !one.IsNothing())
                selected = one.Text();
        },
        [&] { ++zoomedOut; });
    type("Zoom into Bing.");
    type("Fold Bing.");
    SentenceDrawing::SetZoomCommands(nullptr, nullptr);
    EXPECT_EQ(zoomedIn, 1);
    EXPECT_EQ(zoomedOut, 1);
    EXPECT_EQ(selected, "Bing");
}

}  // namespace

namespace {

// Each sentence typed alone into an empty diagram: the shapes it stores, names whole.
TEST_F(TypedSentences, NamesKeepTheirLetters) {
    struct NameCase {
        const char* sentence;
        Names shapes;
    };
    const NameCase cases[] = {
        {"Fish is an Animal.",
         {"Animal:Object", "Specialization:Specialization", "Fish:Object"}},
        {"Welding requires hot Photo.", {"Photo:Object", "Photo/hot:State", "Welding:Process"}},
        {"O'Brien's Car handles Driving.", {"O'Brien's Car:Object", "Driving:Process"}},
        {"Filling consumes Tank 2.", {"Tank 2:Object", "Filling:Process"}},
        {"Boiling consumes Water.", {"Water:Object", "Boiling:Process"}},
        {"Manager handles Hiring.", {"Manager:Object", "Hiring:Process"}},
        {"Car4 handles Driving.", {"Car4:Object", "Driving:Process"}},
        {"Printing consumes Photo Plate.", {"Photo Plate:Object", "Printing:Process"}},
        {"Dispatching is a Handling.",
         {"Handling:Process", "Specialization:Specialization", "Dispatching:Process"}},
        {"Food initiates Eating.", {}},
        {"Testing consumes Tank 2.0.1.", {"Tank 2.0.1:Object", "Testing:Process"}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        form.reset();
        restartOnEmptySystem();
        form = std::make_unique<OplWindow>(TheSession());
        if (c.shapes.empty()) prompts.expectMessage("Not a valid OPM sentence.");
        type(c.sentence);
        std::vector<std::string> stored = shapes();
        std::vector<std::string> expected = c.shapes;
        std::sort(stored.begin(), stored.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(stored, expected);
    }
}

}  // namespace

namespace {

TEST_F(TypedSentences, EveryEnterInOneFocusExecutesWhatIsNew) {
    clickIntoBox();
    typeOnly("A handles Bing.");
    enter();
    EXPECT_EQ(TheSession().oplSnapshotFlat, parsetext::Trim(parsetext::FlatText(text())));
    // A second sentence in the same focus, then two sentences with one Enter.
    typeOnly("Cooking yields Soup.");
    enter();
    typeOnly("Baking yields Bread. Water can be hot or cold.");
    enter();
    EXPECT_EQ(shapes(), (Names{"A:Object", "Bing:Process", "Cooking:Process", "Soup:Object",
                               "Baking:Process", "Bread:Object", "Water:Object",
                               "Water/hot:State", "Water/cold:State"}));
    EXPECT_EQ(text(),
              "A handles Bing.\r\n\r\nCooking yields Soup.\r\n\r\nBaking yields Bread.\r\n\r\n"
              "Water can be hot or cold.\r\n\r\n");
    EXPECT_EQ(TheSession().oplSnapshotFlat, parsetext::Trim(parsetext::FlatText(text())));
    // Enter on an unchanged box executes nothing again.
    enter();
    EXPECT_EQ(shapes().size(), 9u);
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, ARefusedSentenceAddsNothing) {
    type("A handles Bing.");
    const Names before = shapes();
    const std::string shown = text();
    // Refused by the link rules: neither thing is added, the rules' message shows once.
    prompts.expectMessage("You are trying to perform an illigal connection.\r\nPlease try again.");
    type("Car yields Steel.");
    EXPECT_EQ(shapes(), before);
    EXPECT_EQ(page().ShapesInOrder().size(), 3u);
    EXPECT_EQ(text(), shown);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Exclamation);
    // Words the parser cannot place: refused, no thing with an invented name.
    prompts.expectMessage("Not a valid OPM sentence.");
    type("Food initiates Eating.");
    EXPECT_EQ(shapes(), before);
    // A refused sentence among others: the others are executed.
    prompts.expectMessage("You are trying to perform an illigal connection.");
    clickIntoBox();
    typeOnly("Car yields Steel. Cooking yields Soup.");
    enter();
    EXPECT_EQ(links(OPMType::Yielder), (Names{"Cooking>Soup:yields"}));
    EXPECT_TRUE(prompts.finished());
}

TEST_F(TypedSentences, TypingSurvivesARebuildAndAWhileElsewhere) {
    type("A handles Bing.");
    clickIntoBox();
    typeOnly("Cooking yields Soup.");
    // A rebuild of the text (a change made elsewhere) keeps the typing after the new text.
    const RowId op = testsupport::insertShape("Operator", OPMType::Object);
    testsupport::insertLink(op, testsupport::insertShape("Welding", OPMType::Process),
                            OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    EXPECT_NE(text().find("Operator handles Welding."), std::string::npos) << text();
    EXPECT_EQ(text().substr(text().size() - 20), "Cooking yields Soup.") << text();
    // Coming back from a message box or another window takes no new snapshot.
    clickIntoBox();
    enter();
    EXPECT_EQ(links(OPMType::Yielder), (Names{"Cooking>Soup:yields"}));
    EXPECT_EQ(TheSession().oplSnapshotFlat, parsetext::Trim(parsetext::FlatText(text())));
    // Leaving the box throws the typing away, a rebuild or not.
    typeOnly("Baking yields Bread.");
    form->txtOPL_LostFocus();
    EXPECT_EQ(text().find("Baking"), std::string::npos) << text();
}

}  // namespace

namespace {

TEST_F(TypedSentences, AThingStoredOnlyInAnotherDiagramIsNotDrawnHere) {
    testsupport::addDiagram(1, "1");
    testsupport::insertShape("Car", OPMType::Object, "1");
    prompts.expectMessage("Car is not in this diagram.");
    type("Car handles Driving.");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(shapes(), (Names{"Car:Object"}));
    EXPECT_TRUE(page().ShapesInOrder().empty());
    EXPECT_TRUE(prompts.finished());
}

// A thing on this page is the one a sentence names, whatever kind its namesake elsewhere has.
TEST_F(TypedSentences, AThingOnThisPageIsReadAgainstItsNamesakeHere) {
    type("Welding requires Steel.");
    testsupport::addDiagram(1, "1");
    testsupport::insertShape("Steel", OPMType::PhysicalObject, "1");
    type("Cutting consumes Steel.");
    EXPECT_EQ(links(OPMType::Consumer).size(), 1u);
    const std::vector<std::string> said = sentences();
    EXPECT_NE(std::find(said.begin(), said.end(), "Cutting consumes Steel."), said.end()) << text();
    EXPECT_EQ(page().ShapeCount(), 5);  // Welding, Steel, Cutting and two links
    EXPECT_TRUE(prompts.finished());
}

// A part stored already, here or in another diagram, is not drawn a second time inside the
// refined thing: the sentence is refused, and nothing of it stays.
TEST_F(TypedSentences, ZoomingIntoAThingStoredElsewhereIsRefused) {
    type("Tab Processing consumes Water.");
    testsupport::addDiagram(1, "1");
    testsupport::insertShape("Heating", OPMType::Process, "1");
    const Names before = shapes();
    prompts.expectMessage("Shape already exists");
    type("Tab Processing zooms into Sorting and Heating.");
    EXPECT_EQ(shapes(), before);
    EXPECT_EQ(page().ShapeCount(), 3);
    // A refined thing that is new does not make the stored part new.
    prompts.expectMessage("Not a valid OPM sentence");
    type("Bottle Processing zooms into Heating.");
    EXPECT_EQ(shapes(), before);
    // What the refused sentence had grown on the page is as the rows hold it again.
    type("Tab Processing zooms into Sorting.");
    EXPECT_EQ(shapes().back(), "Tab Processing/Sorting:Process");
    EXPECT_TRUE(prompts.finished());
}

}  // namespace

namespace {

// A control character in a typed sentence would end up in a name: the sentence is refused
// with one message before anything is stored, and the statement text never reaches SQLite.
TEST_F(TypedSentences, ASentenceWithAControlCharacterIsRefusedWhole) {
    const std::string sentences[] = {"Car\x01Wash handles Washing.", "Car handles Wash\x1bing.",
                                     "Water can be hot\tor cold.",
                                     "Invoice\xE2\x80\xAE" "fdp.exe handles Paying.",
                                     "Water can be \xE2\x81\xA6hot or cold."};
    for (const std::string& sentence : sentences) {
        prompts.expectMessage("control characters");
        type(sentence);
        EXPECT_EQ(testsupport::countRows("tblShape"), 0) << sentence;
        EXPECT_EQ(testsupport::countRows("tblConnector"), 0) << sentence;
        EXPECT_EQ(page().ShapeCount(), 0) << sentence;
    }
    // Letters beyond ASCII are text like any other.
    type("Car handles Washing.");
    type("Caf\xC3\xA9 handles Serving.");
    EXPECT_EQ(links(OPMType::Agent),
              (Names{"Car>Washing:handles", "Caf\xC3\xA9>Serving:handles"}));
}

}  // namespace
