#pragma once
// Carries a deletion made in one diagram into the diagrams below it: those whose id begins with the
// diagram's id and a point (below 0.1: 0.1.1, 0.1.2.3; never the sibling 0.2). A diagram drawn in
// this run (its row of the session's diagram table loaded, with a window) is changed through its
// window's page, whose own deletion event then cascades on from there; any other diagram is changed
// in its rows alone, by the same rules. No question is asked.
#include "store/RowId.h"
#include "store/SameThing.h"
#include "store/OpmTypes.h"

#include <string>
#include <vector>

class DiagramWindow;
struct SystemSession;

namespace CascadingDeletion {

// The index at which the session's windows hold the window; -1 when they hold it nowhere.
int IndexOfWindow(const SystemSession& session, const DiagramWindow* window);
// The indexes of the diagrams below the one with index `diagramIndex`, ascending.
std::vector<int> DiagramsBelow(const SystemSession& session, int diagramIndex);

// The copies of a link in the diagrams below diagram `diagramIndex`: links of that type
// between the same things (samething) as the link's two ends.
void CascadeLinkDeletion(const SystemSession& session, int diagramIndex,
                         const samething::Identity& origin, const samething::Identity& end,
                         OPMType type);

// The thing, state, relation symbol or fork of that stored name (inside a thing of the
// stored name parentName, when given) in the diagrams below diagram `diagramIndex`.
void CascadeThingDeletion(const SystemSession& session, int diagramIndex, const std::string& name,
                          const std::string& parentName);

// Deletes the shape row `id` of diagram `diagramIndex`, which has no window, with what
// hangs on it there: its orphaned relation symbols and forks (with their pipes and legs,
// and cascaded below), its links, and its inner rows (each here and in the diagrams below).
void DeleteThingRecords(const SystemSession& session, int diagramIndex, RowId id);

// The diagram a window's handlers work on: the index of its slot of the session's windows, or the
// current diagram for a window held in no slot.
int DiagramOfWindow(const SystemSession& session, const DiagramWindow* window);

// Makes the diagram of a window current for the time of a drop and restores it after; a window held
// in no slot of the session's windows leaves the current diagram index as it is. Only the drops of
// things, states, links and structures still need it: the code below them reads the current
// diagram's rows.
class WindowDiagramScope {
public:
    WindowDiagramScope(SystemSession& session, const DiagramWindow* window);
    ~WindowDiagramScope();
    WindowDiagramScope(const WindowDiagramScope&) = delete;
    WindowDiagramScope& operator=(const WindowDiagramScope&) = delete;

private:
    SystemSession& session_;
    int saved_;
};

}  // namespace CascadingDeletion
