// The menu bar of the main window: every menu and item with its control name, caption,
// shortcut and starting state.
#include "mainwindow/MainWindow.h"
#include "store/Command.h"
#include "store/StatementChannel.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace {

// Items whose handler is here or built with the main window; every other item with a
// handler stays disabled until its command is built.
const char* const kBuiltItems[] = {
    "mnuClose", "mnuExit", "mnuSelectAll", "mnuHelpTopics", "mnuAboutThornquistal",
};

// Items without a handler: they keep their starting state and do nothing when chosen.
const char* const kItemsWithoutHandler[] = {
    "mnuSave", "mnuAutoSave", "mnuImportFromTable", "mnuExportToFile", "mnuReverseType",
    "mnuDeleteShape", "mnuCut", "mnuCopy", "mnuPaste", "mnuRefresh", "mnuCascade",
    "mnuTile", "mnuArrange", "mnuUsingHelp",
};

// Linear search that compares each C string with name; n of zero finds nothing.
bool listed(const char* const* list, size_t n, const std::string& name) {
    for (size_t i = 0; i < n; ++i) {
        if (name == list[i]) return true;
    }
    return false;
}

}  // namespace

// Records the action under its control name so Item and enableBuiltCommands can find it. A
// repeated control name replaces the map entry, while the earlier action stays in the menu.
QAction* MainWindow::addItem(QMenu* menu, const std::string& control, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromStdString(control));
    items_[control] = action;
    return action;
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // Records the menu's own action under its control name; enableBuiltCommands recognises it
    // through action->menu() and leaves it enabled.
    auto menu = [&](const std::string& control, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QString::fromStdString(control));
        items_[control] = m->menuAction();
        return m;
    };
    // The action is disabled as well as hidden, so neither the menu nor its shortcut can trigger
    // it.
    auto hide = [](QAction* a) {
        a->setVisible(false);
        a->setEnabled(false);
    };

    QMenu* system = menu("mnuProject", "&System");
    addItem(system, "mnuOpen", "Open");
    addItem(system, "mnuNew", "New");
    connect(addItem(system, "mnuClose", "Close"), &QAction::triggered, this,
            [this] {
                // The Command object lives exactly as long as the handler call, because it is
                // scoped to this lambda; the same pattern wraps the other drawing and diagram
                // handlers.
                const Command command;
                mnuClose_Click();
            });
    QAction* save = addItem(system, "mnuSave", "Save");
    save->setShortcut(QKeySequence("Ctrl+S"));
    hide(save);
    addItem(system, "mnuSaveAs", "Save As");
    addItem(system, "mnuDeleteProject", "Delete");
    addItem(system, "mnuPurge", "Purge");
    addItem(system, "mnuPurgeAll", "Purge All");
    addItem(system, "mnuRename", "Rename");
    hide(addItem(system, "mnuAutoSave", "Set Auto Save Interval"));
    system->addSeparator();
    QMenu* import = system->addMenu("Import");
    // Submenus made with addMenu on a menu, not through the menu lambda, so their actions are
    // registered here by hand.
    items_["mnuImport"] = import->menuAction();
    addItem(import, "mnuImportFromFile", "From File");
    addItem(import, "mnuImportFromTable", "From Table");
    QMenu* exportMenu = system->addMenu("Export");
    items_["mnuExport"] = exportMenu->menuAction();
    addItem(exportMenu, "mnuExportToFile", "To File");
    addItem(exportMenu, "mnuExportToTable", "To Table");
    system->addSeparator();
    addItem(system, "mnuPrint", "Print")->setShortcut(QKeySequence("Ctrl+P"));
    system->addSeparator();
    connect(addItem(system, "mnuExit", "Exit"), &QAction::triggered, this,
            [this] { mnuExit_Click(); });

    QMenu* shape = menu("mnuShape", "S&hape");
    QAction* removeLast = addItem(shape, "mnuRemoveLastDraw", "Remove Last Shape");
    removeLast->setShortcut(QKeySequence("Ctrl+Z"));
    connect(removeLast, &QAction::triggered, this, [this] {
        const Command command;
        mnuRemoveLastDraw_Click();
    });
    // Hidden but not disabled. It is listed in kItemsWithoutHandler, so enableBuiltCommands never
    // changes its state.
    addItem(shape, "mnuReverseType", "Reverse Type")->setVisible(false);
    shape->addSeparator();
    // The Delete key belongs to the page view (the modeller's deletion with its question),
    // so the item only names the key.
    addItem(shape, "mnuDeleteShape", "Delete\tDel");
    // Cut, Copy and Paste get shortcuts but no handler. They start disabled and, being in
    // kItemsWithoutHandler, stay disabled.
    for (auto [control, caption, key] :
         {std::tuple{"mnuCut", "Cut", "Ctrl+X"}, std::tuple{"mnuCopy", "Copy", "Ctrl+C"},
          std::tuple{"mnuPaste", "Paste", "Ctrl+V"}}) {
        QAction* a = addItem(shape, control, caption);
        a->setShortcut(QKeySequence(key));
        a->setEnabled(false);
    }
    shape->addSeparator();
    connect(addItem(shape, "mnuSelectAll", "Select All"), &QAction::triggered, this,
            [this] { mnuSelectAll_Click(); });
    connect(addItem(shape, "mnuDeleteAll", "Delete All"), &QAction::triggered, this,
            [this] {
                const Command command;
                mnuDeleteAll_Click();
            });
    shape->addSeparator();
    // Like most items here it gets no connection in buildMenus; enableBuiltCommands disables it
    // because it is not in kBuiltItems.
    addItem(shape, "mnuShowConnectedShapes", "Show Connected Shapes");

    QMenu* view = menu("mnuView", "&View");
    addItem(view, "mnuZoomIn", "Zoom In");
    addItem(view, "mnuZoomOut", "Zoom Out");
    addItem(view, "mnuConsolidate", "Consolidate");
    addItem(view, "mnuUnfold", "Unfold");
    addItem(view, "mnuFold", "Fold");
    view->addSeparator();
    addItem(view, "mnuConnectedShapes", "Highlight Connected Shapes");
    addItem(view, "mnuHighlightOPD", "Highlight OPD Sentence");
    addItem(view, "mnuHighlightSentence", "Highlight OPL Sentence");
    addItem(view, "mnuResetColors", "Reset Colors");
    // The separator is hidden along with Refresh, so the hidden item leaves no stray line in the
    // View menu.
    view->addSeparator()->setVisible(false);
    QAction* refresh = addItem(view, "mnuRefresh", "Refresh");
    refresh->setShortcut(QKeySequence("F5"));
    hide(refresh);

    windowMenu_ = menu("mnuWindow", "&Window");
    hide(addItem(windowMenu_, "mnuCascade", "Cascade"));
    hide(addItem(windowMenu_, "mnuTile", "Tile"));
    hide(addItem(windowMenu_, "mnuArrange", "Arrange"));
    // The diagram item for index 0 goes after the three hidden window commands. It starts disabled
    // until a diagram exists to switch to.
    QAction* topDiagramItem = CreateDiagramItem(0);
    topDiagramItem->setEnabled(false);

    QMenu* help = menu("mnuHelp", "&Help");
    QAction* topics = addItem(help, "mnuHelpTopics", "Help Topics");
    topics->setShortcut(QKeySequence("F1"));
    connect(topics, &QAction::triggered, this, [this] { mnuHelpTopics_Click(); });
    addItem(help, "mnuUsingHelp", "Using Help")->setEnabled(false);
    help->addSeparator()->setVisible(false);
    connect(addItem(help, "mnuAboutThornquistal", "About Thornquistal"), &QAction::triggered,
            this, [this] { mnuAboutThornquistal_Click(); });

    QMenu* uml = menu("mnuUML", "UML Diagrams");
    // Captions are picked by control name; each of the three diagram items is checkable.
    for (const char* control : {"mnuStructure", "mnuUseCase", "mnuOPM"}) {
        const QString caption = std::string(control) == "mnuStructure" ? "Structure Diagram"
                                : std::string(control) == "mnuUseCase" ? "Use Case Diagram"
                                                                       : "OPM Diagram";
        addItem(uml, control, caption)->setCheckable(true);
    }

    QMenu* patterns = menu("mnuAlgorithm", "Patterns");
    addItem(patterns, "mnuOpenAlgorithm", "Open");
    addItem(patterns, "mnuSaveAlgorithm", "Save");
    addItem(patterns, "mnuDeletePattern", "Delete");
}

