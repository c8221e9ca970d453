/*
 * Finds which diagram refines a thing by asking EnlargedCopyRows for the diagram of its oldest
 * enlarged copy, and falls back to the current diagram. The row overloads first turn a shape row
 * into the thing's identity with samething::OfRow; a row whose thing cannot be told gives the
 * fallback answer.
 */
#include "diagram/RefiningDiagram.h"

#include "store/EnlargedCopyRows.h"
#include "store/Globals.h"

namespace ZoomingIn {

int GetZoomedDiagram(const SystemSession& session, const samething::Identity& thing) {
    return EnlargedCopyRows::DiagramOfOldestCopy(session, thing).value_or(session.currentDiagram);
}

int GetZoomedDiagram(const SystemSession& session, RowId iShapeID) {
    samething::Identity thing;
    return samething::OfRow(iShapeID, thing) ? GetZoomedDiagram(session, thing)
                                             : session.currentDiagram;
}

bool HoldsEnlargedCopy(const SystemSession& session, int diagramIndex, RowId iShapeID) {
    // An index outside the session's diagrams, or a slot with no diagram id, holds no copy.
    if (diagramIndex < 0 || diagramIndex > session.lastDiagram ||
        static_cast<size_t>(diagramIndex) >= session.diagrams.size() ||
        session.diagrams[static_cast<size_t>(diagramIndex)].id.empty())
        return false;
    samething::Identity thing;
    if (!samething::OfRow(iShapeID, thing)) return false;
    return EnlargedCopyRows::CopyInDiagram(session, diagramIndex, thing);
}

}  // namespace ZoomingIn
