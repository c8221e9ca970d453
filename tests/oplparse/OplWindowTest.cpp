// The OPL window's box on a real Qt text box (offscreen): the CR LF adapter, and the
// formatting generation gives the text (bold names and periods, the new sentence red).
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "platform/ui/LongCommand.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>
#include <QScrollBar>
#include <QThread>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_oplparse";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// The maximal runs of the box's text whose characters pass `test` (line breaks end a run).
template <class Test>
std::vector<std::string> Runs(QTextEdit* box, Test test) {
    std::vector<std::string> runs;
    QString run;
    auto flush = [&] {
        if (!run.isEmpty()) runs.push_back(run.toStdString());
        run.clear();
    };
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            if (test(fragment.charFormat()))
                run += fragment.text();
            else
                flush();
        }
        flush();
    }
    return runs;
}

std::vector<std::string> BoldRuns(QTextEdit* box) {
    return Runs(box, [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; });
}

std::vector<std::string> RedRuns(QTextEdit* box) {
    return Runs(box, [](const QTextCharFormat& f) {
        return f.foreground().color() == QColor(255, 0, 0);
    });
}

struct Application {
    Application() { EnsureApplication(); }
};

class OplBoxTest : public ::testing::Test {
protected:
    Application application;  // before any widget
    OplWindow form{TheSession()};
    OPLTextBoxAdapter& box = form.TextBox();
};

}  // namespace

