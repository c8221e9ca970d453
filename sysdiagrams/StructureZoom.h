#pragma once
// Zooming into a thing that takes part in structures: what hangs below the relation
// symbols it heads, and the procedural links it inherits from its wholes and container.
#include "store/RowId.h"
#include "store/SystemSession.h"

namespace StructureZoom {

// Copies into the current diagram the legs below every relation symbol or fork that the
// thing's pipes lead to, with the parts, features, specializations or instances and their
// states.
void UnfoldRelationSymbols(SystemSession& session, RowId iThingID, int parentDiagram);
// The enclosing copy iNewID inherits the procedural links of the wholes of thing iThingID
// and of its container in diagram parentDiagram.
void CopyLinksOfWholesAndParent(SystemSession& session, RowId iNewID, RowId iThingID,
                                int parentDiagram);
// Copies the links (pipes excluded) of shape iShapeID in diagram fromDiagram that leave it
// (iDirection 1) or arrive at it (2) onto iNewID, with their far ends: every link to a
// state, its object copied once with its states; a link to another far end only when
// iNewID and iShapeID are of one type.
void CopyProceduralLinks(SystemSession& session, RowId iNewID, RowId iShapeID, int fromDiagram,
                         int iDirection);

}  // namespace StructureZoom
