// Exact colours: the window, a print and an exported bitmap use no colour the model does
// not name, so no pixel is blended by antialiasing.
#include "editor/app/BitmapExport.h"
#include "editor/model/Process.h"
#include "editor/view/SymbolPainter.h"
#include "tests/editor/view/ViewFixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <set>

using namespace vyx;

namespace {

class ExactColours : public ViewFixture {
protected:
    // Draws an object holding an instance, a process with coloured text, triangles and a label,
    // and one link type per row between two processes. Then only the object stays selected.
    ExactColours() {
        obj = make(ID_TOOL_OBJECT, 40, 40, "Vehicle");
        make(ID_TOOL_INSTANCE, 50, 70, "Car");
        proc = make(ID_TOOL_PROCESS, 340, 40, "Driving");
        proc->SetTextColor(0x0000FF);  // red text
        makeTrianglesAndLabel();
        int y = 300;
        for (std::int32_t t : {ID_TOOL_AGENT, ID_TOOL_EXCEPTION, ID_TOOL_INVOCATION}) {
            Figure* a = make(ID_TOOL_PROCESS, 40, y, "a");
            Figure* b = make(ID_TOOL_PROCESS, 500, y, "b");
            auto l = std::make_unique<CLink>(a->ConnectionPoint(1), b->ConnectionPoint(3), 1, 3, 1, 3, Direct,
                                             DefaultParams(App(), LinkTypeOfTool(t)), &doc);
            l->AttachEnds(a, b);
            l->name = "requires";
            auto* added = static_cast<CLink*>(doc.AddFigure(view.get(), std::move(l)));
            // The agent link is kept so the window test can scan across its line.
            if (t == ID_TOOL_AGENT) agent = added;
            // Each link gets its own row, 120 units below the last.
            y += 120;
        }
        view->Deselect(nullptr);
        view->Select(obj);  // black handles
    }
    // The colours the model names: background and page border, handles, and every
    // symbol's line and text colour.
    std::set<QRgb> ModelColours() {
        // White and black are always allowed, for background, page border and handles.
        std::set<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 0)};
        for (const auto& f : scheme().symbols) {
            colours.insert(paint::ToQColor(f->color).rgb());
            colours.insert(paint::ToQColor(f->textColor).rgb());
        }
        return colours;
    }
    void ExpectOnlyModelColours(const QImage& image, const char* what) {
        const std::set<QRgb> allowed = ModelColours();
        int foreign = 0;
        QRgb example = 0;
        QPoint where;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is forced to opaque so a grabbed pixel compares equal to qRgb values,
                // which are opaque.
                const QRgb c = image.pixel(x, y) | 0xFF000000u;
                if (!allowed.count(c)) {
                    // Only the first foreign pixel's position is kept; example ends as the last
                    // one found.
                    if (!foreign) where = QPoint(x, y);
                    ++foreign;
                    example = c;
                }
            }
        EXPECT_EQ(foreign, 0) << what << ": e.g. #" << std::hex << (example & 0xFFFFFF) << std::dec << " first at "
                              << where.x() << "," << where.y();
    }

    Figure* obj = nullptr;
    Figure* proc = nullptr;
    CLink* agent = nullptr;
};

TEST_F(ExactColours, TheWindowAndAPrintUseOnlyModelColours) {
    view->resize(1100, 700);
    const QImage shot = view->viewport()->grab().toImage();
    ExpectOnlyModelColours(shot, "window");
    // A black one-unit line is one row of black.
    const Point s = agent->StartPoint(), e = agent->EndPoint();
    // The link must be horizontal so that a vertical scan crosses it exactly once.
    ASSERT_EQ(s.y, e.y);
    // Taken three quarters of the way toward the end, then 30 back. For example, s.x 100 and e.x
    // 500 give 400 - 30 = 370.
    const int x = (s.x + 3 * e.x) / 4 - 30;
    int black = 0;
    // Thirteen rows around the line are scanned; a thicker line would count more than one black
    // pixel.
    for (int y = s.y - 6; y <= s.y + 6; ++y) black += shot.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(black, 1);

    QImage print(1100, 700, QImage::Format_RGB32);
    // White fill, so any area the render leaves untouched counts as background.
    print.fill(Qt::white);
    {
        QPainter p(&print);
        p.scale(3.125, 3.125);  // 300 dpi from 96
        view->RenderScheme(p, Rect{0, 0, 1600, 2600}, false);
    }
    ExpectOnlyModelColours(print, "print");
}

TEST_F(ExactColours, TheBitmapPaletteHoldsOnlyModelColours) {
    QTemporaryDir dir;
    testsupport::PromptScript script;
    script.expectSaveFile(dir.filePath("band.bmp").toStdString());
    ASSERT_TRUE(SaveRectAsBitmap(*view, Rect{0, 0, 1000, 600}));
    QFile file(dir.filePath("band.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    // 118 bytes are the 14-byte file header, the 40-byte info header and 16 four-byte palette
    // entries.
    ASSERT_GT(b.size(), 118);
    const std::set<QRgb> allowed = ModelColours();
    for (int i = 0; i < 16; ++i) {
        // Palette entries are stored blue, green, red, reserved, so byte 2 is red.
        const auto at = [&](int k) { return static_cast<int>(static_cast<unsigned char>(b[54 + 4 * i + k])); };
        EXPECT_TRUE(allowed.count(qRgb(at(2), at(1), at(0)))) << "palette entry " << i;
    }
    // The decoded bitmap is also checked pixel by pixel.
    ExpectOnlyModelColours(QImage(dir.filePath("band.bmp")), "bitmap");
}

}  // namespace

namespace {

// Reads a little-endian 32-bit value; the byte at at + 3 ends up most significant.
std::uint32_t U32At(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

TEST_F(ExactColours, ABandBeyondThePageIsClippedToIt) {
    QTemporaryDir dir;
    testsupport::PromptScript script;
    script.expectSaveFile(dir.filePath("huge.bmp").toStdString());
    ASSERT_TRUE(SaveRectAsBitmap(*view, Rect{-5000, -7000, 2000000000, 2000000000}));
    QFile file(dir.filePath("huge.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    ASSERT_GT(b.size(), 26);
    // Width and height sit at offsets 18 and 22 of the info header.
    EXPECT_EQ(U32At(b, 18), 1600u);  // 0..1601 wide, the largest multiple of 8 below
    EXPECT_EQ(U32At(b, 22), 2600u);
    // 16 colours take 4 bits per pixel, so a 1600-wide row is 800 bytes. With 2600 rows plus the
    // 118-byte header, that bounds the file.
    EXPECT_LE(b.size(), 118 + 800 * 2600);
}

TEST_F(ExactColours, AFailedWriteLeavesNoFileAndTheOldOneUnchanged) {
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked.bmp");
    {
        QFile old(locked);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    // Read-only permissions make writing over the old file fail.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The parent folders do not exist, so this target cannot be created.
    const QString missing = dir.filePath("no/folder/band.bmp");
    testsupport::PromptScript script;
    for (const QString& target : {locked, missing}) {
        script.expectSaveFile(target.toStdString());
        script.expectMessage("An error occurred while writing " + target.toStdString() + ".");
        EXPECT_FALSE(SaveRectAsBitmap(*view, Rect{0, 0, 400, 300}));
    }
    QFile old(locked);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old picture"));
    EXPECT_FALSE(QFile::exists(missing));
    // No temporary or partial file remains beside the old one; hidden files are listed too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"locked.bmp"});
}

}  // namespace
