#pragma once
// The main window: the MDI parent of the OPL window, the diagram windows and the child
// dialogs, with the menu bar and the drawing toolbar. Its load handler is the program's
// start-up; Close runs it again to open a fresh system. Geometry is kept in twips.
#include "diagram/MainWindowEvents.h"
#include "diagram/TiledStrip.h"
#include "store/OpmTypes.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class AboutWindow;
class HelpDocumentWindow;
class OplWindow;
struct SystemSession;

class MainWindow : public QMainWindow, public MainWindowEvents {
    Q_OBJECT

public:
    // The design size of the window, before the start-up scales it to the screen.
    static constexpr int kDesignWidth = 9000;
    static constexpr int kDesignHeight = 7200;

    // The window works on `session`, the open system, for as long as it lives.
    explicit MainWindow(SystemSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open system this window shows; its commands hand it on.
    SystemSession& Session() const { return session_; }
    // The strip of tiled diagram windows under the OPL window.
    const TiledStrip& Tiling() const { return tiling_; }

    // The main window of the program; null while there is none.
    static MainWindow* Instance();

    // The folder holding the database and the help document (the program's folder unless
    // set, as tests do).
    static void SetProgramFolder(const std::string& folder);
    static std::string ProgramFolder();
    // The screen height in twips the start-up scales by; 0 (the default) reads the screen.
    static void SetScreenHeightTwips(int twips);
    static int ScreenHeightTwips();
    // The name of the help document in the program's folder.
    static constexpr const char* kHelpFileName = "ThornquistalHelp.html";

    // ---- Window properties (twips) -----------------------------------------------------------
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int twips);
    void SetHeight(int twips);
    int ToolbarHeight() const;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    QMdiArea* MdiArea() const { return mdiArea_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    // The help document Help Topics shows (set by the start-up).
    const std::string& HelpFile() const { return helpFile_; }

    // ---- Start-up, opening, closing and exit --------------------------------------------------
    // The start-up. False when the database cannot be opened: the modeller has been told,
    // naming the file and the problem, and the program is to end.
    bool Form_Load();
    void Form_Resize();
    // Closes the result set and the connection (checkpointing the database), then every
    // window. Runs once; a second call does nothing.
    void Form_Unload();
    void OpenSystem();
    void mnuClose_Click();
    void CloseSystem();
    // After a rolled-back change: the diagram table, the Window menu and every page read
    // again from the database, with the diagram that was current current again when it is
    // still stored.
    void RebuildFromDatabase();
    void mnuExit_Click();

    // ---- Window menu -------------------------------------------------------------------------
    // Makes diagram Index current, drawing it on its first visit in this opening.
    void mnuDiagram_Click(int Index);
    // Item i of the Window menu's diagram list; null when there is none.
    QAction* mnuDiagram(int i) const;
    // Creates item i (once) and answers it.
    QAction* CreateDiagramItem(int i);
    void RemoveDiagramItem(int i);
    // Indexes of the items that exist, ascending.
    std::vector<int> DiagramItemIndexes() const;

    // ---- What the diagram layers tell (MainWindow_DiagramEvents.cpp) ----------------------------
    void DiagramShown(int diagramIndex, const std::string& caption) override;
    void FirstDiagramShown(int diagramIndex) override;
    void DiagramLeft(int diagramIndex) override;
    void DiagramRetitled(int diagramIndex, const std::string& caption) override;
    std::optional<std::string> DiagramItemCaption(int diagramIndex) const override;
    void DiagramChosen(int diagramIndex) override;
    void ArrangeDiagramWindows(int listMode) override;
    bool DiagramWindowsTiled() const override;
    void RowsRolledBack() override;
    void DiagramsDeleted() override;

    // ---- Zoom commands (MainWindow_Zoom.cpp) ----------------------------------------------------
    // Refines the single selected thing in a new child diagram, or shows the diagram that
    // refines it already. Unfold runs Zoom In unchanged.
    void mnuZoomIn_Click();
    void mnuUnfold_Click();
    // Puts a new outer diagram around the current one with the selected thing as its
    // summary (the system is closed and opened again), or shows the existing outer diagram.
    // Fold runs Zoom Out unchanged.
    void mnuZoomOut_Click();
    void mnuFold_Click();
    // Wraps the selected shapes into a new object or process, named by the modeller, and
    // zooms out of it.
    void mnuConsolidate_Click();
    // Zoom In and Zoom Out for the sentence parser, which selects the named thing first.
    void ZoomingIn();
    void ZoomingOut();

    // ---- Menus and toolbar -------------------------------------------------------------------
    // A menu item by its control name ("mnuClose", "mnuSelectAll" ...); null when unknown.
    QAction* Item(const std::string& controlName) const;
    // The toolbar button that drops that type; null when there is none.
    QAction* ToolButton(OPMType type) const;

    void mnuSelectAll_Click();
    void mnuHelpTopics_Click();
    void mnuAboutThornquistal_Click();

    // Commands carried out by other subsystems; while one is not built its item is disabled.
    void Toolbar1_ButtonClick(OPMType type);
    void mnuRemoveLastDraw_Click();
    void mnuDeleteAll_Click();
    static bool DrawingCommandsBuilt();

    // Open windows of the main window (null while closed).
    AboutWindow* AboutBox() const;
    HelpDocumentWindow* HelpWindow() const;
    // The OPL window, loaded by the first start-up; null before it.
    OplWindow* OPLWindow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Closes the database and the diagram windows and ends the event loop; runs once.
    void Release();
    void buildMenus();
    void buildToolbar();
    QAction* addItem(QMenu* menu, const std::string& control, const QString& caption);
    void scaleToScreen();
    void applySize();
    void enableBuiltCommands();
    // Connects and enables the zoom and consolidate items of the View menu.
    void wireZoomCommands();
    // Loads the OPL window once as a child window and hands its boxes to the layout and to
    // OPL generation.
    void loadOPLWindow();
    void activateDiagramWindow(int index);

    SystemSession& session_;
    TiledStrip tiling_;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* diagramSeparatorAnchor_ = nullptr;
    std::map<std::string, QAction*> items_;
    std::map<OPMType, QAction*> tools_;
    std::map<int, QAction*> diagramItems_;
    int width_ = kDesignWidth;
    int height_ = kDesignHeight;
    bool applyingSize_ = false;
    bool unloaded_ = false;
    // Runs of the start-up handler: the first reads the stored system name, a later one (after
    // Close) makes a new one.
    int runCount_ = 0;
    std::string helpFile_;
};
