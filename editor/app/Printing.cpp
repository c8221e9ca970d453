#include "editor/app/Printing.h"

#include "editor/view/CVyxView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace vyx {

namespace {
int Ceil(int a, int b) { return (a + b - 1) / b; }

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 96;
}
}  // namespace

QPoint PrintLayout::Origin(int page) const {
    const int row = Ceil(page, columns);
    const int column = (page - 1) % columns + 1;
    return QPoint(-(column - 1) * pageWidth, -(row - 1) * pageHeight);
}

PrintLayout ComputePrintLayout(int pageWidth, int pageHeight) {
    PrintLayout l;
    l.pageWidth = pageWidth > 0 ? pageWidth : 1;
    l.pageHeight = pageHeight > 0 ? pageHeight : 1;
    l.rows = Ceil(CVyxView::kPageHeight, l.pageHeight);
    l.columns = Ceil(CVyxView::kPageWidth, l.pageWidth);
    return l;
}

void PrintScheme(CVyxView& view, QPrinter& printer) {
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const PrintLayout layout = ComputePrintLayout(paper.width(), paper.height());
    int from = printer.fromPage(), to = printer.toPage();
    if (from <= 0) from = 1;
    if (to <= 0 || to > layout.PageCount()) to = layout.PageCount();

    const int p = printer.logicalDpiX();
    const int s = ScreenDpi();
    const double sx = ((view.ZoomX() - 100) * (p / 100) + p) / double(s);
    const double sy = ((view.ZoomY() - 100) * (p / 100) + p) / double(s);

    QPainter painter;
    if (!painter.begin(&printer)) return;
    for (int page = from; page <= to; ++page) {
        if (page > from) printer.newPage();
        painter.save();
        const QPoint origin = layout.Origin(page);
        painter.translate(origin);
        painter.scale(sx, sy);
        const QRectF clip = painter.transform().inverted().mapRect(QRectF(0, 0, layout.pageWidth, layout.pageHeight));
        view.RenderScheme(painter,
                          Rect{static_cast<std::int32_t>(clip.left()) - 1, static_cast<std::int32_t>(clip.top()) - 1,
                               static_cast<std::int32_t>(clip.right()) + 1, static_cast<std::int32_t>(clip.bottom()) + 1},
                          false);
        painter.restore();
    }
    painter.end();
}

void OnFilePrint(CVyxView& view, QPrinter& printer) {
    CMyPrintDlg dialog(&printer, &view);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    dialog.setMinMax(1, ComputePrintLayout(paper.width(), paper.height()).PageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    PrintScheme(view, printer);
}

void OnFilePrintPreview(CVyxView& view, QPrinter& printer) {
    QPrintPreviewDialog preview(&printer, &view);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                     [&view](QPrinter* target) { PrintScheme(view, *target); });
    preview.exec();
}

}  // namespace vyx
