// A long command placing shape after shape beside a long line: while routes are held, each
// new shape is kept off the line where it was last made, and the line is made again once,
// when the hold ends, not once for every shape placed near it.
#include "DrawingFixture.h"

#include "platform/drawing/PageCheck.h"
#include "platform/drawing/RouteHold.h"

#include <string>

namespace drawing::test {
namespace {

using ::testing::IsEmpty;

class RouteHoldTest : public DrawingFixture {
protected:
    Shape Thing(const std::string& name, double x, double y) {
        Shape s = Drop("Object", x, y);
        s.SetText(name);
        return s;
    }

    // A line down the page from Top (x 4, y 40) to Bottom (x 4, y 2), and a column of
    // things dropped onto it one by one, the page asked before each whether a line runs
    // where it goes: how many routes were made while they were placed, and how many times
    // the page answered that a line runs there.
    struct Placed {
        std::size_t routesMade = 0;
        int linesThere = 0;
    };
    Placed placingOnTheLine(int things) {
        const Shape top = Thing("Top", 4, 40), bottom = Thing("Bottom", 4, 2);
        Link("Relation", top, bottom);
        page.UpdateRoutes();
        const std::size_t before = page.RouteMadeCount();
        Placed placed;
        for (int i = 0; i < things; ++i) {
            const double y = 36 - i;
            if (page.RouteCrosses({3.25, y - 0.25, 4.75, y + 0.25})) ++placed.linesThere;
            Thing("T" + std::to_string(i), 4, y);
        }
        placed.routesMade = page.RouteMadeCount() - before;
        return placed;
    }
};

TEST_F(RouteHoldTest, ALineUnderShapesPlacedOneByOneIsMadeAgainOnceWhenTheHoldEnds) {
    {
        const RouteHold hold;
        const Placed placed = placingOnTheLine(30);
        EXPECT_EQ(placed.routesMade, 0u);
        EXPECT_EQ(placed.linesThere, 30) << "the line is read where it was last made";
        EXPECT_EQ(page.StaleRouteCount(), 1u);
    }
    EXPECT_EQ(page.StaleRouteCount(), 0u) << "the line is made when the hold ends";
    EXPECT_EQ(page.RouteMadeCount(), 2u) << "made before the things came, and at the end";
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// Without a hold each question about the line makes it again first, as ever.
TEST_F(RouteHoldTest, WithoutAHoldEachQuestionMakesTheStaleLineAgain) {
    EXPECT_GE(placingOnTheLine(30).routesMade, 29u);
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// A link first made while the hold lasts is made when it is asked about, so that shapes keep
// off it too; nested holds end with the outermost.
TEST_F(RouteHoldTest, ALinkNeverMadeIsMadeWhenAskedAboutAndNestedHoldsEndWithTheOutermost) {
    const RouteHold outer;
    {
        const RouteHold inner;
        const Shape left = Thing("Left", 1, 5), right = Thing("Right", 12, 5);
        Link("Relation", left, right);
        EXPECT_TRUE(page.RouteCrosses({6, 4.8, 7, 5.2}));
        EXPECT_EQ(page.RouteMadeCount(), 1u);
        Thing("Middle", 6.5, 5);
        EXPECT_TRUE(page.RouteCrosses({6, 4.8, 7, 5.2})) << "read where it was last made";
        EXPECT_EQ(page.RouteMadeCount(), 1u);
    }
    EXPECT_EQ(page.StaleRouteCount(), 1u) << "the outer hold still lasts";
}

}  // namespace
}  // namespace drawing::test
