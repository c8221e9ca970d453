// The headless parts of the shell: the bitmap file, the dialogs' copy-back rules, the
// profile's recent files, the print layout and the command line.
#include "editor/app/BitmapExport.h"
#include "editor/app/CommandLine.h"
#include "editor/app/DialogRunner.h"
#include "editor/app/EditTextDlg.h"
#include "editor/app/Printing.h"
#include "editor/app/Profile.h"
#include "editor/app/ThingDialogs.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vyx;

namespace {
// Reads four bytes at `at` as a little-endian unsigned value, as the bitmap header stores them;
// for example the bytes 0x76 0 0 0 give 118. The top byte is widened to 32 bits before its shift
// of 24, so a value of 0x80 or more is not shifted into a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// A request for a white RGB32 page of w by h pixels whose export rectangle covers the whole page.
BitmapExport Request(int w, int h) {
    BitmapExport r;
    r.page = QImage(w, h, QImage::Format_RGB32);
    r.page.fill(Qt::white);
    r.rect = Rect{0, 0, w, h};
    return r;
}
}  // namespace

TEST(BitmapExport, HeaderAndSizes) {
    struct Case {
        int w, h;
        std::uint32_t bw, bh, pixels;
    };
    // Each case gives the page size, then the width, height and pixel byte count expected in the
    // file. At 4 bits a pixel, 96 by 48 takes 48 bytes a row times 48 rows, which is 2304. A
    // single-pixel bitmap (5 by 5) and an 8 by 1 one each still take one 4-byte row.
    for (const Case& c : {Case{100, 50, 96, 48, 2304}, Case{5, 5, 1, 1, 4}, Case{9, 8, 8, 1, 4 * 1},
                          Case{17, 17, 16, 16, 128}}) {
        const auto b = Request(c.w, c.h).Encode();
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // 118 is the 14-byte file header, the 40-byte info header and 16 palette entries of 4
        // bytes each.
        ASSERT_EQ(b.size(), 118 + c.pixels);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 2), 118 + c.pixels);
        EXPECT_EQ(U32(b, 6), 0u);
        EXPECT_EQ(U32(b, 10), 118u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(U32(b, 18), c.bw);
        EXPECT_EQ(U32(b, 22), c.bh);
        EXPECT_EQ(b[26] | b[27] << 8, 1);
        EXPECT_EQ(b[28] | b[29] << 8, 4);
        EXPECT_EQ(U32(b, 30), 0u);
        EXPECT_EQ(U32(b, 34), c.pixels);
        // The two resolutions and the two palette counts are written as 0.
        for (std::size_t at : {38u, 42u, 46u, 50u}) EXPECT_EQ(U32(b, at), 0u);
    }
}

