// Printing a scheme to PDF at screen and printer resolutions, and the preview's page
// choice kept in the profile.
#include "editor/app/DialogRunner.h"
#include "editor/app/Printing.h"
#include "editor/app/Profile.h"
#include "tests/editor/view/ViewFixture.h"

#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vyx;

namespace {

class SchemePrinting : public ViewFixture {
protected:
    SchemePrinting() {
        // Objects at the page's corners and its middle.
        for (Point at : {Point{0, 0}, Point{1440, 0}, Point{0, 2530}, Point{1440, 2530}, Point{760, 1280}})
            corners.push_back(make(ID_TOOL_OBJECT, at.x, at.y, "Corner"));
    }
    int PdfPages(int dpi) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QString("scheme-%1.pdf").arg(dpi)));
        printer.setResolution(dpi);
        PrintScheme(*view, printer);
        QFile pdf(printer.outputFileName());
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return static_cast<int>(QString::fromLatin1(pdf.readAll())
                                    .count(QRegularExpression("/Type\\s*/Page[^s]")));
    }
    std::vector<Figure*> corners;
    QTemporaryDir dir;
};

TEST_F(SchemePrinting, EverySymbolIsOnSomePageAtAnyResolution) {
    for (int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(dpi);
        const PrintLayout layout = PrinterLayout(*view, printer);
        EXPECT_EQ(PdfPages(dpi), layout.PageCount());
        // Each page drawn alone: every symbol leaves ink on one of them.
        std::vector<QImage> pages;
        for (int page = 1; page <= layout.PageCount(); ++page) {
            QImage image(layout.pageWidth, layout.pageHeight, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            PrintPage(*view, painter, layout, page);
            pages.push_back(image);
        }
        for (Figure* f : corners) {
            bool inked = false;
            const double x = (f->left + 0.5) * layout.scaleX, y = (f->top + f->bottom) / 2.0 * layout.scaleY;
            for (int page = 1; page <= layout.PageCount(); ++page) {
                const QPoint at = QPoint(int(x), int(y)) + layout.Origin(page);
                const QImage& image = pages[static_cast<std::size_t>(page - 1)];
                if (!image.rect().contains(at)) continue;
                for (int dx = -3; dx <= 3; ++dx)
                    inked |= image.rect().contains(at + QPoint(dx, 0)) && image.pixel(at + QPoint(dx, 0)) != qRgb(255, 255, 255);
            }
            EXPECT_TRUE(inked) << "symbol at " << f->left << "," << f->top;
        }
    }
}

TEST_F(SchemePrinting, ThePreviewOpensWithTheStoredPageChoiceAndKeepsTheNewOne) {
    QPrinter printer;
    Profile profile;
    for (int stored : {1, 2}) {
        profile.previewPages = stored;
        QPrintPreviewWidget::ViewMode shown{};
        SetDialogRunner([&](QDialog& dialog) {
            auto* pages = dialog.findChild<QPrintPreviewWidget*>();
            EXPECT_NE(pages, nullptr);
            if (!pages) return int(QDialog::Rejected);
            shown = pages->viewMode();
            // The user switches to the other choice.
            pages->setViewMode(stored == 1 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
            return int(QDialog::Rejected);
        });
        OnFilePrintPreview(*view, printer, profile);
        SetDialogRunner(nullptr);
        EXPECT_EQ(shown, stored == 2 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
        EXPECT_EQ(profile.previewPages, stored == 1 ? 2 : 1);
    }
}

}  // namespace
