// Failed commits as the modeller meets them in the running main window: the database
// refuses a commit (a full disk, a lock held past the busy timeout), one message says so,
// and the page, the menus and the rows after a reopen are as before the command.
#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "mainwindow/MainWindow_OPLCommands.h"
#include "oplparse/OplWindow.h"
#include "platform/db/Connection.h"
#include "platform/drawing/qt/PageView.h"
#include "store/Globals.h"
#include "store/ModelDatabase.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/LockingProgram.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const char* const kRefused = "The model database did not accept the change";

using Names = std::vector<std::string>;

class FailedCommits : public MainWindowTest {
protected:
    void TearDown() override {
        CommitsToRefuse() = 0;
        MainWindowTest::TearDown();
    }

    DiagramWindow& window(int index = 0) { return *TheSession().windows.at(static_cast<size_t>(index)); }

    // The modeller clicks at the end of the OPL box, types the sentence and presses Enter.
    void typeSentence(const std::string& sentence) {
        QTextEdit* box = main->OPLWindow()->txtOPL;
        QWidget* viewport = box->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                          QPoint(viewport->width() - 2, viewport->height() - 2));
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        const bool empty = box->toPlainText().trimmed().isEmpty();
        QTest::keyClicks(box, QString::fromStdString((empty ? "" : " ") + sentence));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The modeller clicks the shape of that row on the current page (with Ctrl: adds it to
    // the selection); answers the page view.
    drawing::qt::PageView* clickShape(RowId row, bool add = false) {
        DiagramWindow& page = window();
        auto* view = page.SubWindow()->findChild<drawing::qt::PageView*>();
        if (!view) return nullptr;
        view->resize(900, 700);
        const drawing::Shape shape = pagelookup::ShapeByRow(page.myPage(), row, RowKind::Shape);
        if (shape.IsNothing()) return nullptr;
        if (!add) page.DisSelectAll();
        QTest::mouseClick(view->viewport(), Qt::LeftButton,
                          add ? Qt::ControlModifier : Qt::NoModifier,
                          view->pageToView(shape.Cells("PinX").ResultIU(),
                                           shape.Cells("PinY").ResultIU())
                              .toPoint());
        return view;
    }

    // The texts of the things on a page, sorted.
    Names thingsOnPage(int index = 0) {
        Names out;
        for (const drawing::Shape& s : window(index).myPage().ShapesInOrder()) {
            const OPMType t = pagelookup::TypeOf(s);
            if (OpmTypes::IsThing(t)) out.push_back(s.Text());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    int linksOnPage(int index = 0) {
        int n = 0;
        for (const drawing::Shape& s : window(index).myPage().ShapesInOrder())
            if (OpmTypes::IsLink(pagelookup::TypeOf(s))) ++n;
        return n;
    }

    // The stored shape names, sorted, and the stored links as "origin>end:verb".
    static Names storedShapes() {
        Names out;
        const auto rows = queryRows("SELECT Name FROM tblShape WHERE NOT IFNULL(DeleteStatus, FALSE)");
        if (!rows.empty())
            for (const db::Value& v : rows[0]) out.push_back(v.toString());
        std::sort(out.begin(), out.end());
        return out;
    }
    static Names storedLinks() {
        Names out;
        const auto rows = queryRows(
            "SELECT o.Name, e.Name, c.Name FROM tblConnector c JOIN tblShape o ON o.ID = "
            "c.OriginID JOIN tblShape e ON e.ID = c.EndID");
        if (!rows.empty())
            for (size_t r = 0; r < rows[0].size(); ++r)
                out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + ":" +
                              rows[2][r].toString());
        std::sort(out.begin(), out.end());
        return out;
    }
    static int danglingLinks() {
        return countRows("tblConnector",
                         "OriginID NOT IN (SELECT ID FROM tblShape) OR EndID NOT IN (SELECT ID "
                         "FROM tblShape)");
    }

    // The main window closes and the file is opened again, as at the next start.
    void reopen() {
        main.reset();
        ModelDatabase::CloseModelDatabase();
        ASSERT_EQ(ModelDatabase::OpenModelDatabase(TheSession(), db.folder()), "");
    }
};

// ---- Typed sentences and imports ---------------------------------------------------------

TEST_F(FailedCommits, ARefusedCommitOfATypedSentenceTakesItsShapesOffThePage) {
    start();
    main->show();
    PromptScript script;
    script.expectMessage(kRefused);
    RefuseNextCommits();
    typeSentence("Cooking yields Soup.");
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(window().myPage().ShapeCount(), 0);
    EXPECT_EQ(storedShapes(), Names{});

    // The identifiers the refused sentence had are handed out again: nothing drawn may
    // still carry them.
    typeSentence("Baking yields Bread.");
    EXPECT_EQ(thingsOnPage(), (Names{"Baking", "Bread"}));
    EXPECT_EQ(linksOnPage(), 1);
    EXPECT_EQ(script.messages.size(), 1u);

    reopen();
    EXPECT_EQ(storedShapes(), (Names{"Baking", "Bread"}));
    EXPECT_EQ(storedLinks(), Names{"Baking>Bread:yields"});
}

// Another program holds the file's write lock past the busy timeout: the sentence's first
// write fails, and the sentence is taken back as a whole, said once.
TEST_F(FailedCommits, ATypedSentenceMetByAnotherProgramsLockIsTakenBackAndSaidOnce) {
    start();
    main->show();
    db::Connection other;
    other.setConnectionString(db.path());
    ASSERT_TRUE(other.open(false));
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));

