/*
 * Checks the geometry that every symbol kind derives from its bounds: the order and values of
 * connection points, handle and nearest-point hit tests, hit regions, size factor, resizing and
 * cloning. Symbols come from the fixture builders, which give objects and processes a 150 x 60 box
 * at factor 3 and triangles 48 x 48. The factory tests run without the fixture and build figures
 * by class name alone.
 */
#include "ModelFixture.h"

#include "editor/model/FigureFactory.h"

using namespace vyx;

namespace {
using Pts = std::vector<Point>;
// Caller must ask for no more points than the figure holds.
Pts First(const Figure& f, int n) { return Pts(f.points.begin(), f.points.begin() + n); }
}  // namespace

class Symbols : public ModelFixture {};

TEST_F(Symbols, ObjectConnectionPointsAndIds) {
    CVyxObj* o = object(10, 20);  // (10,20)-(160,80)
    EXPECT_EQ(o->Bounds(), (Rect{10, 20, 160, 80}));
    // The four side middles come first, in the order top, right, bottom, left, then the quarter
    // points; 122 and 47 are 10 + 112.5 and 10 + 37.5 with the fraction dropped, and 35 and 65 are
    // 20 + 15 and 20 + 45.
    EXPECT_EQ(First(*o, 12), (Pts{{85, 20}, {160, 50}, {85, 80}, {10, 50}, {122, 20}, {47, 20},
                                  {160, 65}, {160, 35}, {47, 80}, {122, 80}, {10, 35}, {10, 65}}));
    // Making a symbol takes two consecutive ids, the figure's and then its thing's.
    EXPECT_EQ(o->thingId, o->figureId + 1);
    ASSERT_NE(doc.FindThing(o->thingId), nullptr);
    EXPECT_EQ(doc.FindThing(o->thingId)->name, "A");
    EXPECT_EQ(doc.FindThing(o->thingId)->owningSchemeId, 1);
    EXPECT_EQ(doc.FindThing(o->thingId)->creatingFigureId, o->figureId);
}

TEST_F(Symbols, ProcessPointsOnTheEllipse) {
    CProcess* p = process(100, 100);
    EXPECT_EQ(p->Bounds(), (Rect{100, 100, 250, 160}));
    EXPECT_EQ(p->thingId, p->figureId + 1);
    // Points 4 and 5 lie on the ellipse near the top, 5 px below the box edge rather than on it.
    EXPECT_EQ(p->points[4], (Point{212, 105}));
    EXPECT_EQ(p->points[5], (Point{137, 105}));
    EXPECT_EQ(p->points[8].y, 155);
    EXPECT_EQ(p->points[6].x, 175 + 64);  // trunc(150 * 0.4330127) = 64
    // Handle 1 is hit at the top middle of the box even though the ellipse's top sits there.
    EXPECT_EQ(p->HitTestHandle(175, 100), 1);
    EXPECT_EQ(p->HitTestHandle(100, 130), 4);
    EXPECT_EQ(p->GetHitRegion().kind(), HitRegion::Kind::Ellipse);
    EXPECT_TRUE(p->GetHitRegion().Contains(175, 99));
    EXPECT_FALSE(p->GetHitRegion().Contains(101, 101));  // outside the ellipse, inside its box
}

TEST_F(Symbols, TriangleGeometry) {
    CRelation* t = triangle(50, 60);
    EXPECT_EQ(t->Bounds(), (Rect{50, 60, 98, 108}));
    EXPECT_EQ(First(*t, 4), (Pts{{74, 60}, {98, 108}, {74, 108}, {50, 108}}));
    // The triangle's region is its outline pushed out by 2 px: apex up to 58, base corners out to
    // 48 and 100 and down to 110.
    EXPECT_EQ(t->GetHitRegion().points(), (Pts{{74, 58}, {100, 110}, {48, 110}}));
    EXPECT_EQ(t->HitTestHandle(50, 108), 0);
    const Rect r = t->Bounds();
    EXPECT_EQ(CharacterizationInner(r), (std::array<Point, 3>{Point{74, 81}, Point{82, 100}, Point{65, 100}}));
    EXPECT_EQ(SelectiveInheritanceInner(r), (std::array<Point, 3>{Point{74, 108}, Point{62, 84}, Point{86, 84}}));
    EXPECT_EQ(FractalizationHalf(r), (std::array<Point, 3>{Point{74, 60}, Point{74, 108}, Point{50, 108}}));
    // A triangle read from a file also offers four points.
    auto loaded = CreateFigureByClassName("CRelaChar");
    loaded->pointCount = 4;
    loaded->SetBounds(50, 60, 98, 108);
    EXPECT_EQ(loaded->NearestConnectionPoint(74, 60), 0);
    EXPECT_EQ(loaded->points[5], (Point{}));
}

TEST_F(Symbols, NearestPoints) {
    CVyxObj* o = object(0, 0);  // (0,0)-(150,60); point 0 at (75, 0)
    EXPECT_EQ(o->NearestConnectionPoint(75, 10), 12);  // exactly 10.0 away: none
    EXPECT_EQ(o->NearestConnectionPoint(75, 9), 0);
    // A point far from all twelve answers 12, the same value as the exact-distance miss.
    EXPECT_EQ(o->NearestConnectionPoint(500, 500), 12);
    // (0, 0) is equally far from the left and the top middles... of a square.
    o->SetBounds(0, 0, 100, 100);
    // The tie goes to index 0, the top middle, not to 3, the left middle.
    EXPECT_EQ(o->NearestSidePoint(0, 0), 0);
    EXPECT_EQ(o->NearestSidePoint(100, 100), 1);
}

