// The modeller's hands on the running main window, offscreen: a thing dropped by clicking
// a toolbar button, then selected with a click on the page view and deleted with the
// Delete key, each through the real widgets.
#include "diagram/DiagramWindow.h"
#include "oplparse/OplWindow.h"
#include "platform/drawing/qt/PageView.h"
#include "store/Globals.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>
#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace testsupport;

using ToolbarAndPage = MainWindowTest;

TEST_F(ToolbarAndPage, DropByToolbarClickThenClickAndDeleteOnThePage) {
    start();
    main->show();
    {
        PromptScript script;

        // The Object tool drops an object at a free place and asks for its name.
        script.expectInput("Please enter", "Car");
        QWidget* button = main->Toolbar1()->widgetForAction(main->ToolButton(OPMType::Object));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(countRows("tblShape", "Name = 'Car'"), 1);
        DiagramWindow* window = TheSession().windows[0];
        ASSERT_EQ(window->myPage().ShapeCount(), 1);
        const drawing::Shape car = window->myPage().Shapes(1);

        auto* view = window->SubWindow()->findChild<drawing::qt::PageView*>();
        ASSERT_NE(view, nullptr);
        view->resize(900, 700);
        window->DisSelectAll();
        const QPoint at = view->pageToView(car.Cells("PinX").ResultIU(),
                                           car.Cells("PinY").ResultIU()).toPoint();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(window->myPage().Selection().Count(), 1);

        script.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_EQ(window->myPage().ShapeCount(), 0);
        EXPECT_EQ(countRows("tblShape", "Name = 'Car'"), 0);
    }
}

TEST_F(ToolbarAndPage, TheMouseOverTheToolbarLeavesTheOPLBoxItsFocusAndTyping) {
    start();
    main->show();
    main->activateWindow();
    QTextEdit* box = main->OPLWindow()->txtOPL;
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, "A handles");
    QWidget* button = main->Toolbar1()->widgetForAction(main->ToolButton(OPMType::Object));
    ASSERT_NE(button, nullptr);
    QTest::mouseMove(button);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_NE(box->toPlainText().indexOf("A handles"), -1);
}
