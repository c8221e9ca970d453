// Printing a scheme to PDF at screen and printer resolutions: every symbol on some sheet,
// the sheets meeting without repeating or losing a strip and drawn inside their margins;
// and the preview's page choice kept in the profile.
#include "editor/app/DialogRunner.h"
#include "editor/app/Printing.h"
#include "editor/app/Profile.h"
#include "tests/editor/view/ViewFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

namespace {

// The sheets of a PDF file as images, one pixel a printer pixel at this resolution.
std::vector<QImage> RenderedSheets(const QString& pdf, int dpi, const QString& folder) {
    const QString renderer = QStandardPaths::findExecutable("pdftoppm");
    EXPECT_FALSE(renderer.isEmpty()) << "pdftoppm (poppler-utils) renders the printed sheets";
    if (renderer.isEmpty()) return {};
    QProcess run;
    run.start(renderer, {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-png", pdf, folder + "/sheet"});
    EXPECT_TRUE(run.waitForFinished(120000));
    std::vector<QImage> sheets;
    for (const QString& name : QDir(folder).entryList({"sheet-*.png"}, QDir::Files, QDir::Name))
        sheets.push_back(QImage(folder + "/" + name).convertToFormat(QImage::Format_RGB32));
    return sheets;
}

int InkedPixelsOutside(const QImage& image, const QRect& inside) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    return inked;
}

// Inked pixels per column (across) or per row of an image.
std::vector<int> InkProfile(const QImage& image, bool across) {
    std::vector<int> ink(static_cast<std::size_t>(across ? image.width() : image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink[static_cast<std::size_t>(across ? x : y)];
    return ink;
}

// The shift of the printed strips beside a seam against the same strips drawn whole: 0
// when the sheets meet exactly, the width of a strip drawn twice or lost otherwise.
int ShiftAtSeam(const std::vector<int>& printed, const std::vector<int>& whole, int seam) {
    constexpr int kStrip = 40, kFurthest = 20;
    const auto differenceAt = [&](int shift) {
        long difference = 0;
        for (int at = seam - kStrip; at < seam + kStrip; ++at) {
            const int other = at + shift;
            if (at < 0 || other < 0 || at >= int(printed.size()) || other >= int(whole.size())) continue;
            difference += std::abs(printed[static_cast<std::size_t>(at)] - whole[static_cast<std::size_t>(other)]);
        }
        return difference;
    };
    int best = 0;  // where nothing tells the shifts apart, the strips meet
    long bestDifference = differenceAt(0);
    for (int shift = -kFurthest; shift <= kFurthest; ++shift) {
        if (const long difference = differenceAt(shift); difference < bestDifference) {
            bestDifference = difference;
            best = shift;
        }
    }
    return best;
}

}  // namespace

TEST_F(SchemePrinting, SheetsMeetWithoutRepeatingOrLosingAStripInsideTheirMargins) {
    constexpr int kDpi = 96;
    // The printer as Print to File (PDF) sets it up, with the default margins or those of
    // 20 mm chosen in Print Setup.
    const auto pdfPrinter = [](QPrinter& printer, double margin, const QString& file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(kDpi);
        if (margin >= 0) printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        printer.setOutputFileName(file);
    };
    const double margins[] = {-1.0, 20.0};
    // For each: a long name, a label and a link across the first seam between columns, and
    // a thing across the first seam between rows, each set in a band of its own.
    view->OnCommand(ID_SIZE_GIANT);
    for (int set = 0; set < 2; ++set) {
        QPrinter probe(QPrinter::HighResolution);
        pdfPrinter(probe, margins[set], dir.filePath("probe.pdf"));
        const PrintLayout layout = PrinterLayout(*view, probe);
        ASSERT_GT(layout.columns, 1);
        ASSERT_GT(layout.rows, 1);
        const int seamX = static_cast<int>(layout.pageWidth / layout.scaleX);
        const int seamY = static_cast<int>(layout.pageHeight / layout.scaleY);
        const int y = 200 + 600 * set;
        make(ID_TOOL_OBJECT, seamX - 150, y, "na\xC3\xAFve and a long name");
        make(ID_TOOL_LABEL, seamX - 60, y + 200, "a label over the seam");
        Figure* from = make(ID_TOOL_OBJECT, seamX - 450, y + 300, "From");
        Figure* to = make(ID_TOOL_PROCESS, seamX + 250, y + 400, "To");
        tool() = ID_TOOL_AGENT;
        drag((from->left + from->right) / 2, (from->top + from->bottom) / 2, (to->left + to->right) / 2,
             (to->top + to->bottom) / 2);
        ASSERT_TRUE(lastLink() && lastLink()->EndSymbol() == to);
        make(ID_TOOL_PROCESS, 200 + 400 * set, seamY - 70, "Across the rows");
    }

    for (const double margin : margins) {
        SCOPED_TRACE(margin < 0 ? "default margins" : "margins of 20 mm");
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, margin, out.filePath("scheme.pdf"));
        const PrintLayout layout = PrinterLayout(*view, printer);
        PrintScheme(*view, printer);
        const std::vector<QImage> sheets = RenderedSheets(printer.outputFileName(), kDpi, out.path());
        ASSERT_EQ(static_cast<int>(sheets.size()), layout.PageCount());

        // Each sheet inked inside its margins only; inside them, its strip of the page.
        const QRect inside = printer.pageLayout().paintRectPixels(kDpi);
        ASSERT_EQ(inside.size(), QSize(layout.pageWidth, layout.pageHeight));
        QImage printed(layout.columns * layout.pageWidth, layout.rows * layout.pageHeight, QImage::Format_RGB32);
        printed.fill(Qt::white);
        {
            QPainter sheetsTogether(&printed);
            for (int page = 1; page <= layout.PageCount(); ++page) {
                const QImage& sheet = sheets[static_cast<std::size_t>(page - 1)];
                EXPECT_EQ(InkedPixelsOutside(sheet, inside.adjusted(-1, -1, 1, 1)), 0) << "sheet " << page;
                // Sheets run left to right, then top to bottom.
                const QPoint place(((page - 1) % layout.columns) * layout.pageWidth,
                                   ((page - 1) / layout.columns) * layout.pageHeight);
                sheetsTogether.drawImage(place, sheet.copy(inside));
            }
        }
        QImage whole(printed.size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.scale(layout.scaleX, layout.scaleY);
            view->RenderScheme(painter, Rect{0, 0, SchemeWindow::kPageWidth, SchemeWindow::kPageHeight}, false);
        }
        for (const bool across : {true, false}) {
            const std::vector<int> printedInk = InkProfile(printed, across);
            const std::vector<int> wholeInk = InkProfile(whole, across);
            const int seams = across ? layout.columns : layout.rows;
            const int step = across ? layout.pageWidth : layout.pageHeight;
            for (int seam = 1; seam < seams; ++seam)
                EXPECT_EQ(ShiftAtSeam(printedInk, wholeInk, seam * step), 0)
                    << (across ? "between columns " : "between rows ") << seam << " and " << seam + 1;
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
