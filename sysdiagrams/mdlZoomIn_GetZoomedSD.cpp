/*
 * Looks up the diagram index of a zoomed row in the current project that shares a given thing's
 * identity, and falls back to the current diagram when there is none.
 */
#include "sysdiagrams/mdlZoomIn.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/mdlStatement.h"

namespace mdlZoomIn {

int GetZoomedSD(const samething::Identity& thing) {
    const auto iSD = mdlStatement::QueryValue(
        "SELECT iSD FROM tblShape WHERE Project = " + db::SqlText(gSystemName) +
            " AND ZoomStatus = TRUE AND " + samething::Condition(thing) + " ORDER BY ID",
        "iSD");
    // No matching row, or a match whose iSD is null, leaves the current diagram as the answer.
    if (!iSD || iSD->isNull()) return gCurrentSD;
    return static_cast<int>(iSD->toInt());
}

int GetZoomedSD(RowId iShapeID) {
    samething::Identity thing;
    // A row whose identity cannot be read also answers the current diagram.
    return samething::OfRow(iShapeID, thing) ? GetZoomedSD(thing) : gCurrentSD;
}

}  // namespace mdlZoomIn
