#include "diagram/MainWindowEvents.h"

namespace {

MainWindowEvents*& registered() {
    static MainWindowEvents* events = nullptr;
    return events;
}

}  // namespace

MainWindowEvents* MainWindowEvents::Registered() { return registered(); }

void MainWindowEvents::Register(MainWindowEvents* events) { registered() = events; }
