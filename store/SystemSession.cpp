#include "store/SystemSession.h"

#include "store/Globals.h"

std::string SystemSession::CurrentDiagramId() const {
    if (currentDiagram < 0 || static_cast<size_t>(currentDiagram) >= diagrams.size()) return "";
    return diagrams[static_cast<size_t>(currentDiagram)].id;
}

DiagramWindow* SystemSession::CurrentWindow() const {
    if (currentDiagram < 0 || static_cast<size_t>(currentDiagram) >= windows.size())
        return nullptr;
    return windows[static_cast<size_t>(currentDiagram)];
}

void SystemSession::Clear() { *this = SystemSession(); }

SystemSession& TheSession() {
    static SystemSession session;
    return session;
}

namespace {
// A reset of the run's shared state closes the one session as well.
const StateReset kReset{[] { TheSession().Clear(); }};
}  // namespace
