// The main window on a temporary database, offscreen: the start-up on an empty and on a
// filled database, the scaling to the screen, Close and the fresh system it opens, the
// Window menu of a tree of diagrams, switching and the tiled strip, new child numbers,
// the items that are enabled, and Exit.
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OPLWindowAccess.h"
#include "mainwindow/AboutWindow.h"
#include "platform/ui/Twips.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "store/Globals.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "tests/support/LockingProgram.h"
#include "tests/support/MainWindowFixture.h"
#include "views/ConnectedShapesWindow.h"
#include "diagram/ChildForm.h"
#include "mainwindow/HelpDocumentWindow.h"
#include "mainwindow/SystemListWindow.h"
#include "mainwindow/MainWindow_Views.h"
#include "mainwindow/MainWindow_System.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

using namespace testsupport;

namespace {

// The exit code the watchdog timer passes to the event loop if Exit fails to end it. Any non-zero
// value tells it apart from Exit's 0.
constexpr int kStillRunning = 7;

class MainWindowBehaviour : public MainWindowTest {
protected:
    QAction* item(const char* name) { return main->Item(name); }
    std::string diagramCaption(int i) {
        QAction* a = main->mnuDiagram(i);
        return a ? a->text().toStdString() : "<none>";
    }
    // Inserts one shape row into the given diagram id, diagram index and system. Every other field
    // keeps the ShapeSpec default.
    static void shapeIn(const std::string& name, const std::string& diagram, int diagramIndex,
                        const std::string& system = "", bool deleted = false) {
        ShapeSpec spec;
        spec.name = name;
        spec.diagram = diagram;
        spec.diagramIndex = diagramIndex;
        spec.system = system;
        spec.deleteStatus = deleted;
        insertShape(spec);
    }
    // Diagrams 0, 0.1 (zooming into Car), 0.2, 0.1.1, 0.1.10 (zooming into Tank 10).
    static void diagramTree() {
        // Car on the top diagram names the system Fleet. The framed Car below is the zoomed-in
        // copy that gives diagram 0.1 its "Zooming into Car" caption.
        shapeIn("Car", "0", 0, "Fleet");
        ShapeSpec framed;
        framed.name = "Car";
        framed.diagram = "0.1";
        framed.diagramIndex = 1;
        framed.system = "Fleet";
        framed.zoomStatus = true;
        const RowId car = insertShape(framed);
        ShapeSpec engine = framed;
        engine.name = "Engine";
        engine.zoomStatus = false;
        // Engine sits inside the framed Car, since its parent is Car's row.
        engine.parent = car;
        insertShape(engine);
        shapeIn("Road", "0.2", 2, "Fleet");
        shapeIn("Wheel", "0.1.1", 3, "Fleet");
        ShapeSpec tank = framed;
        tank.name = "Tank 10";
        tank.diagram = "0.1.10";
        // Index 4 is the highest index used, which becomes lastDiagram. The id 0.1.10 shows as
        // SD1.10, so ids are not cut to one digit.
        tank.diagramIndex = 4;
        const RowId tankId = insertShape(tank);
        ShapeSpec valve = tank;
        valve.name = "Valve";
        valve.zoomStatus = false;
        valve.parent = tankId;
        insertShape(valve);
    }
};

// An empty database has no system to open, so start-up makes System1 with one empty, visible top
// diagram.
TEST_F(MainWindowBehaviour, FirstRunOnAnEmptyDatabaseOpensANewSystem1) {
    start();
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(main->Caption(), "  System1 - Thornquistal");
    ASSERT_EQ(TheSession().windows.size(), 1u);
    ASSERT_NE(TheSession().windows[0], nullptr);
    EXPECT_EQ(TheSession().windows[0]->myPage().ShapeCount(), 0);
    EXPECT_TRUE(TheSession().windows[0]->Visible());
    ASSERT_NE(main->mnuDiagram(0), nullptr);
    EXPECT_TRUE(main->mnuDiagram(0)->isEnabled());
    EXPECT_TRUE(main->mnuDiagram(0)->isChecked());
    EXPECT_TRUE(item("mnuOPM")->isChecked());
    EXPECT_FALSE(item("mnuStructure")->isChecked());
    EXPECT_TRUE(oplwindow::TextBoxEnabled());
    // Start-up must leave page events switched back on.
    EXPECT_EQ(gSuppressPageEvents, 0);
    EXPECT_EQ(main->HelpFile(), db.folder() + "/ThornquistalHelp.html");
}

// Depot was inserted after Garage, and Scrap, though later still, is marked deleted, so Depot is
// the one opened.
TEST_F(MainWindowBehaviour, FirstRunOpensTheNewestSystemNotMarkedDeleted) {
    shapeIn("Car", "0", 0, "Garage");
    shapeIn("Bus", "0", 0, "Depot");
    shapeIn("Old", "0", 0, "Scrap", true);
    start();
    EXPECT_EQ(TheSession().name, "Depot");
    EXPECT_EQ(TheSession().windows[0]->myPage().ShapeCount(), 1);
    // Shapes is indexed from 1, so Shapes(1) is the first and only shape.
    EXPECT_EQ(TheSession().windows[0]->myPage().Shapes(1).Text(), "Bus");
}

// Two programs started at once on a file not yet in write-ahead-log mode: while the other
// one holds it, this one's reads fail. It never opens an empty system in the model's
// place: it says why once and ends, writing nothing.
TEST_F(MainWindowBehaviour, AStartUpWhoseReadsFailSaysSoAndEndsWithoutAnEmptySystem) {
    // One row is stored so that a start-up which wrongly fell back to an empty system would be
    // visible.
    shapeIn("Car", "0", 0, "Garage");
    {
        // The block ends the other program's hold only after the failed start-up is over, which
        // lets the later start() succeed.
        LockingProgram other(db.path());
        PromptScript script;
        script.expectMessage("The model database could not be read: another program is changing this file");
        // Built directly instead of through start(), because Form_Load is expected to fail here.
        main = std::make_unique<MainWindow>(TheSession());
        EXPECT_FALSE(main->Form_Load());
        EXPECT_NE(TheSession().name, "System1");
        // The window goes while the lock is still held, so nothing it does on destruction can
        // write to the file.
        main.reset();
    }
    // The failed start-up added no rows: the one shape is still the only one.
    EXPECT_EQ(countRows("tblShape"), 1);
    // Clears the name left by the failed attempt, so the next start reads the system from the
    // file.
    TheSession().name.clear();
    start();
    EXPECT_EQ(TheSession().name, "Garage");
    EXPECT_EQ(TheSession().windows[0]->myPage().ShapeCount(), 1);
}

TEST_F(MainWindowBehaviour, WindowMenuListsEveryDiagramWithShortIdsAndOnlyTheTopIsDrawn) {
    diagramTree();
    start();
    EXPECT_EQ(TheSession().name, "Fleet");
    // lastDiagram is the highest diagram index stored, here the 4 of diagram 0.1.10.
    EXPECT_EQ(TheSession().lastDiagram, 4);
    EXPECT_EQ(diagramCaption(0), "SD");
    EXPECT_EQ(diagramCaption(1), "SD1 Zooming into Car");
    // A diagram without a zooming frame gets an empty description after the space.
    EXPECT_EQ(diagramCaption(2), "SD2 ");
    EXPECT_EQ(diagramCaption(3), "SD1.1 ");
    EXPECT_EQ(diagramCaption(4), "SD1.10 Zooming into Tank 10");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(main->mnuDiagram(i)->isChecked());
        EXPECT_TRUE(main->mnuDiagram(i)->isEnabled());
        // Only the top diagram is drawn at start-up; the others stay unloaded and have no window.
        EXPECT_EQ(TheSession().diagrams[i].loaded, 0);
        EXPECT_EQ(TheSession().windows[i], nullptr) << "windows come when a diagram is first chosen";
    }
    EXPECT_TRUE(main->mnuDiagram(0)->isChecked());
    EXPECT_EQ(TheSession().diagrams[0].loaded, 1);
}

