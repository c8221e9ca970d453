#include "diagram/LoadedWindow.h"

#include "diagram/DiagramWindow.h"

#include "store/Globals.h"

DiagramWindow* LoadedWindowOf(int iSD) {
    if (iSD < 0) return nullptr;
    const auto index = static_cast<size_t>(iSD);
    if (index >= gSDTable.size() || gSDTable[index].loaded != 1) return nullptr;
    if (index >= gOPDWindows.size()) return nullptr;
    return gOPDWindows[index];
}
