// The main frame offscreen: start-up, documents through the scripted file dialogs, Open
// 1.5, Exit, and the refinement windows.
#include "ShellFixture.h"

#include "editor/app/AppCommands.h"
#include "editor/app/EditorMainWindow.h"
#include "editor/app/SchemeFrame.h"
#include "editor/app/Profile.h"
#include "editor/app/SplashScreen.h"
#include "editor/app/Startup.h"
#include "editor/archive/DocFile.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"
#include "editor/view/SchemeWindow.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vyx;

// With no arguments the shell starts as the program does: the splash is up, there is one document
// whose top scheme has id 1, and its window is titled vyx1 while the main frame keeps kTitle.
TEST_F(Shell, StartUpShowsSplashFrameAndFirstDocument) {
    Start();
    EXPECT_EQ(frame->windowTitle(), EditorMainWindow::kTitle);
    ASSERT_EQ(frame->DocumentCount(), 1);
    ASSERT_EQ(windowCount(), 1);
    EXPECT_EQ(view()->SchemeId(), 1);
    EXPECT_EQ(doc()->GetParentScheme(1), 1);  // the top scheme is its own parent
    EXPECT_EQ(frame->Frames()[0]->windowTitle(), "vyx1");
    // The splash is checked here, before any key, so the check after the key press shows that the
    // key took it away and not start-up alone.
    ASSERT_NE(SplashScreenWnd::Current(), nullptr);
    EXPECT_EQ(App().currentView, view());
    // Both toolbars, separators included.
    EXPECT_EQ(frame->SymbolToolBar()->actions().size(), 23);
    EXPECT_EQ(frame->MainToolBar()->actions().size(), 21);
    // A key press anywhere takes the splash away, and it never returns.
    frame->OnCommand(ID_FILE_NEW);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(view(), &key);
    EXPECT_EQ(SplashScreenWnd::Current(), nullptr);
    EXPECT_EQ(frame->windowTitle(), EditorMainWindow::kTitle);  // whatever document is active
    EXPECT_EQ(frame->Frames().back()->windowTitle(), "vyx2");
}

TEST_F(Shell, NewSaveAsOpenRoundTripAndRecentFiles) {
    // Started with -Embedding the frame opens no document, as the count of 0 shows, so each test
    // makes exactly the documents it checks.
    Start({"-Embedding"});
    EXPECT_EQ(frame->DocumentCount(), 0);
    VyxDocument* first = frame->OnFileNew();
    add(std::make_unique<CVyxObj>(40, 40, "Car", params(FigureType::Object), *first));
    const QString path = dir.filePath("car.vyx");
    // The scripted save dialog answers a path without an extension, and the file must appear as
    // car.vyx, which the QFile::exists check on path confirms.
    script.expectSaveFile(dir.filePath("car").toStdString());  // the extension is added
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(first->IsModified());
    EXPECT_EQ(frame->Frames()[0]->windowTitle(), "car.vyx");
    // The script records what each file dialog was offered; for the untitled document the proposed
    // name is its title vyx1 plus .vyx.
    EXPECT_EQ(script.files.back().defaultName, "vyx1.vyx");

    // A copy is opened rather than car.vyx itself, because opening a file that is already open
    // only brings its window forward and would not make a second document.
    QFile::copy(path, dir.filePath("copy.vyx"));
    script.expectOpenFile(dir.filePath("copy.vyx").toStdString());
    frame->OnCommand(ID_FILE_OPEN);
    ASSERT_EQ(frame->DocumentCount(), 2);
    VyxDocument* opened = doc();
    ASSERT_NE(opened, first);
    EXPECT_EQ(view()->SchemeId(), opened->GetFirstSchemeId());
    ASSERT_EQ(opened->GetFigureCount(view()), 1);
    EXPECT_EQ(opened->FindThing(opened->GetFigure(view(), 0)->thingId)->name, "Car");
    // The save and the open each put a file on the recent list, and the newest, copy.vyx, comes
    // first.
    ASSERT_EQ(profile.recentFiles.Files().size(), 2);
    EXPECT_TRUE(profile.recentFiles.Files()[0].endsWith("copy.vyx"));

    // Opening an open file again only brings its window forward.
    EXPECT_EQ(frame->OpenDocumentFile(path), first);
    EXPECT_EQ(frame->DocumentCount(), 2);
}

