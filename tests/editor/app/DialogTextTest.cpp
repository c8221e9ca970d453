// OK in the thing, More and Edit dialogs gives back every text the modeller left alone
// byte for byte, 8-bit text and CR LF line breaks included, and writes a changed text in
// the encoding the document uses for its strings.
#include "ShellFixture.h"

#include "editor/app/EditTextDlg.h"
#include "editor/app/ThingDialogs.h"
#include "editor/model/CommandIds.h"
#include "editor/model/Label.h"
#include "editor/model/VyxObj.h"

#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace vyx;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }

// What the modeller types into a dialog's fields before OK; nothing for a plain OK.
struct Typing {
    QString atEndOfAttributes, atEndOfComments, atEndOfText;
};

}  // namespace

class DialogText : public Shell {
protected:
    // A drawing as the older program stored it: 8-bit names, CR LF in the texts.
    void MakeOldDrawing(const QString& path) {
        frame->Action(ID_FILE_NEW)->trigger();
        car = add(std::make_unique<CVyxObj>(100, 100, "Caf\xE9", params(FigureType::Object), *doc()));
        auto* tea = add(std::make_unique<CVyxObj>(500, 100, "Tea", params(FigureType::Object), *doc()));
        CBaseFigure* thing = doc()->FindThing(car->thingId);
        thing->attributes = "strong\r\nhot";
        thing->comments = "first line\r\nsecond line";
        car->textPosition = 6;
        add(std::make_unique<CLabel>(100, 400, "Caf\xE9 noir", params(FigureType::Label)))->name = "Caf\xE9 noir";
        link(car, tea, FigureType::Agent)->name = "na\xEFve";
        script.expectSaveFile(path.toStdString());
        frame->Action(ID_FILE_SAVE)->trigger();
    }
    void Open(const QString& path) {
        script.expectOpenFile(path.toStdString());
        frame->Action(ID_FILE_OPEN)->trigger();
    }
    Figure* Symbol(FigureType type) {
        for (const auto& f : view()->Scheme()->symbols)
            if (f->type == type) return f.get();
        return nullptr;
    }
    void DoubleClick(Point at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static void TypeAtEnd(QWidget* field, const QString& text) {
        if (text.isEmpty()) return;
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        TypeText(field, text);
    }
    // Double clicks on the thing (Sprout, then " More..."), the label and the link (Edit),
    // typing as asked and pressing OK in every dialog.
    void EditAll(const Typing& typing) {
        SetDialogRunner([&typing](QDialog& d) {
            if (auto* sprout = dynamic_cast<SproutDlg*>(&d)) {
                TypeAtEnd(sprout->attributesEdit, typing.atEndOfAttributes);
                QTest::mouseClick(sprout->moreButton, Qt::LeftButton);
            } else if (auto* more = dynamic_cast<MoreInfoDlg*>(&d)) {
                TypeAtEnd(more->commentsEdit, typing.atEndOfComments);
            } else if (auto* edit = dynamic_cast<EditTextDlg*>(&d)) {
                TypeAtEnd(edit->textEdit, typing.atEndOfText);
            }
            return PressOk(d);
        });
        for (FigureType type : {FigureType::Object, FigureType::Label, FigureType::Agent}) {
            Figure* symbol = Symbol(type);
            ASSERT_NE(symbol, nullptr);
            const Point at = type == FigureType::Agent ? Point{(symbol->left + symbol->right) / 2, symbol->top}
                                                       : CentreOf(*symbol);
            DoubleClick(at);
        }
        SetDialogRunner(nullptr);
    }
    CBaseFigure* Thing() { return doc()->FindThing(Symbol(FigureType::Object)->thingId); }

    Figure* car = nullptr;
};

TEST_F(DialogText, OkLeavesEveryUneditedTextAsStoredAndWritesAnEditedOneInTheDocumentsEncoding) {
    Start({"-Embedding"});
    const QString path = dir.filePath("cafe.vyx");
    MakeOldDrawing(path);
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    const QByteArray stored = Contents(path);

    Open(path);
    EditAll({});
    EXPECT_EQ(Thing()->name, "Caf\xE9");
    EXPECT_EQ(Thing()->attributes, "strong\r\nhot");
    EXPECT_EQ(Thing()->comments, "first line\r\nsecond line");
    EXPECT_EQ(Symbol(FigureType::Label)->name, "Caf\xE9 noir");
    EXPECT_EQ(Symbol(FigureType::Agent)->name, "na\xEFve");
    EXPECT_EQ(Symbol(FigureType::Object)->textPosition, 6);
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(Contents(path), stored);  // the next save writes the file as it was

    // What is typed goes in as 8-bit text, the stored line breaks with it.
    EditAll({QString::fromUtf8("\n\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\n\xE2\x82\xAC"),
             QString::fromUtf8(" cr\xC3\xA8me")});
    EXPECT_EQ(Thing()->name, "Caf\xE9");
    EXPECT_EQ(Thing()->attributes, "strong\r\nhot\r\n\xE9t\xE9");
    EXPECT_EQ(Thing()->comments, "first line\r\nsecond line\r\n\x80");  // the 8-bit euro
    EXPECT_EQ(Symbol(FigureType::Label)->name, "Caf\xE9 noir cr\xE8me");
    EXPECT_EQ(Symbol(FigureType::Agent)->name, "na\xEFve cr\xE8me");
    EXPECT_TRUE(script.finished());

    // A name given to a new symbol goes in as the document's other strings.
    Figure* made = makeWithTool(ID_TOOL_OBJECT, Point{100, 600}, QString::fromUtf8("Th\xC3\xA9"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(doc()->FindThing(made->thingId)->name, "Th\xE9");
}

TEST_F(DialogText, AnEditedTextOfAUtf8DocumentStaysUtf8) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    add(std::make_unique<CVyxObj>(100, 100, "Tea", params(FigureType::Object), *doc()));
    auto* other = add(std::make_unique<CVyxObj>(500, 100, "Milk", params(FigureType::Object), *doc()));
    add(std::make_unique<CLabel>(100, 400, "note", params(FigureType::Label)));
    link(Symbol(FigureType::Object), other, FigureType::Agent)->name = "adds";
    EditAll({QString::fromUtf8("\xC3\xA9"), "", QString::fromUtf8("\xC3\xA9")});
    EXPECT_EQ(Thing()->attributes, "\xC3\xA9");
    EXPECT_EQ(Symbol(FigureType::Label)->name, "note\xC3\xA9");
}

// 8-bit text is the code page of the older program: the bytes 0x80-0x9F are the euro, the
// dashes, the curly quotes and the rest, shown and typed as such, and a string whose bytes
// happen to form UTF-8 is still 8-bit text in an 8-bit document.
TEST_F(DialogText, EightBitTextIsTheWesternCodePageBothWays) {
    Start({"-Embedding"});
    const QString path = dir.filePath("quotes.vyx");
    frame->Action(ID_FILE_NEW)->trigger();
    auto* cafe = add(std::make_unique<CVyxObj>(100, 100, "Caf\xE9", params(FigureType::Object), *doc()));
    auto* tea = add(std::make_unique<CVyxObj>(500, 100, "Tea", params(FigureType::Object), *doc()));
    add(std::make_unique<CLabel>(100, 400, "", params(FigureType::Label)))->name = "\xC3\xA9";
    link(cafe, tea, FigureType::Agent)->name = "\x80 \x96 \x93ok\x94 \x81";
    script.expectSaveFile(path.toStdString());
    frame->Action(ID_FILE_SAVE)->trigger();
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    Open(path);

    struct Case {
        FigureType type;
        QString shown, typed;
        std::string stored;
    };
    const Case cases[] = {
        {FigureType::Label, QString::fromUtf8("\xC3\x83\xC2\xA9"), "x", "\xC3\xA9x"},
        {FigureType::Agent, QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9Cok\xE2\x80\x9D \xC2\x81"),
         QString::fromUtf8(" \xE2\x80\x94\xE2\x80\x99\xE2\x80\x98"),
         "\x80 \x96 \x93ok\x94 \x81 \x97\x92\x91"},
    };
    for (const Case& c : cases) {
        Figure* symbol = Symbol(c.type);
        ASSERT_NE(symbol, nullptr);
        QString shown;
        SetDialogRunner([&](QDialog& d) {
            auto* edit = dynamic_cast<EditTextDlg*>(&d);
            if (!edit) return 0;
            shown = edit->textEdit->text();
            TypeAtEnd(edit->textEdit, c.typed);
            return PressOk(d);
        });
        DoubleClick(c.type == FigureType::Agent ? Point{(symbol->left + symbol->right) / 2, symbol->top}
                                                : CentreOf(*symbol));
        SetDialogRunner(nullptr);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(symbol->name, c.stored);
    }
    EXPECT_TRUE(script.finished());
}
