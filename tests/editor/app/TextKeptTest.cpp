// Every character typed into a document is kept, or the modeller is told: a file of the
// older generation keeps its text in the Western code page whatever its first strings
// hold, and a character that code page cannot hold is refused where it is typed, before
// anything changes.
#include "ShellFixture.h"

#include "editor/app/EditTextDlg.h"
#include "editor/app/NameDialogs.h"
#include "editor/app/ThingDialogs.h"
#include "editor/model/CommandIds.h"
#include "tests/editor/archive/FileBuilder.h"

#include <QFile>
#include <QPlainTextEdit>

using namespace vyx;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }

const QString kQuoted = QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x98y\xE2\x80\x99");
const QByteArray kQuotedEightBit("\x80 \x96 \x93x\x94 \x91y\x92");
const QString kOmega = QString::fromUtf8("\xCE\xA9mega");

}  // namespace

class TextKept : public Shell {
protected:
    // A file of the older generation, its one object without a name, read with File >
    // Open 1.5; its strings are plain ASCII, which reads as UTF-8 too.
    void OpenOldFile() {
        Start({"-Embedding"});
        const auto bytes = filebuilder::oneScheme({filebuilder::thing("CVyxObj", 16, 1, 100)}, 2, false);
        QFile file(dir.filePath("old.vyx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        script.expectOpenFile(file.fileName().toStdString());
        frame->Action(ID_FILE_OPEN15)->trigger();
        ASSERT_EQ(frame->DocumentCount(), 1);
    }
    void DoubleClick(Point at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static void ReplaceText(QWidget* field, const QString& text) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
    }
    std::size_t symbolCount() const { return view()->Scheme()->symbols.size(); }
};

TEST_F(TextKept, ANameTypedIntoAnOldFileIsStoredInTheWesternCodePage) {
    OpenOldFile();
    Figure* made = makeWithTool(ID_TOOL_OBJECT, Point{400, 100}, kQuoted);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(QByteArray::fromStdString(doc()->FindThing(made->thingId)->name), kQuotedEightBit);

    const QString path = dir.filePath("saved.vyx");
    script.expectSaveFile(path.toStdString());
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    const QByteArray saved = Contents(path);
    EXPECT_TRUE(saved.contains(kQuotedEightBit));
    EXPECT_FALSE(saved.contains(kQuoted.toUtf8()));
    EXPECT_TRUE(script.finished());
}

TEST_F(TextKept, ACharacterTheCodePageCannotHoldIsRefusedWhereItIsTyped) {
    OpenOldFile();
    const std::string refusal = "cannot hold these characters: " + QString::fromUtf8("\xCE\xA9 \xE2\x9C\x93").toStdString();

    // A new object's name: OK is refused and the dialog stays, with nothing drawn yet.
    const std::size_t before = symbolCount();
    std::size_t whileRefused = 0;
    int shown = 0;
    frame->Action(ID_TOOL_OBJECT)->trigger();
    SetDialogRunner([&](QDialog& d) {
        ++shown;
        auto* edit = d.findChild<QLineEdit*>();
        TypeText(edit, kOmega + QString::fromUtf8(" \xE2\x9C\x93"));
        script.expectMessage(refusal);
        if (PressOk(d) == QDialog::Accepted) return int(QDialog::Accepted);
        whileRefused = symbolCount();
        EXPECT_EQ(edit->text(), kOmega + QString::fromUtf8(" \xE2\x9C\x93"));  // kept to be changed
        ReplaceText(edit, "Omega");
        return PressOk(d);
    });
    clickAt(Point{400, 300});
    SetDialogRunner(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(whileRefused, before);
    ASSERT_EQ(symbolCount(), before + 1);
    EXPECT_EQ(doc()->FindThing(view()->Scheme()->symbols.back()->thingId)->name, "Omega");
    EXPECT_TRUE(script.finished());

    // The texts of a thing and of a label: refused at OK, so Cancel leaves them as they were.
    Figure* object = view()->Scheme()->symbols.back().get();
    Figure* label = makeWithTool(ID_TOOL_LABEL, Point{400, 600}, "note");
    ASSERT_NE(label, nullptr);
    SetDialogRunner([&](QDialog& d) {
        QWidget* field = nullptr;
        if (auto* sprout = dynamic_cast<SproutDlg*>(&d)) field = sprout->attributesEdit;
        if (auto* edit = dynamic_cast<EditTextDlg*>(&d)) field = edit->textEdit;
        EXPECT_NE(field, nullptr);
        if (!field) return int(QDialog::Rejected);
        TypeText(field, kOmega + QString::fromUtf8(" \xE2\x9C\x93"));
        script.expectMessage(refusal);
        EXPECT_EQ(PressOk(d), int(QDialog::Rejected));
        return int(QDialog::Rejected);  // then Cancel
    });
    DoubleClick(CentreOf(*object));
    DoubleClick(CentreOf(*label));
    SetDialogRunner(nullptr);
    EXPECT_EQ(doc()->FindThing(object->thingId)->attributes, "");
    EXPECT_EQ(label->name, "note");
    EXPECT_TRUE(script.finished());
}

TEST_F(TextKept, AUtf8DocumentTakesEveryCharacter) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* made = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, kOmega);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(doc()->FindThing(made->thingId)->name, kOmega.toStdString());
    EXPECT_TRUE(script.finished());
}
