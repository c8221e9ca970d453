#pragma once
// Child rows of a thing: its states and all its inner shapes, over all systems (an ID
// names one row of its table).
#include "store/RowId.h"

#include <vector>

namespace ChildRows {

// tblShape rows with that ParentID and a state type; 0 when none.
int CountStates(RowId thing);
// tblShape rows with that ParentID, any type; 0 for -1.
int CountInnerShapes(RowId thing);
// tblShape rows with that ParentID and a thing type (not its states, nor the symbols of the
// structures it is the whole of); 0 when none.
int CountInnerThings(RowId thing);
// The order of a thing's states on the page, left to right, and in its sentences: the one
// order both are read in, so that the text lists them as they are drawn.
inline constexpr const char* kStatesLeftToRight = " ORDER BY PinX, ID";
// The IDs of the thing's states, left to right; `ids` is left as it was when there are none.
void GetStateIDs(RowId thing, std::vector<RowId>& ids);
// The IDs of all rows with that ParentID; `ids` is left as it was when there are none.
void GetInnerShapeIDs(RowId thing, std::vector<RowId>& ids);

}  // namespace ChildRows