TEST_F(Symbols, SizeFactor) {
    CVyxObj* o = object(10, 10);
    EXPECT_FALSE(o->SetSizeFactor(5));  // the enlarged blow-up copy keeps its size
    EXPECT_EQ(o->Bounds(), (Rect{10, 10, 160, 70}));
    EXPECT_EQ(o->sizeFactor, 5);
    EXPECT_TRUE(o->SetSizeFactor(1));
    // Factor 1 gives 50 x 20, so the object and the process both grow by 50 x 20 per factor (6
    // gives 300 x 120) and the triangle by 16 per factor (2 gives 32 x 32).
    EXPECT_EQ(o->Bounds(), (Rect{10, 10, 60, 30}));
    CProcess* p = process(0, 0);
    p->SetSizeFactor(6);
    EXPECT_EQ(p->Bounds(), (Rect{0, 0, 300, 120}));
    CRelation* t = triangle(5, 5);
    t->SetSizeFactor(2);
    EXPECT_EQ(t->Bounds(), (Rect{5, 5, 37, 37}));
}

TEST_F(Symbols, HandlesAndResize) {
    CVyxObj* o = object(100, 100);  // (100,100)-(250,160)
    // (107, 107) lies 7 px from the top-left corner in each direction and still hits handle 1, the
    // top-left one.
    EXPECT_EQ(o->HitTestHandle(107, 107), 1);
    EXPECT_EQ(o->HitTestHandle(250, 100), 2);
    EXPECT_EQ(o->HitTestHandle(175, 130), 0);
    o->MoveResize(200, 0, 1);  // left past right: normalised
    EXPECT_EQ(o->Bounds(), (Rect{250, 100, 300, 160}));
    // A label made outside the document keeps figure id 0; at factor 1 it is 50 x 20, so handle 4
    // moves the left edge to 5 and the bottom to 20 + 7.
    CLabel label(0, 0, "note", params(FigureType::Label, 1));
    label.MoveResize(5, 7, 4);  // bottom-left handle: left and bottom
    EXPECT_EQ(label.Bounds(), (Rect{5, 0, 50, 27}));
    EXPECT_EQ(label.figureId, 0);
}

TEST_F(Symbols, CopiesByClass) {
    CVyxObj* o = object(10, 10);
    doc.FindThing(o->thingId)->name = "Renamed";
    auto copy = o->Clone(&doc);
    // Cloning into a document shifts the copy by 5 px and gives it new figure and thing ids.
    EXPECT_EQ(copy->Bounds(), (Rect{15, 15, 165, 75}));
    EXPECT_NE(copy->figureId, o->figureId);
    EXPECT_NE(copy->thingId, o->thingId);
    EXPECT_EQ(doc.FindThing(copy->thingId)->name, "A");  // the name it was created with
    auto same = o->Clone(nullptr);  // a sub-scheme copy: the same thing
    EXPECT_EQ(same->figureId, o->figureId);
    EXPECT_EQ(same->thingId, o->thingId);
    CRelation* t = triangle(40, 40);
    auto tc = t->Clone(&doc);
    EXPECT_EQ(tc->Bounds(), t->Bounds());
    // Unlike the object, the triangle keeps its figure id even when cloned with a document.
    EXPECT_EQ(tc->figureId, t->figureId);
    EXPECT_EQ(tc->ClassName(), "CRelation");
}

TEST(FigureFactory, ClassesByNameAndType) {
    for (const char* n : {"CVyxObj", "CProcess", "CInstance", "CLabel", "CLink", "CRelation",
                          "CRelaAgre", "CRelaFrac", "CRelaMultIn", "CRelaChar"}) {
        auto f = CreateFigureByClassName(n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->ClassName(), n);
        // Every class made by name starts deletable and with 12 points, whatever its kind.
        EXPECT_EQ(f->deletable, 1);
        EXPECT_EQ(f->pointCount, 12);
    }
    EXPECT_EQ(CreateFigureByClassName("VIEW_DATA"), nullptr);
    EXPECT_EQ(CreateFigureByClassName("CFigure"), nullptr);
    EXPECT_TRUE(TypeMatchesClass(FigureType::UniInterProcess, "CLink"));
    EXPECT_TRUE(TypeMatchesClass(FigureType::Fractalization, "CRelaFrac"));
    EXPECT_FALSE(TypeMatchesClass(FigureType::Object, "CProcess"));
    // The code just past Label's does not count as a label type.
    EXPECT_FALSE(TypeMatchesClass(TypeOfCode(Code(FigureType::Label) + 1), "CLabel"));
    EXPECT_FALSE(TypeMatchesClass(FigureType::None, "CLink"));
}

TEST(HitRegion, RectanglesAndIntersection) {
    const HitRegion r = HitRegion::MakeRect({0, 0, 10, 10});
    EXPECT_TRUE(r.Contains(0, 0));
    // Rectangles are half-open: the left and top edges are inside, the right and bottom edges are
    // not.
    EXPECT_FALSE(r.Contains(10, 5));  // right edge is outside
    EXPECT_TRUE(r.Intersects({9, 9, 20, 20}));
    EXPECT_FALSE(r.Intersects({10, 0, 20, 10}));
    const HitRegion tri = HitRegion::MakePolygon({{50, 0}, {100, 100}, {0, 100}});
    EXPECT_TRUE(tri.Intersects({45, 40, 55, 45}));   // wholly inside
    EXPECT_TRUE(tri.Intersects({-10, 90, 200, 95}));  // crossing
    EXPECT_FALSE(tri.Intersects({0, 0, 10, 10}));     // beside the apex
    const HitRegion e = HitRegion::MakeEllipse({0, 0, 100, 50});
    EXPECT_TRUE(e.Intersects({90, 20, 200, 30}));
    EXPECT_FALSE(e.Intersects({0, 0, 5, 5}));
}
