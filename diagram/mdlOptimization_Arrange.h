#pragma once
// Layout of a thing's inner shapes on its page: the states of an object in one row inside
// it, and inner shapes kept in front of their containers. (The child-row queries of this
// module live with the store.)
#include "store/RowId.h"

namespace drawing {
class Document;
class Page;
class Shape;
}  // namespace drawing

namespace mdlOptimization {

// Spreads the object's states evenly over its width, in its lower half (text at the top or
// in the middle) or its upper half (text at the bottom), each 0.9 of a slice wide and a
// third of the object high. An object without states gets its text back to the middle at
// size 0.25 (stored in its row's Vertical). Leaves gObjOrigin set to the object when it
// has states.
void ArrangeStates(const drawing::Shape& object);
// ArrangeStates for the shape of row `id` on the current diagram window's page, or on
// `page`; gObjOrigin is left empty.
void ArrangeStatesByID(RowId id);
void ArrangeStatesByID(RowId id, drawing::Page& page);

// Brings every shape whose User.Parent is `id` to the front, each followed by its own inner
// shapes, so that every inner shape ends above its container.
void RaiseInnerShapes(RowId id, drawing::Document& document);

}  // namespace mdlOptimization
