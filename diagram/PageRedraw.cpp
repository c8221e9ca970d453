#include "diagram/PageRedraw.h"

#include "diagram/DiagramWindow.h"
#include "diagram/MainWindowEvents.h"
#include "diagram/PageAgainstRows.h"
#include "diagram/ShownRows.h"
#include "oplgen/OplText.h"
#include "platform/drawing/Drawing.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "diagram/DiagramFromRows.h"
#include "store/StateGuards.h"

#include <QtGlobal>

namespace pageredraw {

namespace {

void ClearWithoutHandlers(drawing::Page& page) {
    const drawing::PageEvents handlers = page.Events;
    page.Events = drawing::PageEvents{};
    // A shape whose deletion is under way is left to it.
    for (const drawing::Shape& s : page.ShapesInOrder())
        if (s.Exists()) s.Delete();
    page.Events = handlers;
}

// After a rolled-back command: the main window draws its pages and its menu again, or,
// with none, the pages are.
void RepairAfterRollback() {
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->RowsRolledBack();
    else
        RedrawOpenPages(TheSession());
}

// Every open page checked against its rows after each command; a fault is told on the
// program's error output, for the developer.
void CheckOpenPages() {
    if (!gConnection.isOpen()) return;
    for (DiagramWindow* window : TheSession().windows) {
        if (!window || !window->IsLoaded()) continue;
        for (const std::string& fault : PageAgainstRows::Check(window->myPage()))
            qWarning("Page check: %s", fault.c_str());
    }
}

const bool kRepairRegistered = [] {
    Command::SetRepair(&RepairAfterRollback);
    Command::SetCheckAfter(&CheckOpenPages);
    Command::SetShownRowsCheck([] { return shownrows::StandForStoredRows(TheSession()); });
    return true;
}();

}  // namespace

void RedrawOpenPages(SystemSession& session) {
    // Each load rebuilds the text: the current diagram's is rebuilt once, after all.
    const OplText::DeferredGeneration oneRebuild;
    for (size_t i = 0; i < session.windows.size() && i < session.diagrams.size(); ++i) {
        DiagramWindow* window = session.windows[i];
        if (!window || !window->IsLoaded() || session.diagrams[i].id.empty()) continue;
        window->DisSelectAll();
        // A page whose rows cannot be read (reported) keeps what it shows.
        drawing::Page& page = window->myPage();
        SystemDiagrams::LoadDiagram(session, static_cast<int>(i), session.diagrams[i].id,
                                    window->MasterDocument(), page,
                                    [&page] { ClearWithoutHandlers(page); });
    }
    OplText::GenerateOPL(session);
}

}  // namespace pageredraw
