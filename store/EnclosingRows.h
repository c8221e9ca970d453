#pragma once
// What finding the shape that encloses a moved or new shape reads of the rows, asked for by
// what it is.
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <optional>
#include <string>

namespace EnclosingRows {

// The greatest height (absolute, none as 0) of every shape row, read from the index on the
// height; null when there is none.
std::optional<db::Value> TallestHeight();

// Where an enclosing box must lie: its pin between `lowestPin` and `highestPin`, and its box
// reaching right of `right`, left of `left`, above `top` and below `bottom`.
struct Enclosing {
    double lowestPin = 0;
    double highestPin = 0;
    double right = 0;
    double left = 0;
    double top = 0;
    double bottom = 0;
};
// The shape rows (ID, ParentID) of the system `system`'s diagram `diagramIndex` whose box
// encloses `box`, but `shape` and the shapes inside it at any depth, oldest first.
StatementChannel::Rows ShapesEnclosing(const std::string& system, int diagramIndex, RowId shape,
                                       const Enclosing& box);

}  // namespace EnclosingRows
