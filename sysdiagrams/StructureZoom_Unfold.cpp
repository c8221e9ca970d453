// Zooming into a thing that takes part in structures: the legs below the relation symbols
// it heads, and the links it inherits from its wholes and its container.
#include "sysdiagrams/StructureZoom.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/StatementChannel.h"
#include "sysdiagrams/ZoomRows.h"
#include "sysdiagrams/ZoomingIn.h"
#include "store/OpmTypes.h"
#include "oplgen/OPLRead.h"

namespace StructureZoom {

namespace {

using StatementChannel::ColumnAsIds;
using StatementChannel::QueryRows;

// Brings a far end onto the current diagram unless it is there already: `shape` itself, or
// for a state its object, each with its states.
void EnsureCopied(const SystemSession& session, const ZoomShapeRow& far) {
    if (ZoomingIn::IsCopiedHere(session, far.id, far.parent)) return;
    const RowId source = OpmTypes::IsState(far.type) ? far.parent : far.id;
    const RowId copy = ZoomingIn::CopyShapeRow(session, "tblShape", source, 1.0, false);
    if (copy != kNoRow) ZoomingIn::CopyStates(session, copy, source, session.currentDiagram);
}

bool LinkExists(RowId origin, RowId end, OPMType type) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE OriginID = ? AND EndID = ? AND Type = " +
            OpmTypes::Sql(type),
        {origin, end});
}

}  // namespace

void UnfoldRelationSymbols(SystemSession& session, RowId iThingID, int parentDiagram) {
    const auto symbols = ColumnAsIds(QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT EndID FROM tblConnector WHERE OriginID = ? "
        "AND Type = " + OpmTypes::Sql(OPMType::Pipe) + ") ORDER BY ID",
        {iThingID}));
    for (const RowId symbol : symbols)
        ZoomingIn::CopyThingLinks(session, symbol, parentDiagram, 1);
}

void CopyLinksOfWholesAndParent(SystemSession& session, RowId iNewID, RowId iThingID,
                                int parentDiagram) {
    // The wholes: shapes with a link into a symbol that has a pipe to the thing.
    const auto wholes = ColumnAsIds(QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT OriginID FROM tblConnector WHERE EndID IN "
        "(SELECT OriginID FROM tblConnector WHERE EndID = ? AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + ")) ORDER BY ID",
        {iThingID}));
    for (const RowId whole : wholes) {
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
    std::string sql = "SELECT ID, OriginID, EndID, Type FROM tblConnector WHERE " +
                      StatementChannel::OpenSystemCondition(session) +
                      " AND SD = " + db::SqlText(OPLRead::DiagramId(session, fromDiagram));
    sql += iDirection == 1 ? " AND OriginID = ?" : " AND EndID = ?";
    const auto links = QueryRows(
        sql + " AND Type <> " + OpmTypes::Sql(OPMType::Pipe) + " ORDER BY ID", {iShapeID});
    if (links.size() < 4) return;

    ZoomShapeRow heir;
    ZoomShapeRow from;
    ReadZoomShapeRow(iNewID, heir);
    ReadZoomShapeRow(iShapeID, from);
    for (size_t i = 0; i < links[0].size(); ++i) {
        const RowId link = ToRowId(links[0][i]);
        ZoomShapeRow far;
        if (!ReadZoomShapeRow(ToRowId(iDirection == 1 ? links[2][i] : links[1][i]), far)) continue;
        // A state far end is inherited whatever the heir's type; its object comes once.
        if (!OpmTypes::IsState(far.type) && heir.type != from.type) {
            continue;  // an object does not inherit a process's links, nor the reverse
        }
        EnsureCopied(session, far);
        const RowId farCopy = IdLookups::FindCopyID(session, "tblShape", far.id);
        if (farCopy == kNoRow || farCopy == iNewID) continue;
        const RowId origin = iDirection == 1 ? iNewID : farCopy;
        const RowId end = iDirection == 1 ? farCopy : iNewID;
        // The thing's own link of that kind to that far end was copied already.
        if (LinkExists(origin, end, OpmTypes::TypeFromStored(links[3][i].toInt()))) continue;
        ZoomingIn::CopyConnectorRow(session, "tblConnector", link, origin, end, true);
    }
}

}  // namespace StructureZoom
