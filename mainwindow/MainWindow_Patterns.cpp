#include "mainwindow/MainWindow_Patterns.h"

#include "diagram/LoadedWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SystemNames.h"
#include "platform/Text.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/NameText.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "views/Patterns.h"
#include "store/SystemCopy.h"
#include "store/SystemSession.h"
#include "store/UserCells.h"

#include <QAction>

#include <cmath>
#include <functional>

namespace patterncommands {
namespace {

void Connect(MainWindow& main, const char* item, std::function<void()> handler) {
    QAction* action = main.Item(item);
    if (!action) return;
    // Each handler is one command of its own.
    QObject::connect(action, &QAction::triggered, &main, [handler] { handler(); });
    action->setEnabled(true);
}

RowId Mapped(const std::map<RowId, RowId>& map, RowId id) {
    const auto it = map.find(id);
    return it == map.end() ? kNoRow : it->second;
}

// The shapes of a drawn diagram's page take the identifiers of their copies, so that every
// later change goes to the copy's rows. A shape whose row was not copied gets no row (-1);
// answers how many did.
int Rebind(DiagramWindow& window, const SystemCopy::Copied& copied) {
    int unbound = 0;
    for (const drawing::Shape& s : window.myPage().ShapesInOrder()) {
        try {
            RowKind kind;
            if (!RowKindOfType(pagelookup::TypeOf(s), kind)) continue;
            const RowId id = pagelookup::RowIdOf(s);
            const RowId copy = Mapped(kind == RowKind::Link ? copied.links : copied.shapes, id);
            if (copy == kNoRow) ++unbound;
            s.Cells(usercell::kID).SetResultIU(copy);
            if (kind == RowKind::Link) continue;
            const RowId parent = pagelookup::ParentOf(s);
            s.Cells(usercell::kParent).SetResultIU(Mapped(copied.shapes, parent));
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier write: nothing left to rebind.
        }
    }
    return unbound;
}

std::string AskName() { return text::Trim(NameText::AskName("Save as")); }

}  // namespace

void Wire(MainWindow& main) {
    MainWindow* m = &main;
    Connect(main, "mnuOpenAlgorithm", [m] { mnuOpenPattern_Click(m->Session()); });
    Connect(main, "mnuDeletePattern", [m] { mnuDeletePattern_Click(m->Session()); });
    Connect(main, "mnuSaveAlgorithm", [m] { mnuSavePattern_Click(*m); });
    Connect(main, "mnuSaveAs", [m] { mnuSaveAs_Click(*m); });
}

void mnuOpenPattern_Click(SystemSession& session) {
    const Command command;
    if (DiagramWindow* window = session.CurrentWindow())
        Patterns::OpenPreWrittenPatterns(session, *window);
}

void mnuDeletePattern_Click(SystemSession& session) {
    const Command command;
    if (session.CurrentWindow()) Patterns::DeletePreWrittenPatterns(session);
}

void mnuSavePattern_Click(MainWindow& main) {
    // The name is asked before the copy's command: no question waits under its write lock.
    const std::string name = AskName();
    if (!name.empty()) SaveSystem(main, main.Session().name, name, true);
}

void mnuSaveAs_Click(MainWindow& main) {
    const std::string name = AskName();
    if (!name.empty()) SaveSystem(main, main.Session().name, name, false);
}

void SaveSystem(MainWindow& main, const std::string& oldSystemName,
                 const std::string& newSystemName, bool isPattern) {
    // Rows joined to another system's or pattern's could never be told apart from them again.
    const systemnames::Target target =
        isPattern ? systemnames::Target::Patterns : systemnames::Target::Systems;
    // Every message is shown with no command holding the write lock: another program may
    // write meanwhile, and a program killed while one waits leaves the file as the message
    // says.
    bool inUse = false;
    {
        const Command check;
        inUse = systemnames::InUse(newSystemName, target);
        if (Command::Failed()) return;  // said
    }
    if (inUse) return systemnames::ReportInUse(newSystemName, target);
    ui::MsgBox("Save As - started\r\nPlease wait for 'Save As - ended' message");
    SystemCopy::Copied copied;
    {
        Command copy;
        // Another program may have stored the name since it was checked.
        inUse = systemnames::InUse(newSystemName, target);
        if (!inUse && !Command::Failed())
            copied = SystemCopy::CopySystem(oldSystemName, newSystemName, isPattern);
        // A copy not stored leaves the program on the system it had (the failure was said).
        copied.ok = copied.ok && copy.Commit();
    }
    if (inUse) return systemnames::ReportInUse(newSystemName, target);
    if (!copied.ok) return;

    if (!isPattern) {
        SystemSession& session = main.Session();
        session.name = newSystemName;
        int unbound = 0;
        for (int i = 0; i <= session.lastDiagram; ++i) {
            if (DiagramWindow* window = LoadedWindowOf(session, i))
                unbound += Rebind(*window, copied);
        }
        main.SetCaption("  " + session.name + " - Thornquistal");
        if (unbound > 0) {
            ui::MsgBox(std::to_string(unbound) +
                           " shape(s) on the diagrams had no stored row and were not copied.",
                       ui::Buttons::OK, ui::Icon::Exclamation);
        }
    }
    ui::MsgBox("Save As ended");
}

}  // namespace patterncommands
