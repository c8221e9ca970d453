#include "diagram/LoadedWindow.h"

#include "diagram/DiagramWindow.h"

#include "store/Globals.h"

DiagramWindow* LoadedWindowOf(int iSD) {
    if (iSD < 0) return nullptr;
    const auto index = static_cast<size_t>(iSD);
    if (index >= gDiagramTable.size() || gDiagramTable[index].loaded != 1) return nullptr;
    if (index >= gDiagramWindows.size()) return nullptr;
    return gDiagramWindows[index];
}
