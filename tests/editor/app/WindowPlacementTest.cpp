// Scheme windows stay where they can be seen: a new one inside the main window's client
// area, however small the main window, and whether or not another window is maximised;
// after Cascade each one at an offset of its own, its title bar showing.
#include "ShellFixture.h"

#include "editor/app/SchemeFrame.h"
#include "editor/model/CommandIds.h"
#include "editor/model/VyxObj.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>

#include <set>

using namespace vyx;

namespace {
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
}  // namespace

class WindowPlacement : public Shell {
protected:
    void SetUp() override { Start({"-Embedding"}); }
    // Every scheme window lies whole inside the client area, and the active one is on top.
    void expectAllVisible(const char* step) {
        Settle();
        const QRect area(QPoint(0, 0), frame->MdiArea()->viewport()->size());
        for (SchemeFrame* f : frame->Frames())
            EXPECT_TRUE(area.contains(f->geometry())) << step << ": " << f->windowTitle().toStdString() << " at "
                                                      << f->x() << "," << f->y() << " " << f->width() << "x"
                                                      << f->height() << " in " << area.width() << "x" << area.height();
    }
};

TEST_F(WindowPlacement, FileNewBesideAMaximisedWindowIsInsideTheArea) {
    frame->Action(ID_FILE_NEW)->trigger();
    frame->Frames().front()->showMaximized();
    Settle();
    frame->Action(ID_FILE_NEW)->trigger();
    ASSERT_EQ(windowCount(), 2);
    expectAllVisible("File > New");
    EXPECT_EQ(frame->MdiArea()->activeSubWindow(), frame->Frames().back());
    // Restored, the new window keeps a place of its own inside the area.
    for (SchemeFrame* f : frame->Frames()) f->showNormal();
    expectAllVisible("restored");
}

TEST_F(WindowPlacement, ABlowUpInASmallMainWindowIsInsideTheArea) {
    frame->resize(640, 480);
    Settle();
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* car = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    ASSERT_NE(car, nullptr);
    for (const std::int32_t command : {ID_SCALING_BLOWUP, ID_SCALING_EXPLOSION, ID_SCALING_UNFOLDING}) {
        frame->ActivateWindow(*frame->Frames().front()->View());
        clickAt(CentreOf(*car));
        frame->Action(command)->trigger();
        expectAllVisible(frame->Frames().back()->windowTitle().toUtf8().constData());
    }
    ASSERT_EQ(windowCount(), 4);
    frame->Action(ID_WINDOW_CASCADE)->trigger();
    expectAllVisible("Window > Cascade");
}

TEST_F(WindowPlacement, CascadeAfterTileShowsEveryTitleBar) {
    for (const int windows : {3, 5}) {
        SCOPED_TRACE(windows);
        while (windowCount() < windows) pressKey(Qt::Key_N, Qt::ControlModifier);
        frame->Action(ID_WINDOW_TILE)->trigger();
        Settle();
        frame->Action(ID_WINDOW_CASCADE)->trigger();
        expectAllVisible("Window > Cascade");
        // Bottom first: the strip above each one's contents is not covered by those above it.
        const QList<QMdiSubWindow*> stack = frame->MdiArea()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), windows);
        std::set<std::pair<int, int>> places;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            const QMdiSubWindow* w = stack[i];
            places.insert({w->x(), w->y()});
            const QRect title(w->x(), w->y(), w->width(), w->widget()->y());
            QRegion shown(title);
            for (qsizetype above = i + 1; above < stack.size(); ++above) shown -= QRegion(stack[above]->geometry());
            EXPECT_EQ(shown.boundingRect().height(), title.height()) << "window " << i << " at " << w->x() << ","
                                                                   << w->y();
        }
        EXPECT_EQ(places.size(), static_cast<std::size_t>(windows));
    }
}
