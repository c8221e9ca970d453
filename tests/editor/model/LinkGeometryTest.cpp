#include "ModelFixture.h"

#include "editor/model/LinkRoute.h"

#include <vector>

using namespace vyx;

namespace {
using Pts = std::vector<Point>;

// An Auto link between two fixed points with the given point indexes (sides).
Pts AutoRoute(Point s, Point e, int startIndex, int endIndex) {
    CLink l(s, e, startIndex, endIndex, startIndex, endIndex, Auto, FigureParams{}, nullptr);
    return l.Route();
}
}  // namespace

TEST(LinkGeometry, DirectEndDecorations) {
    CLink l({100, 100}, {200, 100}, 1, 3, 1, 3, Direct, FigureParams{}, nullptr);
    EXPECT_DOUBLE_EQ(l.startAngle, 0.0);
    EXPECT_DOUBLE_EQ(l.endAngle, 0.0);
    EXPECT_EQ(l.endArrow, (std::array<Point, 3>{Point{188, 104}, Point{188, 96}, Point{200, 100}}));
    EXPECT_EQ(l.startArrow, (std::array<Point, 3>{Point{112, 104}, Point{112, 96}, Point{100, 100}}));
    EXPECT_EQ(l.startDiscBox, (std::array<Point, 2>{Point{110, 105}, Point{99, 94}}));
    EXPECT_EQ(l.endDiscBox, (std::array<Point, 2>{Point{200, 105}, Point{189, 94}}));
    EXPECT_EQ(l.Route(), (Pts{{100, 100}, {200, 100}}));
}

TEST(LinkGeometry, FourAutoRoutes) {
    // right middle to left middle, simple bend
    EXPECT_EQ(AutoRoute({100, 100}, {300, 200}, 1, 3),
              (Pts{{100, 100}, {200, 100}, {200, 200}, {300, 200}}));
    // top middle facing away: a stub up first
    EXPECT_EQ(AutoRoute({100, 100}, {300, 200}, 0, 3),
              (Pts{{100, 100}, {100, 70}, {200, 70}, {200, 200}, {300, 200}}));
    // too close sideways: the transposed detour
    EXPECT_EQ(AutoRoute({100, 100}, {140, 300}, 1, 3),
              (Pts{{100, 100}, {130, 100}, {130, 200}, {110, 200}, {110, 300}, {140, 300}}));
    // near the top of the page the detour legs stay at y = 1; the stubs are not limited
    const Pts top = route::RouteSegments({100, 10}, {300, 5}, Top, Top);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0].y, 1);
    EXPECT_EQ(top[3].y, 35);
    const Pts stub = AutoRoute({100, 10}, {300, 200}, 0, 3);
    EXPECT_EQ(stub[1], (Point{100, -20}));
}

TEST(LinkGeometry, HitRegions) {
    CLink direct({100, 100}, {200, 100}, 1, 3, 1, 3, Direct, FigureParams{}, nullptr);
    const HitRegion d = direct.GetHitRegion();
    EXPECT_EQ(d.points(), (Pts{{100, 90}, {200, 90}, {200, 110}, {100, 110}}));
    EXPECT_TRUE(d.Contains(150, 95));
    EXPECT_FALSE(d.Contains(150, 115));
    // A zero-length link cannot be hit.
    CLink zero({50, 50}, {50, 50}, 1, 3, 1, 3, Direct, FigureParams{}, nullptr);
    EXPECT_FALSE(zero.GetHitRegion().Contains(50, 50));
    EXPECT_FALSE(zero.GetHitRegion().Contains(49, 49));
    // Auto: a band of half width 10 around every leg, corners summed.
    CLink bent({100, 100}, {300, 200}, 1, 3, 1, 3, Auto, FigureParams{}, nullptr);
    const HitRegion a = bent.GetHitRegion();
    EXPECT_EQ(a.points(), (Pts{{100, 90}, {210, 90}, {210, 190}, {300, 190},
                               {300, 210}, {190, 210}, {190, 110}, {100, 110}}));
    EXPECT_TRUE(a.Contains(205, 150));
    EXPECT_FALSE(a.Contains(150, 150));
}

