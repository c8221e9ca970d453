#pragma once
// The rows of things and states the dialogs and the page's cell changes ask for.
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace ThingRows {

// A state row and its stored PinX.
struct StatePin {
    RowId id = kNoRow;
    db::Value pinX;
};
// The states inside the shape row `parent`, rightmost first.
std::vector<StatePin> StatesRightmostFirst(RowId parent);

// The rows the diagram list of a thing or state shows: every row of the open system named
// `name`, but a state's own copies only (a like-named state of another object is another
// state) when `row` is a state.
// How many there are.
size_t DiagramListCount(const SystemSession& session, const std::string& name, RowId row);
// Their SD, iSD and ZoomStatus, [column][row]; empty when there is none.
StatementChannel::Rows DiagramList(const SystemSession& session, const std::string& name,
                                   RowId row);

// The column `column` of the shape row `id` as a number; nullopt when the row or the value
// is missing.
std::optional<double> StoredReal(RowId id, const std::string& column);
// True when the shape row `container` already holds another row than `id` of its name and
// type.
bool HoldsCopyOf(RowId container, RowId id);

}  // namespace ThingRows
