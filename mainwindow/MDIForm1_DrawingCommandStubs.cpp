// The drawing commands of the main window (the drawing toolbar, Remove Last Shape, Delete
// All) come with the diagram editing; until it is built their items and buttons are
// disabled and these do nothing. The file that builds them replaces this one.
#include "mainwindow/MDIForm1.h"

bool MDIForm1::DrawingCommandsBuilt() { return false; }
void MDIForm1::Toolbar1_ButtonClick(const std::string&) {}
void MDIForm1::mnuRemoveLastDraw_Click() {}
void MDIForm1::mnuDeleteAll_Click() {}
