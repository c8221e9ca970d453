// What the modeller is told and how the dialogs take keys: a file that cannot be saved or
// opened is named with the reason, Tab in a multi-line box of the presentation dialog
// moves on, and Save As Bitmap proposes one '_' per character of the caption.
#include "ShellFixture.h"

#include "editor/app/ThingDialogs.h"
#include "editor/model/CommandIds.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace vyx;

namespace {
// The integer midpoint of the figure's bounds, where clicks and drags land on it.
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
}  // namespace

TEST_F(Shell, AFileThatCannotBeSavedOrOpenedIsNamedWithTheReason) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    const QString folder = dir.filePath("no-such-folder");
    // The script answers prompts in the order queued: first the file dialog's path, then the error
    // message naming the missing folder.
    script.expectSaveFile((folder + "/car.vyx").toStdString());
    script.expectMessage("Failed to save document.\nThe folder " + folder.toStdString() + " does not exist.");
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    // The failed save leaves the document modified.
    EXPECT_TRUE(doc()->IsModified());

    const QString missing = dir.filePath("missing.vyx");
    script.expectOpenFile(missing.toStdString());
    script.expectMessage("Failed to open document.\n" + missing.toStdString() + " does not exist.");
    script.expectMessage(missing.toStdString() + " cannot be opened, or is not an Vyx file.");
    frame->Action(ID_FILE_OPEN)->trigger();
    // The failed open adds no document to the one already open.
    EXPECT_EQ(frame->DocumentCount(), 1);
    EXPECT_TRUE(script.finished());
}

TEST_F(Shell, TabInTheBoxesOfThePresentationDialogMovesToTheNextField) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* car = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    ASSERT_NE(car, nullptr);
    SetDialogRunner([](QDialog& d) {
        auto* sprout = dynamic_cast<SproutDlg*>(&d);
        if (!sprout) return int(QDialog::Rejected);
        // The dialog is shown and made active so that focus and key clicks reach its boxes.
        d.show();
        QApplication::setActiveWindow(&d);
        const std::vector<QPlainTextEdit*> boxes{sprout->attributesEdit, sprout->partsEdit, sprout->servicesEdit,
                                                 sprout->specializationsEdit};
        const char* words[] = {"colour", "wheel", "drive", "van"};
        sprout->attributesEdit->setFocus();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(boxes[i]->hasFocus()) << i;
            TypeText(QApplication::focusWidget(), words[i]);
            // Tab is expected to move focus to the next box rather than being typed into the text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return PressOk(d);
    });
    // Press, release, double click, release: the events of a double click, which opens the
    // object's properties dialog.
    mouse(QEvent::MouseButtonPress, CentreOf(*car), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, CentreOf(*car), Qt::NoButton);
    mouse(QEvent::MouseButtonDblClick, CentreOf(*car), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, CentreOf(*car), Qt::NoButton);
    SetDialogRunner(nullptr);
    const CBaseFigure* thing = doc()->FindThing(car->thingId);
    EXPECT_EQ(thing->attributes, "colour");
    EXPECT_EQ(thing->parts, "wheel");
    EXPECT_EQ(thing->services, "drive");
    EXPECT_EQ(thing->specializations, "van");
}

TEST_F(Shell, SaveAsBitmapProposesOneUnderscorePerCharacter) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* animals = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, QString::fromUtf8("Tiere \xC3\xBC \xE2\x82\xAC x"));
    ASSERT_NE(animals, nullptr);
    clickAt(CentreOf(*animals));
    // The blow-up opens a second window, whose caption names the proposed bitmap.
    frame->Action(ID_SCALING_BLOWUP)->trigger();
    ASSERT_EQ(windowCount(), 2);
    frame->Action(ID_FILE_SAVE_BITMAP)->trigger();
    // Queued after the command because the file dialog comes only once the drag has chosen the
    // area; "" answers it as Cancel.
    script.expectSaveFile("");  // Cancel
    dragFromTo(Point{100, 30}, Point{700, 450});
    ASSERT_EQ(script.files.size(), 1u);
    // Each character between "Tiere" and "x", whatever its UTF-8 byte length, becomes one '_',
    // giving five.
    EXPECT_EQ(script.files.back().defaultName, "vyx1___BlowUp_of_Tiere_____x.bmp");
    EXPECT_TRUE(script.finished());
}
