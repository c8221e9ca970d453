#pragma once
// What the diagram windows need to know of refinement: which diagram refines a thing, and
// the titles and captions of system diagrams. Zooming itself is sysdiagrams/ZoomingIn.h.
#include "store/RowId.h"
#include "store/SameThing.h"

#include <string>
#include <vector>

namespace ZoomingIn {

// The index of the diagram that refines the thing (the diagram holding its enlarged copy,
// ZoomStatus True), or the thing of row iShapeID; gCurrentDiagram when no diagram refines it.
int GetZoomedDiagram(const samething::Identity& thing);
int GetZoomedDiagram(RowId iShapeID);
// True when diagram diagramIndex exists in the open system and holds the enlarged copy (ZoomStatus
// True) of the thing of row iShapeID: the test that a refinement is still there.
bool HoldsEnlargedCopy(int diagramIndex, RowId iShapeID);

// The title of diagram diagramIndex: "Zooming into " or "Unfolding " and the name of the thing it
// refines, or "" for a diagram that refines nothing.
std::string GetDiagramTitle(int diagramIndex);

// The caption of diagram diagramIndex, for its window and its Window-menu item: "SD", its short id
// (OPLRead::DiagramLabel), a blank and its title.
std::string DiagramCaption(int diagramIndex);
// The captions of every diagram of the system diagram table, by index, from one read of the
// titles: what DiagramCaption answers for each, for a system's thousand diagrams at once.
std::vector<std::string> DiagramCaptions();

}  // namespace ZoomingIn
