// What the modeller types is never lost: after Zoom In splits the column beside the page, a
// click where the OPL text stood and a typed sentence still reach the OPL window.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace testsupport;

namespace {

using TypingIsNeverLost = TypingTest;

TEST_F(TypingIsNeverLost, ASentenceTypedWhereTheOplTextStoodAfterZoomInIsRun) {
    type("Lending consumes Book.");
    QWidget* text = box()->viewport();
    const QPoint where = text->mapTo(main.get(), QPoint(30, text->height() - 8));
    clickOn(shapeNamed("Lending"));
    main->Item("mnuZoomIn")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(prompts.finished());

    QWidget* under = main->childAt(where);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(main.get(), where));
    // Each key goes where the focus is, as the keyboard's keys do.
    const auto press = [&](auto key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : under, key);
    };
    for (const char c : std::string("Clerk handles Shelving.")) press(c);
    press(Qt::Key_Return);
    EXPECT_TRUE(prompts.finished());
    EXPECT_TRUE(StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Name = 'Shelving' AND NOT IFNULL(DeleteStatus, FALSE)"))
        << (under ? under->metaObject()->className() : "");
    EXPECT_TRUE(saysSentence("Clerk handles Shelving.")) << allText();
}

}  // namespace
