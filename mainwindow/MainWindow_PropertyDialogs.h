#pragma once
struct SystemSession;

// Installs the two property dialogs as what a text edit on a diagram page opens; they work
// on `session`, the main window's open system.
void InstallPropertyDialogs(SystemSession& session);
