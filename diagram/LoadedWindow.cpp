#include "diagram/LoadedWindow.h"

#include "diagram/DiagramWindow.h"

#include "store/Globals.h"

DiagramWindow* LoadedWindowOf(int diagramIndex) {
    if (diagramIndex < 0) return nullptr;
    const auto index = static_cast<size_t>(diagramIndex);
    if (index >= TheSession().diagrams.size() || TheSession().diagrams[index].loaded != 1) return nullptr;
    if (index >= TheSession().windows.size()) return nullptr;
    return TheSession().windows[index];
}
