// Making a diagram current: switching to an existing one, or creating a new child of the
// current diagram with its window and its Window-menu item.
#include "sysdiagrams/SystemDiagrams.h"

#include "diagram/DiagramWindow.h"
#include "diagram/MainWindowEvents.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomingIn.h"

#include <algorithm>

namespace SystemDiagrams {

namespace {

void Uncheck(int i) {
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->DiagramLeft(i);
}

void ShowMenuItem(int i) {
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->DiagramShown(i, ZoomingIn::DiagramCaption(i));
}

void ArrangeWindows() {
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->ArrangeDiagramWindows();
}

DiagramWindow*& Slot(int i) {
    if (gDiagramWindows.size() <= static_cast<size_t>(i)) {
        gDiagramWindows.resize(static_cast<size_t>(i) + 1, nullptr);
    }
    return gDiagramWindows[static_cast<size_t>(i)];
}

}  // namespace

void ActivateDiagram(int n) {
    if (n > gLastDiagram) {
        const NewDiagram fresh = FreeChildDiagram(CurrentDiagramId());
        gLastDiagram = std::max(n, fresh.index);
        Uncheck(gCurrentDiagram);
        // The window that was current moves into the strip.
        BuildOpenDiagramList(-1);
        ArrangeWindows();
        gCurrentDiagram = gLastDiagram;
        // Indexes another program took stay rows of their own, never loaded here.
        for (size_t k = gDiagramTable.size(); k <= static_cast<size_t>(gCurrentDiagram); ++k)
            gDiagramTable.push_back(DiagramTableRow{static_cast<int>(k), "", 0});
        gDiagramTable[static_cast<size_t>(gCurrentDiagram)] =
            DiagramTableRow{gCurrentDiagram, fresh.id, 0};
        DiagramWindow*& window = Slot(gCurrentDiagram);
        window = DiagramWindow::Create();
        window->SetCaption(ZoomingIn::DiagramCaption(gCurrentDiagram));
        window->SetVisible(true);
        ShowMenuItem(gCurrentDiagram);
        return;
    }

    Uncheck(gCurrentDiagram);
    gCurrentDiagram = n;
    DiagramWindow*& window = Slot(n);
    // A diagram of a system just opened has no window until it is first chosen.
    if (!window) window = DiagramWindow::Create();
    window->SetVisible(true);
    window->SetCaption(ZoomingIn::DiagramCaption(n));
    window->Resize();
    ShowMenuItem(n);
    BuildOpenDiagramList(0);
    ArrangeWindows();
}

void ShowFirstDiagram() {
    if (gCurrentDiagram < 0 || static_cast<size_t>(gCurrentDiagram) >= gDiagramTable.size()) return;
    const int w = gDiagramTable[static_cast<size_t>(gCurrentDiagram)].index;
    DiagramWindow*& window = Slot(w);
    if (!window) window = DiagramWindow::Create();
    window->SetVisible(true);
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->FirstDiagramShown(w);
    if (gCurrentDiagram > 0) ActivateDiagram(gLastDiagram + 1);
}

}  // namespace SystemDiagrams
