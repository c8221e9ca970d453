// Zooming into a thing: the rows of the new diagram, copied from the parent diagram, and
// the zoom columns of every row of the thing.
#include "sysdiagrams/ZoomingIn.h"

#include "diagram/LoadedWindow.h"
#include "diagram/DiagramWindow.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/ZoomRows.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "sysdiagrams/StructureZoom.h"
#include "store/OpmTypes.h"
#include "oplgen/OPLRead.h"

namespace ZoomingIn {

namespace {

using db::SqlText;
using StatementChannel::QueryRows;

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
    const auto now = QueryRows("SELECT PinX, PinY, Width, Height FROM tblShape WHERE ID = ?", {object});
    if (now.size() < 4 || now[0].empty() || width <= 0 || height <= 0) return;
    const double x = now[0][0].toDouble(), y = now[1][0].toDouble();
    const double fx = now[2][0].toDouble() / width, fy = now[3][0].toDouble() / height;
    if (fx == 1.0 && fy == 1.0) return;
    const std::string states = OpmTypes::SqlList(OpmTypes::IsState);
    ZoomTransaction::Execute(
        "UPDATE tblShape SET PinX = ? + (PinX - ?) * ?, PinY = ? + (PinY - ?) * ?, "
        "Width = Width * ?, Height = Height * ? WHERE ID IN (WITH RECURSIVE Inner(ID) AS ("
        "SELECT ID FROM tblShape WHERE ParentID = ? AND Type IN " + states +
            " UNION SELECT s.ID FROM tblShape s JOIN Inner ON s.ParentID = Inner.ID WHERE s.Type IN " +
            states + ") SELECT ID FROM Inner)",
        {x, x, fx, y, y, fy, fx, fy, object});
}

}  // namespace

bool IsCopiedHere(const SystemSession& session, RowId iShapeID, RowId iParentID) {
    // The name test, or the copy the link copier will attach to (a far end whose container
    // was not copied stands free here, yet is the same thing).
    return IsOnCurrentDiagram(session, iShapeID, iParentID) ||
           IdLookups::FindCopyID(session, "tblShape", iShapeID) != kNoRow;
}

bool ZoomIntoThing(SystemSession& session, RowId iThingID, int parentDiagram) {
    ZoomShapeRow thing;
    if (!ReadZoomShapeRow(iThingID, thing)) return false;
    ZoomTransaction zoom;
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
    return zoom.Commit();
}

void CopyThingLinks(SystemSession& session, RowId iThingID, int parentDiagram, int iDirection) {
    std::string sql = "SELECT ID, OriginID, EndID FROM tblConnector WHERE " +
                      StatementChannel::OpenSystemCondition(session) + " AND SD = " +
                      SqlText(OPLRead::DiagramId(session, parentDiagram));
    sql += iDirection == 1 ? " AND OriginID = ?"
                           : " AND EndID = ? AND Type <> " + OpmTypes::Sql(OPMType::Pipe);
    const auto links = QueryRows(sql + " ORDER BY ID", {iThingID});
    if (links.size() < 3) return;

    RowId objectCopiedLast = kNoRow;  // the object of a state far end copied in this pass
    for (size_t r = 0; r < links[0].size(); ++r) {
        const RowId link = ToRowId(links[0][r]);
        const RowId far = ToRowId(iDirection == 1 ? links[2][r] : links[1][r]);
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
    ZoomTransaction::Execute("UPDATE tblShape SET iZoomedSD = ?, ZoomStatus = " +
                                 db::SqlBool(blnStatus) + " WHERE ID = ?",
                             {zoomDiagram, iShapeID});
    if (blnStatus) {
        // The enclosing copy frames its diagram a quarter larger, and its row says so.
        const auto before = QueryRows("SELECT Width, Height FROM tblShape WHERE ID = ?", {iShapeID});
        ZoomTransaction::Execute(
            "UPDATE tblShape SET Width = CASE WHEN Width = 1.5 THEN 1.875 ELSE Width END, "
            "Height = CASE WHEN Height = 0.75 THEN 0.9375 ELSE Height END WHERE ID = ?",
            {iShapeID});
        if (before.size() == 2 && !before[0].empty())
            ScaleStatesWithObject(iShapeID, before[0][0].toDouble(), before[1][0].toDouble());
    }
    ZoomShapeRow row;
    samething::Identity thing;
    if (!ReadZoomShapeRow(iShapeID, row) || !samething::OfRow(iShapeID, thing)) return;

    const std::string system = StatementChannel::OpenSystemCondition(session);
    std::vector<db::Value> values{row.diagramIndex};
    const std::string condition = samething::Condition(thing, system, values);
    values.emplace_back(iShapeID);
    ZoomTransaction::Execute("UPDATE tblShape SET iZoomedSD = ?, ZoomStatus = " +
                                 db::SqlBool(false) + " WHERE " + condition + " AND ID <> ?",
                             std::move(values));

    for (int i = 0; i <= session.lastDiagram; ++i) {
        if (i == session.currentDiagram) continue;
        DiagramWindow* window = LoadedWindowOf(session, i);
        if (!window || static_cast<size_t>(i) >= session.diagrams.size()) continue;
        std::vector<db::Value> thingValues;
        const std::string thingCondition = samething::Condition(thing, system, thingValues);
        // By the diagram's id, so that the copies are found by name, system and diagram
        // rather than among all the rows of the diagram.
        thingValues.emplace_back(session.diagrams[static_cast<size_t>(i)].id);
        const auto copies = StatementChannel::ColumnAsIds(QueryRows(
            "SELECT ID FROM tblShape WHERE " + thingCondition + " AND SD = ? ORDER BY ID",
            std::move(thingValues)));
        for (const RowId copy : copies) window->IncreaseShapeWeight(copy);
    }
}

bool IsOnCurrentDiagram(const SystemSession& session, RowId iShapeID, RowId iParentID) {
    const std::string name = StoreQueries::GetStoredName("tblShape", iShapeID);
    const std::string parentName =
        iParentID == kNoRow ? "" : StoreQueries::GetStoredName("tblShape", iParentID);
    // Every row of that name counts, not only the first: states of several objects share
    // their names. The rows are found through the diagram (the name is not used to look
    // them up): a name is shared by the thing's copies in every diagram and system.
    const auto rows = QueryRows(
        "SELECT s.ParentID, c.Name FROM tblShape s LEFT JOIN tblShape c ON c.ID = s.ParentID "
        "WHERE s.Project = " + SqlText(session.name) + " AND s.iSD = " +
            std::to_string(session.currentDiagram) + " AND +s.Name = ? ORDER BY s.ID",
        {name});
    if (rows.size() < 2) return false;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        const bool free = ToRowId(rows[0][r]) == kNoRow;
        if (free && iParentID == kNoRow) return true;
        if (!free && iParentID != kNoRow && rows[1][r].toString() == parentName) return true;
    }
    return false;
}

void GetLinkOrigin(RowId iShapeID, RowId& iOriginID) {
    const auto origin = StatementChannel::QueryValue(
        "SELECT OriginID FROM tblConnector WHERE EndID = ? ORDER BY ID", {iShapeID}, "OriginID");
    iOriginID = origin ? ToRowId(*origin, 0) : 0;
}

}  // namespace ZoomingIn
