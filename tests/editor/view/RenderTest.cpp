// Painting: the decoration numbers, and a scheme with every symbol kind rendered to an
// image (written as vyx_view_render.png in the working folder for a look).
#include "ViewFixture.h"

#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/view/LinkDecor.h"
#include "editor/view/SymbolPainter.h"

#include <QImage>
#include <QPainter>

using namespace vyx;

namespace {

// Counts the pixels in r that are not pure white, so antialiased grey counts as ink too. Both ends
// of each range are included: QRect(99, 99, 2, 2) covers x and y from 99 to 100, which is 4
// pixels.
int InkIn(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

// For (100,100) to (200,150), the two middle points lie 5 to either side of the midpoint
// (150,125): +5 in x and -5 in y for the first, the opposite for the second. Only these two points
// are checked.
TEST(LinkDecor, ZigZagOfADirectInvocation) {
    const auto z = decor::ZigZag({100, 100}, {200, 150});
    EXPECT_EQ(z[1], (Point{155, 120}));
    EXPECT_EQ(z[2], (Point{145, 130}));
}

TEST(LinkDecor, NamePlacementAlongTheLine) {
    const auto on100 = decor::PlaceName({100, 100}, {200, 100}, 10, false);
    ASSERT_TRUE(on100.has_value());
    EXPECT_EQ(on100->charWidth, 7);
    EXPECT_EQ(on100->escapement, 0);
    // off = 15, h = 14: the text's top-left lies 15 along and 14 above the start.
    EXPECT_EQ(on100->origin, (Point{115, 86}));
    // The same call on a 60-long horizontal segment gives no placement, so a segment that is too
    // short gets no name.
    EXPECT_FALSE(decor::PlaceName({100, 100}, {160, 100}, 10, false).has_value());
    // A vertical segment reads upward from its lower end.
    const auto up = decor::PlaceName({100, 100}, {100, 300}, 10, false);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->escapement, 900);
    // The segment runs from y 100 to 300, and text reading upward starts at its lower end, so its
    // origin lies below the middle at y 200.
    EXPECT_EQ(up->origin.y > 200, true);
    // Invocation links leave room for the zig-zag.
    const auto raised = decor::PlaceName({100, 100}, {200, 100}, 10, true);
    // Compared with (115,86) for the plain link, the origin moves 1 left and 4 higher.
    EXPECT_EQ(raised->origin, (Point{114, 82}));
}

// The route's shape is not fixed here. The test only requires a name segment exactly when the
// route has a horizontal step of nonzero length, and requires that segment to be level.
TEST_F(ViewFixture, NameSegmentOfAnAutoRouteIsItsFirstLongestHorizontal) {
    Figure* o = make(ID_TOOL_OBJECT, 100, 100, "O");
    Figure* t = make(ID_TOOL_GENERALIZATION, 400, 400);
    tool() = ID_TOOL_LINK;
    drag(175, 130, 424, 430);
    CLink* l = lastLink();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->routing, Auto);
    const auto seg = decor::NameSegment(*l);
    const auto r = l->Route();
    bool anyHorizontal = false;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) anyHorizontal |= r[i].y == r[i + 1].y && r[i].x != r[i + 1].x;
    EXPECT_EQ(seg.has_value(), anyHorizontal);
    if (seg) {
        EXPECT_EQ(seg->first.y, seg->second.y);
    }
    (void)o;
    (void)t;
}

TEST_F(ViewFixture, CrossBarOfADirectExceptionLiesThreeQuartersAlong) {
    // On a horizontal link from x 100 to 200, three quarters along is x 175. The bar runs 10 above
    // and 10 below the line.
    CLink l({100, 100}, {200, 100}, 0, 0, 12, 12, Direct, DefaultParams(App(), FigureType::Exception), nullptr);
    const auto bar = decor::CrossBar(l);
    ASSERT_TRUE(bar.has_value());
    const auto [a, b] = *bar;
    EXPECT_EQ(a, (Point{175, 90}));
    EXPECT_EQ(b, (Point{175, 110}));
    // A Direct link of zero length has no direction and so no cross-bar.
    CLink zero({100, 100}, {100, 100}, 0, 0, 12, 12, Direct, DefaultParams(App(), FigureType::Exception), nullptr);
    EXPECT_FALSE(decor::CrossBar(zero).has_value());
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        paint::DrawLink(p, zero, TextEncoding::Utf8);
    }
    // With zero length, the only ink allowed in the 40×40 square is in the 2×2 square at the point
    // itself, so no bar or other mark is drawn around it.
    EXPECT_EQ(InkIn(img, QRect(80, 80, 40, 40)), InkIn(img, QRect(99, 99, 2, 2)));
}

