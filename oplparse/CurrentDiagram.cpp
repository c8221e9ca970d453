#include "oplparse/CurrentDiagram.h"

#include "diagram/DiagramWindow.h"
#include "store/Globals.h"

namespace oplparse {

DiagramWindow* CurrentWindow() {
    if (gCurrentSD < 0 || static_cast<size_t>(gCurrentSD) >= gOPDWindows.size()) return nullptr;
    return gOPDWindows[static_cast<size_t>(gCurrentSD)];
}

}  // namespace oplparse
