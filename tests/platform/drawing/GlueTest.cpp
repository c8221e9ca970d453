// Static and dynamic glue, the connection lists, and the re-glue event sequences.
#include "DrawingFixture.h"

#include <cmath>
#include <utility>

namespace drawing::test {
namespace {

using ::testing::ElementsAre;

class GlueTest : public DrawingFixture {
protected:
    // The program's own look-up of the point an end sits on: 4-decimal rounding, half to even.
    static int GluedPoint(const Shape& target, double x, double y) {
        // std::nearbyint in the default rounding mode rounds to the nearest value, with halves
        // going to the even one; 4-decimal equality is then checked on both axes.
        auto r4 = [](double v) { return std::nearbyint(v * 10000.0) / 10000.0; };
        // Points are numbered from 1, so 0 means the end sits on none of them.
        for (int k = 1; k <= target.ConnectionPointCount(); ++k) {
            auto [px, py] = PointOf(target, k);
            if (r4(x) == r4(px) && r4(y) == r4(py)) return k;
        }
        return 0;
    }
};

TEST_F(GlueTest, StaticGlueSitsOnItsPointAndStaysThereAfterMovesAndResizes) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Drop("Agent", 2, 5);
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X8"));
    // Gluing through Connections.Y18 attaches to the same point 18 as X18 would.
    l.Cells("EndY").GlueTo(b.Cells("Connections.Y18"));  // a point is named by X or Y
    // Checks the glue at the start and again after each of two rounds that move a and resize b.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(GluedPoint(a, Val(l, "BeginX"), Val(l, "BeginY")), 8);
        EXPECT_EQ(GluedPoint(b, Val(l, "EndX"), Val(l, "EndY")), 18);
        auto [ex, ey] = PointOf(b, 18);
        EXPECT_DOUBLE_EQ(Val(l, "EndX"), ex);
        EXPECT_DOUBLE_EQ(Val(l, "EndY"), ey);
        Gestures::MoveShapes({a}, 0.37, -1.1);
        Gestures::Resize(b, 9, 3, 2.3, 1.7);
    }
    // The link's frame follows its ends.
    EXPECT_DOUBLE_EQ(Val(l, "Width"), std::abs(Val(l, "EndX") - Val(l, "BeginX")));
    EXPECT_DOUBLE_EQ(Val(l, "PinY"), (Val(l, "BeginY") + Val(l, "EndY")) / 2);
}

TEST_F(GlueTest, ConnectionPointsScaleWithTheShapeAndAreNumberedFivePerSide) {
    Shape a = Drop("Object", 5, 5);  // 1.5 by 0.75
    // After the resize, half the width is 1.5 and half the height 0.75. The middle points 3, 8, 13
    // and 18 of the top, right, bottom and left sides land at y 5.75, x 6.5, y 4.25 and x 3.5.
    a.SetCells({{"Width", 3}, {"Height", 1.5}});
    auto top = PointOf(a, 3), right = PointOf(a, 8), bottom = PointOf(a, 13), left = PointOf(a, 18);
    EXPECT_DOUBLE_EQ(top.first, 5);
    EXPECT_DOUBLE_EQ(top.second, 5.75);
    EXPECT_DOUBLE_EQ(right.first, 6.5);
    EXPECT_DOUBLE_EQ(bottom.second, 4.25);
    EXPECT_DOUBLE_EQ(left.first, 3.5);
    EXPECT_EQ(a.ConnectionPointCount(), 20);
    // Only points 1 to 20 exist, so X21 throws.
    EXPECT_THROW(a.Cells("Connections.X21"), Error);
}

// Aim a link straight at points of the target (and at corners): the dynamic end must never
// land where the program's 4-decimal look-up would find a connection point.
TEST_F(GlueTest, DynamicGlueNeverLandsOnAConnectionPoint) {
    for (const char* master : {"Object", "Process", "State", "Aggregation"}) {
        Shape t = Drop(master, 6, 5);
        t.SetCells({{"Width", 3}, {"Height", 1.5}});
        for (int k = 1; k <= t.ConnectionPointCount(); ++k) {
            auto [px, py] = PointOf(t, k);
            // The loose begin lies on the ray from the centre through point k.
            double bx = 6 + (px - 6) * 3, by = 5 + (py - 5) * 3;
            Shape l = Drop("Effect", bx, by);
            l.Cells("BeginX").SetResultIU(bx);
            l.Cells("BeginY").SetResultIU(by);
            l.Cells("EndX").GlueTo(t.Cells("PinX"));
            double ex = Val(l, "EndX"), ey = Val(l, "EndY");
            EXPECT_EQ(GluedPoint(t, ex, ey), 0) << master << " aimed at point " << k;
            // ...but it stays on the outline, within the nudge of where the line crosses it.
            EXPECT_LT(std::hypot(ex - px, ey - py), 0.01) << master << " point " << k;
            // The link is deleted each round, and the target after each master, so each glue meets
            // only one candidate shape.
            l.Delete();
        }
        t.Delete();
    }
}

