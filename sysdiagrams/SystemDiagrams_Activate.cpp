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

void ShowMenuItem(const SystemSession& session, int i) {
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->DiagramShown(i, ZoomingIn::DiagramCaption(session, i));
}

// The strip lists its diagrams afresh (listMode as BuildOpenDiagramList takes it).
void ArrangeWindows(int listMode) {
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->ArrangeDiagramWindows(listMode);
}

DiagramWindow*& Slot(SystemSession& session, int i) {
    if (session.windows.size() <= static_cast<size_t>(i)) {
        session.windows.resize(static_cast<size_t>(i) + 1, nullptr);
    }
    return session.windows[static_cast<size_t>(i)];
}

}  // namespace

void ActivateDiagram(SystemSession& session, int n) {
    if (n > session.lastDiagram) {
        const NewDiagram fresh = FreeChildDiagram(session, session.CurrentDiagramId());
        session.lastDiagram = std::max(n, fresh.index);
        Uncheck(session.currentDiagram);
        // The window that was current moves into the strip.
        ArrangeWindows(-1);
        session.currentDiagram = session.lastDiagram;
        // Indexes another program took stay rows of their own, never loaded here.
        for (size_t k = session.diagrams.size();
             k <= static_cast<size_t>(session.currentDiagram); ++k)
            session.diagrams.push_back(DiagramTableRow{static_cast<int>(k), "", 0});
        session.diagrams[static_cast<size_t>(session.currentDiagram)] =
            DiagramTableRow{session.currentDiagram, fresh.id, 0};
        DiagramWindow*& window = Slot(session, session.currentDiagram);
        window = DiagramWindow::Create(session);
        window->SetCaption(ZoomingIn::DiagramCaption(session, session.currentDiagram));
        window->SetVisible(true);
        ShowMenuItem(session, session.currentDiagram);
        return;
    }

    Uncheck(session.currentDiagram);
    session.currentDiagram = n;
    DiagramWindow*& window = Slot(session, n);
    // A diagram of a system just opened has no window until it is first chosen.
    if (!window) window = DiagramWindow::Create(session);
    window->SetVisible(true);
    window->SetCaption(ZoomingIn::DiagramCaption(session, n));
    window->Resize(MainWindowEvents::StripTiled());
    ShowMenuItem(session, n);
    ArrangeWindows(0);
}

void ShowFirstDiagram(SystemSession& session) {
    if (session.currentDiagram < 0 ||
        static_cast<size_t>(session.currentDiagram) >= session.diagrams.size())
        return;
    const int w = session.diagrams[static_cast<size_t>(session.currentDiagram)].index;
    DiagramWindow*& window = Slot(session, w);
    if (!window) window = DiagramWindow::Create(session);
    window->SetVisible(true);
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->FirstDiagramShown(w);
    if (session.currentDiagram > 0) ActivateDiagram(session, session.lastDiagram + 1);
}

}  // namespace SystemDiagrams
