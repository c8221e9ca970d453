// The main window: construction, geometry, the start-up, opening, closing and exit.
#include "mainwindow/MainWindow.h"

#include "diagram/PropertyDialogs.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow_PropertyDialogs.h"
#include "mainwindow/MainWindow_Patterns.h"
#include "mainwindow/MainWindow_System.h"
#include "mainwindow/MainWindow_Views.h"
#include "mainwindow/MainWindow_OPLCommands.h"
#include "mainwindow/OPLWindowAccess.h"
#include "platform/ui/Twips.h"
#include "oplgen/OplText.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/SystemSession.h"
#include "store/StateGuards.h"
#include "store/ModelDatabase.h"
#include "store/ParentLoops.h"
#include "store/StoreQueries.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "sysdiagrams/ZoomingIn.h"
#include "mainwindow/DiagramWindowTiling.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>

#include <cmath>

namespace {

// Set by the constructor; Instance answers it, and the destructor clears it only while it still
// points to that window.
MainWindow* gInstance = nullptr;
std::string gProgramFolderOverride;
int gScreenHeightOverride = 0;
// kReset holds a function that clears both overrides back to their defaults.
const StateReset kReset{[] {
    gProgramFolderOverride.clear();
    gScreenHeightOverride = 0;
}};

}  // namespace

MainWindow::MainWindow(SystemSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    gInstance = this;
    // The window registers itself as the receiver of diagram events; the destructor unregisters it
    // only if it is still the one registered.
    MainWindowEvents::Register(this);
    setObjectName("MainWindow");
    setWindowTitle("Thornquistal");
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("MDIClient");
    mdiArea_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea_);
    // Menus and the toolbar are built before any wiring, since the view wiring looks items up by
    // name and skips those it cannot find.
    buildMenus();
    buildToolbar();
    enableBuiltCommands();
    wireZoomCommands();
    oplcommands::Wire(*this);
    systemcommands::Wire(*this);
    viewcommands::Wire(*this);
    patterncommands::Wire(*this);
    InstallPropertyDialogs(session_);
    DiagramWindow::SetHostArea(mdiArea_);
    // Applies the design size of 9000 by 7200 twips; the start-up scales it later.
    applySize();
}

MainWindow::~MainWindow() {
    DiagramWindow::DestroyAll(session_);
    DiagramWindow::SetHostArea(nullptr);
    oplwindow::Detach();
    if (gInstance == this) gInstance = nullptr;
    if (MainWindowEvents::Registered() == this) MainWindowEvents::Register(nullptr);
}

MainWindow* MainWindow::Instance() { return gInstance; }

void MainWindow::SetProgramFolder(const std::string& folder) { gProgramFolderOverride = folder; }

std::string MainWindow::ProgramFolder() {
    // An empty override means the folder of the running program.
    if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
    return QCoreApplication::applicationDirPath().toStdString();
}

void MainWindow::SetScreenHeightTwips(int twips) { gScreenHeightOverride = twips; }

int MainWindow::ScreenHeightTwips() {
    // Only a positive override counts; without a primary screen the answer is 0.
    if (gScreenHeightOverride > 0) return gScreenHeightOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    return twips::FromPixelsY(screen->geometry().height());
}

// ---- Geometry ------------------------------------------------------------------------------

void MainWindow::SetWidth(int twips) {
    width_ = twips;
    applySize();
}

void MainWindow::SetHeight(int twips) {
    height_ = twips;
    applySize();
}

void MainWindow::applySize() {
    // The flag makes resizeEvent ignore this resize, so width_ and height_ keep their exact twips
    // instead of values rounded through pixels.
    applyingSize_ = true;
    resize(twips::ToPixelsX(width_), twips::ToPixelsY(height_));
    applyingSize_ = false;
}

int MainWindow::ToolbarHeight() const {
    if (!toolbar_) return 0;
    const int pixels = toolbar_->sizeHint().height();
    return twips::FromPixelsY(pixels);
}

std::string MainWindow::Caption() const { return windowTitle().toStdString(); }

void MainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applyingSize_) return;
    // The modeller resized the frame: keep the new size and dock the children again.
    width_ = twips::FromPixelsX(event->size().width());
    height_ = twips::FromPixelsY(event->size().height());
    // After Release the children are no longer docked.
    if (!unloaded_) Form_Resize();
}

void MainWindow::scaleToScreen() {
    // Only a window still at its design width is scaled, so a width the modeller or an earlier run
    // has set is kept.
    if (width_ != kDesignWidth) return;
    const int screen = ScreenHeightTwips();
    double w = width_, h = height_;
    // A 7200-twip screen keeps the design size. For 9000, 9000 by 7200 becomes 11520 by 9000; for
    // 11520 both grow by 1.6 to 14400 by 11520; any other height grows both by 1.8 to 16200 by
    // 12960.
    if (screen == 7200) return;
    if (screen == 9000) {
        w = w * 1.28;
        h = h * 1.25;
    } else if (screen == 11520) {
        w = w * 1.25 * 1.28;
        h = h * 1.25 * 1.28;
    } else {
        w = w * 1.25 * 1.28 * 1.125;
        h = h * 1.25 * 1.28 * 1.125;
    }
    // Each setter applies the size at once, so the frame is resized twice.
    SetWidth(static_cast<int>(std::lround(w)));
    SetHeight(static_cast<int>(std::lround(h)));
}

// ---- Start-up ------------------------------------------------------------------------------

bool MainWindow::Form_Load() {
    // Counted first: the first run reads the stored system name, every later one makes a new name.
    ++runCount_;
    const Command start;

    // On a run started by Close the connection is already open and stays in use.
    if (!gConnection.isOpen()) {
        const std::string problem = ModelDatabase::OpenModelDatabase(session_, ProgramFolder());
        if (!problem.empty()) {
            // Running on with every write lost is never acceptable: say so and end.
            ui::MsgBox(problem, ui::Buttons::OK, ui::Icon::Critical);
            return false;
        }
    }

    scaleToScreen();
    // The OPL window is there before the first diagram is drawn, so that its text shows.
    loadOPLWindow();

    // One window, one diagram (index 0, id "0", loaded).
    session_.windows.assign(static_cast<size_t>(session_.lastDiagram) + 1, nullptr);
    session_.windows[static_cast<size_t>(session_.lastDiagram)] = DiagramWindow::Create(session_);
    DiagramWindow::DestroyUnused(session_);
    session_.diagrams.assign(static_cast<size_t>(session_.currentDiagram) + 1, DiagramTableRow{});
    session_.currentDiagram = 0;
    session_.diagrams[0] = DiagramTableRow{0, "0", 1};

    // A read refused at start-up (another program holding the file) is no empty model: it
    // has been reported, and the program ends rather than show an empty system in its place.
    const bool named = runCount_ == 1 ? StoreQueries::LoadCurrentSystemName(session_)
                                      : StoreQueries::MakeNewSystemName(session_, 1);
    // A refused name read has been reported; the start-up fails rather than open anything.
    if (!named) return false;
    OpenSystem();
    // A read that failed while opening the system also ends the start-up.
    if (StatementChannel::ReadFailedInCommand()) return false;

    helpFile_ = ProgramFolder() + "/" + kHelpFileName;
    return true;
}

namespace {

// Told once however many loops there were, once the mended rows are stored.
void ReportParentLoops(const std::vector<std::string>& freed) {
    if (freed.empty()) return;
    std::string names;
    // For {"Pump", "Tank"} the names read "Pump, Tank" and take "were"; a single name takes "was".
    for (const std::string& name : freed) names += (names.empty() ? "" : ", ") + name;
    const std::string told =
        names + (freed.size() == 1 ? " was" : " were") +
        " stored inside itself, through the things it holds; it now stands on its own.";
    Command::TellWhenStored(
        [told] { ui::MsgBox(told, ui::Buttons::OK, ui::Icon::Exclamation); });
}

}  // namespace

