/*
 * Looks up a thing's enlarged copies, its rows with ZoomStatus TRUE, through the row condition
 * built by samething::Condition. That call fills `values` with the parameters the condition binds.
 */
#include "store/EnlargedCopyRows.h"

#include "platform/db/Value.h"
#include "store/StatementChannel.h"

#include <string>
#include <utility>
#include <vector>

namespace EnlargedCopyRows {

std::optional<int> DiagramOfOldestCopy(const SystemSession& session,
                                       const samething::Identity& thing) {
    // The names are bound: every new shape's row asks.
    std::vector<db::Value> values;
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    // ORDER BY ID puts the oldest copy first, and that is the one read. A copy whose iSD is NULL
    // also gives nullopt.
    const auto diagramIndex = StatementChannel::QueryValue(
        "SELECT iSD FROM tblShape WHERE ZoomStatus = TRUE AND " + condition + " ORDER BY ID",
        std::move(values), "iSD");
    if (!diagramIndex || diagramIndex->isNull()) return std::nullopt;
    return static_cast<int>(diagramIndex->toInt());
}

bool CopyInDiagram(const SystemSession& session, int diagramIndex,
                   const samething::Identity& thing) {
    std::vector<db::Value> values;
    const std::string condition =
        samething::Condition(thing, StatementChannel::OpenSystemCondition(session), values);
    // The diagram index is written into the text as a number, while the thing's own values stay
    // bound.
    return StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE iSD = " +
                                             std::to_string(diagramIndex) +
                                             " AND ZoomStatus = TRUE AND " + condition,
                                         std::move(values));
}

}  // namespace EnlargedCopyRows
