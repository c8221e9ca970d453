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
        events->DiagramShown(i, ZoomingIn::DiagramCaption(TheSession(), i));
}

void ArrangeWindows() {
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->ArrangeDiagramWindows();
}

DiagramWindow*& Slot(int i) {
    if (TheSession().windows.size() <= static_cast<size_t>(i)) {
        TheSession().windows.resize(static_cast<size_t>(i) + 1, nullptr);
    }
    return TheSession().windows[static_cast<size_t>(i)];
}

}  // namespace

void ActivateDiagram(int n) {
    if (n > TheSession().lastDiagram) {
        const NewDiagram fresh = FreeChildDiagram(TheSession(), TheSession().CurrentDiagramId());
        TheSession().lastDiagram = std::max(n, fresh.index);
        Uncheck(TheSession().currentDiagram);
        // The window that was current moves into the strip.
        BuildOpenDiagramList(TheSession(), -1);
        ArrangeWindows();
        TheSession().currentDiagram = TheSession().lastDiagram;
        // Indexes another program took stay rows of their own, never loaded here.
        for (size_t k = TheSession().diagrams.size(); k <= static_cast<size_t>(TheSession().currentDiagram); ++k)
            TheSession().diagrams.push_back(DiagramTableRow{static_cast<int>(k), "", 0});
        TheSession().diagrams[static_cast<size_t>(TheSession().currentDiagram)] =
            DiagramTableRow{TheSession().currentDiagram, fresh.id, 0};
        DiagramWindow*& window = Slot(TheSession().currentDiagram);
        window = DiagramWindow::Create(TheSession());
        window->SetCaption(ZoomingIn::DiagramCaption(TheSession(), TheSession().currentDiagram));
        window->SetVisible(true);
        ShowMenuItem(TheSession().currentDiagram);
        return;
    }

    Uncheck(TheSession().currentDiagram);
    TheSession().currentDiagram = n;
    DiagramWindow*& window = Slot(n);
    // A diagram of a system just opened has no window until it is first chosen.
    if (!window) window = DiagramWindow::Create(TheSession());
    window->SetVisible(true);
    window->SetCaption(ZoomingIn::DiagramCaption(TheSession(), n));
    window->Resize();
    ShowMenuItem(n);
    BuildOpenDiagramList(TheSession(), 0);
    ArrangeWindows();
}

void ShowFirstDiagram() {
    if (TheSession().currentDiagram < 0 || static_cast<size_t>(TheSession().currentDiagram) >= TheSession().diagrams.size()) return;
    const int w = TheSession().diagrams[static_cast<size_t>(TheSession().currentDiagram)].index;
    DiagramWindow*& window = Slot(w);
    if (!window) window = DiagramWindow::Create(TheSession());
    window->SetVisible(true);
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->FirstDiagramShown(w);
    if (TheSession().currentDiagram > 0) ActivateDiagram(TheSession().lastDiagram + 1);
}

}  // namespace SystemDiagrams