TEST_F(MainWindowBehaviour, AGapLeftByADeletedDiagramHasNoMenuItem) {
    shapeIn("Car", "0", 0, "Garage");
    shapeIn("Road", "0.2", 2, "Garage");
    start();
    // No diagram has index 1, so the Window menu items go straight from 0 to 2.
    EXPECT_EQ(main->DiagramItemIndexes(), std::vector<int>({0, 2}));
    EXPECT_EQ(diagramCaption(2), "SD2 ");
}

TEST_F(MainWindowBehaviour, SwitchingDrawsOnceAndTilesTheOthersUnderTheOPLWindow) {
    diagramTree();
    start();
    // Lays out the OPL window before its size is read as the base for the strip.
    main->Form_Resize();
    const int oplWidth = oplwindow::Width();
    const int oplHeight = oplwindow::Height();

    main->mnuDiagram_Click(4);
    EXPECT_EQ(TheSession().currentDiagram, 4);
    ASSERT_NE(TheSession().windows[4], nullptr);
    EXPECT_EQ(TheSession().diagrams[4].loaded, 1);
    EXPECT_EQ(TheSession().windows[4]->Caption(), "SD1.10 Zooming into Tank 10");
    EXPECT_EQ(TheSession().windows[4]->myPage().ShapeCount(), 2);
    EXPECT_TRUE(main->mnuDiagram(4)->isChecked());
    EXPECT_FALSE(main->mnuDiagram(0)->isChecked());
    EXPECT_TRUE(main->Tiling().tiled);
    EXPECT_EQ(gSuppressPageEvents, 0);
    // Diagram 0 moved into the strip under the shortened OPL window.
    EXPECT_EQ(oplwindow::Height(), oplHeight - 1000);
    EXPECT_EQ(oplwindow::TextBoxHeight(), oplwindow::Height() - 400);
    DiagramWindow* strip = TheSession().windows[0];
    EXPECT_EQ(strip->Width(), oplWidth);
    EXPECT_EQ(strip->Height(), 1000);
    EXPECT_EQ(strip->Left(), 0);
    EXPECT_EQ(strip->Top(), oplwindow::Height());

    main->mnuDiagram_Click(1);
    // With two windows in the strip, each takes half the OPL window's width, placed side by side.
    EXPECT_EQ(TheSession().windows[0]->Width(), oplWidth / 2);
    EXPECT_EQ(TheSession().windows[4]->Left(), oplWidth / 2);
    EXPECT_EQ(oplwindow::Height(), oplHeight - 1000) << "shortened once only";
    // The third loaded diagram, now the current one, is drawn at the full height of the OPL window
    // plus the strip.
    EXPECT_EQ(TheSession().windows[1]->Height(), oplwindow::Height() + 1000) << "three loaded";

    const int shapesBefore = TheSession().windows[4]->myPage().ShapeCount();
    main->mnuDiagram_Click(4);
    EXPECT_EQ(TheSession().windows[4]->myPage().ShapeCount(), shapesBefore) << "not drawn again";
    // A click on the current diagram changes nothing.
    main->mnuDiagram_Click(4);  // the current one: nothing happens
    EXPECT_EQ(TheSession().currentDiagram, 4);
}

