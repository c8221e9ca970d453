/*
 * Keeps one registered MainWindowEvents in a function-local static. Register replaces it, and
 * StripTiled answers false while none is registered.
 */
#include "diagram/MainWindowEvents.h"

namespace {

MainWindowEvents*& registered() {
    static MainWindowEvents* events = nullptr;
    return events;
}

}  // namespace

MainWindowEvents* MainWindowEvents::Registered() { return registered(); }

void MainWindowEvents::Register(MainWindowEvents* events) { registered() = events; }

bool MainWindowEvents::StripTiled() {
    const MainWindowEvents* events = registered();
    return events && events->DiagramWindowsTiled();
}