TEST_F(OplBoxTest, WindowLooksAsTheSystemHasIt) {
    EXPECT_EQ(form.windowTitle(), "OPL");
    EXPECT_EQ(form.txtOPL->font().family(), "Arial");
    EXPECT_EQ(form.txtOPL->font().pointSize(), 10);
    EXPECT_EQ(form.txtOPL->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(OplText::AttachedTextBox(), &box);
}

TEST_F(OplBoxTest, ClosingTheWindowDetachesItsBox) {
    {
        OplWindow other(TheSession());
        EXPECT_EQ(OplText::AttachedTextBox(), &other.TextBox());
    }
    EXPECT_EQ(OplText::AttachedTextBox(), nullptr);
}

TEST_F(OplBoxTest, HandsBackExactlyTheTextItWasGiven) {
    const std::string text = "A handles B.\r\n\r\nC can be on.\r\n\r\n";
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(form.txtOPL->toPlainText().toStdString(), "A handles B.\n\nC can be on.\n\n");
}

TEST_F(OplBoxTest, MapsPositionsOfTheCrLfText) {
    // "Größe" holds two 2-byte characters; the clef takes four bytes and two UTF-16 units.
    const std::string text = "Ab.\r\n\r\nGr\xC3\xB6\xC3\x9F" "e \xF0\x9D\x84\x9E x.\r\n";
    box.SetText(text);
    EXPECT_EQ(box.BoxPosition(0), 0);
    EXPECT_EQ(box.BoxPosition(3), 3);    // the CR
    EXPECT_EQ(box.BoxPosition(5), 4);    // after the first CR LF
    EXPECT_EQ(box.BoxPosition(7), 5);    // "G"
    EXPECT_EQ(box.BoxPosition(14), 10);  // the blank after "Größe"
    EXPECT_EQ(box.BoxPosition(19), 13);  // the blank after the clef
    EXPECT_EQ(box.BoxPosition(text.size()), form.txtOPL->toPlainText().size());
    box.SetBold(7, 7);
    EXPECT_EQ(BoldRuns(form.txtOPL), std::vector<std::string>{"Gr\xC3\xB6\xC3\x9F" "e"});
    EXPECT_EQ(box.Find("\xF0\x9D\x84\x9E x", 0), 15u);
}

TEST_F(OplBoxTest, FormattedTextPutsBoldAndRedAtTheCrLfPositions) {
    // "Größe" holds two 2-byte characters; the clef takes four bytes and two UTF-16 units.
    // The red sentence holds bold names and plain words alike.
    const std::string text = "Gr\xC3\xB6\xC3\x9F" "e is big.\r\n\r\nA \xF0\x9D\x84\x9E handles B.\r\n";
    box.SetFormattedText(text, {{0, 7}, {14, 1}, {19, 1}, {34, 2}}, {19, 17});
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(BoldRuns(form.txtOPL),
              (std::vector<std::string>{"Gr\xC3\xB6\xC3\x9F" "e", ".", "A", "B."}));
    EXPECT_EQ(RedRuns(form.txtOPL),
              std::vector<std::string>{"A \xF0\x9D\x84\x9E handles B."});
    EXPECT_EQ(form.txtOPL->textCursor().position(), 0);
    EXPECT_FALSE(form.txtOPL->document()->isUndoAvailable());
}

TEST_F(OplBoxTest, TextTheModellerTypedComesBackWithCrLf) {
    box.SetText("A.\r\n\r\n");
    QTextCursor cursor(form.txtOPL->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("B handles C.");
    EXPECT_EQ(box.Text(), "A.\r\n\r\nB handles C.");
    EXPECT_EQ(box.BoxPosition(6), 4);
}

class OplFormattingTest : public OplBoxTest {
protected:
    testsupport::TempDatabase db;
    RowId Thing(const std::string& name, OPMType type = OPMType::Object) {
        return testsupport::insertShape(name, type);
    }
    void Link(RowId o, RowId e, OPMType type, const std::string& verb, const std::string& tag = "") {
        testsupport::LinkSpec spec;
        spec.connectorText = tag;
        spec.origin = o;
        spec.end = e;
        spec.type = type;
        spec.verb = verb;
        spec.originConnectionsXY = ++point;
        spec.endConnectionsXY = ++point;
        testsupport::insertLink(spec);
    }
    void SetUp() override { OplText::AttachTextBox(&box); }
    int point = 0;
};

TEST_F(OplFormattingTest, NamesAndPeriodsBoldNewSentenceRed) {
    RowId water = Thing("Water");
    testsupport::insertShape("hot", OPMType::State, "0", "", water);
    testsupport::insertShape("cold", OPMType::State, "0", "", water);
    RowId boiling = Thing("Boiling", OPMType::Process);
    Link(water, boiling, OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(box.Text(), "Water can be hot or cold.\r\n\r\nWater handles Boiling.\r\n\r\n");
    EXPECT_EQ(BoldRuns(form.txtOPL),
              (std::vector<std::string>{"Water", "hot", "cold.", "Water", "Boiling."}));
    // The first generation of a diagram paints its first sentence red.
    EXPECT_EQ(RedRuns(form.txtOPL), std::vector<std::string>{"Water can be hot or cold."});

    RowId fire = Thing("Fire");
    Link(fire, boiling, OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(RedRuns(form.txtOPL), std::vector<std::string>{"Water and Fire handle Boiling."});
}

TEST_F(OplFormattingTest, UndoInTheBoxLeavesTheRebuiltTextAsShown) {
    // The rebuilt text is the box's starting point: Ctrl+Z has nothing of it to take back,
    // neither the text nor its bold names and red sentence.
    RowId water = Thing("Water");
    RowId boiling = Thing("Boiling", OPMType::Process);
    Link(water, boiling, OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    RowId fire = Thing("Fire");
    Link(fire, boiling, OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    const std::vector<std::string> bold = BoldRuns(form.txtOPL);
    const std::vector<std::string> red = RedRuns(form.txtOPL);
    ASSERT_EQ(red, std::vector<std::string>{"Water and Fire handle Boiling."});
    QTest::keyClick(form.txtOPL, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "Water and Fire handle Boiling.\r\n\r\n");
    EXPECT_EQ(BoldRuns(form.txtOPL), bold);
    EXPECT_EQ(RedRuns(form.txtOPL), red);
}

TEST_F(OplFormattingTest, NewLineInsideAnOldSentenceIsNotRed) {
    // "B relates to C." is new, but it occurs in the old text as part of the sentence
    // before it, so no line counts as new and nothing is red.
    RowId a = Thing("A B");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Link(a, c, OPMType::Relation, "relates to", "relates to");
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(RedRuns(form.txtOPL), std::vector<std::string>{"A B relates to C."});
    Link(b, c, OPMType::Relation, "relates to");
    OplText::GenerateOPL(TheSession());
    ASSERT_EQ(box.Text(), "A B relates to C.\r\n\r\nB relates to C.\r\n\r\n");
    EXPECT_TRUE(RedRuns(form.txtOPL).empty());
}

TEST_F(OplFormattingTest, UnchangedTextIsNotRewritten) {
    RowId a = Thing("A");
    RowId p = Thing("Processing", OPMType::Process);
    Link(a, p, OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    // A mark the rewrite would clear.
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCursor cursor(form.txtOPL->document());
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(italic);
    OplText::GenerateOPL(TheSession());
    QTextCursor check(form.txtOPL->document());
    check.setPosition(1);
    EXPECT_TRUE(check.charFormat().fontItalic());
}

TEST_F(OplFormattingTest, PositionsBeyond32767) {
    RowId p = Thing("Processing", OPMType::Process);
    for (int i = 0; i < 800; ++i)
        Link(Thing("Thing with a rather long descriptive name " + std::to_string(i)), p,
             OPMType::Agent, "handles");
    OplText::GenerateOPL(TheSession());
    std::string text = box.Text();
    ASSERT_GT(text.size(), 32767u);
    std::vector<std::string> bold = BoldRuns(form.txtOPL);
    ASSERT_FALSE(bold.empty());
    ASSERT_GE(bold.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(bold.end() - 3, bold.end()),
              (std::vector<std::string>{"name", "799", "Processing."}));
}

namespace {

// A text of many screens, its bold names and periods, and one red sentence far below the
// first screen: what the box must show once the modeller can see any of it.
struct LongText {
    std::string text;
    std::vector<std::pair<size_t, size_t>> bold;
    std::pair<size_t, size_t> red{0, 0};
    std::vector<std::string> boldRuns;
    std::string redRun;
};

LongText MakeLongText(int sentences, int redSentence) {
    LongText t;
    for (int i = 0; i < sentences; ++i) {
        const std::string agent = "Agent " + std::to_string(i);
        const std::string process = "Process " + std::to_string(i) + ".";
        const std::string sentence = agent + " handles " + process;
        if (i == redSentence) {
            t.red = {t.text.size(), sentence.size()};
            t.redRun = sentence;
        }
        t.bold.emplace_back(t.text.size(), agent.size());
        t.bold.emplace_back(t.text.size() + agent.size() + 9, process.size());
        t.boldRuns.push_back(agent);
        t.boldRuns.push_back(process);
        t.text += sentence + "\r\n\r\n";
    }
    return t;
}

class LongOplTextTest : public OplBoxTest {
protected:
    LongText shown = MakeLongText(3000, 2500);
    void SetUp() override {
        form.resize(400, 300);
        form.show();
        box.SetFormattedText(shown.text, shown.bold, shown.red);
    }
    void ExpectAllFormats(const std::string& before = "") {
        std::vector<std::string> bold = BoldRuns(form.txtOPL);
        EXPECT_EQ(bold, shown.boldRuns) << before;
        EXPECT_EQ(RedRuns(form.txtOPL), std::vector<std::string>{shown.redRun}) << before;
    }
};

}  // namespace

TEST_F(LongOplTextTest, EveryBoldRunAndTheRedSentenceOnceTheBoxCanBeSeen) {
    // The first screen is formatted at once; the whole text by the time events run.
    const std::vector<std::string> bold = BoldRuns(form.txtOPL);
    ASSERT_GE(bold.size(), 2u);
    EXPECT_EQ(bold[0], "Agent 0");
    EXPECT_EQ(bold[1], "Process 0.");
    QCoreApplication::processEvents();
    ExpectAllFormats();
    EXPECT_FALSE(form.txtOPL->document()->isUndoAvailable());
    EXPECT_EQ(box.Text(), shown.text);
}

TEST_F(LongOplTextTest, ScrollingOrKeysReachTheWholeTextFormatted) {
    form.txtOPL->verticalScrollBar()->setValue(form.txtOPL->verticalScrollBar()->maximum());
    ExpectAllFormats("scrolled");
    box.SetFormattedText(shown.text, shown.bold, shown.red);
    QTest::keyClick(form.txtOPL, Qt::Key_End, Qt::ControlModifier);
    ExpectAllFormats("Ctrl+End");
    // Typed text is black and plain, as after a text formatted at once.
    QTest::keyClicks(form.txtOPL, "X");
    QTextCursor typed(form.txtOPL->document());
    typed.setPosition(form.txtOPL->textCursor().position());
    EXPECT_EQ(typed.charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(typed.charFormat().foreground().color(), QColor(0, 0, 0));
}

TEST_F(LongOplTextTest, TextWrittenInByCodeKeepsTheFormatsInPlace) {
    // Written before the formats are complete: at the start (every position after moves)
    // and at the end (none moves).
    QTextCursor start(form.txtOPL->document());
    start.insertText("Zero. ");
    form.txtOPL->moveCursor(QTextCursor::End);
    form.txtOPL->insertPlainText("Omega.");
    QCoreApplication::processEvents();
    shown.boldRuns.front() = "Zero. Agent 0";  // what precedes a bold piece types with it
    ExpectAllFormats();
    EXPECT_EQ(box.Text(), "Zero. " + shown.text + "Omega.");
}

TEST_F(LongOplTextTest, ALongCommandsStepsLeaveTheTextBelowTheScreenToBeLaidOutLater) {
    // Laid out: what the box shows at once; the last line only by the box's later layout.
    const auto lastLaidOut = [&] {
        return form.txtOPL->document()->lastBlock().layout()->lineCount() > 0;
    };
    ASSERT_FALSE(lastLaidOut());
    {
        const ui::LongCommand command;
        // Each step comes after the command's interval between handlings of events, long
        // enough for the box's layout timer to fire; as many handlings lay a text of this
        // length out when nothing holds them back.
        for (int step = 0; step < 15; ++step) {
            QThread::msleep(ui::LongCommand::kStepIntervalMs + 5);
            ui::LongCommand::Step();
        }
        EXPECT_FALSE(lastLaidOut());
        EXPECT_EQ(box.Text(), shown.text);
        // Outside its steps (a question it asks runs a loop of its own) the layout goes on.
        QTRY_VERIFY_WITH_TIMEOUT(lastLaidOut(), 10000);
    }
    ExpectAllFormats();
}
