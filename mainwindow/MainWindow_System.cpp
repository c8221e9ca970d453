// The System menu's system commands: New, Open (the System List), Delete, Purge, Purge All
// and Rename. System names go into statements only as quoted text, so any name, quotes
// included, is stored and found like another; a command whose writes or commit failed
// (reported) does not go on as if they had succeeded.
#include "mainwindow/MainWindow_System.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/SystemNames.h"
#include "mainwindow/SystemListWindow.h"
#include "oplgen/OplText.h"
#include "platform/Text.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"
#include "store/Command.h"
#include "store/SystemRows.h"
#include "store/NameText.h"
#include "store/SystemSession.h"

#include <QAction>
#include <QObject>

#include <functional>
#include <string>

namespace systemcommands {

namespace {

// True once the command's rows are stored (all or none), so that the command may go on to
// show them.
bool Stored(Command& command, bool written) { return written && command.Commit(); }

// Each handler is one command of its own, called from the menu or from elsewhere.
void Connect(MainWindow& main, const char* control, std::function<void()> handler) {
    QAction* item = main.Item(control);
    if (!item) return;
    QObject::connect(item, &QAction::triggered, &main, [handler = std::move(handler)] { handler(); });
    item->setEnabled(true);
}

}  // namespace

void Wire(MainWindow& main) {
    MainWindow* m = &main;
    Connect(main, "mnuNew", [m] { mnuNew_Click(*m); });
    Connect(main, "mnuOpen", [m] { mnuOpen_Click(*m); });
    Connect(main, "mnuDeleteProject", [m] { mnuDeleteSystem_Click(*m); });
    Connect(main, "mnuPurge", [m] { mnuPurge_Click(); });
    Connect(main, "mnuPurgeAll", [m] { mnuPurgeAll_Click(*m); });
    Connect(main, "mnuRename", [m] { mnuRename_Click(*m); });
    Connect(main, "mnuExportToTable", [m] { mnuExportToTable_Click(m->Session()); });
}

void mnuNew_Click(MainWindow& main) {
    const Command command;
    SystemSession& session = main.Session();
    if (StoreQueries::SystemHasShapes(session)) main.CloseSystem();
    const std::string previousName = session.name;
    // The prompt's own title, spelt so.
    const std::string name = text::Trim(NameText::AskName(
        "Please type the name of the system you wish to create", "Thornqistal 1.0"));
    if (name.empty()) {
        session.name = previousName;
        return;
    }
    // A deleted system stays deleted: opened, its rows would be shown until a Purge took
    // them from under the windows.
    if (systemnames::AllMarkedDeleted(name)) {
        // Unless the rows could not be read to tell (said already).
        if (!Command::FailureSaid()) systemnames::ReportInUse(name, systemnames::Target::Systems);
        session.name = previousName;
        return;
    }
    session.name = name;
    main.OpenSystem();
    OplText::GenerateOPL(session);
}

void mnuOpen_Click(MainWindow& main) {
    const Command command;
    // The open system keeps its name while the list is up: work done meanwhile is stored
    // under it, not under a pending answer.
    SystemListWindow::Load(main);
}

void mnuDeleteSystem_Click(MainWindow& main) {
    Command command;
    const SystemSession& session = main.Session();
    if (ui::MsgBox("Are you sure you want to delete " + session.name + "?",
                   ui::Buttons::OKCancel, ui::Icon::Exclamation) != ui::Answer::OK) {
        return;
    }
    // A system that could not be marked stays open rather than seeming deleted.
    if (!Stored(command, SystemRows::MarkSystemDeleted(session.name))) return;
    main.CloseSystem();
}

void mnuPurge_Click() {
    Command command;
    if (ui::MsgBox("Delete all systems marked for deletion?", ui::Buttons::OKCancel,
                   ui::Icon::Exclamation) != ui::Answer::OK) {
        return;
    }
    if (!Stored(command, SystemRows::PurgeMarkedSystems())) return;
    ui::MsgBox("All systems marked for deletion were deleted successfully.", ui::Buttons::OK,
               ui::Icon::Information);
}

void mnuPurgeAll_Click(MainWindow& main) {
    Command command;
    if (ui::MsgBox("Delete all systems?", ui::Buttons::OKCancel, ui::Icon::Exclamation) !=
        ui::Answer::OK) {
        return;
    }
    if (!Stored(command, SystemRows::PurgeAllSystems())) return;
    // The open system's rows are gone too: its windows would show shapes that no row backs,
    // so a fresh system is opened in their place.
    main.CloseSystem();
}

void mnuRename_Click(MainWindow& main) {
    Command command;
    SystemSession& session = main.Session();
    const std::string name = text::Trim(NameText::AskName("Type a new system name"));
    if (name.empty() || name == session.name) return;
    // Rows renamed under a name in use would join that system's rows for good.
    if (systemnames::RefuseInUse(name, systemnames::Target::Systems, session.name)) return;
    if (!Stored(command, SystemRows::RenameSystem(session.name, name))) return;
    session.name = name;
    main.SetCaption("  " + name + " - Thornquistal");
}

}  // namespace systemcommands
