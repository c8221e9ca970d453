#pragma once
// Which diagram refines a thing, as the diagram windows need to know it. Zooming itself is
// sysdiagrams/ZoomingIn.h.
#include "store/RowId.h"
#include "store/SameThing.h"

struct SystemSession;

namespace ZoomingIn {

// The index of the diagram that refines the thing (the diagram holding its enlarged copy,
// ZoomStatus True), or the thing of row iShapeID; the current diagram index when no diagram refines
// it.
int GetZoomedDiagram(const SystemSession& session, const samething::Identity& thing);
int GetZoomedDiagram(const SystemSession& session, RowId iShapeID);
// True when diagram diagramIndex exists in the open system and holds the enlarged copy (ZoomStatus
// True) of the thing of row iShapeID: the test that a refinement is still there.
bool HoldsEnlargedCopy(const SystemSession& session, int diagramIndex, RowId iShapeID);

}  // namespace ZoomingIn
