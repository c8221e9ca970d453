#include "platform/drawing/qt/PagePrinter.h"
#include "platform/drawing/qt/PageRenderer.h"
#include "tests/platform/drawing/qt/ViewFixture.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

using viewtest::ViewFixture;

namespace {

constexpr double kPpi = 100;

// Pixel of the page point (x, y) inches in an image rendered at kPpi.
QPoint At(double x, double y) { return QPoint(int(x * kPpi), int((10.5 - y) * kPpi)); }

// Thin lines are antialiased, so a line pixel may be a blend of its colour and the paper.
bool IsRed(QColor c) { return c.red() > 200 && c.red() - c.green() > 80 && c.red() - c.blue() > 80; }
bool IsWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
bool IsDark(QColor c) { return c.red() < 170 && c.green() < 170 && c.blue() < 170; }
bool IsGreen(QColor c) { return c.green() - c.red() > 50 && c.green() - c.blue() > 50; }
bool IsBlue(QColor c) { return c.blue() - c.red() > 80 && c.blue() - c.green() > 80; }

// Whether any pixel within `radius` pixels of the page point satisfies the test.
bool AnyNear(const QImage& img, double x, double y, int radius, const std::function<bool(QColor)>& test) {
    const QPoint c = At(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (img.valid(c.x() + dx, c.y() + dy) && test(img.pixelColor(c.x() + dx, c.y() + dy))) return true;
    return false;
}

class PageRenderTest : public ViewFixture {
protected:
    // One shape of every master, things in a row, links between pairs of objects, texts in
    // several placements: the page a diagram shows, also written out as a picture when
    // TQ_RENDER_PNG names a file.
    void BuildSamplePage() {
        const char* things[] = {"Object", "Boolean Object", "Process", "Physical Object", "Physical Process"};
        double x = 1.5;
        for (const char* m : things) {
            drawing::Shape s = Drop(m, x, 9.3);
            s.SetText(m);
            x += 2.5;
        }
        drawing::Shape holder = Drop("Object", 2, 7.3);
        holder.SetText("Car");
        holder.SetCells({{"Width", 3.2}, {"Height", 1.2}, {"VerticalAlign", 0}});
        const char* states[] = {"State", "Initial State", "Ultimate State", "Boolean State"};
        double sx = 0.8;
        for (const char* m : states) {
            drawing::Shape s = Drop(m, sx, 7.0);
            s.SetCells({{"Width", 0.7}, {"Height", 0.4}});
            s.SetText(m == std::string("State") ? "idle" : m == std::string("Initial State") ? "new"
                      : m == std::string("Ultimate State") ? "scrap" : "yes");
            sx += 0.8;
        }
        const char* symbols[] = {"Specialization", "Aggregation", "Exhibition", "Instantiation", "Fork"};
        x = 5;
        for (const char* m : symbols) {
            drawing::Shape s = Drop(m, x, 7.3);
            s.SetCells({{"Width", 1.0}, {"Height", 0.9}});
            x += 1.6;
        }
        const char* links[] = {"Yielder", "Consumer", "Effect", "Instrument", "Agent",
                               "Mutual Relation", "Invocation", "Relation", "Pipe"};
        double y = 5.6;
        for (const char* m : links) {
            drawing::Shape from = Drop("Object", 1.2, y);
            drawing::Shape to = Drop("Process", 5.2, y);
            from.SetCells({{"Width", 1.0}, {"Height", 0.45}, {"Char.Size", 0.16}});
            to.SetCells({{"Width", 1.0}, {"Height", 0.45}, {"Char.Size", 0.16}});
            from.SetText("From");
            to.SetText("To");
            drawing::Shape l = Drop(m, 3, y);
            l.Cells("BeginX").GlueTo(from.Cells("PinX"));
            l.Cells("EndX").GlueTo(to.Cells("PinX"));
            l.SetText(m);
            y -= 0.6;
        }
        // A structure: whole, aggregation symbol, parts, a marked pipe.
        drawing::Shape whole = Drop("Object", 9, 5.2);
        whole.SetText("Whole");
        drawing::Shape sym = Drop("Aggregation", 9, 3.8);
        sym.SetCells({{"Width", 0.8}, {"Height", 0.7}});
        drawing::Shape pipe = Drop("Pipe", 9, 4.5);
        pipe.Cells("BeginX").GlueTo(whole.Cells("PinX"));
        pipe.Cells("EndX").GlueTo(sym.Cells("Connections.X1"));
        drawing::Shape mark = Drop("Non-Comprehensive", 9, 4.5);
        mark.Cells("Connections.X1").GlueTo(pipe.Cells("Connections.X3"));
        for (double px : {7.5, 10.5}) {
            drawing::Shape part = Drop("Object", px, 2.2);
            part.SetText("Part");
            drawing::Shape leg = Drop("Pipe", px, 3);
            leg.Cells("BeginX").GlueTo(sym.Cells("Connections.X2"));
            leg.Cells("EndX").GlueTo(part.Cells("PinX"));
        }
        // Text placements: two lines, top left and bottom right.
        drawing::Shape topLeft = Drop("Object", 8, 0.8);
        topLeft.SetCells({{"Width", 2.2}, {"Height", 0.9}, {"VerticalAlign", 0}, {"Para.HorzAlign", 0},
                          {"LeftMargin", 0.1}, {"TopMargin", 0.05}, {"Char.Size", 0.18}});
        topLeft.SetText("Top left\nsecond line");
        drawing::Shape bottomRight = Drop("Process", 11, 0.8);
        bottomRight.SetCells({{"Width", 2.2}, {"Height", 0.9}, {"VerticalAlign", 2}, {"Para.HorzAlign", 2},
                              {"RightMargin", 0.35}, {"BottomMargin", 0.1}, {"Char.Size", 0.18}});
        bottomRight.SetText("Bottom right");
    }
};

TEST_F(PageRenderTest, EveryMasterRendersOnAPageOfThirteenByTenAndAHalfInches) {
    BuildSamplePage();
    std::set<std::string> dropped;
    for (const drawing::Shape& s : page->ShapesInOrder()) dropped.insert(s.MasterName());
    EXPECT_EQ(dropped.size(), 24u) << "a shape of every master is on the page";

    const QImage img = drawing::qt::PageRenderer::RenderToImage(*page, kPpi);
    EXPECT_EQ(img.width(), 1300);
    EXPECT_EQ(img.height(), 1050);
    if (const char* out = std::getenv("TQ_RENDER_PNG")) img.save(QString::fromLocal8Bit(out));

    // An object's outline is black on the left edge of its box, and its inside paper white.
    EXPECT_TRUE(AnyNear(img, 0.75, 9.3, 1, IsDark));
    EXPECT_TRUE(IsWhite(img.pixelColor(At(1.0, 9.0))));
    // The physical object's inner line is green, the physical process's blue.
    EXPECT_TRUE(AnyNear(img, 9.0 - 0.75 + 0.05, 9.3, 1, IsGreen));
    EXPECT_TRUE(AnyNear(img, 11.5, 9.3 + 0.375 - 0.05, 1, IsBlue));
    // The aggregation triangle is filled with its line colour, the specialization is not.
    EXPECT_TRUE(IsDark(img.pixelColor(At(6.6, 7.3 - 0.15))));
    EXPECT_TRUE(IsWhite(img.pixelColor(At(5.0, 7.3 - 0.15))));
    // Texts are drawn: some dark pixels inside the first object near its centre.
    EXPECT_TRUE(AnyNear(img, 1.5, 9.3, 12, IsDark));
}

TEST_F(PageRenderTest, ColourAndPatternCellsDecideTheLook) {
    drawing::Shape red = Drop("Object", 2, 8);
    red.Cells("LineColor").SetResultIU(2);
    red.Cells("Char.Color").SetResultIU(2);
    red.SetText("MMMM");
    drawing::Shape noLine = Drop("Object", 6, 8);
    noLine.Cells("LinePattern").SetResultIU(0);
    // An unfilled object over a black aggregation lets the triangle show through.
    drawing::Shape under = Drop("Aggregation", 10, 8);
    under.SetCells({{"Width", 1.0}, {"Height", 1.0}});
    drawing::Shape noFill = Drop("Object", 10, 8);
    noFill.Cells("FillPattern").SetResultIU(0);
    drawing::Shape filled = Drop("Aggregation", 4, 4);
    filled.SetCells({{"Width", 1.0}, {"Height", 1.0}});
    drawing::Shape filledCover = Drop("Object", 4, 4);
    // A hidden link (the look the views give it) draws nothing, its ends included.
    drawing::Shape p = Drop("Process", 9, 3);
    drawing::Shape o = Drop("Object", 9, 1);
    drawing::Shape agent = Drop("Agent", 9, 2);
    agent.Cells("BeginX").GlueTo(o.Cells("PinX"));
    agent.Cells("EndX").GlueTo(p.Cells("PinX"));
    for (const char* c : {"LinePattern", "FillPattern"}) agent.Cells(c).SetResultIU(0);

    const QImage img = drawing::qt::PageRenderer::RenderToImage(*page, kPpi);
    EXPECT_TRUE(AnyNear(img, 1.25, 8, 1, IsRed)) << "red outline of LineColor 2";
    EXPECT_TRUE(AnyNear(img, 2, 8, 15, IsRed)) << "red text of Char.Color 2";
    EXPECT_FALSE(AnyNear(img, 5.25, 8, 2, [](QColor c) { return !IsWhite(c); })) << "LinePattern 0";
    EXPECT_TRUE(IsDark(img.pixelColor(At(10, 7.8)))) << "FillPattern 0 covers nothing";
    EXPECT_TRUE(IsWhite(img.pixelColor(At(4, 3.8)))) << "a filled object covers what lies under it";
    EXPECT_FALSE(AnyNear(img, 9, 2, 3, [](QColor c) { return !IsWhite(c); })) << "hidden link";
    EXPECT_FALSE(AnyNear(img, 9, 2.625 - 0.08, 4, [](QColor c) { return !IsWhite(c); }))
        << "no agent circle at the hidden link's end";
}

// The view knows no master by name: rows that reuse the names of the program's masters
// with other looks draw as their rows say.
TEST_F(PageRenderTest, AShapeDrawsFromTheLookInItsMastersRowWhateverItsName) {
    auto inkedEllipse = std::make_shared<drawing::detail::MasterData>();
    inkedEllipse->name = "Object";
    inkedEllipse->outline = drawing::Outline::Ellipse;
    inkedEllipse->look.figure = drawing::Figure::Ellipse;
    inkedEllipse->look.fill = drawing::Fill::Ink;
    auto arrow = std::make_shared<drawing::detail::MasterData>();
    arrow->name = "Pipe";
    arrow->is1D = true;
    arrow->outline = drawing::Outline::Line;
    arrow->look.figure = drawing::Figure::Line;
    arrow->look.end = drawing::LineEnd::Arrow;
    arrow->cells.push_back({"EndArrowSize", {4, {}, false}});
    drawing::Document rows({inkedEllipse, arrow});

    page->Drop(rows.Masters("Object"), 3, 5);
    drawing::Shape link = page->Drop(rows.Masters("Pipe"), 8, 5);
    link.SetCells({{"BeginX", 6}, {"BeginY", 5}, {"EndX", 10}, {"EndY", 5}});

    const QImage img = drawing::qt::PageRenderer::RenderToImage(*page, kPpi);
    EXPECT_TRUE(IsDark(img.pixelColor(At(3, 5)))) << "filled with its line colour";
    EXPECT_TRUE(IsWhite(img.pixelColor(At(3 - 0.45, 5 + 0.45)))) << "an ellipse leaves the box's corner";
    EXPECT_TRUE(AnyNear(img, 10 - 0.1, 5 + 0.02, 0, IsDark)) << "an arrowhead spreads across the line";
    EXPECT_FALSE(AnyNear(img, 6 + 0.1, 5 + 0.02, 0, IsDark)) << "a bare begin does not";
}

TEST_F(PageRenderTest, PrintingFitsThePageOntoOneSheetOfAPdf) {
    Drop("Process", 6.5, 5.25).SetText("Printing");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    ASSERT_TRUE(drawing::qt::PagePrinter::PrintPage(*page, printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QFile pdf(dir.filePath("page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    drawing::qt::PagePrinter::Install();
    EXPECT_TRUE(static_cast<bool>(drawing::GetPrintHook()));
    EXPECT_TRUE(drawing::qt::PagePrinter::PdfFallbackPath().endsWith("/Thornquistal-print.pdf"));
}

}  // namespace

namespace {

// Dark pixels off the line's own row near a point: an arrowhead or circle spreads across the
// line, a bare line end does not.
int MarkPixelsNear(const QImage& img, double x, double y) {
    const QPoint c = At(x, y);
    int n = 0;
    for (int dy = -8; dy <= 8; ++dy) {
        if (std::abs(dy) < 3) continue;
        for (int dx = -12; dx <= 12; ++dx)
            if (img.valid(c.x() + dx, c.y() + dy) && IsDark(img.pixelColor(c.x() + dx, c.y() + dy))) ++n;
    }
    return n;
}

}  // namespace

// Links are drawn from their origin (begin) to their end; the process is the origin of
// result, consumption, effect and instrument links and the end of agent links.
TEST_F(PageRenderTest, EachLinkMasterCarriesItsMarkAtTheEndOPMPutsIt) {
    struct Case {
        const char* master;
        bool markAtBegin;
        bool markAtEnd;
    };
    const Case cases[] = {
        {"Yielder", false, true},     // process -> object: head at the object
        {"Consumer", true, false},    // process <- object: head at the process
        {"Effect", true, true},       // both ways
        {"Instrument", true, false},  // white circle at the process
        {"Agent", false, true},       // object -> process: black circle at the process
        {"Invocation", false, true},
        {"Relation", false, true},
    };
    for (const Case& c : cases) {
        page->SelectAll();
        page->DeleteSelection();
        drawing::Shape l = Drop(c.master, 5, 5);
        l.SetCells({{"BeginX", 2}, {"BeginY", 5}, {"EndX", 8}, {"EndY", 5}, {"BeginArrowSize", 2}, {"EndArrowSize", 2}});
        const QImage img = drawing::qt::PageRenderer::RenderToImage(*page, kPpi);
        EXPECT_EQ(MarkPixelsNear(img, 2, 5) > 0, c.markAtBegin) << c.master << " at the origin";
        EXPECT_EQ(MarkPixelsNear(img, 8, 5) > 0, c.markAtEnd) << c.master << " at the end";
    }
}

// Shapes placed in rows below a full sheet are shown: the page grows downwards to hold them.
TEST_F(PageRenderTest, ThePageGrowsDownwardsToHoldShapesBelowTheSheet) {
    drawing::Shape low = Drop("Object", 2, -1.5);
    low.SetCells({{"Width", 1.5}, {"Height", 0.75}});
    const QImage img = drawing::qt::PageRenderer::RenderToImage(*page, kPpi);
    EXPECT_EQ(img.width(), 1300);
    EXPECT_EQ(img.height(), std::lround((10.5 + 1.5 + 0.375 + 0.25) * kPpi));
    EXPECT_TRUE(AnyNear(img, 1.25, -1.5, 1, IsDark)) << "the left edge of the low object";
}