TEST(LinkGeometry, HandlesAndMoveEnd) {
    CLink l({100, 100}, {200, 100}, 1, 3, 1, 3, Direct, FigureParams{}, nullptr);
    EXPECT_EQ(l.HitTestHandle(107, 107), 1);
    EXPECT_EQ(l.HitTestHandle(108, 107), 0);
    EXPECT_EQ(l.HitTestHandle(200, 114), 2);
    l.MoveEnd(200, 200, 2, -1);
    EXPECT_EQ(l.EndPoint(), (Point{200, 200}));
    EXPECT_EQ(l.endIndex, 3);
    l.MoveEnd(0, 0, 3, 5);  // no such end: nothing moves
    EXPECT_EQ(l.StartPoint(), (Point{100, 100}));
}

class LinkEnds : public ModelFixture {};

TEST_F(LinkEnds, FloatingEndsFollowTheirSymbols) {
    CVyxObj* a = object(100, 100);   // 150 x 60
    CProcess* p = process(400, 100);
    CLink* l = link(a, p, FigureType::Agent);
    ASSERT_TRUE(l->ResolveEnds());
    EXPECT_EQ(l->startIndex, 1);  // right middle of the object
    EXPECT_EQ(l->endIndex, 3);    // left middle of the process
    EXPECT_EQ(l->StartPoint(), a->points[1]);
    EXPECT_EQ(l->EndPoint(), p->points[3]);
    // The process moves below the object: the floating ends re-pick.
    p->MoveResize(-300, 300, 0);
    l->ResolveEnds();
    EXPECT_EQ(l->startIndex, 2);
    EXPECT_EQ(l->endIndex, 0);
    // A fixed end keeps its index but moves with its symbol.
    CLink* fixed = link(a, p, FigureType::Agent, 4, 12);
    a->MoveResize(10, 0, 0);
    fixed->ResolveEnds();
    EXPECT_EQ(fixed->startIndex, 4);
    EXPECT_EQ(fixed->StartPoint(), a->points[4]);
}

TEST_F(LinkEnds, FloatingEndOnTriangleUsesItsFourPoints) {
    CRelation* t = triangle(300, 300);  // (300,300)-(348,348)
    CVyxObj* a = object(100, 100);
    CLink* l = link(a, t, FigureType::RelationLink, 12, 12, Auto);
    for (Point pos : {Point{100, 100}, Point{500, 300}, Point{300, 600}, Point{100, 300}}) {
        a->SetBounds(pos.x, pos.y, pos.x + 150, pos.y + 60);
        l->ResolveEnds();
        EXPECT_GE(l->endIndex, 0);
        EXPECT_LE(l->endIndex, 3);
        EXPECT_EQ(l->EndPoint(), t->points[l->endIndex]);
    }
}

TEST_F(LinkEnds, MovingASymbolCarriesTheLinkEndsInItsOldRegion) {
    CVyxObj* a = object(100, 100);
    CProcess* p = process(400, 100);
    CLink* l = link(a, p, FigureType::Agent, 1, 3);
    p->MoveResize(0, -20, 1);  // top handle: the region of the old ellipse holds the end
    EXPECT_EQ(l->EndPoint(), p->points[3]);
    CRelation* t = triangle(300, 300);
    CLink* r1 = link(a, t, FigureType::RelationLink, 2, 0, Auto);
    t->MoveResize(50, 50, 0);
    EXPECT_EQ(r1->EndPoint(), t->points[0]);
}

TEST_F(LinkEnds, XorArcLiesBetweenItsLinks) {
    CVyxObj* a = object(100, 100);
    CVyxObj* b = object(100, 400);
    CProcess* p = process(400, 250);
    CLink* e1 = link(p, a, FigureType::Effect, 3, 1);
    CLink* e2 = link(p, b, FigureType::Effect, 3, 1);
    CLink* arc = link(e1, e2, FigureType::XorArc, 0, 0);
    EXPECT_NE(arc->figureId, e1->figureId);  // every link has an id of its own
    EXPECT_NE(e1->figureId, e2->figureId);
    doc.PrepareGeometry();
    EXPECT_EQ(arc->StartPoint(), e1->XorAnchor());
    EXPECT_EQ(arc->EndPoint(), e2->XorAnchor());
    EXPECT_EQ(e1->XorAnchor(), (Point{(e1->left + e1->right) / 2, (e1->top + e1->bottom) / 2}));
    EXPECT_EQ(arc->GetEndIds(), (std::array<std::int32_t, 2>{e1->figureId, e2->figureId}));
}