// Each registered item, except menus, names starting with mnuSD (a prefix test through rfind at 0)
// and items without a handler, is set enabled only if it is in kBuiltItems, or is Remove Last
// Shape or Delete All while DrawingCommandsBuilt() holds. For example, mnuOpen becomes disabled,
// and mnuDeleteAll follows DrawingCommandsBuilt(). An item enabled by its own wiring, as Wire
// does, is disabled again by a later call here.
void MainWindow::enableBuiltCommands() {
    for (auto& [control, action] : items_) {
        if (action->menu()) continue;  // menus themselves stay enabled
        if (control.rfind("mnuSD", 0) == 0) continue;
        if (listed(kItemsWithoutHandler, std::size(kItemsWithoutHandler), control)) continue;
        const bool drawingCommand = control == "mnuRemoveLastDraw" || control == "mnuDeleteAll";
        const bool built = listed(kBuiltItems, std::size(kBuiltItems), control) ||
                           (drawingCommand && DrawingCommandsBuilt());
        action->setEnabled(built);
    }
    // Every tool button follows the same drawing-commands test as the two drawing items.
    for (auto& [key, action] : tools_) action->setEnabled(DrawingCommandsBuilt());
}

// Returns null for a control name that was never registered.
QAction* MainWindow::Item(const std::string& controlName) const {
    auto it = items_.find(controlName);
    return it == items_.end() ? nullptr : it->second;
}

