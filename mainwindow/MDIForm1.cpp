// The main window: construction, geometry, the start-up, opening, closing and exit.
#include "mainwindow/MDIForm1.h"

#include "diagram/PropertyDialogs.h"
#include "diagram/frmOPD.h"
#include "mainwindow/MDIForm1_PropertyDialogs.h"
#include "mainwindow/MDIForm1_Patterns.h"
#include "mainwindow/MDIForm1_System.h"
#include "mainwindow/MDIForm1_Views.h"
#include "mainwindow/MDIForm1_OPLCommands.h"
#include "mainwindow/OPLWindowAccess.h"
#include "mainwindow/Twips.h"
#include "oplgen/mdlOPL.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/mdlDatabase.h"
#include "store/mdlMisc.h"
#include "sysdiagrams/mdlOpenDocument.h"
#include "sysdiagrams/mdlZoomIn.h"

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

// The one main window, answered by Instance(). The destructor clears it only while it still points
// at that window.
MDIForm1* gInstance = nullptr;
// When not empty, replaces the application folder in ProgramFolder().
std::string gProgramFolderOverride;
// When positive, replaces the measured screen height in ScreenHeightTwips().
int gScreenHeightOverride = 0;
// The callback empties both overrides, so the real application folder and screen height are used
// again.
const StateReset kReset{[] {
    gProgramFolderOverride.clear();
    gScreenHeightOverride = 0;
}};

}  // namespace

// The menus and toolbar are built before any Wire call, because the wiring finds each action by
// its name and skips a name it cannot find.
MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    gInstance = this;
    setObjectName("MDIForm1");
    setWindowTitle("Thornquistal");
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("MDIClient");
    mdiArea_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea_);
    buildMenus();
    buildToolbar();
    enableBuiltCommands();
    wireZoomCommands();
    oplcommands::Wire(*this);
    systemcommands::Wire(*this);
    viewcommands::Wire(*this);
    patterncommands::Wire(*this);
    InstallPropertyDialogs();
    // Makes this MDI area the host that frmOPD windows and childform::Show attach their
    // sub-windows to.
    frmOPD::SetHostArea(mdiArea_);
    applySize();
}

MDIForm1::~MDIForm1() {
    // The diagram windows are destroyed while the host area is still registered, and only then is
    // the host cleared.
    frmOPD::DestroyAll();
    frmOPD::SetHostArea(nullptr);
    oplwindow::Detach();
    if (gInstance == this) gInstance = nullptr;
}

MDIForm1* MDIForm1::Instance() { return gInstance; }

void MDIForm1::SetProgramFolder(const std::string& folder) { gProgramFolderOverride = folder; }

// An override set by SetProgramFolder wins; otherwise the folder of the running executable is
// used.
std::string MDIForm1::ProgramFolder() {
    if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
    return QCoreApplication::applicationDirPath().toStdString();
}

void MDIForm1::SetScreenHeightTwips(int twips) { gScreenHeightOverride = twips; }

// With no primary screen the answer is 0. In scaleToScreen, 0 matches none of the named heights
// and so gets the largest scaling.
int MDIForm1::ScreenHeightTwips() {
    if (gScreenHeightOverride > 0) return gScreenHeightOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    return twips::FromPixelsY(screen->geometry().height());
}

// ---- Geometry ------------------------------------------------------------------------------

void MDIForm1::SetWidth(int twips) {
    width_ = twips;
    applySize();
}

void MDIForm1::SetHeight(int twips) {
    height_ = twips;
    applySize();
}

void MDIForm1::applySize() {
    // The flag marks resize events delivered while this call runs, so resizeEvent does not read
    // the rounded pixel size back into width_ and height_.
    applyingSize_ = true;
    resize(twips::ToPixelsX(width_), twips::ToPixelsY(height_));
    applyingSize_ = false;
}

int MDIForm1::ToolbarHeight() const {
    if (!toolbar_) return 0;
    // Converts the toolbar's preferred pixel height to twips; before the toolbar exists the height
    // is 0.
    const int pixels = toolbar_->sizeHint().height();
    return twips::FromPixelsY(pixels);
}

std::string MDIForm1::Caption() const { return windowTitle().toStdString(); }

void MDIForm1::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only a resize not made by applySize counts as the modeller's.
    if (applyingSize_) return;
    // The modeller resized the frame: keep the new size and dock the children again.
    width_ = twips::FromPixelsX(event->size().width());
    height_ = twips::FromPixelsY(event->size().height());
    // After Release the children are no longer docked again.
    if (!unloaded_) MDIForm_Resize();
}

