// The main frame's actions, toolbars, status bar and the two menu sets, and the update
// of their enabled and checked states.
#include "editor/app/AppCommands.h"
#include "editor/app/EditorMainWindow.h"
#include "editor/app/SchemeFrame.h"
#include "editor/app/Icons.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace vyx {

namespace {

// One command's action: its id; its menu text, in which a tab separates the item from the shortcut
// shown beside it; and the key sequences that actually trigger it, the first of them being the
// primary one.
struct ActionSpec {
    std::int32_t id;
    const char* text;
    std::vector<QKeySequence> keys;
};

const std::vector<ActionSpec>& ActionSpecs() {
    // Built once, on the first call, and each entry becomes one action in CreateActions. The
    // shortcut after a tab is display text only: the keys list is what binds, so Remove last draw
    // answers both Ctrl+Z and Alt+Backspace.
    static const std::vector<ActionSpec> specs{
        {ID_FILE_NEW, "&New\tCtrl+N", {QKeySequence("Ctrl+N")}},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", {QKeySequence("Ctrl+O")}},
        {ID_FILE_OPEN15, "Open 1.&5 ...", {}},
        {ID_FILE_CLOSE, "&Close", {}},
        {ID_FILE_SAVE, "&Save\tCtrl+S", {QKeySequence("Ctrl+S")}},
        {ID_FILE_SAVE_AS, "Save &As...", {}},
        {ID_FILE_SAVE_BITMAP, "Save As &Bitmap...", {}},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", {QKeySequence("Ctrl+P")}},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", {}},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...", {}},
        {ID_APP_EXIT, "E&xit", {}},
        {ID_EDIT_REMOVE_LAST, "&Remove last draw\tCtrl+Z", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {ID_EDIT_DELETE, "&Delete\tDel", {QKeySequence(Qt::Key_Delete)}},
        {ID_EDIT_CUT, "Cu&t\tCtrl+X", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {ID_EDIT_COPY, "&Copy\tCtrl+C", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V", {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {ID_EDIT_SELECT_ALL, "&Select All", {}},
        {ID_EDIT_DELETE_ALL, "D&elete All", {}},
        {ID_VIEW_ZOOMOUT, "Zoom&Out", {}},
        {ID_VIEW_ZOOMIN, "Zoom&In", {}},
        {ID_VIEW_STATUS_BAR, "&Status Bar", {}},
        {ID_VIEW_TOOLBAR, "&Toolbar", {}},
        {ID_VIEW_TOOLS, "Too&ls", {}},
        {ID_VIEW_GRID, "&Grid", {}},
        {ID_VIEW_REFRESH, "R&efresh", {}},
        {ID_TOOL_OBJECT, "&Object", {}},
        {ID_TOOL_PROCESS, "&Process", {}},
        {ID_TOOL_INSTANCE, "&Instance", {}},
        {ID_TOOL_GENERALIZATION, "&Generalization", {}},
        {ID_TOOL_AGGREGATION, "&Agregation", {}},  // spelt so
        {ID_TOOL_FRACTALIZATION, "&Fractalization", {}},
        {ID_TOOL_CHARACTERIZATION, "&Charecterization", {}},  // spelt so
        {ID_TOOL_SELECTIVE_INHERITANCE, "&Selective Multiple Inheritance", {}},
        {ID_TOOL_LINK, "&Link", {}},
        {ID_TOOL_AGENT, "&Agent", {}},
        {ID_TOOL_EFFECT, "&Effect", {}},
        {ID_TOOL_INSTRUMENT, "&Instrumemt", {}},  // spelt so
        {ID_TOOL_UNISTRUCTURAL, "&Unidirectional Structural ", {}},
        {ID_TOOL_BISTRUCTURAL, "Bidirectional Structural", {}},
        {ID_TOOL_UNI_INTER_PROCESS, "Unidirectional Inter &Process", {}},
        {ID_TOOL_INVOCATION, "In&vocation", {}},
        {ID_TOOL_EXCEPTION, "Exception", {}},
        {ID_TOOL_CONDITION, "Condition", {}},
        {ID_TOOL_EVENT, "Event", {}},
        {ID_TOOL_XOR_ARC, "&XOR Arc", {}},
        {ID_TOOL_LABEL, "Label", {}},
        {ID_TOOL_ARROW, "&Arrow", {}},
        {ID_SYMBOL_FONT, "&Font", {}},
        {ID_SIZE_SMALL, "&Small            (x1)", {}},
        {ID_SIZE_MEDIUM, "&Medium        (x2)", {}},
        {ID_SIZE_LARGE, "&Large            (x3)", {}},
        {ID_SIZE_XLARGE, "&Extra Large  (x4)", {}},
        {ID_SIZE_GIANT, "&Giant             (x6)", {}},
        {ID_SIZE_CUSTOM, "&Custom Size", {}},
        {ID_LINKSTYLE_DIRECT, "&Direct", {}},
        {ID_LINKSTYLE_AUTO, "&Auto", {}},
        {ID_CODE_GENERATE, "&Generate", {}},
        {ID_CODE_TYPE_LIST, "&Type List", {}},
        {ID_CODE_NEW_TYPE, "&New Type", {}},
        {ID_SCALING_EXPLOSION, "&Explosion", {}},
        {ID_SCALING_BLOWUP, "&Blow-Up", {}},
        {ID_SCALING_UNFOLDING, "&Unfolding", {}},
        {ID_SCALING_DOWN, "&Down Scaling", {}},
        {ID_WINDOW_CASCADE, "&Cascade", {}},
        {ID_WINDOW_TILE, "&Tile", {}},
        {ID_WINDOW_ARRANGE, "&Arrange Icons", {}},
        {ID_HELP_TOPICS, "&Help Topics", {}},
        {ID_HELP_USING, "&Using Help", {}},
        {ID_APP_ABOUT, "&About Vyx...", {}},
        {ID_HELP, "Help", {QKeySequence(Qt::Key_F1)}},
        {ID_CONTEXT_HELP, "Help", {QKeySequence("Shift+F1")}},
        {ID_NEXT_PANE, "Next Pane", {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, "Previous Pane", {QKeySequence("Shift+F6")}},
    };
    return specs;
}

// Commands that stay disabled: no handler.
bool HasNoHandler(std::int32_t id) { return id == ID_VIEW_GRID || id == ID_SIZE_CUSTOM; }

// Keeps the text before the first tab, so "&New\tCtrl+N" gives "&New"; a text with no tab is kept
// whole.
QString MenuText(const char* text) {
    QString t = QString::fromUtf8(text);
    return t.left(t.indexOf('\t') < 0 ? t.size() : t.indexOf('\t'));
}

}  // namespace

void EditorMainWindow::CreateActions() {
    for (const ActionSpec& spec : ActionSpecs()) {
        // Parented to the window, so one action serves every menu and toolbar that lists it.
        auto* a = new QAction(MenuText(spec.text), this);
        a->setData(spec.id);
        // Every listed key binds; an empty list leaves the action without a shortcut.
        a->setShortcuts(QList<QKeySequence>(spec.keys.begin(), spec.keys.end()));
        // WindowShortcut makes the keys work anywhere in the main window, including inside the MDI
        // scheme windows.
        a->setShortcutContext(Qt::WindowShortcut);
        const QString prompt = QString::fromUtf8(CommandPrompt(spec.id));
        a->setStatusTip(prompt);
        // Without a prompt, the tooltip is the menu text with its ampersands removed, so
        // "&Open..." shows as "Open...".
        a->setToolTip(prompt.isEmpty() ? a->text().remove('&') : prompt);
        a->setIcon(CommandIcon(spec.id));
        // Icons appear on the toolbars but not in the menus.
        a->setIconVisibleInMenu(false);
        // Only the link tools, the three bar toggles and the two link styles are checkable;
        // UpdateCommandUI and setButtonPressed set their checked state.
        if (IsLinkTool(spec.id) || spec.id == ID_VIEW_TOOLS || spec.id == ID_VIEW_TOOLBAR ||
            spec.id == ID_VIEW_STATUS_BAR || spec.id == ID_LINKSTYLE_AUTO || spec.id == ID_LINKSTYLE_DIRECT)
            a->setCheckable(true);
        const std::int32_t id = spec.id;
        // The id is captured by value, so each action sends its own id to OnCommand.
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(a);  // accelerators work with every menu set
        actions_.insert(id, a);
    }
    // Every 250 ms the enabled and checked states are recomputed, standing in for the framework's
    // idle update; the timer is parented to the window.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &EditorMainWindow::UpdateCommandUI);
    idle->start(250);
}

void EditorMainWindow::CreateToolBars() {
    mainBar_ = new QToolBar("Standard", this);
    mainBar_->setObjectName("MainToolBar");
    // A 0 in the list marks a separator; every other id is looked up among the actions made above.
    for (std::int32_t id : std::initializer_list<std::int32_t>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                            ID_FILE_PRINT, ID_APP_ABOUT, ID_CONTEXT_HELP, 0, ID_SIZE_SMALL, ID_SIZE_MEDIUM,
                            ID_SIZE_LARGE, ID_SIZE_XLARGE, ID_SIZE_GIANT, 0, ID_SCALING_EXPLOSION,
                            ID_SCALING_BLOWUP, ID_SCALING_UNFOLDING, ID_SCALING_DOWN}) {
        if (id == 0)
            mainBar_->addSeparator();
        else
            mainBar_->addAction(actions_.value(id));
    }
    symbolBar_ = new QToolBar("Symbols", this);
    symbolBar_->setObjectName("SymbolToolBar");
    // The symbol bar follows the same scheme: things and the label, then relations, then links.
    for (std::int32_t id :
         std::initializer_list<std::int32_t>{ID_TOOL_OBJECT, ID_TOOL_INSTANCE, ID_TOOL_PROCESS, ID_TOOL_LABEL, 0, ID_TOOL_AGGREGATION,
          ID_TOOL_GENERALIZATION, ID_TOOL_CHARACTERIZATION, ID_TOOL_FRACTALIZATION, ID_TOOL_SELECTIVE_INHERITANCE, 0,
          ID_TOOL_LINK, ID_TOOL_EFFECT, ID_TOOL_UNI_INTER_PROCESS, ID_TOOL_INVOCATION, ID_TOOL_AGENT,
          ID_TOOL_INSTRUMENT, ID_TOOL_UNISTRUCTURAL, ID_TOOL_BISTRUCTURAL, ID_TOOL_XOR_ARC, ID_TOOL_EXCEPTION,
          ID_TOOL_CONDITION, ID_TOOL_EVENT}) {
        if (id == 0)
            symbolBar_->addSeparator();
        else
            symbolBar_->addAction(actions_.value(id));
    }
    // Both bars use 24-pixel icons and may be docked on any side.
    for (QToolBar* bar : {mainBar_, symbolBar_}) {
        bar->setIconSize(QSize(24, 24));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
    }
    addToolBar(Qt::TopToolBarArea, mainBar_);
    addToolBar(Qt::LeftToolBarArea, symbolBar_);
}

void EditorMainWindow::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->showMessage("Ready");
    // Three permanent panes sit at the right of the status bar, after the Ready message.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(indicator, bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(40);
        pane->setEnabled(false);  // the key states are not known to a portable program
        bar->addPermanentWidget(pane);
    }
}

