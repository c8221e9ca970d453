#include "diagram/EnclosingShape.h"

#include "platform/db/Value.h"
#include "store/EnclosingRows.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"

#include <optional>
#include <string>

namespace EnclosingShape {

RowId GetNewParentID(const SystemSession& session, int diagramIndex, RowId shapeId, double pinX,
                     double pinY, double width, double height) {
    // Equal edges count as enclosing; the slack keeps them equal after the stored values
    // and the database's own arithmetic have rounded them differently.
    constexpr double kSlack = 1e-9;
    // Room around the range of pins, far more than any rounding of the stored values.
    constexpr double kPinRangeSlack = 0.01;
    const double right = pinX + width / 2 - kSlack, left = pinX - width / 2 + kSlack;
    const double top = pinY + height / 2 - kSlack, bottom = pinY - height / 2 + kSlack;
    // The pins an enclosing box can have, as a range of the index on PinY, so that a large
    // system is not read whole for every move: no box reaches further from its pin than
    // half the tallest stored box (read from the index on the height).
    const std::optional<db::Value> tallest = EnclosingRows::TallestHeight();
    const double reach =
        (tallest && !tallest->isNull() ? tallest->toDouble() / 2 : 0) + kPinRangeSlack;
    const StatementChannel::Rows rows = EnclosingRows::ShapesEnclosing(
        session.name, diagramIndex, shapeId,
        {top - reach, bottom + reach, right, left, top, bottom});
    RowId candidate = kNoRow;
    if (rows.size() < 2) return candidate;
    // Not the smallest enclosing box: the first row, refined inward by later rows that are
    // children of the candidate at the time they are read.
    for (size_t r = 0; r < rows[0].size(); ++r) {
        if (candidate == kNoRow)
            candidate = ToRowId(rows[0][r]);
        else if (ToRowId(rows[1][r]) == candidate)
            candidate = ToRowId(rows[0][r]);
    }
    return candidate;
}

RowId GetNewParentID(const SystemSession& session, RowId shapeId, double pinX, double pinY,
                     double width, double height) {
    return GetNewParentID(session, session.currentDiagram, shapeId, pinX, pinY, width, height);
}

}  // namespace EnclosingShape
