#pragma once
// Room around a container that grew over the stored places of its parts.
#include "store/RowId.h"

#include <vector>

struct SystemSession;

namespace CoveredByContainer {

// Moves every shape row of the current diagram that stands beside `container` (has its
// parent) and whose stored box its stored box overlaps, or comes nearer than a line needs
// to pass, to the nearest place outside it that keeps that room, with the shapes inside it.
// A consolidated thing grows around its parts where they stand, over whatever stood between
// them and up to what stood beside them; a thing drawn inside a box that does not hold it,
// or a hair from one, leaves its links no way round. Two covered shapes linked to each other
// are set down with room for the link's arrows between them. The moves are written through
// the zoom transaction. Answers the rows moved, the shapes inside them with them.
std::vector<RowId> MoveCoveredShapesOut(const SystemSession& session, RowId container,
                                        double pageWidth);

// The same for `grown`, a thing of the diagram of index `diagramIndex` (the current one or
// not) whose row was made larger where it stands: the shapes it came to cover or came a hair
// from step aside.
void MakeRoomAroundGrown(const SystemSession& session, int diagramIndex, RowId grown);

}  // namespace CoveredByContainer
