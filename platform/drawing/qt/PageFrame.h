#pragma once
// Where a page lands on a paint device: page inches (y growing upwards from the bottom edge)
// to device pixels (y growing downwards). One mapping for the view, images and printing.
#include <QPointF>
#include <QRectF>

namespace drawing::qt {

struct PageFrame {
    double scale = 96;        // device pixels per inch
    double pageWidth = 13;    // inches
    double pageHeight = 10.5;
    double pageBottom = 0;    // lowest page y shown: below 0 when shapes lie below the sheet
    QPointF origin;           // device position of the page's top left corner

    QPointF ToDevice(double x, double y) const {
        return {origin.x() + x * scale, origin.y() + (pageHeight - y) * scale};
    }
    QPointF ToPage(const QPointF& p) const {
        return {(p.x() - origin.x()) / scale, pageHeight - (p.y() - origin.y()) / scale};
    }
    double Length(double inches) const { return inches * scale; }
    // A page box given by its centre and size, as a device rectangle.
    QRectF Box(double pinX, double pinY, double width, double height) const {
        QPointF topLeft = ToDevice(pinX - width / 2, pinY + height / 2);
        return {topLeft, QPointF(topLeft.x() + width * scale, topLeft.y() + height * scale)};
    }
    // The height shown: the sheet, grown downwards to hold shapes placed below it.
    double ShownHeight() const { return pageHeight - pageBottom; }
    QRectF PageRect() const { return {origin, QPointF(origin.x() + pageWidth * scale, origin.y() + ShownHeight() * scale)}; }
};

}  // namespace drawing::qt
