#pragma once
// Where the copy of a thing zoomed out of stands in the diagram made for it.
#include "store/RowId.h"

struct SystemSession;

namespace ZoomingOut {

// Moves the stored shape row `copy` of the current diagram, drawn at a thing's standard size
// where the enlarged thing stood, to the nearest place where it covers no other shape row,
// inside its container when it has one. A neighbour that stood beside the enlarged thing
// (or beside its parts, gathered by Consolidate) may lie under that spot, and a box laid on
// another leaves its links no way round it. A little room is kept where there is some.
void PlaceClearOfNeighbours(const SystemSession& session, RowId copy);

}  // namespace ZoomingOut
