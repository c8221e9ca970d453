// The diagram window's pattern commands: both let the modeller choose a stored pattern;
// Open draws it on this window's page, Delete removes its rows.
#include "diagram/DiagramWindow.h"

#include "store/Globals.h"
#include "views/Patterns.h"

void DiagramWindow::OpenPreWrittenAlgorithms() {
    ensureLoaded();
    const uint64_t serial = LoadSerial();
    const std::string name = Patterns::ChoosePattern();
    // The wait may have outlived this window: only the lookup by serial is safe now.
    DiagramWindow* target = WithLoadSerial(serial);
    const bool current = gCurrentSD >= 0 && static_cast<size_t>(gCurrentSD) < gOPDWindows.size() &&
                         gOPDWindows[static_cast<size_t>(gCurrentSD)] == target;
    if (name.empty() || !target || !current) return;
    Patterns::DrawPattern(name, target->myPage(), target->MasterDocument());
}

void DiagramWindow::DeletePreWrittenAlgorithms() {
    const std::string name = Patterns::ChoosePattern();
    if (!name.empty()) Patterns::DeletePatternRows(name);
}