void MDIForm1::scaleToScreen() {
    // Scaling happens only while the width is still the design width, so a later load (after
    // Close) does not scale a second time.
    if (width_ != kDesignWidth) return;
    const int screen = ScreenHeightTwips();
    double w = width_, h = height_;
    // A 7200-twip screen keeps the design size.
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
    SetWidth(static_cast<int>(std::lround(w)));
    SetHeight(static_cast<int>(std::lround(h)));
}

// ---- Start-up ------------------------------------------------------------------------------

bool MDIForm1::MDIForm_Load() {
    // The first run reads the current system name; each later run (after Close) makes a new name
    // instead.
    ++gRunCount;

    // On a run started by Close the connection is already open and stays in use.
    if (!gConnection.isOpen()) {
        // A non-empty answer describes why the database in the program folder could not be opened.
        const std::string problem = mdlDatabase::OpenModelDatabase(ProgramFolder());
        if (!problem.empty()) {
            // Running on with every write lost is never acceptable: say so and end.
            ui::MsgBox(problem, ui::Buttons::OK, ui::Icon::Critical);
            // False tells the caller the load failed, with the database not open.
            return false;
        }
    }

    scaleToScreen();
    // The OPL window is there before the first diagram is drawn, so that its text shows.
    loadOPLWindow();

    // One window, one diagram (index 0, id "0", loaded).
    gOPDWindows.assign(static_cast<size_t>(gLastSD) + 1, nullptr);
    gOPDWindows[static_cast<size_t>(gLastSD)] = frmOPD::Create();
    frmOPD::DestroyUnused();
    gSDTable.assign(static_cast<size_t>(gCurrentSD) + 1, SDTableRow{});
    gCurrentSD = 0;
    gSDTable[0] = SDTableRow{0, "0", 1};

    // gRunCount is 1 only on the very first load.
    if (gRunCount == 1) {
        mdlMisc::LoadCurrentSystemName();
    } else {
        mdlMisc::MakeNewSystemName(1);
    }
    OpenSystem();

    // The help document Help Topics shows: kHelpFileName in the program folder.
    helpFile_ = ProgramFolder() + "/" + kHelpFileName;
    return true;
}

// Sets the caption, then loads the system's diagram table. A system with no stored diagrams gets
// its first diagram shown. Otherwise each index gets a Window-menu item, and only index 0 is
// opened into its window and checked. The view items are then set to OPM.
void MDIForm1::OpenSystem() {
    SetCaption("  " + gSystemName + " - Thornquistal");
    // The answer is the last diagram index, or -1 when the system has none stored.
    gLastSD = mdlOpenDocument::LoadSDTable();
    if (gLastSD == -1) {
        gLastSD = 0;
        mdlOpenDocument::ShowFirstSD();
    } else {
        // Page events are held back while the diagrams open; both branches end with the flag back
        // at 0.
        gSuppressPageEvents = 1;
        for (int i = 0; i <= gLastSD; ++i) {
            if (i > 0) {
                // An index left by a diagram whose shapes were all deleted has no item.
                if (gSDTable[static_cast<size_t>(i)].id.empty()) continue;
                QAction* item = CreateSDItem(i);
                item->setText(QString::fromStdString(mdlZoomIn::SDCaption(i)));
                item->setVisible(true);
                item->setChecked(false);
                item->setEnabled(true);
            } else {
                frmOPD* window = gOPDWindows[0];
                // Window 0 is created if the load left none.
                if (!window) window = gOPDWindows[0] = frmOPD::Create();
                window->SetVisible(true);
                QAction* item = CreateSDItem(0);
                item->setChecked(true);
                item->setEnabled(true);
                window->OpenDocument(gSDTable[0].id);
            }
        }
        // The current diagram's item is made visible as well.
        if (QAction* item = mnuSD(gCurrentSD)) item->setVisible(true);
    }
    Item("mnuStructure")->setChecked(false);
    Item("mnuUseCase")->setChecked(false);
    Item("mnuOPM")->setChecked(true);
    oplwindow::SetTextBoxEnabled(true);
    gSuppressPageEvents = 0;
}

// Fits the OPL window first, then the current diagram window. In tiled mode the list of open
// diagrams is rebuilt and the strip laid out again.
void MDIForm1::MDIForm_Resize() {
    oplwindow::Resize();
    if (gCurrentSD >= 0 && static_cast<size_t>(gCurrentSD) < gOPDWindows.size()) {
        if (frmOPD* current = gOPDWindows[static_cast<size_t>(gCurrentSD)]) current->Resize();
    }
    if (gTiled) {
        mdlOpenDocument::BuildOpenSDList(0);
        mdlZoomIn::ArrangeSDWindows();
    }
}

// ---- Close and exit ------------------------------------------------------------------------

