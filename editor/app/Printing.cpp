/*
 * Turns the scheme page into printer pages. PrinterLayout reads the paper's paint rectangle and
 * the printer's and screen's resolutions, and ComputePrintLayout cuts the scaled page into a grid
 * of sheets. PrintScheme walks the requested page range and calls PrintPage for each sheet.
 * PrintPage clips, shifts and scales the painter so the view renders only that sheet's strip.
 * OnFilePrint bounds the dialog's range by the same layout's page count. OnFilePrintPreview
 * repaints through PrintScheme and keeps the one-or-two-page choice in the profile.
 */
#include "editor/app/Printing.h"

#include "editor/app/DialogRunner.h"
#include "editor/app/Profile.h"
#include "editor/view/SchemeWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <cmath>

namespace vyx {

namespace {
// Integer division rounding up, for positive a and b: Ceil(7, 3) is (7 + 2) / 3 = 3.
int Ceil(int a, int b) { return (a + b - 1) / b; }

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The logical resolution is rounded to the nearest whole dot; without a primary screen, 96 is
    // assumed.
    return screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 96;
}

// Printer pixels per page unit: the zoom grows in steps of a hundredth of the printer's
// resolution, as the screen's own mapping does.
double PrintScale(int zoom, int printerDpi, int screenDpi) {
    // printerDpi / 100 is integer division, so a 650 dpi printer steps by 6. At zoom 100 the
    // result is printerDpi / screenDpi, such as 600 / 96 = 6.25. At zoom 150 it is (50 * 6 + 600)
    // / 96 = 9.375.
    return ((zoom - 100) * (printerDpi / 100) + printerDpi) / double(screenDpi);
}

// The scaled extent of the page in whole printer pixels, its edge line included.
int ScaledExtent(int units, double scale) { return static_cast<int>(std::ceil((units + 1) * scale)); }
}  // namespace

QPoint PrintLayout::Origin(int page) const {
    // Pages are numbered row-major from 1. With 3 columns, page 5 gives row Ceil(5, 3) = 2 and
    // column 4 % 3 + 1 = 2, so the origin is (-pageWidth, -pageHeight).
    const int row = Ceil(page, columns);
    const int column = (page - 1) % columns + 1;
    return QPoint(-(column - 1) * pageWidth, -(row - 1) * pageHeight);
}

PrintLayout ComputePrintLayout(int pageWidth, int pageHeight, double scaleX, double scaleY) {
    PrintLayout l;
    // Non-positive sizes and scales become 1, so Ceil never divides by zero and the painter is
    // never scaled to nothing.
    l.pageWidth = pageWidth > 0 ? pageWidth : 1;
    l.pageHeight = pageHeight > 0 ? pageHeight : 1;
    l.scaleX = scaleX > 0 ? scaleX : 1.0;
    l.scaleY = scaleY > 0 ? scaleY : 1.0;
    // Example: an extent of 2600 units at scale 6.25 is ceil(2601 * 6.25) = 16257 pixels. On paper
    // 6000 pixels high that makes Ceil(16257, 6000) = 3 rows.
    l.rows = Ceil(ScaledExtent(SchemeWindow::kPageHeight, l.scaleY), l.pageHeight);
    l.columns = Ceil(ScaledExtent(SchemeWindow::kPageWidth, l.scaleX), l.pageWidth);
    return l;
}

PrintLayout PrinterLayout(const SchemeWindow& view, QPrinter& printer) {
    // The paint rectangle is the paper less its margins, in printer pixels; its size is the sheet
    // that each page fills.
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const int p = printer.logicalDpiX();
    const int s = ScreenDpi();
    return ComputePrintLayout(paper.width(), paper.height(), PrintScale(view.ZoomX(), p, s),
                              PrintScale(view.ZoomY(), p, s));
}

void PrintPage(SchemeWindow& view, QPainter& painter, const PrintLayout& layout, int page) {
    painter.save();
    // Only this sheet's strip of the page: what lies beyond it is the next sheet's, and
    // drawn here it would land in the margin and be printed twice.
    painter.setClipRect(QRect(0, 0, layout.pageWidth, layout.pageHeight));
    painter.translate(layout.Origin(page));
    painter.scale(layout.scaleX, layout.scaleY);
    // The sheet's device rectangle, mapped back through the shift and scale, gives the part of the
    // scheme in page units. The casts truncate, so it is widened by one unit on each side to keep
    // figures cut by that rounding.
    const QRectF clip = painter.transform().inverted().mapRect(QRectF(0, 0, layout.pageWidth, layout.pageHeight));
    view.RenderScheme(painter,
                      Rect{static_cast<std::int32_t>(clip.left()) - 1, static_cast<std::int32_t>(clip.top()) - 1,
                           static_cast<std::int32_t>(clip.right()) + 1, static_cast<std::int32_t>(clip.bottom()) + 1},
                      false);
    // Restoring drops this page's clip and transform, so the next page starts again from the
    // device origin.
    painter.restore();
}

void PrintScheme(SchemeWindow& view, QPrinter& printer) {
    const PrintLayout layout = PrinterLayout(view, printer);
    // A range of 0 means none was chosen; the upper end is also clipped to the page count. When
    // from ends up past to, no page is drawn.
    int from = printer.fromPage(), to = printer.toPage();
    if (from <= 0) from = 1;
    if (to <= 0 || to > layout.PageCount()) to = layout.PageCount();

    QPainter painter;
    // If the printer cannot be opened, nothing is printed and nothing is reported.
    if (!painter.begin(&printer)) return;
    for (int page = from; page <= to; ++page) {
        // begin already opened the first sheet, so a new page is started only between pages.
        if (page > from) printer.newPage();
        PrintPage(view, painter, layout, page);
    }
    painter.end();
}

void OnFilePrint(SchemeWindow& view, QPrinter& printer) {
    MyPrintDlg dialog(&printer, &view);
    // Printing to a PDF file is offered beside the printers.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile);
    // The dialog's limits come from the current paper and zoom. PrintScheme computes the layout
    // again, because the dialog may have changed the paper.
    dialog.setMinMax(1, PrinterLayout(view, printer).PageCount());
    if (RunModal(dialog) != QDialog::Accepted) return;
    PrintScheme(view, printer);
}

void OnFilePrintPreview(SchemeWindow& view, QPrinter& printer, Profile& profile) {
    QPrintPreviewDialog preview(&printer, &view);
    // The preview calls this whenever it needs its pages drawn. The lambda holds the view by
    // reference; it is safe because the modal dialog ends inside this function.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                     [&view](QPrinter* target) { PrintScheme(view, *target); });
    // The preview widget is found as a child of the dialog. When it is absent, the profile's
    // setting is neither applied nor stored back.
    QPrintPreviewWidget* pages = preview.findChild<QPrintPreviewWidget*>();
    if (pages)
        pages->setViewMode(profile.previewPages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                     : QPrintPreviewWidget::SinglePageView);
    RunModal(preview);
    // The mode is read after the dialog closes and is stored as 2 for facing pages and 1 for
    // anything else.
    if (pages) profile.previewPages = pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
}

}  // namespace vyx
