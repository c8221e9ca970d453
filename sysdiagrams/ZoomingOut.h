#pragma once
// Zooming out of a thing: a new outer diagram, in the current diagram's place, showing the
// thing at the standard size with the environment of the diagram zoomed out of, whose links
// are lifted onto the thing. The caller has moved that diagram and its sub-diagrams one
// level down first (RowUpdates::ShiftDiagramsForZoomOut); every row goes to the current diagram.
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ZoomingOut {

// Type GetConnectorBetween answers when no link joins two shapes; above every OPM type,
// so any link found wins against it.
inline constexpr OPMType kNoLinkType = OpmTypes::TypeFromStored(10000);

// The rows of the inner diagram a zoom out has dealt with: those absorbed into the thing,
// and the thing with every row copied. Both empty when the inner diagram holds nothing but
// the thing.
struct ZoomedOutRows {
    std::vector<RowId> inner;
    std::vector<RowId> copied;
    // Each copied row's own copy: two copies of one thing on the inner diagram are two
    // different copies here, each with its own states and links.
    std::unordered_map<RowId, RowId> copies;
};
// Copies the thing and the environment of inner diagram innerDiagram into the current
// diagram and makes the thing refined by the inner diagram.
ZoomedOutRows ZoomOutOfThing(SystemSession& session, int innerDiagram, RowId iThingID);
// Copies the links of inner diagram innerDiagram into the current diagram, their ends resolved
// through the rows of the zoom out: a Yielder and a Consumer between one pair become an Effect, the
// lower type wins between one pair, links within the thing vanish, and pairs of kinds that
// admit no such link drop it; the far shape of such a link goes too, unless another link of
// the outer diagram still reaches it.
void LiftLinksToOuterDiagram(SystemSession& session, const ZoomedOutRows& moved,
                             int innerDiagram, RowId iThingID);
// The Type of a link joining the two shapes in either direction, its ID in iLinkID;
// kNoLinkType and -1 when there is none.
OPMType GetConnectorBetween(RowId& iLinkID, RowId iOriginID, RowId iEndID);
// True when a link runs from iOriginID to iEndID (note the order).
bool IsDirectlyLinked(RowId iEndID, RowId iOriginID);
// The shapes that hang off thing iThingID through a relation symbol (the thing links to a
// symbol that has a pipe to the shape), read at once: a zoom asks it of every shape.
std::unordered_set<RowId> StructuralPartsOf(RowId iThingID);

}  // namespace ZoomingOut
