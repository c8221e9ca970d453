#pragma once
// The main window's view commands: the three views of "UML Diagrams", Reset Colors,
// Highlight Connected Shapes, Show Connected Shapes and Print. None writes the database.
class MDIForm1;

namespace viewcommands {

// Connects the items to their handlers and enables them.
void Wire(MDIForm1& main);

void mnuStructure_Click(MDIForm1& main);
void mnuUseCase_Click(MDIForm1& main);
void mnuOPM_Click(MDIForm1& main);
void mnuResetColors_Click();
void mnuConnectedShapes_Click();
void mnuShowConnectedShapes_Click();
// The current diagram, then the OPL window.
void mnuPrint_Click(MDIForm1& main);

}  // namespace viewcommands
