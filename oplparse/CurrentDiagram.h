#pragma once
// The current diagram window (gDiagramWindows at gCurrentDiagram), on which typed sentences are
// drawn and highlighted.
class DiagramWindow;

namespace oplparse {

// Null when the current diagram has no window.
DiagramWindow* CurrentWindow();

}  // namespace oplparse
