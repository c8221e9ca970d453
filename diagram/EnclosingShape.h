#pragma once
// Which stored shape encloses a moved shape's new box, so that the move handler can offer
// to embed it there.
#include "store/RowId.h"

struct SystemSession;

namespace EnclosingShape {

// Among the tblShape rows of the open system and the diagram of index `diagramIndex` other
// than `shapeId` and the shapes inside it (at any depth), whose stored box encloses the
// given box (equal edges count), the first row becomes the
// candidate and each later row whose ParentID is the candidate replaces it; -1 when no row
// encloses the box. Rows of every kind take part.
RowId GetNewParentID(const SystemSession& session, int diagramIndex, RowId shapeId, double pinX,
                     double pinY, double width, double height);
// The same in the current diagram.
RowId GetNewParentID(const SystemSession& session, RowId shapeId, double pinX, double pinY,
                     double width, double height);

}  // namespace EnclosingShape