TEST_F(MainWindowBehaviour, ANewChildTakesTheFirstFreeNumberAfterTen) {
    shapeIn("Car", "0", 0, "Garage");
    for (int k = 1; k <= 10; ++k) shapeIn("Part", "0." + std::to_string(k), k, "Garage");
    start();
    // Diagrams 0.1 to 0.10 exist, so the index after the last, 11, is a new child, and it gets the
    // first free number, 0.11.
    SystemDiagrams::ActivateDiagram(TheSession(), TheSession().lastDiagram + 1);
    EXPECT_EQ(TheSession().currentDiagram, 11);
    EXPECT_EQ(TheSession().diagrams[11].id, "0.11");
    EXPECT_EQ(diagramCaption(11), "SD11 ");
    EXPECT_TRUE(main->mnuDiagram(11)->isChecked());
}

// Siblings 0.1 and 0.3 exist. 0.02 is not read as 2 and 0.2.1 is a grandchild, so neither one
// fills the gap at 2.
TEST_F(MainWindowBehaviour, ANewChildFillsTheFirstGapAmongItsSiblingsOnly) {
    // Neither a grandchild nor a number written with a leading zero takes number 2.
    shapeIn("Car", "0", 0, "Garage");
    int index = 0;
    for (const char* id : {"0.1", "0.3", "0.02", "0.2.1"}) shapeIn("Part", id, ++index, "Garage");
    start();
    SystemDiagrams::ActivateDiagram(TheSession(), TheSession().lastDiagram + 1);
    // Indexes 1 to 4 are taken, so the new child becomes index 5.
    EXPECT_EQ(TheSession().currentDiagram, 5);
    EXPECT_EQ(TheSession().diagrams[5].id, "0.2");
}

