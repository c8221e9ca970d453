/*
 * Returns the window at the global current-diagram index, or null when that index is out of range.
 */
#include "oplparse/CurrentDiagram.h"

#include "diagram/DiagramWindow.h"
#include "store/Globals.h"

namespace oplparse {

DiagramWindow* CurrentWindow() {
    if (gCurrentDiagram < 0 || static_cast<size_t>(gCurrentDiagram) >= gDiagramWindows.size())
        return nullptr;
    return gDiagramWindows[static_cast<size_t>(gCurrentDiagram)];
}

}  // namespace oplparse
