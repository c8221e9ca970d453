#include "mainwindow/PrintToPdf.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/qt/PagePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace printing {

namespace {

// The text laid out for the printer's sheets, one sheet after another.
void PaintText(const QTextDocument& text, QPrinter& printer, QPainter& painter, bool newSheet) {
    std::unique_ptr<QTextDocument> copy(text.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    const QRectF sheet = printer.pageLayout().paintRectPixels(printer.resolution());
    copy->setPageSize(sheet.size());
    for (int i = 0; i < copy->pageCount(); ++i) {
        if (newSheet) printer.newPage();
        newSheet = true;
        const QRectF shown(0, i * sheet.height(), sheet.width(), sheet.height());
        painter.save();
        painter.translate(0, -shown.top());
        copy->drawContents(&painter, shown);
        painter.restore();
    }
}

}  // namespace

void PrintToPdf(const drawing::Page* page, const QTextDocument* oplText) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(drawing::qt::PagePrinter::PdfFallbackPath());
    try {
        if (page) drawing::qt::PagePrinter::OrientFor(*page, printer);
    } catch (const drawing::Error&) {
        // A page closed meanwhile keeps the printer's own orientation.
    }
    QPainter painter;
    if (!painter.begin(&printer)) return;  // printing reports nothing
    bool pagePainted = false;
    if (page) {
        try {
            drawing::qt::PagePrinter::PaintPage(*page, printer, painter);
            pagePainted = true;
        } catch (const drawing::Error&) {
            // A page closed meanwhile is left out; the text is still printed.
        }
    }
    if (oplText) PaintText(*oplText, printer, painter, pagePainted);
    painter.end();
}

}  // namespace printing