// Open 1.5 on a file that is not a document shows the format error and then the cannot-open
// message in that order, leaves no document or window behind, and leaves formatFlag at 1.
TEST_F(Shell, FailedOpenLeavesNoWindowAndOpen15RestoresTheFlag) {
    Start({"-Embedding"});
    QFile bad(dir.filePath("bad.vyx"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a document");
    bad.close();
    script.expectOpenFile(bad.fileName().toStdString());
    script.expectMessage("Unexpected file format.");
    script.expectMessage("bad.vyx cannot be opened, or is not an Vyx file.");
    // script.finished() fails unless both scripted messages were shown, so this command must raise
    // each of them with exactly that wording.
    frame->OnCommand(ID_FILE_OPEN15);
    EXPECT_EQ(App().formatFlag, 1);
    EXPECT_EQ(frame->DocumentCount(), 0);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_TRUE(script.finished());
}

TEST_F(Shell, ExitStopsOnCancelOrAFailedSaveAndKeepsEveryDocument) {
    Start({"-Embedding"});
    VyxDocument* a = frame->OnFileNew();
    VyxDocument* b = frame->OnFileNew();
    a->SetModifiedFlag();
    b->SetModifiedFlag();
    // Cancel; Yes with Save As cancelled; Yes with a save that fails.
    script.expectMessage("Save changes to vyx1?", ui::Answer::Cancel);
    // Cancel at vyx1 stops the exit at the first question, so vyx2 is never asked about.
    frame->OnCommand(ID_APP_EXIT);
    script.expectMessage("Save changes to vyx1?", ui::Answer::Yes);
    // An empty path from the save dialog is a cancelled Save As, and the exit stops there as it
    // does on Cancel.
    script.expectSaveFile("");
    frame->OnCommand(ID_APP_EXIT);
    script.expectMessage("Save changes to vyx1?", ui::Answer::No);
    script.expectMessage("Save changes to vyx2?", ui::Answer::Yes);
    // A folder that does not exist makes the write fail; after the failure message the exit stops,
    // and vyx1, answered No, stays open and still modified.
    script.expectSaveFile(dir.filePath("missing/folder/b.vyx").toStdString());
    script.expectMessage("Failed to save document.");
    frame->OnCommand(ID_APP_EXIT);
    EXPECT_TRUE(script.finished());
    // Start replaced exitProcess with a lambda that only stores the code, so -1 here means none of
    // the three exits reached the process exit.
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(frame->DocumentCount(), 2);
    EXPECT_EQ(windowCount(), 2);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(a->IsModified());
    EXPECT_TRUE(b->IsModified());

    // Answered for every document, the exit goes on with code 1.
    script.expectMessage("Save changes to vyx1?", ui::Answer::No);
    script.expectMessage("Save changes to vyx2?", ui::Answer::No);
    frame->OnCommand(ID_APP_EXIT);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(frame->DocumentCount(), 0);
    // Settle delivers the deferred deletions queued by the closes, so they run before the fixture
    // resets the frame.
    Settle();
}

// close() on the child window goes through the same save question as File > Close, and Cancel
// there vetoes the close, so one window is still counted.
TEST_F(Shell, CloseBoxOnLastWindowAsksAndCancelKeepsIt) {
    Start({"-Embedding"});
    frame->OnFileNew()->SetModifiedFlag();
    script.expectMessage("Save changes to vyx1?", ui::Answer::Cancel);
    frame->Frames()[0]->close();
    EXPECT_EQ(windowCount(), 1);
    script.expectMessage("Save changes to vyx1?", ui::Answer::No);
    frame->OnCommand(ID_FILE_CLOSE);
    // Without Settle the closed window, still waiting for its deferred deletion, could still be in
    // the count.
    Settle();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(frame->DocumentCount(), 0);
}

// The top scheme built here has Car as agent of Drive, Car aggregated with Wheel through the
// triangle, and an effect link from Drive back to Car, so Drive is linked to Car twice.
class SubSchemeWindows : public Shell {
protected:
    void SetUp() override {
        Start({"-Embedding"});
        frame->OnFileNew();
        top = view();
        car = add(std::make_unique<CVyxObj>(100, 100, "Car", params(FigureType::Object), *doc()));
        drive = add(std::make_unique<CProcess>(400, 100, "Drive", params(FigureType::Process), *doc()));
        wheel = add(std::make_unique<CVyxObj>(100, 400, "Wheel", params(FigureType::Object), *doc()));
        auto* tri = add(std::make_unique<CRelaAgre>(130, 250, params(FigureType::Aggregation), *doc()));
        link(car, drive, FigureType::Agent);
        link(car, tri, FigureType::RelationLink);
        link(tri, wheel, FigureType::RelationLink);
        link(drive, car, FigureType::Effect);  // Drive a second time
    }
    // Refine makes top active and thing its only selection before the command, because a previous
    // refinement leaves its own sub window active with its own selection.
    void Refine(Figure* thing, std::int32_t command) {
        frame->ActivateWindow(*top);
        top->Deselect(nullptr);
        top->Select(thing);
        frame->OnCommand(command);
    }
    SchemeWindow* top = nullptr;
    CVyxObj* car = nullptr;
    CProcess* drive = nullptr;
    CVyxObj* wheel = nullptr;
};

// Blow Up of Car opens a child scheme of scheme 1 owned by Car, holding Car's copy at index 0 and
// then Drive and Wheel, each once although Drive is linked to Car twice.
TEST_F(SubSchemeWindows, BlowUpCopiesTheThingAndItsNeighboursOnce) {
    Refine(car, ID_SCALING_BLOWUP);
    ASSERT_EQ(windowCount(), 2);
    SchemeWindow* sub = view();
    ASSERT_NE(sub, top);
    CBaseFigure* thing = doc()->FindThing(car->thingId);
    EXPECT_EQ(thing->blowUpSchemeId, sub->SchemeId());
    EXPECT_EQ(doc()->GetParentScheme(sub->SchemeId()), 1);
    EXPECT_EQ(doc()->FindScheme(sub->SchemeId())->ownerThingId, car->thingId);
    EXPECT_EQ(frame->FrameOf(*sub)->windowTitle(), "vyx1 : BlowUp of Car");
    ASSERT_EQ(doc()->GetFigureCount(sub), 3);
    Figure* copy = doc()->GetFigure(sub, 0);
    // The copy is placed and enlarged: bounds 150,50 to 600,400, sizeFactor 5, marker 1 and
    // textPosition 6.
    EXPECT_EQ(copy->Bounds(), (Rect{150, 50, 600, 400}));
    EXPECT_EQ(copy->marker, 1);
    EXPECT_EQ(copy->sizeFactor, 5);
    EXPECT_EQ(copy->textPosition, 6);
    // The copy shares Car's thing id, so both show one thing, but it gets its own figure id.
    EXPECT_EQ(copy->thingId, car->thingId);
    EXPECT_NE(copy->figureId, car->figureId);
    Figure* d = doc()->GetFigure(sub, 1);
    Figure* w = doc()->GetFigure(sub, 2);
    EXPECT_EQ(d->thingId, drive->thingId);
    EXPECT_EQ(w->thingId, wheel->thingId);
    // Drive's copy lands at left 10 and Wheel's at 130,450 with twice Wheel's base width, and
    // Drive's copy carries no attached links.
    EXPECT_EQ(d->left, 10);
    EXPECT_EQ(w->left, 130);
    EXPECT_EQ(w->top, 450);
    EXPECT_EQ(w->right - w->left, 2 * wheel->baseWidth);
    EXPECT_TRUE(d->GetAttachedArray().empty());
}

// Once Car has a blow-up, asking again offers a new version: No reuses the first window, Yes then
// Cancel on the warning keeps the old scheme id, and Yes then OK makes a new scheme in place of
// the old window.
TEST_F(SubSchemeWindows, AskingAgainOffersTheOldOrANewVersion) {
    Refine(car, ID_SCALING_BLOWUP);
    SchemeWindow* first = view();
    const std::int32_t firstId = first->SchemeId();

    script.expectMessage("Create a NEW version of this scheme?", ui::Answer::No);
    Refine(car, ID_SCALING_BLOWUP);
    EXPECT_EQ(windowCount(), 2);
    EXPECT_EQ(view(), first);

    script.expectMessage("Create a NEW version", ui::Answer::Yes);
    script.expectMessage("Pressing OK will destroy the old version of this scheme", ui::Answer::Cancel);
    Refine(car, ID_SCALING_BLOWUP);
    // Settle lets any window closed by the command be deleted before the windows are counted.
    Settle();
    EXPECT_EQ(windowCount(), 2);
    EXPECT_EQ(doc()->FindThing(car->thingId)->blowUpSchemeId, firstId);

    script.expectMessage("Create a NEW version", ui::Answer::Yes);
    script.expectMessage("Pressing OK", ui::Answer::OK);
    Refine(car, ID_SCALING_BLOWUP);
    Settle();
    EXPECT_EQ(windowCount(), 2);
    const std::int32_t newId = doc()->FindThing(car->thingId)->blowUpSchemeId;
    EXPECT_NE(newId, firstId);
    ASSERT_NE(doc()->FindScheme(firstId), nullptr);  // the old version stays, orphaned
    // The old scheme has no view left, so its window was closed, and the two windows counted are
    // top and the new version's.
    EXPECT_EQ(doc()->FindScheme(firstId)->view, nullptr);
    EXPECT_EQ(frame->FrameOf(*view())->windowTitle(), "vyx1 : BlowUp of Car");
}

// Closing a sub window keeps its scheme in the document; answering No to the new-version question
// reopens a window on the same scheme id with the same number of figures.
TEST_F(SubSchemeWindows, ClosedWindowReopensTheSameScheme) {
    Refine(car, ID_SCALING_BLOWUP);
    const std::int32_t id = view()->SchemeId();
    const int symbols = doc()->GetFigureCount(view());
    frame->OnCommand(ID_FILE_CLOSE);
    Settle();
    ASSERT_EQ(windowCount(), 1);
    script.expectMessage("Create a NEW version", ui::Answer::No);
    Refine(car, ID_SCALING_BLOWUP);
    ASSERT_EQ(windowCount(), 2);
    EXPECT_EQ(view()->SchemeId(), id);
    EXPECT_EQ(doc()->GetFigureCount(view()), symbols);
}

TEST_F(SubSchemeWindows, ExplosionUnfoldDownScalingAndTwoSelected) {
    // Explosion of Drive copies only its neighbour Car and no copy of Drive itself, and the title
    // keeps the spelling Explotion.
    Refine(drive, ID_SCALING_EXPLOSION);
    EXPECT_EQ(frame->FrameOf(*view())->windowTitle(), "vyx1 : Explotion of Drive");
    EXPECT_EQ(doc()->GetFigureCount(view()), 1);  // Car only, no copy of Drive

    // Unfolding puts the thing's copy first, with marker 3, at 300,50 and four times the base
    // width; its text sits bottom centre for a process and bottom left for an object.
    Refine(drive, ID_SCALING_UNFOLDING);
    Figure* copy = doc()->GetFigure(view(), 0);
    EXPECT_EQ(copy->marker, 3);
    EXPECT_EQ(copy->left, 300);
    EXPECT_EQ(copy->top, 50);
    EXPECT_EQ(copy->right - copy->left, 4 * drive->baseWidth);
    EXPECT_EQ(copy->textPosition, BottomCentre);  // as the blow-up's copy of a process
    Refine(car, ID_SCALING_UNFOLDING);
    EXPECT_EQ(doc()->GetFigure(view(), 0)->textPosition, BottomLeft);

    // Down Scaling goes to the parent's window; in the top scheme to itself.
    frame->OnCommand(ID_SCALING_DOWN);
    EXPECT_EQ(view(), top);
    frame->OnCommand(ID_SCALING_DOWN);
    EXPECT_EQ(view(), top);

    // With two things selected Blow Up opens no window, so the count stays as it was before the
    // command.
    const int windows = windowCount();
    top->Select(car);
    top->Select(drive);
    frame->OnCommand(ID_SCALING_BLOWUP);
    EXPECT_EQ(windowCount(), windows);
}

TEST_F(SubSchemeWindows, CopiesStayOnThePageAndWindowsStayUsable) {
    // Twenty neighbours of Car: the row of copies wraps before x = 1600.
    for (int i = 0; i < 20; ++i) {
        // The twenty processes sit at x from 100 up to 1240 in steps of 60, all on the row y =
        // 900.
        auto* p = add(std::make_unique<CProcess>(100 + 60 * i, 900, "P" + std::to_string(i), params(FigureType::Process),
                                                 *doc()));
        link(car, p, FigureType::Agent);
    }
    // The frame is sized before the refinements so the sub window sizes below are checked against
    // a 1400 by 1000 main window.
    frame->resize(1400, 1000);
    Refine(car, ID_SCALING_BLOWUP);
    SchemeWindow* sub = view();
    ASSERT_NE(sub, top);
    // Index 0 is Car's copy and the loop starts after it; every other copy must end within
    // kPageWidth, and each change of top counts one more row.
    const int copies = doc()->GetFigureCount(sub);
    ASSERT_GE(copies, 22);
    int rows = 0, lastTop = -1;
    for (int i = 1; i < copies; ++i) {
        Figure* f = doc()->GetFigure(sub, i);
        EXPECT_LE(f->right, SchemeWindow::kPageWidth) << i;
        if (f->top != lastTop) ++rows, lastTop = f->top;
    }
    EXPECT_GE(rows, 2);
    // Explosion, Unfolding and Down Scaling run as well, so windows of each kind exist before
    // every frame is checked to be at least 760 by 560.
    Refine(drive, ID_SCALING_EXPLOSION);
    Refine(wheel, ID_SCALING_UNFOLDING);
    frame->OnCommand(ID_SCALING_DOWN);
    for (SchemeFrame* f : frame->Frames()) {
        EXPECT_GE(f->width(), 760) << f->windowTitle().toStdString();
        EXPECT_GE(f->height(), 560) << f->windowTitle().toStdString();
    }
}

namespace {

// Texts of the top-level menu bar actions in order, with their & marks as written.
QStringList MenuTitles(QMainWindow& w) {
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    return titles;
}

// Answers the last item of the first top-level menu whose title matches exactly, or nullptr when
// no such title has a menu.
QAction* LastItem(QMainWindow& w, const QString& menu) {
    for (QAction* a : w.menuBar()->actions()) {
        if (a->text() == menu && a->menu()) return a->menu()->actions().last();
    }
    return nullptr;
}

// Only actions added to w itself are searched, so a shortcut held by a child widget is not found;
// answers the first match or nullptr.
QAction* ByShortcut(QWidget& w, const QKeySequence& key) {
    for (QAction* a : w.actions()) {
        if (a->shortcuts().contains(key)) return a;
    }
    return nullptr;
}

}  // namespace

// Without a document the bar has only File, View and Help and every symbol tool is off; a document
// brings the full bar and turns them on, and the About item's text changes from three dots to two.
TEST_F(Shell, MenusAndToolbarsInBothDocumentStates) {
    Start({"-Embedding"});
    auto expectToolsEnabled = [this](bool enabled) {
        for (QAction* a : frame->SymbolToolBar()->actions()) {
            EXPECT_TRUE(a->isSeparator() || a->isEnabled() == enabled) << a->text().toStdString();
        }
    };
    // UpdateCommandUI is called before each group of reads so the enabled and checked states
    // reflect the present state.
    frame->UpdateCommandUI();
    EXPECT_EQ(MenuTitles(*frame), (QStringList{"&File", "&View", "&Help"}));
    ASSERT_NE(LastItem(*frame, "&Help"), nullptr);
    EXPECT_EQ(LastItem(*frame, "&Help")->text(), "&About Vyx...");
    expectToolsEnabled(false);
    EXPECT_TRUE(frame->Action(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(frame->Action(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(frame->Action(ID_VIEW_STATUS_BAR)->isChecked());

    VyxDocument* d = frame->OnFileNew();
    frame->UpdateCommandUI();
    EXPECT_EQ(MenuTitles(*frame), (QStringList{"&File", "&Edit", "&View", "&Symbol", "&Code", "&Scaling", "&Window",
                                               "&Help"}));
    EXPECT_EQ(LastItem(*frame, "&Help")->text(), "&About Vyx..");
    expectToolsEnabled(true);
    // With nothing selected and nothing copied, Cut and Paste are off; selecting a figure turns
    // Cut on, and Copy then turns Paste on.
    EXPECT_FALSE(frame->Action(ID_EDIT_CUT)->isEnabled());
    EXPECT_FALSE(frame->Action(ID_EDIT_PASTE)->isEnabled());
    EXPECT_FALSE(frame->Action(ID_VIEW_GRID)->isEnabled());
    EXPECT_TRUE(frame->Action(ID_LINKSTYLE_DIRECT)->isChecked());
    EXPECT_FALSE(frame->Action(ID_LINKSTYLE_AUTO)->isChecked());
    EXPECT_TRUE(frame->Action(ID_VIEW_TOOLS)->isChecked());
    view()->Select(add(std::make_unique<CVyxObj>(40, 40, "Car", params(FigureType::Object), *d)));
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->Action(ID_EDIT_CUT)->isEnabled());
    frame->OnCommand(ID_EDIT_COPY);
    EXPECT_TRUE(frame->Action(ID_EDIT_PASTE)->isEnabled());
    // The two link style actions behave as a pair: checking Auto clears Direct.
    frame->OnCommand(ID_LINKSTYLE_AUTO);
    EXPECT_TRUE(frame->Action(ID_LINKSTYLE_AUTO)->isChecked());
    EXPECT_FALSE(frame->Action(ID_LINKSTYLE_DIRECT)->isChecked());

    // F6 and Shift+F6: the next and the previous scheme window.
    SchemeWindow* first = view();
    frame->OnFileNew();
    SchemeWindow* second = view();
    ASSERT_NE(first, second);
    // The actions are found by their keys rather than by id, so the test checks the key bindings;
    // with two windows, next from the second goes to the first and previous comes back.
    QAction* next = ByShortcut(*frame, QKeySequence(Qt::Key_F6));
    QAction* previous = ByShortcut(*frame, QKeySequence(Qt::SHIFT | Qt::Key_F6));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    next->trigger();
    EXPECT_EQ(view(), first);
    previous->trigger();
    EXPECT_EQ(view(), second);
}

// Each pair gives a command id and the prompt the status bar must show for it.
TEST_F(Shell, EveryPromptOfTheCommandsShowsInTheStatusBar) {
    Start({"-Embedding"});
    frame->OnFileNew();
    const std::vector<std::pair<std::int32_t, const char*>> prompts{
        {32770, "Add process"}, {32772, "Add Object"}, {32790, "Add Incomplete Aggregation"},
        {32791, "Add Characterization Link"}, {32794, "Add Agent link"}, {32795, "Add Instrument Link"},
        {32796, "Add Effect Link"}, {32799, "Add Instance"}, {32804, "Add Agregation Link"},
        {32818, "Add Structural Link"}, {32820, "Refresh the current window"}, {32822, "Draw a small size figure"},
        {32833, "Add label"}, {32842, "Add Invocation Link"}, {32887, "Add Exception Link"},
        {32889, "Add Condition Link"}, {32892, "Add Event Link"}, {32894, "open an existing document in 1.5 version"},
        {32899, "Display Help topics"}, {32901, "Save the focused view as a bitmap"}};
    for (const auto& [id, text] : prompts) {
        QAction* a = frame->Action(id);
        ASSERT_NE(a, nullptr) << id;
        // showStatusText sends the action's status tip to the frame, whose status bar must then
        // show exactly the paired text.
        a->showStatusText(frame.get());
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), text) << id;
    }
}

// The main title stays kTitle through a document opened from the command line, a maximised child,
// a new document, and closing both.
TEST_F(Shell, TheTitleIsTheProgramsWhateverDocumentWasOpenedClosedOrMaximised) {
    VyxDocument doc;
    const QString path = dir.filePath("car.vyx");
    // A default document is saved first, so the path given to Start is a real document file that
    // start-up opens.
    ASSERT_TRUE(archive::SaveDocumentFile(doc, path.toStdString()));
    Start({path});
    ASSERT_EQ(frame->DocumentCount(), 1);
    EXPECT_EQ(frame->windowTitle().toStdString(), EditorMainWindow::kTitle);
    frame->Frames()[0]->showMaximized();
    Settle();
    EXPECT_EQ(frame->windowTitle().toStdString(), EditorMainWindow::kTitle);
    frame->Action(ID_FILE_NEW)->trigger();
    Settle();
    EXPECT_EQ(frame->windowTitle().toStdString(), EditorMainWindow::kTitle);
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_EQ(frame->windowTitle().toStdString(), EditorMainWindow::kTitle);
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    ASSERT_EQ(frame->DocumentCount(), 0);
    EXPECT_EQ(frame->windowTitle().toStdString(), EditorMainWindow::kTitle);
}

// For both frame sizes, three new windows in turn must each lie inside the MDI viewport, and each
// is exactly 760 by 560 wherever the viewport is at least that large.
TEST_F(Shell, FileNewOpensItsWindowInsideTheVisibleArea) {
    Start({"-Embedding"});
    const QSize sizes[] = {{1280, 860}, {640, 480}};
    for (const QSize& size : sizes) {
        frame->resize(size);
        Settle();
        for (int i = 0; i < 3; ++i) {
            frame->Action(ID_FILE_NEW)->trigger();
            Settle();
            const QRect visible(QPoint(0, 0), frame->MdiArea()->viewport()->size());
            const QRect window = frame->FrameOf(*view())->geometry();
            EXPECT_TRUE(visible.contains(window)) << size.width() << " " << i;
            if (visible.width() >= 760 && visible.height() >= 560) {
                EXPECT_EQ(window.size(), QSize(760, 560));
            }
        }
    }
}

TEST_F(Shell, HelpOpensAtTheSectionThatFitsTheCommand) {
    Start({"-Embedding"});
    // Notes the dialogs present before the command, then takes the helpSection of any new dialog
    // that has one and closes it, so it is not taken again next time; an empty string means no
    // help dialog opened.
    auto opened = [this](std::int32_t id) {
        const auto before = frame->findChildren<QDialog*>();
        frame->OnCommand(id);
        QString section;
        for (QDialog* d : frame->findChildren<QDialog*>()) {
            if (!before.contains(d) && d->property("helpSection").isValid()) {
                section = d->property("helpSection").toString();
                d->close();
            }
        }
        return section.toStdString();
    };
    EXPECT_EQ(opened(ID_HELP_TOPICS), "topics");
    EXPECT_EQ(opened(ID_HELP_USING), "using");
    // ID_HELP follows the state: windows with no document, drawing with one; context help follows
    // the current tool, links for Agent and editing for Arrow.
    EXPECT_EQ(opened(ID_HELP), "windows");
    frame->OnFileNew();
    EXPECT_EQ(opened(ID_HELP), "drawing");
    frame->OnCommand(ID_TOOL_AGENT);
    EXPECT_EQ(opened(ID_CONTEXT_HELP), "links");
    frame->OnCommand(ID_TOOL_ARROW);
    EXPECT_EQ(opened(ID_CONTEXT_HELP), "editing");
    // F1 and Shift+F1 are those commands.
    QAction* f1 = ByShortcut(*frame, QKeySequence(Qt::Key_F1));
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->data().toInt(), ID_HELP);
    QAction* shiftF1 = ByShortcut(*frame, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    ASSERT_NE(shiftF1, nullptr);
    EXPECT_EQ(shiftF1->data().toInt(), ID_CONTEXT_HELP);
}

// A link begun with the Agent tool and dragged over P is interrupted by Delete and then by Ctrl+Z;
// no link may remain, and at the end only P is left, since Delete took the selected O and Q is
// gone after Ctrl+Z.
TEST_F(Shell, DeleteAndCtrlZPressedWhileALinkIsDrawnLeaveNoLink) {
    Start({"-Embedding"});
    VyxDocument* d = frame->OnFileNew();
    auto* o = add(std::make_unique<CVyxObj>(100, 100, "O", params(FigureType::Object), *d));
    auto* p = add(std::make_unique<CProcess>(400, 100, "P", params(FigureType::Process), *d));
    auto* q = add(std::make_unique<CProcess>(400, 300, "Q", params(FigureType::Process), *d));
    SchemeWindow* v = view();
    v->resize(760, 560);
    const auto centre = [](const Figure* f) { return QPoint((f->left + f->right) / 2, (f->top + f->bottom) / 2); };
    const std::pair<QKeySequence, Figure*> keys[] = {{QKeySequence(Qt::Key_Delete), o},
                                                      {QKeySequence(Qt::CTRL | Qt::Key_Z), q}};
    for (const auto& [key, source] : keys) {
        v->Deselect(nullptr);
        if (source == o) v->Select(o);  // Delete takes the selection
        frame->OnCommand(ID_TOOL_AGENT);
        // The view's handlers are called directly at figure centres, with the key command
        // triggered between the move and the release.
        v->OnLButtonDown(Qt::NoModifier, centre(source));
        v->OnMouseMove(Qt::NoModifier, centre(p));
        QAction* command = ByShortcut(*frame, key);
        ASSERT_NE(command, nullptr);
        command->trigger();
        v->OnLButtonUp(Qt::NoModifier, centre(p));
        EXPECT_TRUE(script.finished());
    }
    // Only P is left, so neither interrupted drag added a link on release.
    ASSERT_EQ(d->GetFigureCount(v), 1);
    EXPECT_EQ(d->GetFigure(v, 0), p);
}