TEST_F(MainWindowBehaviour, CloseUnloadsTheDrawnWindowsResetsTheStateAndOpensAFreshSystem) {
    shapeIn("Car", "0", 0, "System1");
    shapeIn("Road", "0.1", 1, "System1");
    shapeIn("Wheel", "0.2", 2, "System1");
    start();
    ASSERT_EQ(TheSession().name, "System1");
    // Draws diagram 2 as well, so diagrams 0 and 2 have windows and diagram 1 does not.
    main->mnuDiagram_Click(2);
    // The windows go with Close, so they are watched from outside: a shape handle on each
    // drawn page, and the moment each Qt child window went.
    std::map<int, drawing::Shape> drawnShapes;
    std::map<int, std::string> unloadedDuring;
    // Declared after the maps, so it is destroyed before them and its connections go first. A late
    // `destroyed` signal then cannot write into a map that no longer exists.
    QObject watcher;  // goes before the maps, taking its connections with it
    for (int i : {0, 2}) {
        ASSERT_EQ(TheSession().diagrams[static_cast<size_t>(i)].loaded, 1);
        drawnShapes[i] = TheSession().windows[static_cast<size_t>(i)]->myPage().Shapes(1);
        QMdiSubWindow* sub = TheSession().windows[static_cast<size_t>(i)]->SubWindow();
        ASSERT_NE(sub, nullptr);
        // The caption is recorded at the moment each child window is destroyed, which shows
        // whether the old system was still open then.
        QObject::connect(sub, &QObject::destroyed, &watcher,
                         [&, i] { unloadedDuring[i] = main->Caption(); });
    }
    // A batch depth left over from before, so the test can check that Close resets it to 0.
    gBatchDepth = 3;

    main->mnuClose_Click();

    // Both drawn windows were unloaded by Close itself, while the old system was still open.
    EXPECT_EQ(unloadedDuring, (std::map<int, std::string>{{0, "  System1 - Thornquistal"},
                                                           {2, "  System1 - Thornquistal"}}));
    EXPECT_FALSE(drawnShapes[0].Exists());
    EXPECT_FALSE(drawnShapes[2].Exists());
    EXPECT_EQ(TheSession().name, "System2");
    EXPECT_EQ(main->Caption(), "  System2 - Thornquistal");
    EXPECT_EQ(main->DiagramItemIndexes(), std::vector<int>({0}));
    EXPECT_TRUE(main->mnuDiagram(0)->isChecked());
    EXPECT_EQ(TheSession().lastDiagram, 0);
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_FALSE(main->Tiling().tiled);
    EXPECT_FALSE(main->Tiling().oplShrunk);
    EXPECT_EQ(gConnectorArmed, 0);
    EXPECT_EQ(gBatchDepth, 0);  // a command ends with nothing batched
    EXPECT_TRUE(gConnection.isOpen());
    EXPECT_EQ(TheSession().windows.size(), 1u);

    // System2 got no rows, so a second Close gives out the same name again.
    main->mnuClose_Click();
    EXPECT_EQ(TheSession().name, "System2") << "a system without rows frees its name again";
}

// The words of the OPL box that are bold, in order.
std::vector<std::string> BoldWords(QTextEdit* box) {
    std::vector<std::string> words;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontWeight() != QFont::Bold) continue;
            for (const QString& word : fragment.text().split(' ', Qt::SkipEmptyParts))
                words.push_back(word.toStdString());
        }
    }
    return words;
}

