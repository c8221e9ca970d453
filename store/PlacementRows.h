#pragma once
// What placing a new shape reads of the current diagram's shape rows, asked for by what it is.
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>

namespace PlacementRows {

// A band of the page: the pins a box in it can have (below `pinsBelow`, above `pinsAbove`
// when given), as a range of the index on PinY, and what the box itself must reach (its
// bottom below `reachesBelow`, its top above `reachesAbove` when given). A box without a pin
// lies at 0.
struct Band {
    double pinsBelow = 0;
    std::optional<double> pinsAbove;
    double reachesBelow = 0;
    std::optional<double> reachesAbove;
    // Boxes taller than this (absolute height) are read by their height, not their pin:
    // their pins may lie anywhere, and one such box would otherwise widen the pins' range
    // over the whole page.
    std::optional<double> tallerThan;
};

// The columns PinX, PinY, Width, Height of the current diagram's shape rows but `except`,
// read only where `band` holds (every row for none).
StatementChannel::Rows BoxesOfCurrentDiagram(const SystemSession& session, RowId except,
                                             const std::optional<Band>& band);
// The greatest height (absolute, none as 0) of the current diagram's shape rows; null when
// it has none.
std::optional<db::Value> TallestHeightInCurrentDiagram(const SystemSession& session);
// The lowest pin (PinY) of the current diagram's shape rows; null when it has none.
std::optional<db::Value> LowestPinInCurrentDiagram(const SystemSession& session);
// True when a shape row of the current diagram has no pin.
bool AnyUnpinnedShapeInCurrentDiagram(const SystemSession& session);
// The rightmost pin (PinX) of the current diagram's shape rows pinned at or below `pinY`.
std::optional<db::Value> RightmostPinAtOrBelow(const SystemSession& session, db::Value pinY);

}  // namespace PlacementRows