TEST_F(GlueTest, DynamicEndsWalkAlongTheOutlineWhenEitherShapeMoves) {
    Shape a = Drop("Object", 2, 5), b = Drop("Object", 8, 5);
    Shape l = Link("Yielder", a, b);
    // a has the default width 1.5, so its right edge is 2 + 0.75 = 2.75 and b's left edge is 8 −
    // 0.75 = 7.25.
    EXPECT_DOUBLE_EQ(Val(l, "BeginX"), 2.75);  // right edge of a, on the centre line
    EXPECT_DOUBLE_EQ(Val(l, "EndX"), 7.25);
    Gestures::MoveShapes({b}, 0, 4);  // b now above right: both ends re-aim
    EXPECT_GT(Val(l, "BeginY"), 5);
    EXPECT_LT(Val(l, "EndY"), 9);
    // After re-aiming, the begin end still sits on none of a's points.
    EXPECT_EQ(GluedPoint(a, Val(l, "BeginX"), Val(l, "BeginY")), 0);
}

TEST_F(GlueTest, ConnectionListsWithOneAndTwoEndsGlued) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Drop("Agent", 5, 5);
    EXPECT_EQ(l.Connects().Count(), 0);
    l.Cells("EndX").GlueTo(b.Cells("PinX"));
    ASSERT_EQ(l.Connects().Count(), 1);
    // With only the end glued, item 1 is the end's connection and item 2 does not exist.
    EXPECT_EQ(l.Connects().Item(1).ToSheet(), b);  // one end glued: item 1 is its shape
    EXPECT_THROW(l.Connects().Item(2), Error);
    l.Cells("BeginX").GlueTo(a.Cells("PinX"));
    ASSERT_EQ(l.Connects().Count(), 2);
    EXPECT_EQ(l.Connects().Item(1).ToSheet(), a);  // the origin first
    EXPECT_EQ(l.Connects().Item(2).ToSheet(), b);
    EXPECT_EQ(l.Connects().Item(1).FromCell().Name(), "BeginX");
    // FromConnects is the target's list of links glued to it.
    EXPECT_EQ(b.FromConnects().Count(), 1);
    EXPECT_EQ(b.FromConnects().Item(1).FromSheet(), l);
    EXPECT_THROW(l.Connects().Item(0), Error);
}

TEST_F(GlueTest, GlueToAMissingCellFailsAndKeepsTheEarlierGlue) {
    Shape a = Drop("Object", 2, 5), sym = Drop("Aggregation", 6, 3);
    Shape l = Drop("Pipe", 2, 5);
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X13"));
    Cell missing = a.Cells("PinX");
    // Each refused glue leaves the begin still glued to point 13 of a.
    EXPECT_THROW(l.Cells("BeginX").GlueTo(sym.Cells("Char.Size")), Error);
    EXPECT_THROW(sym.Cells("Connections.X9"), Error);
    EXPECT_THROW(l.Cells("Char.Size").GlueTo(a.Cells("PinX")), Error);  // not a gluable cell
    ASSERT_EQ(l.Connects().Count(), 1);
    EXPECT_EQ(l.Connects().Item(1).ToSheet(), a);
    EXPECT_EQ(l.Connects().Item(1).ToPoint(), 13);
}

TEST_F(GlueTest, RegluingToTheSameShapeRaisesConnectionsAddedOnly) {
    Shape a = Drop("Object", 2, 5), sym = Drop("Aggregation", 6, 3);
    Shape l = Drop("Pipe", 6, 3);
    LogEvents();
    l.Cells("EndX").GlueTo(sym.Cells("Connections.X3"));
    // A glue to the shape an end is already on replaces the old glue and raises Added only, with
    // no Deleted.
    l.Cells("EndX").GlueTo(sym.Cells("Connections.Y1"));  // replaces the earlier glue
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X1"));
    l.Cells("BeginX").GlueTo(a.Cells("PinX"));
    EXPECT_THAT(log, ElementsAre("Added Pipe Aggregation", "Added Pipe Aggregation", "Added Pipe Object",
                                 "Added Pipe Object"));
    EXPECT_EQ(l.Connects().Count(), 2);
    // ToPoint gives 1 for the glue made through Connections.Y1.
    EXPECT_EQ(l.Connects().Item(2).ToPoint(), 1);
    EXPECT_TRUE(l.Connects().Item(1).IsDynamic());
    // sym lists the pipe once, not once for each glue made to it.
    EXPECT_EQ(sym.FromConnects().Count(), 1);
}

TEST_F(GlueTest, EndDraggedToAnotherShapeIsRegluedThenOldDeletedThenNewAdded) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5), c = Drop("Process", 8, 1);
    Shape l = Link("Agent", a, b);
    LogEvents();
    int countInDeleted = -1;
    page.Events.ConnectionsDeleted = [&](const Connects& cs) {
        log.push_back("Deleted " + cs.FromSheet().Name() + " " + cs.ToSheet().Name());
        countInDeleted = cs.FromSheet().Connects().Count();
    };
    Gestures::DragLinkEnd(page, l, LinkEnd::End, 8, 1);
    EXPECT_THAT(log, ElementsAre("Deleted Agent " + b.Name(), "Added Agent " + c.Name()));
    // The Deleted handler still sees two connections because the end is moved to c, not pulled
    // off.
    EXPECT_EQ(countInDeleted, 2);  // moved, not pulled: the link holds both connections
    EXPECT_EQ(l.Connects().Item(2).ToSheet(), c);
    EXPECT_EQ(b.FromConnects().Count(), 0);
}

