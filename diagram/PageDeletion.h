#pragma once
// Deletions through a diagram page: the shapes go from the window's page, and the page's
// deletion event removes each one's rows and dependants exactly as when the modeller
// deletes it.
#include "store/RowId.h"

#include <vector>

class DiagramWindow;

namespace PageDeletion {

// Every shape of the page whose row has `thing` as its ParentID.
void DeleteInnerShapes(RowId thing, DiagramWindow& window);

// Every link and pipe of the page whose row starts or ends at `shape`.
void DeleteAttachedLinks(RowId shape, DiagramWindow& window);

// The relation symbols and forks that hang on `shape` by pipes and would mean nothing
// without it: side 1, those of which it is the whole (all of them); side 2, those of which
// it is a part, only when it is their last part (two pipes glued: the whole's and its own).
// Leaves the selection cleared.
void DeleteOrphanRelationSymbols(RowId shape, int side, DiagramWindow& window);

// The rows at the far end of the shape's pipes on that side (1: pipes leaving it, 2: pipes
// arriving at it), in the database's order; callers test their types. Shared by the page
// path and the row-only deletion of diagrams without a window.
std::vector<RowId> PipeNeighbours(RowId shape, int side);

}  // namespace PageDeletion
