#include "tests/platform/drawing/qt/ViewFixture.h"

#include "platform/ui/LongCommand.h"

#include <QAction>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using viewtest::ViewFixture;

namespace {

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

class PageViewTest : public ViewFixture {
protected:
    // Object A at (3, 5) and process B at (8, 5), an Agent from A to B glued at both ends.
    void BuildAgent() {
        a = Drop("Object", 3, 5);
        b = Drop("Process", 8, 5);
        link = Drop("Agent", 5.5, 5);
        link.Cells("BeginX").GlueTo(a.Cells("PinX"));
        link.Cells("EndX").GlueTo(b.Cells("PinX"));
        page->DeselectAll();
        View();
        log.clear();
    }
    drawing::Shape a, b, link;
};

TEST_F(PageViewTest, DraggingAShapeWritesItsPinOnceWhenTheDragEnds) {
    BuildAgent();
    Send(QEvent::MouseButtonPress, 3, 5.2, Qt::LeftButton);
    EXPECT_THAT(SelectionNames(), ElementsAre(a.Name()));
    for (int i = 1; i <= 5; ++i) Send(QEvent::MouseMove, 3 + 0.2 * i, 5.2 + 0.2 * i, Qt::LeftButton);
    EXPECT_TRUE(log.empty()) << "nothing changes while the drag runs";
    Send(QEvent::MouseButtonRelease, 4, 6.2, Qt::NoButton);

    EXPECT_THAT(log, ElementsAre("CellChanged Object PinX", "CellChanged Object PinY"));
    EXPECT_NEAR(Cell(a, "PinX"), 4, 0.03);
    EXPECT_NEAR(Cell(a, "PinY"), 6, 0.03);
    // The glued begin of the link followed its shape.
    EXPECT_GT(Cell(link, "BeginY"), 5.1);
    EXPECT_EQ(link.Connects().Count(), 2);
}

TEST_F(PageViewTest, DraggingALinkEndOffAndOntoAShapeGluesItToThePin) {
    BuildAgent();
    const double ex = Cell(link, "EndX"), ey = Cell(link, "EndY");

    DragTo(ex, ey, 10, 9);
    EXPECT_THAT(log, ElementsAre("ConnectionsDeleted Agent Process"));
    EXPECT_EQ(link.Connects().Count(), 1);
    EXPECT_NEAR(Cell(link, "EndX"), 10, 0.03);
    EXPECT_NEAR(Cell(link, "EndY"), 9, 0.03);

    log.clear();
    DragTo(10, 9, 8, 5.1);
    EXPECT_THAT(log, ElementsAre("ConnectionsAdded Agent Process"));
    ASSERT_EQ(link.Connects().Count(), 2);
    EXPECT_EQ(link.Connects().Item(2).ToSheet(), b);
    EXPECT_TRUE(link.Connects().Item(2).IsDynamic());
    EXPECT_EQ(link.Connects().Item(2).ToCell().Name(), "PinX");
}

TEST_F(PageViewTest, ALinkBodyDoesNotDrag) {
    BuildAgent();
    const double bx = Cell(link, "BeginX"), mx = (bx + Cell(link, "EndX")) / 2;
    DragTo(mx, 5, mx + 1, 7);
    EXPECT_TRUE(log.empty());
    EXPECT_THAT(SelectionNames(), ElementsAre("Agent"));
    EXPECT_DOUBLE_EQ(Cell(link, "BeginX"), bx);
    EXPECT_EQ(link.Connects().Count(), 2);
}

TEST_F(PageViewTest, ResizeHandleWritesTheFrameOnce) {
    BuildAgent();
    Click(3, 5);
    // Bottom right handle of A (1.5 x 0.75 around (3, 5)) pulled half an inch out.
    DragTo(3.75, 4.625, 4.25, 4.125);
    EXPECT_THAT(log, ElementsAre("CellChanged Object PinX", "CellChanged Object PinY",
                                 "CellChanged Object Width", "CellChanged Object Height"));
    EXPECT_NEAR(Cell(a, "Width"), 2.0, 0.03);
    EXPECT_NEAR(Cell(a, "Height"), 1.25, 0.03);
    EXPECT_NEAR(Cell(a, "PinX") - Cell(a, "Width") / 2, 2.25, 0.03) << "the left edge stays";
}

TEST_F(PageViewTest, ASelectedLinkEndWinsOverTheHandleItSitsOn) {
    BuildAgent();
    page->Select(a);
    page->Select(link);
    log.clear();
    // The link begins on A's right side, where A's middle handle is.
    DragTo(Cell(link, "BeginX"), Cell(link, "BeginY"), 5, 8);
    EXPECT_THAT(log, ElementsAre("ConnectionsDeleted Agent Object"));
    EXPECT_DOUBLE_EQ(Cell(a, "Width"), 1.5);
}

TEST_F(PageViewTest, ClicksAndBandSelectInTheirOrder) {
    BuildAgent();
    drawing::Shape c = Drop("Object", 3, 8);  // page order: A, B, Agent, C
    page->DeselectAll();
    log.clear();

    Click(8, 5);
    Click(3, 5, Qt::ControlModifier);
    EXPECT_THAT(SelectionNames(), ElementsAre("Process", "Object"));
    EXPECT_EQ(View().window()->focusWidget(), &View()) << "a click gives the view the focus";
    Click(8, 5, Qt::ControlModifier);
    EXPECT_THAT(SelectionNames(), ElementsAre("Object"));
    Click(11, 1);
    EXPECT_TRUE(SelectionNames().empty());

    // A band from the bottom right to the top left takes the shapes in page order.
    DragTo(12, 1, 1, 9.5);
    EXPECT_THAT(SelectionNames(), ElementsAre("Object", "Process", "Agent", c.Name()));
    EXPECT_TRUE(log.empty());
}

TEST_F(PageViewTest, DeleteKeyDeletesAsTheModellerAndNoShortcutTakesIt) {
    BuildAgent();
    QWidget window;
    View().setParent(&window);
    int shortcutFired = 0;
    QAction action(&window);
    action.setShortcut(QKeySequence(Qt::Key_Delete));
    action.setShortcutContext(Qt::WindowShortcut);
    window.addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++shortcutFired; });
    window.show();
    QApplication::setActiveWindow(&window);
    Click(8, 5);
    ASSERT_EQ(QApplication::focusWidget(), &View());

    cancelDeletion = true;
    QTest::keyClick(&View(), Qt::Key_Delete);
    EXPECT_THAT(log, ElementsAre("QueryCancelSelectionDelete 1"));
    EXPECT_TRUE(b.Exists());

    log.clear();
    cancelDeletion = false;
    QTest::keyClick(&View(), Qt::Key_Delete);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "QueryCancelSelectionDelete 1");
    EXPECT_NE(std::find(log.begin(), log.end(), "BeforeShapeDelete Process"), log.end());
    EXPECT_FALSE(b.Exists());
    EXPECT_EQ(shortcutFired, 0);
    View().setParent(nullptr);
}

