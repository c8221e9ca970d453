// The row copiers of refinement, abstraction and Save As: a shape row, the states of a
// thing, and a link row, each copied into the current diagram of the open system.
#include "sysdiagrams/ZoomingIn.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "store/CopiedText.h"
#include "store/TableStatements.h"
#include "sysdiagrams/ZoomCopies.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "store/OpmTypes.h"

namespace ZoomingIn {

namespace {

using db::SqlText;

// The target tables are the program's own; anything else is refused rather than written
// into a statement.
bool IsShapeTable(const std::string& table) {
    return table == "tblShape" || table == "tblAlgorithmShape";
}
bool IsLinkTable(const std::string& table) {
    return table == "tblConnector" || table == "tblAlgorithmConnector";
}

// What every copy takes of the open system: its diagram (SD and iSD) and the system.
TableStatements::Replacements InCurrentDiagram(const SystemSession& session) {
    return {{"SD", SqlText(session.CurrentDiagramId())},
            {"iSD", std::to_string(session.currentDiagram)},
            {"Project", SqlText(session.name)}};
}

// The copy of source row "?" (the last value bound), the other columns copied unchanged but
// a NULL text as "".
std::string CopyStatement(const std::string& target, const std::string& source,
                          const TableStatements::Replacements& replaced) {
    return TableStatements::CopyRowStatement(*TableDescriptions::Find(target), source, replaced,
                                             "ID = ?");
}

}  // namespace

RowId CopyShapeRow(const SystemSession& session, const std::string& strTable, RowId iShapeID,
                   double dblScale, bool blnKeepZoom) {
    if (!IsShapeTable(strTable)) return kNoRow;
    const std::optional<RowId> source = ShapeRows::ContainerOf(iShapeID);
    if (!source) return kNoRow;
    const RowId parent = *source;
    const RowId parentCopy =
        parent == kNoRow ? kNoRow : IdLookups::FindCopyID(session, strTable, parent);
    return CopyShapeRowUnder(session, strTable, iShapeID, parentCopy, dblScale, blnKeepZoom);
}

RowId CopyShapeRowUnder(const SystemSession& session, const std::string& strTable,
                        RowId iShapeID, RowId parentCopy, double dblScale, bool blnKeepZoom) {
    if (!IsShapeTable(strTable)) return kNoRow;
    // The row's own values are bound: the statement's text is the same for every row copied.
    std::vector<db::Value> values{parentCopy};
    TableStatements::Replacements replaced = InCurrentDiagram(session);
    replaced["ParentID"] = "?";
    if (!blnKeepZoom) {
        replaced["iZoomedSD"] = "?";
        replaced["ZoomStatus"] = db::SqlBool(false);
        values.emplace_back(GetZoomedDiagram(session, iShapeID));
    }
    values.emplace_back(iShapeID);
    // Any scale but exactly 1 gives the standard size of a thing.
    if (dblScale != 1.0) {
        replaced["Width"] = db::formatReal(1.5);
        replaced["Height"] = db::formatReal(0.75);
    }
    // Copied inside the database: every value arrives unchanged, but a NULL text as "".
    const RowId copy = ZoomTransaction::Insert(CopyStatement(strTable, "tblShape", replaced),
                                               std::move(values));
    if (strTable == "tblShape") ZoomCopies::Note(iShapeID, copy);
    return copy;
}

void CopyStates(const SystemSession& session, RowId iNewParentID, RowId iOldParentID,
                int fromDiagram) {
    for (const RowId state : ShapeRows::StatesInside(iOldParentID)) {
        // A state stands under its object's copy and is refined nowhere.
        TableStatements::Replacements replaced = InCurrentDiagram(session);
        replaced["ParentID"] = "?";
        replaced["iZoomedSD"] = std::to_string(session.currentDiagram);
        replaced["ZoomStatus"] = db::SqlBool(false);
        const RowId copy = ZoomTransaction::Insert(CopyStatement("tblShape", "tblShape", replaced),
                                                   {iNewParentID, state});
        ZoomCopies::Note(state, copy);
        if (copy != kNoRow) CopyStates(session, copy, state, fromDiagram);
    }
}

RowId CopyHereOf(const SystemSession& session, RowId iShapeID) {
    const RowId made = ZoomCopies::Of(iShapeID);
    return made != kNoRow ? made : IdLookups::FindCopyID(session, "tblShape", iShapeID);
}

RowId CopyConnectorRow(const SystemSession& session, const std::string& strTable,
                       RowId iConnectorID, RowId iOriginID, RowId iEndID, bool blnKeepEnds) {
    if (!IsLinkTable(strTable)) return kNoRow;
    const std::optional<RowId> source = LinkRows::OriginOf(iConnectorID);
    if (!source) return kNoRow;
    const RowId sourceOrigin = *source;

    RowId origin = iOriginID;
    RowId end = iEndID;
    // The ends, and the tag and origin glue point: the link's own columns, or the values of
    // another link.
    TableStatements::Replacements replaced = InCurrentDiagram(session);
    replaced["OriginID"] = "?";
    replaced["EndID"] = "?";
    std::vector<db::Value> taken;
    if (!blnKeepEnds) {
        origin = CopyHereOf(session, iOriginID);
        end = CopyHereOf(session, iEndID);
        // A link row with a missing end would be a link to nowhere.
        if (origin == kNoRow || end == kNoRow) return kNoRow;
        if (sourceOrigin != iOriginID) {
            // Seen through a fork: the tag and glue point of the link from the fork's origin
            // into the fork, when there is one; the link's own otherwise.
            RowId between = kNoRow;
            int direction = 0;
            between = StoreQueries::FindConnectorID(iOriginID, sourceOrigin, direction);
            if (between != kNoRow) {
                if (const auto values = LinkRows::TagAndOriginPoint(between)) {
                    replaced["ConnectorText"] = TextOrEmpty("?");
                    replaced["OriginConnectionsXY"] = "?";
                    taken = {values->first, values->second};
                }
            }
        }
    }
    std::vector<db::Value> values{origin, end};
    values.insert(values.end(), taken.begin(), taken.end());
    values.emplace_back(iConnectorID);
    return ZoomTransaction::Insert(CopyStatement(strTable, "tblConnector", replaced),
                                   std::move(values));
}

}  // namespace ZoomingIn
