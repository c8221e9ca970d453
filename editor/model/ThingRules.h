#pragma once
// Rules the three thing classes share.
#include "editor/model/Figure.h"

namespace vyx::things {

// Pen width 2 once the thing's record names a sub-scheme, and it stays 2.
void ApplySubSchemePen(Figure& thing, const VyxDocument& doc);
// The corner handle (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left) within a
// Manhattan distance below 15, or 0.
int CornerHandle(const Figure& f, std::int32_t x, std::int32_t y);
// Moves the sides a handle names: 0 all, 1 left/top, 2 right/top, 3 right/bottom,
// 4 left/bottom. False for any other handle.
bool MoveCorner(Figure& f, std::int32_t dx, std::int32_t dy, int handle);
// Gives a new thing its thing id and record, or a copy a new thing (with a document) or
// the source's thing (without one).
void TakeThingIdentity(Figure& f, VyxDocument* doc);
// The box every new thing and label starts with: 50 by 20 base units at (x, y), scaled by
// the size factor.
void PlaceNewBox(Figure& f, std::int32_t x, std::int32_t y, const std::string& name,
                 std::int32_t sizeFactor);

// Moves the sides a handle names (MoveCorner) and takes the link ends that lay in the
// old region along; nothing for an unknown handle.
void MoveResizeBox(Figure& f, std::int32_t dx, std::int32_t dy, int handle);

}  // namespace vyx::things