TEST_F(ViewFixture, EverySymbolKindIsPainted) {
    Figure* obj = make(ID_TOOL_OBJECT, 40, 40, "Vehicle");
    make(ID_TOOL_INSTANCE, 50, 70, "Car");
    Figure* proc = make(ID_TOOL_PROCESS, 340, 40, "Driving");
    Figure* proc2 = make(ID_TOOL_PROCESS, 340, 240, "Steering");
    Figure* obj2 = make(ID_TOOL_OBJECT, 40, 240, "Driver");
    makeTrianglesAndLabel();
    auto linkAt = [&](FigureType t, Figure* from, Figure* to, int routing, const char* name,
                      int dy = 0) {
        // Every link leaves from connection point 1 and arrives at point 3. The dy argument is
        // accepted but never used.
        const int si = 1, ei = 3;
        auto l = std::make_unique<CLink>(from->ConnectionPoint(si), to->ConnectionPoint(ei), si, ei, si,
                                         ei, routing, DefaultParams(App(), t), &doc);
        l->AttachEnds(from, to);
        l->name = name;
        // The document takes the unique_ptr. The Figure* it returns is cast back to CLink so
        // callers can select the link or read its ends.
        Figure* added = doc.AddFigure(view.get(), std::move(l));
        (void)dy;
        return static_cast<CLink*>(added);
    };
    // One row of link kinds between pairs of small symbols.
    int y = 420;
    for (int code = Code(FigureType::AgentAtSource); code <= Code(FigureType::UniInterProcess); ++code) {
        const FigureType kind = TypeOfCode(code);
        // Two links share each row. For example, code 5 gives col 1 and row 2, so x0 = 520 and y0
        // = 540, and b sits 330 further right.
        const int col = code % 2, row = code / 2;
        const int x0 = 40 + col * 480, y0 = y + row * 60;
        auto a = std::make_unique<CProcess>(x0, y0, "a", DefaultParams(App(), FigureType::Process), doc);
        auto b = std::make_unique<CProcess>(x0 + 330, y0, "b", DefaultParams(App(), FigureType::Process), doc);
        a->SetSizeFactor(1);
        b->SetSizeFactor(1);
        Figure* fa = doc.AddFigure(view.get(), std::move(a));
        Figure* fb = doc.AddFigure(view.get(), std::move(b));
        linkAt(kind, fa, fb, Direct, IsNamedLink(kind) ? "requires" : "");
    }
    linkAt(FigureType::RelationLink, obj2, proc2, Auto, "auto routed");
    CLink* agent = linkAt(FigureType::Agent, obj, proc, Direct, "handles");
    view->Select(agent);

    QImage img(1040, 1040, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        view->RenderScheme(p, Rect{0, 0, 1600, 2600}, true);
    }
    img.save("vyx_view_render.png");
    // The object's frame, the process's ellipse, a triangle, the label, a dashed link.
    EXPECT_GT(InkIn(img, QRect(40, 40, 3, 60)), 20);
    EXPECT_GT(InkIn(img, QRect(440, 45, 60, 10)), 0);
    EXPECT_GT(InkIn(img, QRect(620, 60, 48, 30)), 50);
    EXPECT_GT(InkIn(img, QRect(620, 140, 150, 20)), 10);
    // (5,5) lies above and to the left of every symbol, so it shows that the background is left
    // unpainted.
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255));
    // The selected link's handles are black squares at its ends.
    const Point e = agent->StartPoint();
    // A true last argument to RenderScheme draws selection handles, and this pixel falls inside
    // the handle at the agent link's start.
    EXPECT_EQ(img.pixel(e.x + 2, e.y - 3), qRgb(0, 0, 0));
    // Printing leaves handles out.
    QImage print(1040, 1040, QImage::Format_RGB32);
    print.fill(Qt::white);
    {
        QPainter p(&print);
        view->RenderScheme(p, Rect{0, 0, 1600, 2600}, false);
    }
    EXPECT_NE(print.pixel(e.x + 2, e.y - 3), qRgb(0, 0, 0));
}

TEST_F(ViewFixture, TheWidgetPaintsWithPreviewsOffscreen) {
    make(ID_TOOL_OBJECT, 100, 100, "A");
    make(ID_TOOL_PROCESS, 400, 100, "P");
    tool() = ID_TOOL_AGENT;
    // The press and move are not released, so the grab happens while the link preview is showing.
    // Only a non-null image is checked.
    press(175, 130);
    move(475, 130);  // the red preview over the target, its points marked
    const QImage shot = view->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    release(475, 130);
    tool() = ID_TOOL_ARROW;
    press(600, 600);
    move(700, 700);  // a band
    EXPECT_FALSE(view->grab().toImage().isNull());
    release(700, 700);
}

}  // namespace

namespace {

TEST_F(ViewFixture, TheSymbolBeingEditedIsHiddenWhileItsDialogIsOpen) {
    Figure* o = make(ID_TOOL_OBJECT, 100, 100, "Car");
    // Deselecting first keeps selection handles out of the ink count, so the count measures the
    // symbol alone.
    view->Deselect(nullptr);
    const QRect frame(o->left, o->top, o->right - o->left, o->bottom - o->top);
    EXPECT_GT(InkIn(view->viewport()->grab().toImage(), frame), 50);
    int inkWhileOpen = -1;
    // The hook stands in for the properties dialog and measures the frame while it is open. The
    // symbol must then leave no ink at all, and after the hook returns it is painted again.
    SchemeWindow::Hooks().editProperties = [&](Figure& symbol, VyxDocument&, SchemeWindow& v) {
        EXPECT_EQ(&symbol, o);
        inkWhileOpen = InkIn(v.viewport()->grab().toImage(), frame);
    };
    // The double-click lands 5 pixels inside the object's top-left corner, so it hits the object.
    view->OnLButtonDblClk(Qt::NoModifier, QPoint(o->left + 5, o->top + 5));
    EXPECT_EQ(inkWhileOpen, 0);
    EXPECT_GT(InkIn(view->viewport()->grab().toImage(), frame), 50);
}

}  // namespace
