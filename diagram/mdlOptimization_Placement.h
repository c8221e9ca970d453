#pragma once
// Where new things go, and how inner shapes follow their container: the free drop point of
// a thing dropped with no container, the text of a thing that lost its last inner shape,
// and the move of a container's inner shapes. (Arranging states and raising inner shapes
// live with the diagram loader.)
#include "store/RowId.h"

#include <string>

namespace drawing { class Page; }

namespace mdlOptimization {

struct PagePoint {
    double X = 0;
    double Y = 0;
};

// The drop point of a thing dropped with no container, in the current diagram of the open
// system: down the left margin 1.5 inches below the lowest shape, then to the right along
// the bottom band (2 inches right of its rightmost shape), clamped to the page. `limit` is
// the page width AddShape passes; `width` is not used.
PagePoint FindFreePosition(double width, double limit);

// A thing that has no inner shape left gets its text back to the middle (size 0.25,
// margins 0.01) and its stored Vertical becomes 1. The page shape is the first whose
// User.ID is `id`; the page's selection and gObjOrigin end up empty.
void ResetThingTextPlacement(RowId id, drawing::Page& page);

// Moves the direct inner shapes (things, states, relation symbols, forks) of the thing `id`
// by `delta` along `cellName` ("PinX" or "PinY"); a shape that would reach 0 or below stays.
// The caller reads the container's stored coordinate first, stores the container's row, and
// then passes new value minus old, so that the inner shapes' own move handling (raised by
// each write) already sees the container's new box.
void MoveChildrenWithParent(RowId id, drawing::Page& page, const std::string& cellName,
                            double delta);

}  // namespace mdlOptimization