void EditorMainWindow::BuildMenus() {
    // Appends the actions for the given ids to a menu, with 0 standing for a separator.
    auto add = [this](QMenu* menu, std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(actions_.value(id));
        }
    };
    // Called once per menu set, so each set has its own File menu, though both share the same
    // actions; with a document open the menu also holds Close, the saves and the print items.
    auto fileMenu = [&](bool doc) {
        auto* m = new QMenu("&File", this);
        if (doc)
            add(m, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN15, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS,
                    ID_FILE_SAVE_BITMAP, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0});
        else
            add(m, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN15, 0, ID_FILE_PRINT_SETUP, 0});
        // The separator named recent marks where FillRecentFiles inserts the recent-file entries
        // each time the menu opens.
        QAction* recentAnchor = m->addSeparator();
        recentAnchor->setObjectName("recent");
        add(m, {ID_APP_EXIT});
        connect(m, &QMenu::aboutToShow, this, [this, m] { FillRecentFiles(m); });
        return m;
    };
    // Without a document the Help menu holds the shared About action; with one it holds a separate
    // action.
    auto helpMenu = [&](bool doc) {
        auto* m = new QMenu("&Help", this);
        add(m, {ID_HELP_TOPICS, ID_HELP_USING, 0});
        if (!doc) {
            add(m, {ID_APP_ABOUT});
            return m;
        }
        // The scheme windows' menu spells its About item with two dots.
        QAction* about = actions_.value(ID_APP_ABOUT);
        // Not the shared action: it has its own text, copies the status tip, has no icon or
        // shortcut, and sends ID_APP_ABOUT itself.
        auto* twoDots = m->addAction("&About Vyx..");
        twoDots->setStatusTip(about->statusTip());
        connect(twoDots, &QAction::triggered, this, [this] { OnCommand(ID_APP_ABOUT); });
        return m;
    };

    // No document open.
    auto* view0 = new QMenu("&View", this);
    // Without a document the View menu offers only the toolbar and status bar toggles.
    add(view0, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR});
    noDocMenus_ = {fileMenu(false), view0, helpMenu(false)};

    // A scheme window open.
    auto* edit = new QMenu("&Edit", this);
    add(edit, {ID_EDIT_REMOVE_LAST, 0, ID_EDIT_DELETE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_EDIT_SELECT_ALL,
               ID_EDIT_DELETE_ALL});
    auto* view = new QMenu("&View", this);
    add(view, {ID_VIEW_ZOOMOUT, ID_VIEW_ZOOMIN, 0, ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR, ID_VIEW_TOOLS, ID_VIEW_GRID, 0,
               ID_VIEW_REFRESH});
    auto* symbol = new QMenu("&Symbol", this);
    // addMenu creates each submenu owned by the Symbol menu.
    add(symbol->addMenu("Thing"), {ID_TOOL_OBJECT, ID_TOOL_PROCESS, ID_TOOL_INSTANCE});
    add(symbol->addMenu("Relation"), {ID_TOOL_GENERALIZATION, ID_TOOL_AGGREGATION, ID_TOOL_FRACTALIZATION,
                                      ID_TOOL_CHARACTERIZATION, ID_TOOL_SELECTIVE_INHERITANCE});
    add(symbol->addMenu("Link"), {ID_TOOL_LINK, ID_TOOL_AGENT, ID_TOOL_EFFECT, ID_TOOL_INSTRUMENT, ID_TOOL_UNISTRUCTURAL,
                                  ID_TOOL_BISTRUCTURAL, ID_TOOL_UNI_INTER_PROCESS, ID_TOOL_INVOCATION,
                                  ID_TOOL_EXCEPTION, ID_TOOL_CONDITION, ID_TOOL_EVENT, ID_TOOL_XOR_ARC});
    add(symbol, {ID_TOOL_LABEL, ID_TOOL_ARROW, 0});
    // The Color submenu is greyed as a whole; its Red shares Zoom Out's identifier.
    QMenu* color = symbol->addMenu("&Color");
    // These three items are connected to nothing.
    for (const char* c : {"Black", "&Red", "B&lue"}) color->addAction(c);
    color->setEnabled(false);
    add(symbol->addMenu("&Text"), {ID_SYMBOL_FONT});
    add(symbol->addMenu("&Size"),
        {ID_SIZE_SMALL, ID_SIZE_MEDIUM, ID_SIZE_LARGE, ID_SIZE_XLARGE, ID_SIZE_GIANT, ID_SIZE_CUSTOM});
    add(symbol->addMenu("Link St&yle"), {ID_LINKSTYLE_DIRECT, ID_LINKSTYLE_AUTO});
    auto* code = new QMenu("&Code", this);
    add(code, {ID_CODE_GENERATE});
    add(code->addMenu("&Options"), {ID_CODE_TYPE_LIST, ID_CODE_NEW_TYPE});
    // Greyed here, and again in SwitchMenus each time the document set is installed.
    code->menuAction()->setEnabled(false);
    auto* scaling = new QMenu("&Scaling", this);
    add(scaling, {ID_SCALING_EXPLOSION, ID_SCALING_BLOWUP, ID_SCALING_UNFOLDING, ID_SCALING_DOWN});
    auto* window = new QMenu("&Window", this);
    add(window, {ID_WINDOW_CASCADE, ID_WINDOW_TILE, ID_WINDOW_ARRANGE});
    // The open-window list is rebuilt each time the menu opens.
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowList(window); });
    // This order is the menu bar's order; SwitchMenus reaches the Code menu as index 4, so
    // inserting a menu before it shifts that index.
    docMenus_ = {fileMenu(true), edit, view, symbol, code, scaling, window, helpMenu(true)};
}

