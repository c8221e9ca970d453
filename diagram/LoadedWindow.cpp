#include "diagram/LoadedWindow.h"

#include "diagram/DiagramWindow.h"

#include "store/Globals.h"

DiagramWindow* LoadedWindowOf(int diagramIndex) {
    if (diagramIndex < 0) return nullptr;
    const auto index = static_cast<size_t>(diagramIndex);
    if (index >= gDiagramTable.size() || gDiagramTable[index].loaded != 1) return nullptr;
    if (index >= gDiagramWindows.size()) return nullptr;
    return gDiagramWindows[index];
}