TEST_F(PageViewTest, DoubleClickRequestsATextEditOnly) {
    BuildAgent();
    Send(QEvent::MouseButtonPress, 3, 5, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 3, 5, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, 3, 5, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 3, 5, Qt::NoButton);
    EXPECT_THAT(log, ElementsAre("BeforeShapeTextEdit Object"));
}

TEST_F(PageViewTest, AGestureWhoseShapeIsDeletedByItsHandlerEndsQuietly) {
    BuildAgent();
    // The program deletes a moved shape from inside its own CellChanged.
    page->Events.CellChanged = [this](const drawing::Cell& c) {
        log.push_back("CellChanged " + c.Name());
        c.Shape().Delete();
    };
    DragTo(3, 5.2, 4, 6.2);
    EXPECT_FALSE(a.Exists());
    EXPECT_THAT(log, ElementsAre("CellChanged PinX", "BeforeShapeDelete Object"));
}

}  // namespace

namespace {

TEST_F(PageViewTest, AViewWhoseDocumentClosedStillPaintsAndIgnoresClicks) {
    BuildAgent();
    doc->Close();
    EXPECT_FALSE(View().grab().isNull());
    Click(3, 5);
    QTest::keyClick(&View(), Qt::Key_Delete);
    EXPECT_TRUE(log.empty()) << "closing raises nothing, and neither does the view afterwards";
}

// A page of hundreds of links and a thousand boxes: the view's first paint routes the links
// near what it shows and leaves those far below for when they are shown; a page of a few
// links is routed whole, as before.
TEST_F(PageViewTest, AFirstPaintRoutesOnlyTheLinksNearWhatItShowsOfALargePage) {
    const auto pairs = [&](int count) {
        std::vector<drawing::Shape> links;
        for (int i = 0; i < count; ++i) {
            const double y = 10 - 0.75 * i;
            drawing::Shape from = Drop("Object", 3, y), to = Drop("Process", 7, y);
            drawing::Shape l = Drop("Agent", 5, y);
            l.Cells("BeginX").GlueTo(from.Cells("PinX"));
            l.Cells("EndX").GlueTo(to.Cells("PinX"));
            links.push_back(l);
        }
        return links;
    };
    const std::vector<drawing::Shape> few = pairs(3);
    View().viewport()->grab();
    EXPECT_EQ(page->StaleRouteCount(), 0u);

    const std::vector<drawing::Shape> many = pairs(600);
    ASSERT_GT(page->StaleRouteCount(), 500u);
    View().viewport()->grab();
    EXPECT_TRUE(many.front().RouteIsCurrent()) << "a link in view is routed for its paint";
    EXPECT_FALSE(many.back().RouteIsCurrent()) << "a link 450 in below the view waits";
    EXPECT_GT(page->StaleRouteCount(), 400u);
    // Read, its route is made as always.
    EXPECT_GE(many.back().Route().size(), 2u);
    EXPECT_TRUE(many.back().RouteIsCurrent());
}

// While a long command runs, a paint leaves out the links whose routes the command made
// stale (it would route them for a page it changes again); when the command ends the view
// is painted again and they are routed and drawn. Outside a command a paint routes them.
TEST_F(PageViewTest, APaintDuringALongCommandLeavesStaleLinksToThePaintAfterIt) {
    BuildAgent();
    View().viewport()->grab();
    ASSERT_TRUE(link.RouteIsCurrent());
    const QImage settled = View().viewport()->grab().toImage();
    {
        const ui::LongCommand running;
        b.SetCells({{"PinX", 8}, {"PinY", 8}});
        ASSERT_FALSE(link.RouteIsCurrent());
        QCoreApplication::processEvents();
        View().viewport()->grab();
        EXPECT_FALSE(link.RouteIsCurrent()) << "a paint during the command routes nothing";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(link.RouteIsCurrent()) << "the paint after the command routes the link";
    EXPECT_NE(View().viewport()->grab().toImage(), settled);

    b.SetCells({{"PinX", 8}, {"PinY", 5}});
    View().viewport()->grab();
    EXPECT_TRUE(link.RouteIsCurrent());
}

}  // namespace
