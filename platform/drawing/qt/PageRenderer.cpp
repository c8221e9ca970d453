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
        // Read from the frame: a paint asks this of every shape of the page, and a cell
        // handle made for each, twice, cost more than the rest of the walk.
        const double bottom = s.Box().bottom;
        if (bottom < kGrowMargin) lowest = std::min(lowest, bottom - kGrowMargin);
    }
    return lowest;
}

// How far past its box or its ends' box a shape's drawing may reach: a name fitted over its
// outline, an end mark, a label, a route's way round the boxes beside it.
constexpr double kDrawnReach = 3.0;

// On a page of up to this many shapes a paint routes every stale link as it always did, so
// that labels take the same places whatever is shown; on a larger one (thousands drawn from
// their rows, or drawn while a long command runs) only those near what is shown, so that a
// paint does not wait on routes no one sees.
constexpr int kRouteAllUpTo = 1000;

PageRect Around(PagePoint a, PagePoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The page area a shape's drawing may cover, from what is known without routing it.
PageRect ReachOf(const Shape& s) {
    if (!s.Is1D()) {
        const double x = s.CellOr("PinX", 0), y = s.CellOr("PinY", 0);
        const double w = s.CellOr("Width", 0) / 2, h = s.CellOr("Height", 0) / 2;
        return PageRect{x - w, y - h, x + w, y + h}.Grown(kDrawnReach);
    }
    if (!s.RouteIsCurrent())
        return Around({s.CellOr("BeginX", 0), s.CellOr("BeginY", 0)},
                      {s.CellOr("EndX", 0), s.CellOr("EndY", 0)})
            .Grown(kDrawnReach);
    const std::vector<PagePoint> route = s.Route();
    // Nothing to bound it by: painted wherever it is.
    if (route.empty()) return {-1e300, -1e300, 1e300, 1e300};
    PageRect r = Around(route.front(), route.front());
    for (const PagePoint& p : route) r.Include(p);
    const PageRect label = s.LabelBox();
    if (!label.Empty()) r.Include(label);
    return r.Grown(kDrawnReach);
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

bool PaintPage(QPainter& painter, const drawing::Page& page, const PageFrame& frame,
               const QRectF& shown, StaleLinks stale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(frame.PageRect(), Qt::white);
    const bool wholePage = shown.isEmpty();
    const bool routeOnlyNear = !wholePage && page.ShapeCount() > kRouteAllUpTo;
    const QPointF a = frame.ToPage(shown.topLeft()), b = frame.ToPage(shown.bottomRight());
    const PageRect shownArea = Around({a.x(), a.y()}, {b.x(), b.y()});
    bool leftOut = false;
    for (const Shape& s : page.ShapesInOrder()) {
        try {
            const bool current = s.RouteIsCurrent();
            const bool skippable = routeOnlyNear || current;
            if (!wholePage && skippable && !ReachOf(s).Overlaps(shownArea)) continue;
            if (!current && stale == StaleLinks::LeftOut) {
                leftOut = true;
                continue;
            }
            ShapePainter::Paint(painter, s, frame);
        } catch (const drawing::Error&) {
            // A shape that cannot be read is left out; the rest of the page still shows.
        }
    }
    painter.restore();
    return leftOut;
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
