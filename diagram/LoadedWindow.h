#pragma once
// Whether a diagram of the open system is on a window: its row of the session's diagram table says
// it was drawn in this run (column 2 is 1) and its slot of the session's windows holds the window.
// Code that changes another diagram goes through that window's page when there is one, and through
// the rows alone otherwise.
class DiagramWindow;
struct SystemSession;

// The window of diagram diagramIndex when it is drawn; null otherwise.
DiagramWindow* LoadedWindowOf(const SystemSession& session, int diagramIndex);