void MainWindow::OpenSystem() {
    SetCaption("  " + session_.name + " - Thornquistal");
    // Loops are broken before the diagram table is read, so the diagrams load from mended rows.
    ReportParentLoops(ParentLoops::BreakParentLoops(session_));
    session_.lastDiagram = SystemDiagrams::LoadDiagramTable(session_);
    // With no diagram rows stored, index 0 becomes the only diagram and the first diagram is
    // shown.
    if (session_.lastDiagram == -1) {
        session_.lastDiagram = 0;
        SystemDiagrams::ShowFirstDiagram(session_);
    } else {
        const PageEventsSuppressed opening;
        const std::vector<std::string> captions = ZoomingIn::DiagramCaptions(session_);
        // Only diagram 0 is opened in a window and checked; every later diagram gets just an
        // unchecked menu item, and is drawn on its first visit.
        for (int i = 0; i <= session_.lastDiagram; ++i) {
            if (i > 0) {
                // An index left by a diagram whose shapes were all deleted has no item.
                if (session_.diagrams[static_cast<size_t>(i)].id.empty()) continue;
                QAction* item = CreateDiagramItem(i);
                item->setText(QString::fromStdString(captions[static_cast<size_t>(i)]));
                item->setVisible(true);
                item->setChecked(false);
                item->setEnabled(true);
            } else {
                DiagramWindow* window = session_.windows[0];
                // The slot may be empty, so a window is created for it there.
                if (!window) window = session_.windows[0] = DiagramWindow::Create(session_);
                window->SetVisible(true);
                QAction* item = CreateDiagramItem(0);
                item->setChecked(true);
                item->setEnabled(true);
                window->OpenDocument(session_.diagrams[0].id);
            }
        }
        if (QAction* item = mnuDiagram(session_.currentDiagram)) item->setVisible(true);
    }
    // Whatever view was chosen, an opened system starts in the OPM view.
    Item("mnuStructure")->setChecked(false);
    Item("mnuUseCase")->setChecked(false);
    Item("mnuOPM")->setChecked(true);
    oplwindow::SetTextBoxEnabled(true);
}

void MainWindow::Form_Resize() {
    oplwindow::Resize();
    if (DiagramWindow* current = session_.CurrentWindow()) current->Resize(tiling_.tiled);
    if (tiling_.tiled) ArrangeDiagramWindows(0);
}

// ---- Close and exit ------------------------------------------------------------------------

void MainWindow::mnuClose_Click() {
    propertydialogs::CloseAll();  // nothing they edit survives the close
    // Running down to 0 makes each diagram current before it unloads and leaves index 0 current at
    // the end.
    for (int i = session_.lastDiagram; i >= 0; --i) {
        const bool drawn = static_cast<size_t>(i) < session_.diagrams.size() &&
                           session_.diagrams[static_cast<size_t>(i)].loaded == 1 &&
                           static_cast<size_t>(i) < session_.windows.size() &&
                           session_.windows[static_cast<size_t>(i)];
        // Only a drawn diagram has text to clear, before it unloads; the box ends empty.
        if (drawn || i == 0) oplwindow::ClearText();
        session_.currentDiagram = i;
        if (drawn) session_.windows[static_cast<size_t>(i)]->UnloadForm();
        // Items above 0 are removed; item 0 stays in the menu, unchecked.
        if (i > 0) {
            RemoveDiagramItem(i);
        } else if (QAction* item = mnuDiagram(0)) {
            item->setChecked(false);
        }
    }

    // The session is emptied so the start-up that follows starts from nothing.
    session_.oplSnapshot.clear();
    session_.oplSnapshotFlat.clear();
    session_.lastDiagram = 0;
    session_.currentDiagram = 0;
    session_.name.clear();
    tiling_.oplShrunk = false;
    tiling_.tiled = false;

    SetCaption("Thornquistal");
    if (QAction* item = mnuDiagram(0)) {
        item->setChecked(false);
        item->setEnabled(false);
    }
    Item("mnuUseCase")->setChecked(false);
    Item("mnuStructure")->setChecked(false);
    Item("mnuOPM")->setChecked(false);
    oplwindow::SetTextBoxEnabled(false);

    // With runCount_ above 1 the start-up makes a new system name, and the connection, still open,
    // is kept.
    Form_Load();
    Form_Resize();
}

