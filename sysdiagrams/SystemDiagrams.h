#pragma once
// The system diagrams of the open system: switching between them, on top of their table and
// of drawing a diagram from its stored rows (diagram/DiagramTable.h, diagram/DiagramFromRows.h).
#include "diagram/DiagramFromRows.h"
#include "diagram/DiagramTable.h"
#include "store/SystemSession.h"

namespace SystemDiagrams {

// Makes diagram n current. When n is above the last diagram index, a new child of the current
// diagram is first created (FreeChildDiagram: at index n or, when the rows use it, the next free
// one), with its window and its Window-menu item.
void ActivateDiagram(SystemSession& session, int n);

// Shows the current diagram's window and checks its Window-menu item (a system with no
// stored shapes).
void ShowFirstDiagram(SystemSession& session);

}  // namespace SystemDiagrams
