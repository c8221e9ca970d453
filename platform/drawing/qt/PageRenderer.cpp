#include "platform/drawing/qt/PageRenderer.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/qt/ShapePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace drawing::qt::PageRenderer {

namespace {

// Room left under the lowest shape when the page grows to hold it, inches.
constexpr double kGrowMargin = 0.25;

// 0, or lower where a 2D shape reaches below the sheet's bottom edge: the page grows
// downwards to show rows of shapes placed below a full sheet.
double LowestShapeEdge(const drawing::Page& page) {
    double lowest = 0;
    for (const Shape& s : page.ShapesInOrder()) {
        if (s.Is1D()) continue;
        const double bottom = s.CellOr("PinY", 0) - s.CellOr("Height", 0) / 2;
        if (bottom < kGrowMargin) lowest = std::min(lowest, bottom - kGrowMargin);
    }
    return lowest;
}

}  // namespace

PageFrame FrameOf(const drawing::Page& page, double scale, QPointF origin) {
    PageFrame f;
    const Shape sheet = page.PageSheet();
    f.pageWidth = sheet.Cells("PageWidth").ResultIU();
    f.pageHeight = sheet.Cells("PageHeight").ResultIU();
    f.pageBottom = LowestShapeEdge(page);
    f.scale = scale;
    f.origin = origin;
    return f;
}

void PaintPage(QPainter& painter, const drawing::Page& page, const PageFrame& frame) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(frame.PageRect(), Qt::white);
    for (const Shape& s : page.ShapesInOrder()) {
        try {
            ShapePainter::Paint(painter, s, frame);
        } catch (const drawing::Error&) {
            // A shape that cannot be read is left out; the rest of the page still shows.
        }
    }
    painter.restore();
}

QImage RenderToImage(const drawing::Page& page, double pixelsPerInch) {
    const PageFrame frame = FrameOf(page, pixelsPerInch);
    const int w = std::max(1, static_cast<int>(std::lround(frame.pageWidth * pixelsPerInch)));
    const int h = std::max(1, static_cast<int>(std::lround(frame.ShownHeight() * pixelsPerInch)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    PaintPage(painter, page, frame);
    return image;
}

}  // namespace drawing::qt::PageRenderer