TEST_F(MainWindowBehaviour, OPLWindowShowsTheTopDiagramsTextBesideItAndFollowsChanges) {
    const RowId driver = insertShape("Driver", OPMType::Object, "0", "Garage");
    ShapeSpec driving;
    driving.name = "Driving";
    driving.type = OPMType::Process;
    driving.system = "Garage";
    // Places Driving apart from Driver on the page.
    driving.pinX = 6;
    const RowId process = insertShape(driving);
    insertLink(driver, process, OPMType::Agent, "handles", "0", "Garage");
    start();
    // Shown so that widget visibility and geometry reflect a real layout.
    main->show();
    main->Form_Resize();

    OplWindow* opl = main->OPLWindow();
    ASSERT_NE(opl, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(opl->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(main->MdiArea()->subWindowList().contains(sub));
    EXPECT_EQ(sub->windowTitle(), "OPL");
    EXPECT_EQ(OplText::AttachedTextBox(), &opl->TextBox());
    EXPECT_EQ(opl->txtOPL->toPlainText().toStdString(), "Driver handles Driving.\n\n");
    EXPECT_EQ(BoldWords(opl->txtOPL), (std::vector<std::string>{"Driver", "Driving."}));

    // Docked at the left edge, a quarter of the main window wide; the diagram to its right.
    EXPECT_EQ(sub->geometry().topLeft(), QPoint(0, 0));
    // A quarter of the main window's width less 45 twips, converted to pixels, as the width of the
    // docked OPL window.
    EXPECT_EQ(sub->width(), twips::ToPixelsX(main->Width() / 4 - 45));
    EXPECT_EQ(sub->height(), twips::ToPixelsY(oplwindow::Height()));
    ASSERT_NE(TheSession().windows[0]->SubWindow(), nullptr);
    // The diagram window starts where the OPL window ends.
    EXPECT_EQ(TheSession().windows[0]->SubWindow()->x(), twips::ToPixelsX(oplwindow::Width()));
    // The box fills the window; Text1 can take the focus away from it.
    EXPECT_TRUE(opl->txtOPL->isVisible());
    EXPECT_GT(opl->txtOPL->height(), sub->height() / 2);
    EXPECT_TRUE(opl->Text1->isVisible());
    EXPECT_EQ(opl->Text1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    // A state put into Driver rebuilds the text.
    PromptScript script;
    // Answers the state-name prompt that the State tool raises.
    script.expectInput("", "tired");
    // Clears any selection and finds Driver's shape, so that the State tool acts on Driver.
    TheSession().windows[0]->DisSelectAll();
    TheSession().windows[0]->FindShapeID(driver, RowKind::Shape);
    main->Toolbar1_ButtonClick(OPMType::State);
    EXPECT_NE(opl->txtOPL->toPlainText().toStdString().find("Driver can be tired."),
              std::string::npos)
        << opl->txtOPL->toPlainText().toStdString();

    // Close empties the box and the fresh system has no text; the window stays.
    main->mnuClose_Click();
    // Close keeps the same OPL window object and only empties its text.
    EXPECT_EQ(main->OPLWindow(), opl);
    EXPECT_EQ(opl->txtOPL->toPlainText().toStdString(), "");
    EXPECT_TRUE(opl->txtOPL->isEnabled());
}

TEST_F(MainWindowBehaviour, StartUpScalesTheDesignSizeOnceByTheScreenHeight) {
    // Each case: the screen height in twips and the expected window size. The height is the
    // screen's, and the width is 1.25 times it, e.g. 7200 gives 9000 by 7200.
    const struct {
        int screen;
        int width, height;
    } cases[] = {
        {7200, 9000, 7200}, {9000, 11520, 9000}, {11520, 14400, 11520}, {12960, 16200, 12960},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        MainWindow::SetScreenHeightTwips(c.screen);
        main.reset();
        start();
        EXPECT_EQ(main->Width(), c.width);
        EXPECT_EQ(main->Height(), c.height);
    }
    // After the last case the window is 16200 wide. A Close on a smaller screen setting must leave
    // it that size.
    MainWindow::SetScreenHeightTwips(9000);
    main->mnuClose_Click();
    EXPECT_EQ(main->Width(), 16200) << "a scaled window is not scaled again";
}

TEST_F(MainWindowBehaviour, OnlyTheBuiltCommandsAreEnabled) {
    start();
    for (const char* enabled : {"mnuClose", "mnuExit", "mnuSelectAll", "mnuHelpTopics",
                                "mnuAboutThornquistal", "mnuDeleteShape", "mnuImportFromTable",
                                "mnuExportToFile", "mnuSaveAs", "mnuPrint", "mnuResetColors",
                                "mnuOpenAlgorithm", "mnuZoomIn", "mnuZoomOut", "mnuConsolidate",
                                "mnuUnfold", "mnuFold"}) {
        EXPECT_TRUE(item(enabled)->isEnabled()) << enabled;
    }
    for (const char* disabled :
         {"mnuCut", "mnuUsingHelp"}) {
        EXPECT_FALSE(item(disabled)->isEnabled()) << disabled;
    }
    // Drawing commands are enabled only in builds that include them.
    EXPECT_EQ(item("mnuRemoveLastDraw")->isEnabled(), MainWindow::DrawingCommandsBuilt());
    EXPECT_EQ(main->ToolButton(OPMType::Object)->isEnabled(), MainWindow::DrawingCommandsBuilt());
    EXPECT_FALSE(item("mnuSave")->isVisible());
    EXPECT_EQ(item("mnuSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(item("mnuRemoveLastDraw")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(item("mnuDeleteShape")->shortcut().isEmpty()) << "Delete belongs to the page";
    EXPECT_EQ(main->ToolButton(OPMType::Agent)->toolTip(),
              "Agent Link - E.g.: 'A handles Bing'");
    int buttons = 0, separators = 0;
    // Counts the toolbar's actions, separators apart from buttons.
    for (QAction* a : main->Toolbar1()->actions()) (a->isSeparator() ? separators : buttons)++;
    EXPECT_EQ(buttons, 20);
    EXPECT_EQ(separators, 5);
}

TEST_F(MainWindowBehaviour, SelectAllSelectsTheCurrentPage) {
    shapeIn("Car", "0", 0, "Garage");
    shapeIn("Bus", "0", 0, "Garage");
    start();
    main->mnuSelectAll_Click();
    EXPECT_EQ(TheSession().windows[0]->myPage().GetSelection().Count(), 2);
}

TEST_F(MainWindowBehaviour, HelpAndAboutOpenAsChildWindows) {
    start();
    main->mnuHelpTopics_Click();
    ASSERT_NE(main->HelpWindow(), nullptr);
    main->mnuAboutThornquistal_Click();
    ASSERT_NE(main->AboutBox(), nullptr);
    EXPECT_EQ(main->AboutBox()->windowTitle(), "About Thornquistal");
}

// Exit must close the connection and leave the write-ahead log absent or empty.
TEST_F(MainWindowBehaviour, ExitClosesTheConnectionAndCheckpointsTheDatabase) {
    shapeIn("Car", "0", 0, "Garage");
    start();
    main->mnuExit_Click();
    EXPECT_FALSE(gConnection.isOpen());
    std::error_code ec;
    const auto wal = std::filesystem::path(db.path()).string() + "-wal";
    // The error_code overloads keep a missing file from throwing.
    EXPECT_TRUE(!std::filesystem::exists(wal, ec) || std::filesystem::file_size(wal, ec) == 0);
    // A second unload after Exit must find nothing left to release.
    main->Form_Unload();  // the second run finds everything released
    EXPECT_FALSE(gConnection.isOpen());
}

// Child windows open wholly inside the visible area, however small the main window is, and
// the System List shows its whole label.
TEST_F(MainWindowBehaviour, WindowsOpenInsideTheVisibleAreaAndTheSystemListLabelIsWhole) {
    start();
    main->show();
    // A main window small enough that any careless placement would go past the visible area.
    main->resize(520, 420);
    QMdiArea* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const QRect visible = area->viewport()->rect();
    auto inside = [&](QWidget* form) {
        auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        // A form counts as inside only when its whole subwindow rectangle lies within the MDI
        // area's viewport.
        return sub && visible.contains(sub->geometry());
    };
    main->mnuHelpTopics_Click();
    EXPECT_TRUE(inside(main->HelpWindow())) << "help window";

    auto* dialog = new QWidget;
    dialog->setMinimumSize(300, 200);
    // 9000 twips asks for a place past the small area's corner, so Show must pull the window back
    // inside.
    childform::Show(dialog, 9000, 9000);  // asked for a place beyond the area's corner
    EXPECT_TRUE(inside(dialog)) << "property dialog";

    SystemListWindow::Load(*main);
    ASSERT_NE(SystemListWindow::Instance(), nullptr);
    QLabel* label = SystemListWindow::Instance()->lblSystem();
    // The label must be at least as large as its size hint, so no part of its text is cut off.
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(label->height(), label->sizeHint().height());
    EXPECT_LE(label->geometry().right(), SystemListWindow::Instance()->width());
}

// Exit ends the program's event loop even while a window that is no child of the main
// window (the connected-shapes picture) is still open, and after a New that was cancelled.
TEST_F(MainWindowBehaviour, ExitEndsTheProgramWhateverWindowsAreOpen) {
    shapeIn("Car", "0", 0, "Garage");
    start();
    main->show();
    TheSession().windows[0]->FindShape("Car", "");
    viewcommands::mnuShowConnectedShapes_Click(TheSession());
    ASSERT_NE(ConnectedShapesWindow::Existing(), nullptr);
    ASSERT_TRUE(ConnectedShapesWindow::Existing()->Window() && ConnectedShapesWindow::Existing()->Window()->isVisible());
    PromptScript script;
    script.expectInput("name of the system", "");
    systemcommands::mnuNew_Click(*main);
    EXPECT_FALSE(TheSession().name.empty()) << "a cancelled New leaves a system open";
    EXPECT_TRUE(main->isVisible());

    // Exit runs from inside the event loop, with main as context so the call is dropped if main
    // goes first.
    QTimer::singleShot(0, main.get(), [this] { main->mnuExit_Click(); });
    // A watchdog that ends the loop with kStillRunning if Exit did not end it within 5 seconds.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(kStillRunning); });
    // Only Exit ending the loop gives 0.
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop ended with Exit";
}

// A file from elsewhere with a trigger deleting every link: the program never starts on it,
// so the trigger never runs; it says so once, naming the file, ends, and leaves the file as
// it was.
TEST_F(MainWindowBehaviour, AFileWhoseTablesCarryATriggerIsRefusedAtStartUp) {
    shapeIn("Car", "0", 0, "Garage");
    // The trigger is added through the program's own connection before the file is closed.
    ASSERT_TRUE(gConnection.execute(
        "CREATE TRIGGER clearLinks AFTER INSERT ON tblShape BEGIN DELETE FROM tblConnector; "
        "END"));
    // Closed so the file's bytes can be read and compared without an open writer.
    gConnection.close();
    // Reads the whole database file as raw bytes.
    const auto bytes = [&] {
        std::ifstream in(db.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    PromptScript script;
    script.expectMessage(db.path() + " cannot be used: the table tblShape carries the trigger "
                         "clearLinks");
    main = std::make_unique<MainWindow>(TheSession());
    EXPECT_FALSE(main->Form_Load());
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_TRUE(script.finished());
    // The refusal wrote nothing: the file is byte for byte as before, and no log file appeared.
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(std::filesystem::exists(db.path() + "-wal"));
}

TEST(MainWindowStartUp, ADatabaseThatCannotBeOpenedIsReportedAndEndsTheProgram) {
    EnsureQtApplication();
    ResetGlobals();
    const auto folder = std::filesystem::temp_directory_path() / "tq_mainwindow_bad_db";
    std::filesystem::create_directories(folder);
    // A directory at the database's path, so opening it as a database fails.
    std::filesystem::create_directories(folder / "dbThornquistal.db");  // a folder, not a file
    MainWindow::SetProgramFolder(folder.string());
    PromptScript script;
    // It is enough that the message holds the file's name.
    script.expectMessage("dbThornquistal.db");
    {
        // Scoped so the window is destroyed before the program folder is reset and the folder
        // removed.
        MainWindow window(TheSession());
        EXPECT_FALSE(window.Form_Load());
    }
    // Clears the program folder again and removes the temporary folder.
    MainWindow::SetProgramFolder("");
    std::filesystem::remove_all(folder);
    ResetGlobals();
}

}  // namespace
