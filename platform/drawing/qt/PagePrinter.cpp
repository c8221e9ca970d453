/*
 * Sends the document's active page to the default printer, or to a PDF file in the home folder
 * when no default printer exists, scaled to fit one sheet and centred. Install registers
 * PrintDocument as the document print hook. PrintDocument picks the printer and calls PrintPage,
 * which sets the sheet's orientation before it opens a painter. PaintPage then fits the page to
 * the printable area and hands the frame to PageRenderer. Errors reading the page are swallowed,
 * and PrintPage's result is ignored, so a print reports nothing.
 */
#include "platform/drawing/qt/PagePrinter.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/qt/PageRenderer.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace drawing::qt::PagePrinter {

void Install() {
    drawing::SetPrintHook([](drawing::Document& document) { PrintDocument(document); });
}

QString PdfFallbackPath() { return QDir::home().filePath(QStringLiteral("Thornquistal-print.pdf")); }

void OrientFor(const drawing::Page& page, QPrinter& printer) {
    const PageFrame size = PageRenderer::FrameOf(page, 1);
    // ShownHeight includes any growth below the sheet for low shapes, so a tall drawing can print
    // portrait even on a wide sheet; an 11 x 8.5 inch page prints landscape.
    printer.setPageOrientation(size.pageWidth > size.ShownHeight() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

void PaintPage(const drawing::Page& page, QPrinter& printer, QPainter& painter) {
    const PageFrame size = PageRenderer::FrameOf(page, 1);
    // The painter's coordinates on a printer start at the printable area's corner, so the area is
    // moved to begin at (0, 0).
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    // Example: an area of 4800 x 6400 pixels and an 8.5 x 11 inch page give min(564.7, 581.8) =
    // 564.7 pixels per inch; the width fills the area and the 6212-pixel height is offset by 94
    // pixels.
    const double scale = std::min(area.width() / size.pageWidth, area.height() / size.ShownHeight());
    const QPointF origin(area.left() + (area.width() - size.pageWidth * scale) / 2,
                         area.top() + (area.height() - size.ShownHeight() * scale) / 2);
    PageRenderer::PaintPage(painter, page, PageRenderer::FrameOf(page, scale, origin));
}

bool PrintPage(const drawing::Page& page, QPrinter& printer) {
    // Orientation must be set before begin, which fixes the sheet for the painter.
    OrientFor(page, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PaintPage(page, printer, painter);
    return painter.end();
}

void PrintDocument(drawing::Document& document) {
    try {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            QPrinter printer(info, QPrinter::HighResolution);
            PrintPage(document.ActivePage(), printer);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfFallbackPath());
        PrintPage(document.ActivePage(), printer);
    } catch (const drawing::Error&) {
        // Printing reports nothing; a page that cannot be read prints nothing.
    }
}

}  // namespace drawing::qt::PagePrinter