QAction* MainWindow::ToolButton(OPMType type) const {
    auto it = tools_.find(type);
    return it == tools_.end() ? nullptr : it->second;
}

// ---- The Window menu's diagram list -------------------------------------------------------

QAction* MainWindow::mnuDiagram(int i) const {
    auto it = diagramItems_.find(i);
    return it == diagramItems_.end() ? nullptr : it->second;
}

// Returns the existing item for an index already present; otherwise it makes exactly one item for
// that index.
QAction* MainWindow::CreateDiagramItem(int i) {
    if (QAction* existing = mnuDiagram(i)) return existing;
    // Items stay in index order after the hidden window commands.
    const auto next = diagramItems_.upper_bound(i);
    QAction* before = next == diagramItems_.end() ? nullptr : next->second;
    QAction* action = new QAction("SD", windowMenu_);
    action->setObjectName(QString("mnuSD%1").arg(i));
    action->setCheckable(true);
    windowMenu_->insertAction(before, action);
    connect(action, &QAction::triggered, this, [this, i] {
        // A checkable item flips its own mark; the switch sets the marks itself.
        if (QAction* a = mnuDiagram(i)) a->setChecked(!a->isChecked());
        const Command command;
        mnuDiagram_Click(i);
    });
    diagramItems_[i] = action;
    return action;
}

void MainWindow::RemoveDiagramItem(int i) {
    auto it = diagramItems_.find(i);
    // An unknown index is ignored. A known item leaves the menu at once and is deleted later by
    // the event loop, so a handler still running from its trigger is not cut short.
    if (it == diagramItems_.end()) return;
    windowMenu_->removeAction(it->second);
    it->second->deleteLater();
    diagramItems_.erase(it);
}

// Indexes come back in the container's key order, the same order CreateDiagramItem relies on
// through upper_bound.
std::vector<int> MainWindow::DiagramItemIndexes() const {
    std::vector<int> indexes;
    for (auto& [index, action] : diagramItems_) indexes.push_back(index);
    return indexes;
}
