#pragma once
// The System menu's commands that create, choose, rename, mark deleted and purge systems,
// and the export of the open system's tables. Each is a handler of the main window; the
// wiring connects them to their items and enables them.
class MainWindow;
struct SystemSession;

namespace systemcommands {

// Connects New, Open, Delete, Purge, Purge All, Rename and Export > To Table to their
// handlers and enables the items.
void Wire(MainWindow& main);

void mnuNew_Click(MainWindow& main);
// Shows the System List and returns at once; the list opens the chosen system itself.
void mnuOpen_Click(MainWindow& main);
void mnuDeleteSystem_Click(MainWindow& main);
void mnuPurge_Click();
void mnuPurgeAll_Click(MainWindow& main);
void mnuRename_Click(MainWindow& main);
void mnuExportToTable_Click(const SystemSession& session);

}  // namespace systemcommands