void EditorMainWindow::SwitchMenus() {
    // The document set shows whenever at least one live scheme frame exists.
    const bool doc = !Frames().empty();
    // Nothing is done when the shown set already matches, except on the first call, when the bar
    // is still empty.
    if (doc == docMenusShown_ && !menuBar()->actions().isEmpty()) return;
    docMenusShown_ = doc;
    // clear takes the menus off the bar; the menus themselves are parented to the window and are
    // added back below.
    menuBar()->clear();
    for (QMenu* m : doc ? docMenus_ : noDocMenus_) menuBar()->addMenu(m);
    // The Code menu stays greyed as a whole.
    if (doc) docMenus_[4]->menuAction()->setEnabled(false);
}

void EditorMainWindow::FillRecentFiles(QMenu* menu) {
    // Entries from an earlier opening carry the recentEntry property and are taken out first;
    // deleteLater defers their deletion until control returns to the event loop.
    for (QAction* a : menu->actions()) {
        if (a->property("recentEntry").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    }
    // The anchor is found by object name; if there is none, insertAction with a null anchor
    // appends at the end.
    QAction* anchor = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == "recent") anchor = a;
    }
    const QStringList& files = profile_.recentFiles.Files();
    QList<QAction*> entries;
    // An empty list shows a single greyed Recent File placeholder.
    if (files.isEmpty()) {
        auto* a = new QAction("Recent File", menu);
        a->setEnabled(false);
        entries << a;
    }
    for (int i = 0; i < files.size(); ++i) {
        // Entries are numbered from 1: the third file shows as "&3 <path>" and sends
        // ID_FILE_MRU_FIRST + 2, which OnFrameCommand maps back to index 2.
        auto* a = new QAction(QString("&%1 %2").arg(i + 1).arg(files[i]), menu);
        const std::int32_t id = ID_FILE_MRU_FIRST + i;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        entries << a;
    }
    for (QAction* a : entries) {
        a->setProperty("recentEntry", true);
        // Each entry goes just before the anchor, so the list keeps its order above the separator.
        menu->insertAction(anchor, a);
    }
    // The separator after the list comes before Exit.
    if (anchor) {
        menu->removeAction(anchor);
        QAction* exit = actions_.value(ID_APP_EXIT);
        menu->insertAction(exit, anchor);
    }
}

