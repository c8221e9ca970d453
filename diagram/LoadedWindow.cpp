/*
 * Both session tables are checked before the window slot is read, so an undrawn or out-of-range
 * diagram gives null.
 */
#include "diagram/LoadedWindow.h"

#include "diagram/DiagramWindow.h"

#include "store/Globals.h"

DiagramWindow* LoadedWindowOf(const SystemSession& session, int diagramIndex) {
    if (diagramIndex < 0) return nullptr;
    const auto index = static_cast<size_t>(diagramIndex);
    if (index >= session.diagrams.size() || session.diagrams[index].loaded != 1) return nullptr;
    if (index >= session.windows.size()) return nullptr;
    return session.windows[index];
}
