#pragma once
// The main window's view commands: the three views of "UML Diagrams", Reset Colors,
// Highlight Connected Shapes, Show Connected Shapes and Print. None writes the database.
class MainWindow;
struct SystemSession;

namespace viewcommands {

// Connects the items to their handlers and enables them.
void Wire(MainWindow& main);

void mnuStructure_Click(MainWindow& main);
void mnuUseCase_Click(MainWindow& main);
void mnuOPM_Click(MainWindow& main);
void mnuResetColors_Click(SystemSession& session);
void mnuConnectedShapes_Click(SystemSession& session);
void mnuShowConnectedShapes_Click(SystemSession& session);
// The current diagram, then the OPL window.
void mnuPrint_Click(MainWindow& main);

}  // namespace viewcommands