TEST(BitmapExport, BlackOnWhitePalette) {
    BitmapExport r = Request(17, 17);
    r.page.setPixel(1, 16, qRgb(0, 0, 0));  // the scan's first pixel: left + 1, bottom - 1
    const auto b = r.Encode();
    EXPECT_EQ(U32(b, 54), 0x00FFFFFFu);  // blue, green, red, 0
    EXPECT_EQ(U32(b, 58), 0u);
    // Only white and black occur on this page, so palette entries 2 to 15 stay zero.
    for (std::size_t i = 2; i < 16; ++i) EXPECT_EQ(U32(b, 54 + 4 * i), 0u);
    EXPECT_EQ(b[118], 0x10);  // the left pixel in the high nibble
    // Every other pixel is white, index 0, so every later nibble and padding byte is 0.
    for (std::size_t i = 119; i < b.size(); ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(BitmapExport, NewColoursInScanOrderAndOverflowAsBlack) {
    BitmapExport r = Request(33, 9);
    // Row y = 0 of the file is the page row bottom - 1 = 8, read from x = 1.
    r.page.setPixel(1, 8, qRgb(0, 255, 0));    // green first
    r.page.setPixel(2, 8, qRgb(0, 0, 255));    // then blue
    for (int i = 0; i < 15; ++i) r.page.setPixel(3 + i, 8, qRgb(10 + i, 20, 30));  // 15 more
    const auto b = r.Encode();
    // Palette entry i lies at 54 + 4 * i, and each new colour takes the next free index from 2.
    EXPECT_EQ(U32(b, 54 + 8), 0x0000FF00u);   // green as index 2
    EXPECT_EQ(U32(b, 54 + 12), 0x000000FFu);  // blue (0xFF0000 as 0x00BBGGRR) as index 3
    // Green (index 2) fills the high nibble and blue (index 3) the low nibble of the first byte.
    EXPECT_EQ(b[118], 0x23);
    // Indexes 4 to 15 take twelve colours; the three after them are written as 1.
    EXPECT_EQ(b[118 + 6] & 0x0F, 15);  // scan pixel 13: the last free index
    EXPECT_EQ(b[118 + 7], 0x11);       // scan pixels 14 and 15: no index left
}

// Each space, colon and similar character becomes one '_', and parentheses are dropped. A name
// with nothing left falls back to "default".
TEST(BitmapExport, ProposedNames) {
    EXPECT_EQ(ProposedBitmapName("Untitled1 : BlowUp of Car"), "Untitled1___BlowUp_of_Car.bmp");
    EXPECT_EQ(ProposedBitmapName(" .;: ! "), "default.bmp");
    EXPECT_EQ(ProposedBitmapName("(vyx1)"), "vyx1.bmp");
}

// 2422 bytes is 118 + 2304, the size traced for a 100 by 50 page in the first case. A folder that
// does not exist makes Write report the error through the prompt and answer false.
TEST(BitmapExport, WritesTheFile) {
    QTemporaryDir dir;
    BitmapExport r = Request(100, 50);
    r.path = dir.filePath("band.bmp").toStdString();
    ASSERT_TRUE(r.Write());
    EXPECT_EQ(QFileInfo(dir.filePath("band.bmp")).size(), 2422);
    testsupport::PromptScript script;
    script.expectMessage("error occurred while writing");
    r.path = dir.filePath("missing/band.bmp").toStdString();
    EXPECT_FALSE(r.Write());
}

// The Qt application must exist before any dialog is built. The destructor clears the runner so
// that a later test does not meet this test's lambda.
class DialogCopyBack : public ::testing::Test {
protected:
    DialogCopyBack() {
        testsupport::EnsureQtApplication();
        ResetApp();
        view.BindToScheme(-1);
    }
    ~DialogCopyBack() override { SetDialogRunner(nullptr); }
    // doc is declared before view because view takes its address, and members are built in
    // declaration order.
    VyxDocument doc;
    SchemeView view{&doc};
};

// Accepting copies back only the texts that are not empty: attributes become "speed", while the
// cleared parts and name keep their old values.
TEST_F(DialogCopyBack, ThingTextsOnlyWhenNotEmpty) {
    auto* p = doc.AddFigure(&view, std::make_unique<CProcess>(10, 10, "Drive", DefaultParams(App(), FigureType::Process), doc));
    CBaseFigure* thing = doc.FindThing(p->thingId);
    ASSERT_TRUE(thing);
    thing->attributes = "old attributes";
    thing->parts = "old parts";
    // With an unfold scheme set, the dialog is expected to open with Unfolding chosen and unable
    // to be changed.
    thing->unfoldSchemeId = 7;
    SetDialogRunner([](QDialog& d) {
        auto& sprout = dynamic_cast<SproutDlg&>(d);
        EXPECT_FALSE(sprout.blowUpButton->isChecked());
        EXPECT_FALSE(sprout.explosionButton->isChecked());
        EXPECT_TRUE(sprout.unfoldingButton->isChecked());
        EXPECT_FALSE(sprout.unfoldingButton->isEnabled());
        sprout.attributesEdit->setPlainText("speed");
        sprout.partsEdit->clear();
        sprout.nameEdit->clear();
        return int(QDialog::Accepted);
    });
    EditProperties(*p, doc);
    EXPECT_EQ(thing->name, "Drive");
    EXPECT_EQ(thing->attributes, "speed");
    EXPECT_EQ(thing->parts, "old parts");
}

// More opens a second dialog through the same runner, so the lambda tells the two apart by type.
// That dialog's accepted changes stay even though the first dialog is then cancelled.
TEST_F(DialogCopyBack, MoreInfoStaysWhenSproutIsCancelled) {
    auto* p = doc.AddFigure(&view, std::make_unique<CProcess>(10, 10, "Drive", DefaultParams(App(), FigureType::Process), doc));
    p->textPosition = 5;
    doc.FindThing(p->thingId)->comments = "kept";
    SetDialogRunner([](QDialog& d) {
        if (auto* sprout = dynamic_cast<SproutDlg*>(&d)) {
            sprout->moreButton->click();
            return int(QDialog::Rejected);
        }
        auto& more = dynamic_cast<MoreInfoDlg&>(d);
        // The radio table below maps position 5 to radio 7.
        EXPECT_TRUE(more.radios[7]->isChecked());  // position 5: Center right
        EXPECT_EQ(more.Comments(), "kept");
        // Radio 5 maps back to position 7, the value checked after the dialogs close.
        more.radios[5]->setChecked(true);  // Bottom middle
        // An empty comments box is not copied back, so "kept" survives.
        more.commentsEdit->clear();
        return int(QDialog::Accepted);
    });
    EditProperties(*p, doc);
    EXPECT_EQ(p->textPosition, 7);
    EXPECT_EQ(doc.FindThing(p->thingId)->comments, "kept");
}

TEST_F(DialogCopyBack, RadioOrderOfTextPositions) {
    // Positions run row by row and radios run column by column, so radio = (p % 3) * 3 + p / 3.
    // For example, position 5 gives 2 * 3 + 1 = 7. The mapping is its own inverse.
    const int radioOf[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(RadioOfTextPosition(p), radioOf[p]);
        EXPECT_EQ(TextPositionOfRadio(radioOf[p]), p);
    }
}

// The label takes the cleared text and ends up with an empty name, while the link keeps "handles".
TEST_F(DialogCopyBack, LabelTakesEmptyTextLinkDoesNot) {
    auto* label = doc.AddFigure(&view, std::make_unique<CLabel>(10, 10, "note", DefaultParams(App(), FigureType::Label)));
    auto* link = doc.AddFigure(&view, std::make_unique<CLink>(Point{0, 0}, Point{50, 50}, 0, 0, 12, 12, Direct,
                                                              DefaultParams(App(), FigureType::RelationLink), &doc));
    link->name = "handles";
    SetDialogRunner([](QDialog& d) {
        dynamic_cast<EditTextDlg&>(d).textEdit->clear();
        return int(QDialog::Accepted);
    });
    EditProperties(*label, doc);
    EditProperties(*link, doc);
    EXPECT_EQ(label->name, "");
    EXPECT_EQ(link->name, "handles");
}

// The font button applies the chosen font and colour at once. Cancelling the dialog then undoes
// only the text change. 0x0000FF is red, stored as 0x00BBGGRR.
TEST_F(DialogCopyBack, FontButtonActsAtOnceEvenOnCancel) {
    auto* label = doc.AddFigure(&view, std::make_unique<CLabel>(10, 10, "note", DefaultParams(App(), FigureType::Label)));
    SetFontChooser([](LogFont& f, Color& c) {
        f.faceName = "Arial";
        c = 0x0000FF;
        return true;
    });
    SetDialogRunner([](QDialog& d) {
        auto& edit = dynamic_cast<EditTextDlg&>(d);
        edit.textEdit->setText("changed");
        edit.fontButton->click();
        return int(QDialog::Rejected);
    });
    EditProperties(*label, doc);
    // Restores the default chooser so later tests do not get this stub.
    SetFontChooser(nullptr);
    EXPECT_EQ(label->name, "note");
    EXPECT_EQ(label->font.faceName, "Arial");
    EXPECT_EQ(label->textColor, 0x0000FFu);
}

// Of a to e, only the four newest are kept (e, d, c, b). Adding c again moves it to the front
// without a duplicate, which gives c, e, d, b.
TEST(Profile, RecentFilesKeepFourNewestFirst) {
    testsupport::EnsureQtApplication();
    QTemporaryDir dir;
    RecentFileList list;
    for (const char* f : {"a.vyx", "b.vyx", "c.vyx", "d.vyx", "e.vyx", "c.vyx"}) list.Add(dir.filePath(f));
    ASSERT_EQ(list.Files().size(), 4);
    EXPECT_TRUE(list.Files()[0].endsWith("c.vyx"));
    EXPECT_TRUE(list.Files()[1].endsWith("e.vyx"));
    EXPECT_TRUE(list.Files()[3].endsWith("b.vyx"));

    Profile profile;
    profile.fileName = dir.filePath("Vyx.ini");
    profile.recentFiles = list;
    profile.previewPages = 2;
    ASSERT_TRUE(profile.Save());
    QFile file(profile.fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The sections read exactly as their names.
    const QString expected = QString("[Recent File List]\nFile1=%1\nFile2=%2\nFile3=%3\nFile4=%4\n\n"
                                     "[Settings]\nPreviewPages=2\n")
                                 .arg(list.Files()[0], list.Files()[1], list.Files()[2], list.Files()[3]);
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
    Profile again;
    again.Load(profile.fileName);
    EXPECT_EQ(again.recentFiles.Files(), list.Files());
    EXPECT_EQ(again.previewPages, 2);
    // No file yet: nothing remembered.
    Profile fresh;
    // A profile file that does not exist leaves the recent list empty.
    fresh.Load(dir.filePath("none.ini"));
    EXPECT_TRUE(fresh.recentFiles.Files().isEmpty());
}

TEST(Printing, PagesRunRowByRow) {
    EXPECT_EQ(ComputePrintLayout(4800, 6600).PageCount(), 1);
    EXPECT_EQ(ComputePrintLayout(4800, 6600, 3.125, 3.125).PageCount(), 2 * 2);  // 300 dpi from 96
    // Pages are numbered from 1 across each row of 2 columns, and Origin is minus the page size
    // times the column and row. Page 4 is row 1, column 1, giving (-1000, -1000); page 5 is row 2,
    // column 0, giving (0, -2000).
    const PrintLayout l = ComputePrintLayout(1000, 1000);
    EXPECT_EQ(l.rows, 3);
    EXPECT_EQ(l.columns, 2);
    EXPECT_EQ(l.Origin(4), QPoint(-1000, -1000));
    EXPECT_EQ(l.Origin(5), QPoint(0, -2000));
}

TEST(CommandLine, FileAndSplash) {
    // With no argument a new document is made and the splash is shown. A plain path opens that
    // file. Both "/Embedding" and "-Automation" are switches that hide the splash, so either
    // prefix is accepted.
    CommandLineInfo none = CommandLineInfo::Parse({});
    EXPECT_EQ(none.shellCommand, CommandLineInfo::FileNew);
    EXPECT_TRUE(none.showSplash);
    CommandLineInfo file = CommandLineInfo::Parse({"/home/me/car.vyx"});
    EXPECT_EQ(file.shellCommand, CommandLineInfo::FileOpen);
    EXPECT_EQ(file.fileName, "/home/me/car.vyx");
    EXPECT_FALSE(CommandLineInfo::Parse({"/Embedding"}).showSplash);
    EXPECT_FALSE(CommandLineInfo::Parse({"-Automation"}).showSplash);
}

TEST(FontDialog, OffersTheTextColourAndAnswersTheChosenOne) {
    testsupport::EnsureQtApplication();
    ResetApp();
    VyxDocument doc;
    SchemeView view(&doc);
    view.BindToScheme(-1);
    LogFont font;
    // 0x008080 in 0x00BBGGRR order is olive, which the colour box is expected to show as its
    // current entry.
    Color colour = 0x008080;  // olive, offered as the current choice
    int offeredAt = -1;
    SetDialogRunner([&](QDialog& d) {
        auto* box = d.findChild<QComboBox*>();
        EXPECT_NE(box, nullptr);
        // Without the box the test stops here rather than using a null pointer.
        if (!box) return int(QDialog::Rejected);
        offeredAt = box->currentIndex();
        EXPECT_EQ(box->currentText(), "Olive");
        box->setCurrentIndex(box->findText("Red"));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(ChooseFont(font, colour));
    EXPECT_GE(offeredAt, 0);
    // "Red" comes back as 0x0000FF.
    EXPECT_EQ(colour, 0x0000FFu);
    EXPECT_FALSE(font.faceName.empty());
    // Cancel changes nothing.
    SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(ChooseFont(font, colour));
    EXPECT_EQ(colour, 0x0000FFu);
    SetDialogRunner(nullptr);
}
