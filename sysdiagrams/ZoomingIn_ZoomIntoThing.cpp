// Zooming into a thing: the rows of the new diagram, copied from the parent diagram, and
// the zoom columns of every row of the thing.
#include "sysdiagrams/ZoomingIn.h"

#include "diagram/ContainerLook.h"
#include "diagram/LoadedWindow.h"
#include "diagram/PageLayout_Room.h"
#include "diagram/DiagramWindow.h"
#include "platform/db/Value.h"
#include "store/ShapeBoxRows.h"
#include "store/ShapeRows.h"
#include "store/StatementChannel.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/LinkRows.h"
#include "store/ZoomRows.h"
#include "sysdiagrams/CoveredByContainer.h"
#include "sysdiagrams/ZoomCopies.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "sysdiagrams/StructureZoom.h"
#include "store/OpmTypes.h"
#include "oplgen/OPLRead.h"

namespace ZoomingIn {

namespace {

// A far end copied with its states; its copy, or -1.
RowId CopyWithStates(const SystemSession& session, RowId shape, int fromDiagram) {
    const RowId copy = CopyShapeRow(session, "tblShape", shape, 1.0, false);
    if (copy != kNoRow) CopyStates(session, copy, shape, fromDiagram);
    return copy;
}

// The states of an object whose frame went from `width` x `height` to the size its row now
// holds grow with it about its centre, nested states too: laid out in the old frame, they
// are then laid out in the new one, as the page draws them.
void ScaleStatesWithObject(RowId object, double width, double height) {
    double x = 0, y = 0, nowWidth = 0, nowHeight = 0;
    if (!ShapeRows::ReadPinAndSize(object, x, y, nowWidth, nowHeight) || width <= 0 || height <= 0)
        return;
    const double fx = nowWidth / width, fy = nowHeight / height;
    if (fx == 1.0 && fy == 1.0) return;
    ZoomTransaction::Write([&] { return ShapeRows::ScaleInnerStates(object, x, y, fx, fy); });
}

// Things copied into the enclosing copy `frame` stand where they stood in the parent diagram,
// inside the container their rows name there: a namesake of the thing zoomed into, standing
// elsewhere than it, is found as that copy too. The copy grows where it stands to hold them,
// its name at the top, as a thing given inner things has it.
void FrameInnerThings(RowId frame, OPMType type) {
    const std::optional<ShapeBoxRows::Edges> parts = ShapeBoxRows::AroundInnerThings(frame);
    double x = 0, y = 0, width = 0, height = 0;
    if (!parts || !ShapeRows::ReadPinAndSize(frame, x, y, width, height)) return;
    const std::optional<PageLayout::PageBox> to = PageLayout::GrownToHold(
        type, PageLayout::PageBox::Around(x, y, width, height),
        {parts->left, parts->right, parts->bottom, parts->top});
    if (!to) return;
    using StatementChannel::RealAsWritten;
    ZoomTransaction::Write([&] {
        return ShapeRows::SetPinAndSize(frame, RealAsWritten((to->left + to->right) / 2),
                                        RealAsWritten((to->bottom + to->top) / 2),
                                        RealAsWritten(to->right - to->left),
                                        RealAsWritten(to->top - to->bottom));
    });
    ZoomTransaction::Write([&] { return ContainerLook::StoreHoldingThings(frame); });
}

}  // namespace

bool IsCopiedHere(const SystemSession& session, RowId iShapeID, RowId iParentID) {
    // The name test, or the copy the link copier will attach to (a far end whose container
    // was not copied stands free here, yet is the same thing).
    return IsOnCurrentDiagram(session, iShapeID, iParentID) ||
           CopyHereOf(session, iShapeID) != kNoRow;
}

bool ZoomIntoThing(SystemSession& session, RowId iThingID, int parentDiagram) {
    ZoomShapeRow thing;
    if (!ReadZoomShapeRow(iThingID, thing)) return false;
    ZoomTransaction zoom;
    ZoomCopies copies;
    const int newDiagram = session.currentDiagram;

    RowId enclosing = kNoRow;
    if (!OpmTypes::IsState(thing.type)) {
        SetZoomStatus(session, iThingID, newDiagram, false);
        enclosing = CopyShapeRow(session, "tblShape", iThingID, 1.0, false);
    } else {
        // A state is refined inside a copy of its object, with all the object's states (its
        // own nested states among them).
        const RowId objectCopy = CopyShapeRow(session, "tblShape", thing.parent, 1.0, false);
        if (objectCopy != kNoRow) CopyStates(session, objectCopy, thing.parent, parentDiagram);
        enclosing = IdLookups::FindCopyID(session, "tblShape", iThingID);
    }
    if (enclosing == kNoRow) return false;  // nothing to refine into; rolled back
    // The states first, so that they grow with the frame the enclosing copy is given.
    if (!OpmTypes::IsState(thing.type)) CopyStates(session, enclosing, iThingID, parentDiagram);
    SetZoomStatus(session, enclosing, parentDiagram, true);

    CopyThingLinks(session, iThingID, parentDiagram, 1);
    CopyThingLinks(session, iThingID, parentDiagram, 2);
    StructureZoom::UnfoldRelationSymbols(session, iThingID, parentDiagram);
    StructureZoom::CopyLinksOfWholesAndParent(session, enclosing, iThingID, parentDiagram);
    // The enclosing copy grew where the thing stood, and the things copied with it stand
    // where they stood beside it.
    if (!OpmTypes::IsState(thing.type)) {
        FrameInnerThings(enclosing, thing.type);
        CoveredByContainer::MakeRoomAroundGrown(session, newDiagram, enclosing);
    }
    return zoom.Commit();
}

void CopyThingLinks(SystemSession& session, RowId iThingID, int parentDiagram, int iDirection) {
    const std::string diagramId = OPLRead::DiagramId(session, parentDiagram);
    const std::vector<LinkRows::LinkEnds> links =
        iDirection == 1
            ? LinkRows::LinksFrom(session, diagramId, iThingID, LinkRows::Pipes::Included)
            : LinkRows::LinksInto(session, diagramId, iThingID);

    RowId objectCopiedLast = kNoRow;  // the object of a state far end copied in this pass
    for (const LinkRows::LinkEnds& row : links) {
        const RowId link = row.id;
        const RowId far = iDirection == 1 ? row.end : row.origin;
        ZoomShapeRow farRow;
        ReadZoomShapeRow(far, farRow);
        RowId forkOrigin = kNoRow;

        if (IsCopiedHere(session, far, farRow.parent)) {
            // Already there: only the link is copied.
        } else if (OpmTypes::IsState(farRow.type)) {
            // The object comes with all its states, nested ones included.
            if (farRow.parent != objectCopiedLast) {
                CopyWithStates(session, farRow.parent, parentDiagram);
                objectCopiedLast = farRow.parent;
            }
        } else if (iDirection == 2 && farRow.type == OPMType::Fork) {
            // A fork is seen through: the link runs from the fork's origin.
            RowId origin = 0;
            GetLinkOrigin(far, origin);
            if (origin <= 0) continue;  // a fork with no origin: the link would end nowhere
            forkOrigin = origin;
            ZoomShapeRow originRow;
            ReadZoomShapeRow(origin, originRow);
            if (!IsCopiedHere(session, origin, originRow.parent))
                CopyWithStates(session, origin, parentDiagram);
        } else {
            CopyWithStates(session, far, parentDiagram);
        }

        if (iDirection == 1) {
            CopyConnectorRow(session, "tblConnector", link, iThingID, far, false);
        } else {
            CopyConnectorRow(session, "tblConnector", link,
                             forkOrigin != kNoRow ? forkOrigin : far, iThingID, false);
        }
    }
}

void SetZoomStatus(SystemSession& session, RowId iShapeID, int zoomDiagram, bool blnStatus) {
    ZoomTransaction::Write(
        [&] { return ZoomRows::SetZoomedDiagram(iShapeID, zoomDiagram, blnStatus); });
    double x = 0, y = 0, width = 0, height = 0;
    if (blnStatus && ShapeRows::ReadPinAndSize(iShapeID, x, y, width, height)) {
        // The enclosing copy frames its diagram a quarter larger, and its row says so.
        ZoomTransaction::Write([&] { return ZoomRows::EnlargeDefaultSize(iShapeID); });
        ScaleStatesWithObject(iShapeID, width, height);
    }
    ZoomShapeRow row;
    samething::Identity thing;
    if (!ReadZoomShapeRow(iShapeID, row) || !samething::OfRow(iShapeID, thing)) return;

    ZoomTransaction::Write([&] {
        return ZoomRows::UnzoomOtherCopies(session, thing, row.diagramIndex, iShapeID);
    });

    for (int i = 0; i <= session.lastDiagram; ++i) {
        if (i == session.currentDiagram) continue;
        DiagramWindow* window = LoadedWindowOf(session, i);
        if (!window || static_cast<size_t>(i) >= session.diagrams.size()) continue;
        for (const RowId copy : ZoomRows::CopiesInDiagram(
                 session, thing, session.diagrams[static_cast<size_t>(i)].id))
            window->IncreaseShapeWeight(copy);
    }
}

bool IsOnCurrentDiagram(const SystemSession& session, RowId iShapeID, RowId iParentID) {
    const std::string name = StoreQueries::GetStoredName("tblShape", iShapeID);
    const std::string parentName =
        iParentID == kNoRow ? "" : StoreQueries::GetStoredName("tblShape", iParentID);
    // Every row of that name counts, not only the first: states of several objects share
    // their names.
    for (const auto& [container, containerName] :
         ZoomRows::ContainersOfNamedShapes(session, session.currentDiagram, name)) {
        const bool free = container == kNoRow;
        if (free && iParentID == kNoRow) return true;
        if (!free && iParentID != kNoRow && containerName == parentName) return true;
    }
    return false;
}

void GetLinkOrigin(RowId iShapeID, RowId& iOriginID) {
    iOriginID = LinkRows::FirstOriginOfLinkInto(iShapeID, 0);
}

}  // namespace ZoomingIn
