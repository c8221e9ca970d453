#pragma once
// Draws one shape of a page from its master's look and its own cells: closed figures with
// their fills and inner marks, the stem and dot, and links with their ends and texts.
#include "platform/drawing/Shape.h"
#include "platform/drawing/qt/PageFrame.h"

#include <QPainterPath>

class QPainter;

namespace drawing::qt::ShapePainter {

// Paints the shape (a page shape, not a sub-shape) with its text. A deleted shape fails.
void Paint(QPainter& painter, const drawing::Shape& shape, const PageFrame& frame);

// The outline of a 2D shape drawn into `box` (device pixels): used for drag previews.
QPainterPath OutlinePath(const drawing::Shape& shape, const QRectF& box);

}  // namespace drawing::qt::ShapePainter
