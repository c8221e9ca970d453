#pragma once
// The modeller's gestures as page operations, so that the Qt view only maps mouse and keys
// onto them and the model tests cover them without a window. Each gesture runs the same
// operations the program uses and so raises the same events.
#include "platform/drawing/Page.h"

#include <vector>

namespace drawing {

enum class LinkEnd { Begin, End };

namespace Gestures {

// Click: the shape under the point becomes the only selected one (nothing under it clears the
// selection). Ctrl-click adds the shape, or removes it when it is already selected.
void Click(Page& page, double x, double y, bool ctrl);
// Band: every shape whose box lies inside the band is added in page order; without `add` the
// selection is cleared first.
void Band(Page& page, double x0, double y0, double x1, double y1, bool add);
// Drag of shapes by (dx, dy), applied once when the drag ends: PinX and PinY are written
// together per shape (CellChanged PinX, then PinY). Links are skipped: a link's body does not
// drag; its ends follow their shapes.
void MoveShapes(const std::vector<Shape>& shapes, double dx, double dy);
// Resize handle released: PinX, PinY, Width, Height written together.
void Resize(const Shape& shape, double pinX, double pinY, double width, double height);
// A link end dropped at (x, y): onto a connection point of a shape it is glued statically
// to that point; elsewhere onto a shape or link (other than itself) dynamically to the
// target's PinX; onto empty page it stays there unglued and
// ConnectionsDeleted runs for the glue it lost (if it had one).
void DragLinkEnd(Page& page, const Shape& link, LinkEnd end, double x, double y);
// The Delete key of the page view: deletes the selection as the modeller (the query runs).
bool DeleteKey(Page& page);
// Double-click: a text-edit request for the shape under the point (BeforeShapeTextEdit only).
void DoubleClick(Page& page, double x, double y);

}  // namespace Gestures

// The loose placement of a link end without any glue; ConnectionsDeleted runs when the end
// was glued. Used by DragLinkEnd; also open to the program.
void ReleaseLinkEnd(const Shape& link, LinkEnd end, double x, double y);

}  // namespace drawing
