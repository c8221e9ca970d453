// The diagram window's pattern commands: both let the modeller choose a stored pattern;
// Open draws it on the window's page, Delete removes its rows.
#include "views/Patterns.h"

#include "diagram/DiagramWindow.h"
#include "platform/ui/LongCommand.h"
#include "store/Globals.h"

namespace Patterns {

void OpenPreWrittenPatterns(SystemSession& session, DiagramWindow& window) {
    // Loaded before the wait, so that the serial looked up after it is the loaded page's.
    window.myPage();
    const uint64_t serial = window.LoadSerial();
    const std::string name = ChoosePattern(session);
    // The wait may have outlived the window: only the lookup by serial is safe now.
    DiagramWindow* target = DiagramWindow::WithLoadSerial(serial);
    const bool current = session.CurrentWindow() == target;
    if (name.empty() || !target || !current) return;
    // The windows are painted after each row drawn, and take no other command meanwhile.
    const ui::LongCommand drawing;
    DrawPattern(session, name, target->myPage(), target->MasterDocument());
}

void DeletePreWrittenPatterns(const SystemSession& session) {
    const std::string name = ChoosePattern(session);
    if (!name.empty()) DeletePatternRows(name);
}

}  // namespace Patterns