void MainWindow::CloseSystem() { mnuClose_Click(); }

void MainWindow::RebuildFromDatabase() {
    // The name and the current diagram id are kept before Close, which runs the start-up and opens
    // a freshly named system; the kept name is put back and that system opened again.
    const std::string systemName = session_.name;
    const std::string currentId = session_.CurrentDiagramId();
    CloseSystem();
    session_.name = systemName;
    OpenSystem();
    // Index 0 is current after opening, so only later indexes are searched; when the id is no
    // longer stored, diagram 0 stays current.
    for (size_t i = 1; i < session_.diagrams.size(); ++i)
        if (session_.diagrams[i].id == currentId) mnuDiagram_Click(static_cast<int>(i));
    OplText::GenerateOPL(session_);
}

void MainWindow::mnuExit_Click() { Form_Unload(); }

void MainWindow::Form_Unload() {
    // Runs once: closeEvent calls Release too, and unloaded_ keeps it from running twice.
    if (unloaded_) return;
    Release();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_) Release();
    QMainWindow::closeEvent(event);
}

void MainWindow::Release() {
    // Set first, so resize events during the teardown skip Form_Resize and later unload calls
    // return.
    unloaded_ = true;
    // The connection goes first: nothing is saved at exit, every change is already stored.
    ModelDatabase::CloseModelDatabase();
    DiagramWindow::DestroyAll(session_);
    // The program ends here, also while windows that are no children of this one (the
    // connected-shapes picture, a dialog) are still open: they would keep it running.
    QCoreApplication::exit(0);
}

// ---- Window menu ---------------------------------------------------------------------------

void MainWindow::mnuDiagram_Click(int Index) {
    // An index outside the diagram table is ignored.
    if (Index < 0 || static_cast<size_t>(Index) >= session_.diagrams.size()) return;
    // Choosing the current diagram only brings its window to the front; nothing is cleared or
    // regenerated.
    if (Index == session_.currentDiagram) {
        activateDiagramWindow(Index);
        return;
    }
    // The old diagram's snapshot and text go before another diagram is made current.
    session_.oplSnapshot.clear();
    oplwindow::ClearText();
    SystemDiagrams::ActivateDiagram(session_, Index);
    {
        DiagramWindow* current = session_.CurrentWindow();
        // A diagram not yet loaded is opened with page events suppressed, then the windows are
        // arranged again; with exactly three open diagrams the current window is first resized for
        // the tiling state.
        if (session_.diagrams[static_cast<size_t>(Index)].loaded == 0) {
            const PageEventsSuppressed shown;
            if (current) current->OpenDocument(session_.diagrams[static_cast<size_t>(Index)].id);
            if (tiling_.openDiagrams.size() == 3 && current) current->Resize(tiling_.tiled);
            ArrangeDiagramWindows(0);
        }
        // Every switch enables the window and regenerates the OPL text for the new current
        // diagram.
        if (current) current->SetEnabled(true);
        OplText::GenerateOPL(session_);
    }
    activateDiagramWindow(Index);
}

void MainWindow::activateDiagramWindow(int index) {
    // The chosen diagram takes the active title bar from whichever window had it.
    if (index < 0 || static_cast<size_t>(index) >= session_.windows.size()) return;
    DiagramWindow* window = session_.windows[static_cast<size_t>(index)];
    // Nothing happens unless the window, its sub-window and the MDI area all exist.
    if (window && window->SubWindow() && mdiArea_) mdiArea_->setActiveSubWindow(window->SubWindow());
}

// ---- Shape and Help menus ------------------------------------------------------------------

void MainWindow::mnuSelectAll_Click() {
    // Does nothing while no diagram window is current.
    if (DiagramWindow* current = session_.CurrentWindow()) current->SelectAll();
}