TEST_F(GlueTest, NoConnectionsAddedWhenTheDeletedHandlerMovedTheEndAway) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5), c = Drop("Process", 8, 1);
    Shape l = Link("Agent", a, b);
    LogEvents();
    bool once = true;
    page.Events.ConnectionsDeleted = [&](const Connects& cs) {
        log.push_back("Deleted " + cs.ToSheet().Name());
        // std::exchange yields true only the first time, so only the outer Deleted glues the end
        // back to b; the nested Deleted does not.
        if (std::exchange(once, false)) cs.FromSheet().Cells("EndX").GlueTo(cs.ToSheet().Cells("PinX"));
    };
    l.Cells("EndX").GlueTo(c.Cells("PinX"));
    // Nested: the glue back to b reports c's connection gone and b's added; the outer glue
    // then finds its end no longer on c and reports nothing more.
    EXPECT_THAT(log, ElementsAre("Deleted " + b.Name(), "Deleted " + c.Name(), "Added Agent " + b.Name()));
    EXPECT_EQ(l.Connects().Item(2).ToSheet(), b);
}

TEST_F(GlueTest, EndDraggedOntoEmptyPageLeavesOneConnection) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Link("Agent", a, b);
    LogEvents();
    // The begin is dragged to empty paper at (5, 9) and keeps exactly those coordinates.
    Gestures::DragLinkEnd(page, l, LinkEnd::Begin, 5, 9);
    EXPECT_THAT(log, ElementsAre("Deleted Agent Object"));
    ASSERT_EQ(l.Connects().Count(), 1);
    EXPECT_EQ(l.Connects().Item(1).ToSheet(), b);
    EXPECT_DOUBLE_EQ(Val(l, "BeginX"), 5);
    EXPECT_DOUBLE_EQ(Val(l, "BeginY"), 9);
}

TEST_F(GlueTest, MarkOnAPipeAndLinkOnALinkFollowTheirTargets) {
    Shape a = Drop("Object", 2, 8), sym = Drop("Aggregation", 2, 5);
    Shape pipe = Drop("Pipe", 2, 8);
    pipe.Cells("BeginX").GlueTo(a.Cells("PinX"));
    pipe.Cells("EndX").GlueTo(sym.Cells("Connections.X1"));
    // The mark is dropped on the pipe's point 3 before being glued there.
    Shape mark = Drop("Non-Comprehensive", Val(pipe, "Connections.X3"), Val(pipe, "Connections.Y3"));
    LogEvents();
    mark.Cells("Connections.X1").GlueTo(pipe.Cells("Connections.X3"));
    EXPECT_THAT(log, ElementsAre("Added Non-Comprehensive Pipe"));
    EXPECT_EQ(mark.Connects().Item(1).ToSheet(), pipe);
    // Moving sym moves the pipe's end, and the mark's pin follows the pipe's pin.
    Gestures::MoveShapes({sym}, 3, -1);
    EXPECT_DOUBLE_EQ(Val(mark, "PinX"), Val(pipe, "PinX"));
    EXPECT_DOUBLE_EQ(Val(mark, "PinY"), Val(pipe, "PinY"));

    Shape b = Drop("Object", 9, 2);
    Shape onLink = Drop("Relation", 9, 2);
    onLink.Cells("BeginX").GlueTo(b.Cells("PinX"));
    // A link end glued to another link's PinX is dynamic and, as with shapes, lands on none of the
    // pipe's points.
    onLink.Cells("EndX").GlueTo(pipe.Cells("PinX"));
    EXPECT_EQ(onLink.Connects().Item(2).ToSheet(), pipe);
    EXPECT_EQ(GluedPoint(pipe, Val(onLink, "EndX"), Val(onLink, "EndY")), 0);
}

TEST_F(GlueTest, GlueAcrossPagesOrToItselfFails) {
    Document other;
    Shape a = Drop("Object", 2, 5);
    // far is on another document's page.
    Shape far = other.ActivePage().Drop(masters.Masters("Object"), 1, 1);
    Shape l = Drop("Agent", 2, 5);
    EXPECT_THROW(l.Cells("BeginX").GlueTo(far.Cells("PinX")), Error);
    EXPECT_THROW(l.Cells("BeginX").GlueTo(l.Cells("PinX")), Error);
    // A sub-shape's LineColor is not a cell that can be glued to, and none of the three tries
    // leaves a connection.
    EXPECT_THROW(l.Cells("BeginX").GlueTo(a.Shapes(1).Cells("LineColor")), Error);
    EXPECT_EQ(l.Connects().Count(), 0);
}

}  // namespace
}  // namespace drawing::test