    PromptScript script;
    script.expectMessage(kRefused);
    typeSentence("Cooking yields Soup.");
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(window().myPage().ShapeCount(), 0);
    ASSERT_TRUE(other.execute("ROLLBACK"));
    other.close();
    EXPECT_EQ(storedShapes(), Names{});

    reopen();
    EXPECT_EQ(storedShapes(), Names{});
}

TEST_F(FailedCommits, ARefusedCommitOfAnImportTakesEveryShapeItDrewOffThePage) {
    insertShape(shapeSpecAt("Car", OPMType::Object, 2, 2));
    start();
    main->show();
    PromptScript script;
    script.expectMessage(kRefused);
    RefuseNextCommits();
    oplcommands::ImportSentences(TheSession(),
                                 "\"Cooking yields Soup.\"\r\n\"Baking yields Bread.\"\r\n");
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(thingsOnPage(), Names{"Car"});
    EXPECT_EQ(linksOnPage(), 0);
    EXPECT_EQ(main->OPLWindow()->txtOPL->toPlainText().indexOf("Soup"), -1);

    reopen();
    EXPECT_EQ(storedShapes(), Names{"Car"});
    EXPECT_EQ(storedLinks(), Names{});
}

// ---- Every other commit -----------------------------------------------------------------

TEST_F(FailedCommits, AToolbarLinkWhoseCommitIsRefusedIsTakenOffThePage) {
    const RowId car = insertShape(shapeSpecAt("Car", OPMType::Object, 2, 2));
    const RowId driving = insertShape(shapeSpecAt("Driving", OPMType::Process, 6, 2));
    start();
    main->show();
    ASSERT_NE(clickShape(car), nullptr);
    ASSERT_NE(clickShape(driving, true), nullptr);
    ASSERT_EQ(window().myPage().Selection().Count(), 2);

    PromptScript script;
    script.expectMessage(kRefused);
    RefuseNextCommits();
    QWidget* button = main->Toolbar1()->widgetForAction(main->ToolButton(OPMType::Agent));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(linksOnPage(), 0);
    EXPECT_EQ(thingsOnPage(), (Names{"Car", "Driving"}));
    EXPECT_EQ(countRows("tblConnector"), 0);

    // The next one is stored and drawn as usual.
    ASSERT_NE(clickShape(car), nullptr);
    ASSERT_NE(clickShape(driving, true), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(linksOnPage(), 1);
    reopen();
    EXPECT_EQ(storedLinks(), Names{"Car>Driving:handles"});
}

// ---- Deleting ---------------------------------------------------------------------------

// A deletion fails whole, whether its commit is refused or one of its statements (a full
// disk): one message, and every row and shape as before.
TEST_F(FailedCommits, AFailedDeletionLeavesEveryRowAndShape) {
    enum class Failure { Commit, Statement };
    for (const Failure failure : {Failure::Commit, Failure::Statement}) {
        SCOPED_TRACE(failure == Failure::Commit ? "refused commit" : "refused statement");
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblConnector"));
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape"));
        TheSession().diagrams.clear();
        addDiagram(0, "0");
        addDiagram(1, "0.1");
        const RowId car = insertShape(shapeSpecAt("Car", OPMType::Object, 2, 2));
        insertShape("open", OPMType::State, "0", "", car);
        const RowId driving = insertShape(shapeSpecAt("Driving", OPMType::Process, 6, 2));
        insertLink(linkSpec(driving, car, OPMType::Effect, "affects"));
        // Its copies in the diagram below, with a link of their own.
        ShapeSpec carBelow = shapeSpecAt("Car", OPMType::Object, 2, 2);
        carBelow.diagram = "0.1";
        ShapeSpec drivingBelow = shapeSpecAt("Driving", OPMType::Process, 6, 2);
        drivingBelow.diagram = "0.1";
        LinkSpec linkBelow =
            linkSpec(insertShape(drivingBelow), insertShape(carBelow), OPMType::Effect, "affects");
        linkBelow.diagram = "0.1";
        insertLink(linkBelow);
        const Names shapesBefore = storedShapes();
        const Names linksBefore = storedLinks();

        restart();
        drawing::qt::PageView* view = clickShape(car);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(window().myPage().Selection().Count(), 1);

        PromptScript script;
        script.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
        script.expectMessage(kRefused);
        if (failure == Failure::Commit) {
            RefuseNextCommits();
        } else {
            ASSERT_TRUE(gConnection.execute(
                "CREATE TEMP TRIGGER diskFull BEFORE DELETE ON tblShape BEGIN SELECT "
                "RAISE(ABORT, 'database or disk is full'); END"));
        }
        QTest::keyClick(view, Qt::Key_Delete);
        if (failure == Failure::Statement) {
            ASSERT_TRUE(gConnection.execute("DROP TRIGGER diskFull"));
        }
        EXPECT_EQ(script.messages.size(), 2u);
        EXPECT_EQ(thingsOnPage(), (Names{"Car", "Driving"}));
        EXPECT_EQ(linksOnPage(), 1);
        EXPECT_EQ(window().myPage().ShapeCount(), 4);  // and the state
        EXPECT_EQ(storedShapes(), shapesBefore);
        EXPECT_EQ(storedLinks(), linksBefore);

        reopen();
        EXPECT_EQ(storedShapes(), shapesBefore);
        EXPECT_EQ(storedLinks(), linksBefore);
    }
}

// ---- A failed read is not an empty answer --------------------------------------------------

// Another program holds the file while the modeller deletes a thing: the deletion's first
// read fails, which is said once, and the command stops: every row is as before, and the
// page keeps the shapes it could not read again.
TEST_F(FailedCommits, ADeletionWhoseReadFailsChangesNoRowAndSaysSoOnce) {
    const RowId car = insertShape(shapeSpecAt("Car", OPMType::Object, 2, 2));
    insertShape("open", OPMType::State, "0", "", car);
    const RowId driving = insertShape(shapeSpecAt("Driving", OPMType::Process, 6, 2));
    insertLink(linkSpec(driving, car, OPMType::Effect, "affects"));
    const Names shapesBefore = storedShapes();
    const Names linksBefore = storedLinks();
    restart();
    drawing::qt::PageView* view = clickShape(car);
    ASSERT_NE(view, nullptr);
    {
        LockingProgram other(db.path());
        PromptScript script;
        script.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
        script.expectMessage("The model database could not be read: another program is changing this file");
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_EQ(script.messages.size(), 2u);
    }
    EXPECT_EQ(thingsOnPage(), (Names{"Car", "Driving"})) << "the page keeps what the rows keep";
    EXPECT_EQ(linksOnPage(), 1);
    EXPECT_EQ(storedShapes(), shapesBefore);
    EXPECT_EQ(storedLinks(), linksBefore);
    EXPECT_EQ(danglingLinks(), 0);
    reopen();
    EXPECT_EQ(storedShapes(), shapesBefore);
    EXPECT_EQ(storedLinks(), linksBefore);
}

// ---- A refused sentence puts back what it removed ----------------------------------------

TEST_F(FailedCommits, ARefusedSentenceLeavesTheLinkItWouldReplace) {
    start();
    main->show();
    PromptScript script;
    typeSentence("Tab Processing consumes hot Wheel.");
    ASSERT_EQ(storedLinks(), Names{"Tab Processing>hot:consumes"});
    ASSERT_EQ(linksOnPage(), 1);
    restart();

    // A process has no states: the sentence is refused, once, and its link neither drawn
    // nor put in the place of the stored one.
    script.expectMessage("Not a valid OPM sentence.");
    typeSentence("hot Driving handles Tab Processing.");
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(storedLinks(), Names{"Tab Processing>hot:consumes"});
    EXPECT_EQ(linksOnPage(), 1);
    EXPECT_EQ(thingsOnPage(), (Names{"Tab Processing", "Wheel"}));

    reopen();
    EXPECT_EQ(storedLinks(), Names{"Tab Processing>hot:consumes"});
}

}  // namespace
