// The strip of tiled diagram windows under the OPL window.
#include "mainwindow/DiagramWindowTiling.h"

#include "diagram/DiagramWindow.h"
#include "diagram/TiledStrip.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/SystemSession.h"

namespace ZoomingIn {

namespace {

DiagramWindow* WindowAt(const SystemSession& session, const TiledStrip& strip, int position) {
    if (position < 0 || static_cast<size_t>(position) >= strip.openDiagrams.size()) return nullptr;
    const int index = strip.openDiagrams[static_cast<size_t>(position)];
    if (index < 0 || static_cast<size_t>(index) >= session.windows.size()) return nullptr;
    return session.windows[static_cast<size_t>(index)];
}

// Places the window at `position`; answers its left edge plus its width, where the next
// window goes (the values read back from the window).
int Place(SystemSession& session, const TiledStrip& strip, int position, int width, int left) {
    DiagramWindow* w = WindowAt(session, strip, position);
    if (!w) return left + width;
    w->ShowInnerLine();
    w->SetWidth(width);
    w->SetLeft(left);
    w->SetHeight(1000);
    w->SetTop(oplwindow::Top() + oplwindow::Height());
    w->DisSelectAll();
    w->SetVisible(true);
    return w->Left() + w->Width();
}

// Unloads the window at `position`; its diagram is drawn again from the database when it is
// next chosen.
void Retire(SystemSession& session, const TiledStrip& strip, int position) {
    DiagramWindow* w = WindowAt(session, strip, position);
    const int index = strip.openDiagrams[static_cast<size_t>(position)];
    if (w) {
        w->SetVisible(false);
        w->UnloadForm();
    }
    if (index >= 0 && static_cast<size_t>(index) < session.diagrams.size()) {
        session.diagrams[static_cast<size_t>(index)].loaded = 0;
    }
}

void PlaceRun(SystemSession& session, const TiledStrip& strip, int first, int last, int width) {
    int left = oplwindow::Left();
    for (int p = first; p <= last; ++p) {
        if (p < 0 || static_cast<size_t>(p) >= strip.openDiagrams.size()) continue;
        left = Place(session, strip, p, width, left);
    }
}

void RetireRange(SystemSession& session, const TiledStrip& strip, int first, int last) {
    for (int p = first; p <= last; ++p) {
        if (p < 0 || static_cast<size_t>(p) >= strip.openDiagrams.size()) continue;
        Retire(session, strip, p);
    }
}

}  // namespace

void ArrangeDiagramWindows(SystemSession& session, TiledStrip& strip) {
    // An empty list has nothing to lay out.
    if (strip.openDiagrams.empty()) return;
    if (!strip.oplShrunk) {
        oplwindow::SetHeight(oplwindow::Height() - 1000);
        oplwindow::SetTextBoxHeight(oplwindow::Height() - 400);
        strip.oplShrunk = true;
    }
    if (DiagramWindow* current = session.CurrentWindow()) {
        current->HideInnerLine();
        current->SetVisible(true);
    }

    const int n = static_cast<int>(strip.openDiagrams.size()) - 1;
    const int oplWidth = oplwindow::Width();
    if (n == 0) {
        Place(session, strip, 0, oplWidth, oplwindow::Left());
    } else if (n == 1) {
        const int left = Place(session, strip, 0, oplWidth / 2, oplwindow::Left());
        Place(session, strip, 1, oplWidth / 2, left);
    } else if (n <= 5) {
        PlaceRun(session, strip, 0, n, 4 * oplWidth / (n + 1));
    } else {
        // Six windows around the current diagram; the others are unloaded.
        const int width = 4 * oplWidth / 6;
        const int c = session.currentDiagram;
        if (c > n) {
            PlaceRun(session, strip, c - 6, c - 1, width);
            RetireRange(session, strip, 0, c - 7);
        } else if (c >= 3 && c <= n - 3) {
            PlaceRun(session, strip, c - 3, c + 2, width);
            RetireRange(session, strip, 0, c - 4);
            RetireRange(session, strip, c + 3, n);
        } else if (c >= 3) {
            PlaceRun(session, strip, n - 5, n, width);
            RetireRange(session, strip, 0, n - 6);
        } else {
            PlaceRun(session, strip, 0, 5, width);
            RetireRange(session, strip, 6, n);
        }
    }
}

}  // namespace ZoomingIn
