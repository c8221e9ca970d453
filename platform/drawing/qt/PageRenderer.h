#pragma once
// Paints a whole page (paper and shapes in page order) and renders pages to images.
#include "platform/drawing/Page.h"
#include "platform/drawing/qt/PageFrame.h"

#include <QImage>

class QPainter;

namespace drawing::qt::PageRenderer {

// The page's size from its sheet (PageWidth, PageHeight), placed at `origin` with `scale`
// device pixels per inch.
PageFrame FrameOf(const drawing::Page& page, double scale, QPointF origin = {});

// What a paint does with a link whose route is stale.
enum class StaleLinks {
    Routed,   // routed and painted
    LeftOut,  // neither: a draft of a page the running command changes again
};

// White paper, then every shape in page order; with `shown` (device pixels) only the shapes
// that may reach into it, so a link routed nowhere near it is not routed for this paint.
// True when a stale link was left out.
bool PaintPage(QPainter& painter, const drawing::Page& page, const PageFrame& frame,
               const QRectF& shown = {}, StaleLinks stale = StaleLinks::Routed);

// The page as an image of PageWidth x PageHeight inches at `pixelsPerInch`.
QImage RenderToImage(const drawing::Page& page, double pixelsPerInch = 96);

}  // namespace drawing::qt::PageRenderer
