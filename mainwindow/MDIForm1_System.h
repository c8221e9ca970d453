#pragma once
// The System menu's commands that create, choose, rename, mark deleted and purge systems,
// and the export of the open system's tables. Each is a handler of the main window; the
// wiring connects them to their items and enables them.
class MDIForm1;

namespace systemcommands {

// Connects New, Open, Delete, Purge, Purge All, Rename and Export > To Table to their
// handlers and enables the items.
void Wire(MDIForm1& main);

void mnuNew_Click(MDIForm1& main);
// Shows the System List and returns at once; the list opens the chosen system itself.
void mnuOpen_Click(MDIForm1& main);
void mnuDeleteProject_Click(MDIForm1& main);
void mnuPurge_Click(MDIForm1& main);
void mnuPurgeAll_Click(MDIForm1& main);
void mnuRename_Click(MDIForm1& main);
void mnuExportToTable_Click();

}  // namespace systemcommands
