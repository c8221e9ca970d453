#pragma once
// Highlighting, on the current diagram's page, of what the model of that diagram connects
// with one chosen shape: its states, its links both ways with their far ends, its parts
// and the links of its wholes. Only cells of the page change; colours accumulate until the
// normal look is restored.
#include "diagram/DiagramWindow.h"
#include "store/SystemSession.h"

namespace ConnectedShapesHighlight {

// The whole search from the chosen row. A link row colours only the link itself: its
// identifier names no shape row.
void ShowConnectedShapes(const SystemSession& session, RowRef chosen);

// The links of a shape row in one direction (1 outgoing, 2 incoming without pipes) and their
// far ends; a fork far end is seen through to the thing whose link enters it first.
void HighlightLinks(const SystemSession& session, RowId iShapeID, int direction);
// The outgoing links of the relation symbols and forks the shape's pipes lead to.
void HighlightParts(const SystemSession& session, RowId iShapeID);
// The non-pipe links, both ways, of the wholes two pipe hops back from the shape.
void HighlightWholes(const SystemSession& session, RowId iShapeID);
void HighlightWholeLinks(const SystemSession& session, RowId iWholeID, int direction);

}  // namespace ConnectedShapesHighlight