void MDIForm1::mnuClose_Click() {
    propertydialogs::CloseAll();  // nothing they edit survives the close
    // Diagrams are taken from the last index down to 0. gCurrentSD is set to each index before
    // that window is unloaded. Items above 0 are removed; item 0 stays, unchecked.
    for (int i = gLastSD; i >= 0; --i) {
        oplwindow::ClearText();
        gCurrentSD = i;
        if (static_cast<size_t>(i) < gSDTable.size() && gSDTable[static_cast<size_t>(i)].loaded == 1 &&
            static_cast<size_t>(i) < gOPDWindows.size() && gOPDWindows[static_cast<size_t>(i)]) {
            gOPDWindows[static_cast<size_t>(i)]->UnloadForm(0);
        }
        if (i > 0) {
            RemoveSDItem(i);
        } else if (QAction* item = mnuSD(0)) {
            item->setChecked(false);
        }
    }

    // Every per-system global returns to its empty state, so the MDIForm_Load below starts as a
    // fresh run. The one difference is that gRunCount above 1 makes a new system name.
    gOPLText.clear();
    gOPLSnapshot.clear();
    gOPLSnapshotFlat.clear();
    gLastSD = 0;
    gCurrentSD = 0;
    gNextShapeType = OPMType::None;
    gNextShapeName.clear();
    gOldShapeName.clear();
    gLastVerb.clear();
    gSystemName.clear();
    gObjOrigin = drawing::Shape();
    gObjEnd = drawing::Shape();
    gOPLShrunk = false;
    gTiled = false;
    gSuppressPageEvents = 0;
    gConnectorArmed = 0;
    gReglueCount = 0;

    SetCaption("Thornquistal");
    if (QAction* item = mnuSD(0)) {
        item->setChecked(false);
        item->setEnabled(false);
    }
    Item("mnuUseCase")->setChecked(false);
    Item("mnuStructure")->setChecked(false);
    Item("mnuOPM")->setChecked(false);
    // With no system open, the OPL text box and the view items are disabled or unchecked until the
    // reload sets them again.
    oplwindow::SetTextBoxEnabled(false);

    // The reload reuses the connection that is still open, then docks the windows again.
    MDIForm_Load();
    MDIForm_Resize();
}

void MDIForm1::CloseSystem() { mnuClose_Click(); }

void MDIForm1::mnuExit_Click() { MDIForm_Unload(0); }

// Runs Release once; a second call does nothing. The close() that follows raises closeEvent, which
// skips Release because unloaded_ is set.
void MDIForm1::MDIForm_Unload(int /*Cancel*/) {
    if (unloaded_) return;
    Release();
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // A frame closed by the modeller also releases everything, once.
    if (!unloaded_) Release();
    QMainWindow::closeEvent(event);
}

void MDIForm1::Release() {
    // Set first, so resize events and later close calls no longer act on the released window.
    unloaded_ = true;
    // The connection goes first: nothing is saved at exit, every change is already stored.
    mdlDatabase::CloseModelDatabase();
    frmOPD::DestroyAll();
    // The program ends here, also while windows that are no children of this one (the
    // connected-shapes picture, a dialog) are still open: they would keep it running.
    QCoreApplication::exit(0);
}

// ---- Window menu ---------------------------------------------------------------------------

void MDIForm1::mnuSD_Click(int Index) {
    // Choosing the current diagram, or an index outside the table, changes nothing.
    if (Index == gCurrentSD) return;
    if (Index < 0 || static_cast<size_t>(Index) >= gSDTable.size()) return;
    gOPLText.clear();
    gOPLSnapshot.clear();
    oplwindow::ClearText();
    mdlOpenDocument::ActivateSD(Index);
    // Read after ActivateSD, so it is the window of whatever diagram ActivateSD made current.
    frmOPD* current = gOPDWindows[static_cast<size_t>(gCurrentSD)];
    // A diagram not yet loaded is opened into that window with page events held back, and the
    // tiled strip is rebuilt.
    if (gSDTable[static_cast<size_t>(Index)].loaded == 0) {
        gSuppressPageEvents = 1;
        if (current) current->OpenDocument(gSDTable[static_cast<size_t>(Index)].id);
        if (gOpenSDList.size() == 3 && current) current->Resize();
        mdlOpenDocument::BuildOpenSDList(0);
        mdlZoomIn::ArrangeSDWindows();
    }
    if (current) current->SetEnabled(true);
    // The OPL text, cleared above, is generated again for the now current diagram.
    mdlOPL::GenerateOPL("");
    gSuppressPageEvents = 0;
}

// ---- Shape and Help menus ------------------------------------------------------------------

void MDIForm1::mnuSelectAll_Click() {
    // Without a current window in range there is nothing to select.
    if (gCurrentSD < 0 || static_cast<size_t>(gCurrentSD) >= gOPDWindows.size()) return;
    if (frmOPD* current = gOPDWindows[static_cast<size_t>(gCurrentSD)]) current->SelectAll();
}