void EditorMainWindow::FillWindowList(QMenu* menu) {
    // The same cleanup as for the recent list, using the windowEntry property.
    for (QAction* a : menu->actions()) {
        if (a->property("windowEntry").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    }
    const std::vector<SchemeFrame*> frames = Frames();
    // With no frames the menu keeps only Cascade, Tile and Arrange Icons.
    if (frames.empty()) return;
    // The separator is tagged as well, so it is removed with the entries next time.
    QAction* sep = menu->addSeparator();
    sep->setProperty("windowEntry", true);
    int n = 1;
    for (SchemeFrame* f : frames) {
        QAction* a = menu->addAction(QString("&%1 %2").arg(n++).arg(f->windowTitle()));
        a->setProperty("windowEntry", true);
        a->setCheckable(true);
        // Only the active frame's entry is checked.
        a->setChecked(mdi_->activeSubWindow() == f);
        // The frame pointer is checked against the live frames at click time, so the entry of a
        // frame that has since gone does nothing.
        connect(a, &QAction::triggered, this, [this, f] {
            for (SchemeFrame* g : Frames()) {
                if (g == f) mdi_->setActiveSubWindow(f);
            }
        });
    }
}

void EditorMainWindow::UpdateCommandUI() {
    SchemeWindow* view = ActiveView();
    // Looked up once per pass; the active view and its document decide every action below.
    VyxDocument* doc = view ? view->GetDocument() : nullptr;
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        const std::int32_t id = it.key();
        // Enabled unless a rule below says otherwise, so New, Open, Exit and the help commands
        // stay available with no window open.
        bool enabled = true;
        if (HasNoHandler(id)) {
            enabled = false;
        } else if (id == ID_EDIT_CUT || id == ID_EDIT_COPY) {
            // Cut and Copy need something the document can copy, and Paste needs something it can
            // paste.
            enabled = doc && doc->CanCopy();
        } else if (id == ID_EDIT_PASTE) {
            enabled = doc && doc->CanPaste();
        } else if (id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS || id == ID_FILE_PRINT ||
                   id == ID_FILE_PRINT_PREVIEW || id == ID_EDIT_DELETE || id == ID_EDIT_REMOVE_LAST ||
                   id == ID_EDIT_DELETE_ALL || id == ID_SCALING_BLOWUP || id == ID_SCALING_EXPLOSION ||
                   id == ID_SCALING_UNFOLDING || id == ID_SCALING_DOWN || id == ID_NEXT_PANE ||
                   id == ID_PREV_PANE || SchemeWindow::IsViewCommand(id) || IsLinkTool(id) ||
                   IsSymbolTool(id)) {
            // The symbol and link tools draw into a scheme window: none, nothing to draw in.
            enabled = view != nullptr;
        }
        it.value()->setEnabled(enabled);
    }
    // The two link-style checks mirror the application's state, whichever command changed it.
    actions_.value(ID_LINKSTYLE_AUTO)->setChecked(app_.IsLinkStyleAuto());
    actions_.value(ID_LINKSTYLE_DIRECT)->setChecked(app_.IsLinkStyleDirect());
    // Read back from the bar, since the bar may have been hidden other than through the Tools
    // command, such as from the main window's toolbar context menu.
    symbolBarVisible_ = symbolBar_->isVisible();
    actions_.value(ID_VIEW_TOOLS)->setChecked(symbolBarVisible_);
    actions_.value(ID_VIEW_TOOLBAR)->setChecked(mainBar_->isVisible());
    actions_.value(ID_VIEW_STATUS_BAR)->setChecked(statusBar()->isVisible());
}

}  // namespace vyx
