// Zooming into a thing that takes part in structures: the legs below the relation symbols
// it heads, and the links it inherits from its wholes and its container.
#include "sysdiagrams/StructureZoom.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/LinkRows.h"
#include "store/StructureRows.h"
#include "store/ZoomRows.h"
#include "sysdiagrams/ZoomingIn.h"
#include "store/OpmTypes.h"
#include "oplgen/OPLRead.h"

namespace StructureZoom {

namespace {

// Brings a far end onto the current diagram unless it is there already: `shape` itself, or
// for a state its object, each with its states.
void EnsureCopied(const SystemSession& session, const ZoomShapeRow& far) {
    if (ZoomingIn::IsCopiedHere(session, far.id, far.parent)) return;
    const RowId source = OpmTypes::IsState(far.type) ? far.parent : far.id;
    const RowId copy = ZoomingIn::CopyShapeRow(session, "tblShape", source, 1.0, false);
    if (copy != kNoRow) ZoomingIn::CopyStates(session, copy, source, session.currentDiagram);
}

// True when the state is one of the heir's own, at any depth: a whole's link to it, passed
// on, would join the heir to a state it holds.
bool IsStateOfHeir(const SystemSession& session, const ZoomShapeRow& state, RowId heir) {
    ZoomShapeRow at = state;
    for (int depth = 0; depth < 64 && OpmTypes::IsState(at.type) && at.parent != kNoRow; ++depth) {
        if (IdLookups::FindCopyID(session, "tblShape", at.parent) == heir) return true;
        if (!ReadZoomShapeRow(at.parent, at)) return false;
    }
    return false;
}

}  // namespace

void UnfoldRelationSymbols(SystemSession& session, RowId iThingID, int parentDiagram) {
    for (const RowId symbol : StructureRows::SymbolsPipedFrom(iThingID))
        ZoomingIn::CopyThingLinks(session, symbol, parentDiagram, 1);
}

void CopyLinksOfWholesAndParent(SystemSession& session, RowId iNewID, RowId iThingID,
                                int parentDiagram) {
    // The wholes: shapes with a link into a symbol that has a pipe to the thing.
    for (const RowId whole : StructureRows::WholesOfSymbolsPipedTo(iThingID)) {
        CopyProceduralLinks(session, iNewID, whole, parentDiagram, 1);
        CopyProceduralLinks(session, iNewID, whole, parentDiagram, 2);
    }
    ZoomShapeRow thing;
    if (ReadZoomShapeRow(iThingID, thing) && thing.parent != kNoRow) {
        CopyProceduralLinks(session, iNewID, thing.parent, parentDiagram, 1);
        CopyProceduralLinks(session, iNewID, thing.parent, parentDiagram, 2);
    }
}

void CopyProceduralLinks(SystemSession& session, RowId iNewID, RowId iShapeID, int fromDiagram,
                         int iDirection) {
    const std::string diagramId = OPLRead::DiagramId(session, fromDiagram);
    const std::vector<LinkRows::LinkEnds> links =
        iDirection == 1
            ? LinkRows::LinksFrom(session, diagramId, iShapeID, LinkRows::Pipes::Left)
            : LinkRows::LinksInto(session, diagramId, iShapeID);
    if (links.empty()) return;

    ZoomShapeRow heir;
    ZoomShapeRow from;
    ReadZoomShapeRow(iNewID, heir);
    ReadZoomShapeRow(iShapeID, from);
    for (const LinkRows::LinkEnds& link : links) {
        ZoomShapeRow far;
        if (!ReadZoomShapeRow(iDirection == 1 ? link.end : link.origin, far)) continue;
        // A state far end is inherited whatever the heir's type; its object comes once.
        if (!OpmTypes::IsState(far.type) && heir.type != from.type) {
            continue;  // an object does not inherit a process's links, nor the reverse
        }
        if (IsStateOfHeir(session, far, iNewID)) continue;
        EnsureCopied(session, far);
        const RowId farCopy = ZoomingIn::CopyHereOf(session, far.id);
        if (farCopy == kNoRow || farCopy == iNewID) continue;
        const RowId origin = iDirection == 1 ? iNewID : farCopy;
        const RowId end = iDirection == 1 ? farCopy : iNewID;
        // The thing's own link of that kind to that far end was copied already.
        if (LinkRows::LinkOfKindJoins(origin, end, link.type)) continue;
        ZoomingIn::CopyConnectorRow(session, "tblConnector", link.id, origin, end, true);
    }
}

}  // namespace StructureZoom
