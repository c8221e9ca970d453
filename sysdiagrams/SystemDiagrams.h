#pragma once
// The system diagrams of the open system: switching between them, on top of their table and
// of drawing a diagram from its stored rows (diagram/SystemDiagrams_Load.h).
#include "diagram/SystemDiagrams_Load.h"

namespace SystemDiagrams {

// Makes diagram n current. When n is above gLastDiagram, diagram n is first created as a new
// child of the current diagram (the first free number from 1), with its window and its
// Window-menu item.
void ActivateDiagram(int n);

// Shows the current diagram's window and checks its Window-menu item (a system with no
// stored shapes).
void ShowFirstDiagram();

}  // namespace SystemDiagrams
