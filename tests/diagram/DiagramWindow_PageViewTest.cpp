// The modeller's own gestures on the page view: the Delete key asks before deleting, and a
// thing dragged onto another is offered to be embedded there.
#include "platform/drawing/qt/PageView.h"

#include "tests/diagram/MoveDeleteFixture.h"
#include "tests/support/QtTestApp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using movedelete::DiagramTest;

namespace {

// Adds a Qt application and a helper that sends mouse events, so gestures reach the page through a
// real PageView.
class PageViewGestures : public DiagramTest {
protected:
    // A Qt application must exist before the view widget is built.
    void SetUp() override { testsupport::EnsureQtApplication(); }

    // Sends one left-button mouse event to the view's viewport. The left button counts as held for
    // the press and the moves; for the release no button is held any more, which is how Qt
    // describes a release.
    static void press(drawing::qt::PageView& view, QEvent::Type type, QPointF at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                         : Qt::LeftButton;
        // The global position is the viewport point mapped to screen coordinates.
        QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &e);
    }
};

}  // namespace

// The No pass runs first, so the car still exists for the Yes pass.
TEST_F(PageViewGestures, DeleteKeyAsksAndNoKeepsTheShape) {
    const RowId car = shape("Car", OPMType::Object, 4, 6, 1, 0.5);
    open(0);
    drawing::qt::PageView view(page());
    view.resize(800, 600);
    page().Select(onPage(car));

    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        script.expectMessage("You are about to delete a shape.", answer);
        // The No pass leaves the selection empty, so the car is selected again before Yes.
        if (answer == ui::Answer::Yes) page().Select(onPage(car));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &key);
        EXPECT_EQ(hasRow("tblShape", car), answer == ui::Answer::No);
        EXPECT_EQ(page().Selection().Count(), 0);
    }
}

TEST_F(PageViewGestures, DraggingAThingOntoAnotherOffersToEmbedIt) {
    const RowId garage = shape("Garage", OPMType::Object, 8, 5, 3, 2);
    const RowId car = shape("Car", OPMType::Object, 3, 8, 1, 0.5);
    open(0);
    drawing::qt::PageView view(page());
    view.resize(1000, 800);
    view.setZoom(60);
    script.expectMessage("Do you wish to embed Car inside Garage?", ui::Answer::Yes);

    // Page coordinates are turned into view coordinates; the midpoint move makes the drag pass
    // between the start and the end.
    const QPointF from = view.pageToView(3, 8), to = view.pageToView(8, 5.2);
    press(view, QEvent::MouseButtonPress, from);
    press(view, QEvent::MouseMove, (from + to) / 2);
    press(view, QEvent::MouseMove, to);
    press(view, QEvent::MouseButtonRelease, to);

    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", car, "ParentID")), garage);
    // A tolerance of 0.05 is used because the drop point is read back from view coordinates.
    EXPECT_NEAR(stored(car, "PinX"), 8, 0.05);
    EXPECT_NEAR(stored(car, "PinY"), 5.2, 0.05);
}
