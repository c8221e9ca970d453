#include "ModelFixture.h"

using namespace vyx;

class Instances : public ModelFixture {};

TEST_F(Instances, PlacementFollowsTheObject) {
    CVyxObj* o = object(0, 0);  // (0,0)-(150,60)
    o->SetBounds(0, 0, 200, 100);
    CInstance* i = instanceIn(o, 20, 20);  // (20,20)-(70,40): inside, placed by its rectangle
    EXPECT_EQ(i->placement, (Placement{10, 20, 35, 40}));
    o->MoveResize(200, 0, 2);  // twice as wide
    o->PlaceInstances();
    EXPECT_EQ(i->Bounds(), (Rect{40, 20, 140, 40}));
}

TEST_F(Instances, UnplacedGoIntoSlots) {
    CVyxObj* o = object(0, 0);
    o->SetBounds(0, 0, 300, 100);
    CInstance* placed = instanceIn(o, 30, 10);  // (30,10)-(80,30): 10..27 % (rounded up to settle)
    auto* a = add(std::make_unique<CInstance>(280, 50, "a", params(FigureType::Instance, 1), doc));
    auto* b = add(std::make_unique<CInstance>(-50, 0, "b", params(FigureType::Instance, 1), doc));
    o->AddInstance(a);
    o->AddInstance(b);
    o->DistributeInstances();  // n = 3, p = 1: s = 33, g = 4
    EXPECT_EQ(a->placement, (Placement{37, 50, 62, 87}));
    EXPECT_EQ(b->placement, (Placement{70, 50, 96, 87}));
    EXPECT_EQ(placed->placement, (Placement{10 / 3, 10, 27 / 3, 30}));
    // The object draws them there, and their link ends follow.
    CProcess* p = process(400, 400);
    CLink* l = link(a, p, FigureType::Agent, 2, 0);
    o->PlaceInstances();
    EXPECT_EQ(a->Bounds(), (Rect{111, 50, 186, 87}));
    l->ResolveEnds();
    EXPECT_EQ(l->StartPoint(), a->points[2]);
}

TEST_F(Instances, FitsInParent) {
    CVyxObj* o = object(0, 0);
    CInstance* i = instanceIn(o, 10, 10);
    i->MoveResize(200, 0, 0);
    EXPECT_EQ(i->FitsInParent(), 0);
    EXPECT_EQ(i->placement.left, 7);  // the old placement (10 of 150, rounded up) stays
    o->SetBounds(0, 0, 0, 60);  // no width: nothing fits, nothing divides by zero
    EXPECT_EQ(i->FitsInParent(), 0);
    CInstance loose;
    EXPECT_EQ(loose.FitsInParent(), 1);
    // A growth beyond the object is refused and undone.
    o->SetBounds(0, 0, 150, 60);
    i->SetBounds(10, 10, 60, 30);
    i->sizeFactor = 1;
    EXPECT_FALSE(i->SetSizeFactor(4));
    EXPECT_EQ(i->sizeFactor, 1);
    EXPECT_EQ(i->Bounds(), (Rect{10, 10, 60, 30}));
}

TEST_F(Instances, PenWidthOnceRefined) {
    CVyxObj* o = object(0, 0);
    CProcess* p = process(300, 0);
    doc.PrepareGeometry();
    EXPECT_EQ(o->penWidth, 1);
    doc.FindThing(o->thingId)->explosionSchemeId = 2;
    doc.FindThing(p->thingId)->unfoldSchemeId = 3;
    doc.PrepareGeometry();
    EXPECT_EQ(o->penWidth, 2);
    EXPECT_EQ(p->penWidth, 2);
    doc.FindThing(o->thingId)->explosionSchemeId = 0;
    doc.PrepareGeometry();
    EXPECT_EQ(o->penWidth, 2);  // and stays 2
}

TEST_F(Instances, Convert15JoinsOrWraps) {
    CVyxObj* o = object(0, 0);  // (0,0)-(150,60)
    auto* inside = add(std::make_unique<CInstance>(10, 10, "in", params(FigureType::Instance, 1), doc));
    auto* edge = add(std::make_unique<CInstance>(100, 10, "edge", params(FigureType::Instance, 1), doc));
    // edge reaches x = 150, the object's right edge: outside.
    const int before = doc.nextId;
    scheme().Convert15Instances(doc);
    EXPECT_EQ(inside->GetParentObject(), o);
    EXPECT_EQ(o->textPosition, TopCentre);
    ASSERT_NE(edge->GetParentObject(), nullptr);
    CVyxObj* made = edge->GetParentObject();
    EXPECT_EQ(made->Bounds(), (Rect{100 - 6, 10 - 6, 150 + 6, 30 + 6}));
    EXPECT_EQ(made->textPosition, TopCentre);
    EXPECT_EQ(doc.FindThing(made->thingId)->name, "edge object");
    EXPECT_EQ(doc.nextId, before + 2);
    // The new object takes the instance's place; the instance goes to the end.
    EXPECT_EQ(scheme().IndexOf(made), 2);
    EXPECT_EQ(scheme().IndexOf(edge), 3);
}
