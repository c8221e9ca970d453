#include "diagram/RefiningDiagram.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"

namespace ZoomingIn {

int GetZoomedDiagram(const SystemSession& session, const samething::Identity& thing) {
    // The names are bound: every new shape's row asks.
    std::vector<db::Value> values;
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    const auto diagramIndex = StatementChannel::QueryValue(
        "SELECT iSD FROM tblShape WHERE ZoomStatus = TRUE AND " + condition + " ORDER BY ID",
        std::move(values), "iSD");
    if (!diagramIndex || diagramIndex->isNull()) return session.currentDiagram;
    return static_cast<int>(diagramIndex->toInt());
}

int GetZoomedDiagram(const SystemSession& session, RowId iShapeID) {
    samething::Identity thing;
    return samething::OfRow(iShapeID, thing) ? GetZoomedDiagram(session, thing)
                                             : session.currentDiagram;
}

bool HoldsEnlargedCopy(const SystemSession& session, int diagramIndex, RowId iShapeID) {
    if (diagramIndex < 0 || diagramIndex > session.lastDiagram ||
        static_cast<size_t>(diagramIndex) >= session.diagrams.size() ||
        session.diagrams[static_cast<size_t>(diagramIndex)].id.empty())
        return false;
    samething::Identity thing;
    if (!samething::OfRow(iShapeID, thing)) return false;
    std::vector<db::Value> values;
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    return StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE iSD = " +
                                             std::to_string(diagramIndex) +
                                             " AND ZoomStatus = TRUE AND " + condition,
                                         std::move(values));
}

}  // namespace ZoomingIn
