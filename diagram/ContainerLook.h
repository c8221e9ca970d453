#pragma once
// The look of a thing that holds other shapes: its name moves to the top, out of the way of
// what it holds.
#include "store/RowId.h"

namespace drawing { class Shape; }

namespace ContainerLook {

// The thing's name at the top, its row's Vertical saying so, as an object given a state has
// it. False when the row could not be written (reported).
bool NameAtTop(const drawing::Shape& thing, RowId id);

// A thing given inner things: its name at the top, in the larger type and with the margins
// a container keeps around it. Its type size is stored with its geometry. False when the
// row could not be written (reported).
bool HoldingThings(const drawing::Shape& thing, RowId id);
// HoldingThings for a row not drawn yet: the name at the top and its type size, stored.
bool StoreHoldingThings(RowId id);

}  // namespace ContainerLook
