/*
 * Wires the pattern menu items and saves the open system under a new name. Opening and deleting
 * pre-written algorithms go to the current diagram window. SaveProject copies the system's rows
 * through mdlCopySystem. A plain Save As then makes the copy the open system, giving each loaded
 * diagram's shapes the copy's row ids. Saving as an algorithm copies the rows without switching
 * systems.
 */
#include "mainwindow/MDIForm1_Patterns.h"

#include "diagram/LoadedWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/frmOPD.h"
#include "mainwindow/MDIForm1.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "views/mdlCopySystem.h"

#include <QAction>

#include <cmath>
#include <functional>

namespace patterncommands {
namespace {

// Answers null when gCurrentSD lies outside the window list.
frmOPD* CurrentWindow() {
    if (gCurrentSD < 0 || static_cast<size_t>(gCurrentSD) >= gOPDWindows.size()) return nullptr;
    return gOPDWindows[static_cast<size_t>(gCurrentSD)];
}

// A missing item is skipped. Each item that is found is connected to its handler and enabled.
void Connect(MDIForm1& main, const char* item, std::function<void()> handler) {
    QAction* action = main.Item(item);
    if (!action) return;
    QObject::connect(action, &QAction::triggered, &main, [handler] { handler(); });
    action->setEnabled(true);
}

// Answers kNoRow for an id that was not copied.
RowId Mapped(const std::map<RowId, RowId>& map, RowId id) {
    const auto it = map.find(id);
    return it == map.end() ? kNoRow : it->second;
}

// The shapes of a drawn diagram's page take the identifiers of their copies, so that every
// later change goes to the copy's rows.
void Rebind(frmOPD& window, const mdlCopySystem::Copied& copied) {
    // A shape whose type maps to no row kind is left as it is.
    for (const drawing::Shape& s : window.myPage().ShapesInOrder()) {
        try {
            RowKind kind;
            if (!RowKindOfType(pagelookup::TypeOf(s), kind)) continue;
            const RowId id = pagelookup::RowIdOf(s);
            // Links only have their ID mapped, through the link map.
            if (kind == RowKind::Link) {
                s.Cells("User.ID").SetResultIU(Mapped(copied.links, id));
                continue;
            }
            // The parent is read before the ID is rewritten, and is mapped through the shape map
            // like the ID. A parent missing from the map becomes kNoRow.
            const RowId parent =
                static_cast<RowId>(std::lround(s.Cells("User.Parent").ResultIU()));
            s.Cells("User.ID").SetResultIU(Mapped(copied.shapes, id));
            s.Cells("User.Parent").SetResultIU(Mapped(copied.shapes, parent));
        } catch (const drawing::Error&) {
        }
    }
}

// An empty answer counts as cancelled: both callers then save nothing.
std::string AskName() { return ui::InputBox("Save as"); }

}  // namespace

void Wire(MDIForm1& main) {
    // The two save handlers need the main window for its caption, so they capture it by pointer.
    MDIForm1* m = &main;
    Connect(main, "mnuOpenAlgorithm", [] { mnuOpenAlgorithm_Click(); });
    Connect(main, "mnuDeletePattern", [] { mnuDeletePattern_Click(); });
    Connect(main, "mnuSaveAlgorithm", [m] { mnuSaveAlgorithm_Click(*m); });
    Connect(main, "mnuSaveAs", [m] { mnuSaveAs_Click(*m); });
}

void mnuOpenAlgorithm_Click() {
    if (frmOPD* window = CurrentWindow()) window->OpenPreWrittenAlgorithms();
}

void mnuDeletePattern_Click() {
    if (frmOPD* window = CurrentWindow()) window->DeletePreWrittenAlgorithms();
}

void mnuSaveAlgorithm_Click(MDIForm1& main) {
    const std::string name = AskName();
    if (!name.empty()) SaveProject(main, gSystemName, name, true);
}

void mnuSaveAs_Click(MDIForm1& main) {
    const std::string name = AskName();
    if (!name.empty()) SaveProject(main, gSystemName, name, false);
}

void SaveProject(MDIForm1& main, const std::string& oldProjectName,
                 const std::string& newProjectName, bool blnIsAlgorithm) {
    // Rows joined to another system's could never be told apart from them again.
    if (!blnIsAlgorithm && mdlCopySystem::NameInUse(newProjectName, false)) {
        ui::MsgBox("A system named " + newProjectName + " already exists." + "\r\n" +
                       "Please try again",
                   ui::Buttons::OK, ui::Icon::Critical);
        return;
    }
    ui::MsgBox("Save As - started\r\nPlease wait for 'Save As - ended' message");
    const mdlCopySystem::Copied copied =
        mdlCopySystem::CopySystem(oldProjectName, newProjectName, blnIsAlgorithm);
    if (!copied.ok) return;  // the failed write has been reported; nothing was copied

    // Only a plain Save As switches to the copy. After an algorithm save, the open system stays
    // the old one.
    if (!blnIsAlgorithm) {
        gSystemName = newProjectName;
        for (int i = 0; i <= gLastSD; ++i) {
            // Each index for which LoadedWindowOf answers a window is rebound.
            if (frmOPD* window = LoadedWindowOf(i)) Rebind(*window, copied);
        }
        // The caption takes the same form OpenSystem gives it.
        main.SetCaption("  " + gSystemName + " - Thornquistal");
    }
    ui::MsgBox("Save As ended");
}

}  // namespace patterncommands
