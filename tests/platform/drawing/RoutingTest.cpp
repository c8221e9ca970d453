// Links routed around the boxes of their page, with their labels and end marks clear of
// names, labels and each other, read from the page's geometry and its check.
#include "DrawingFixture.h"

#include "platform/drawing/EndMarkRoom.h"
#include "platform/drawing/PageCheck.h"
#include "tests/support/LinesAlong.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace drawing::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class RoutingTest : public DrawingFixture {
protected:
    // The connection point of `s` nearest to (x, y).
    static int PointNear(const Shape& s, double x, double y) {
        int best = 0;
        double nearest = 1e9;
        for (int k = 1; s.CellExists("Connections.X" + std::to_string(k)); ++k) {
            const auto [px, py] = PointOf(s, k);
            const double d = std::hypot(px - x, py - y);
            if (d < nearest) {
                nearest = d;
                best = k;
            }
        }
        return best;
    }

    static bool RightAngled(const std::vector<PagePoint>& route) {
        for (std::size_t i = 2; i + 1 < route.size(); ++i) {
            const PagePoint a = route[i - 1], b = route[i];
            if (std::abs(a.x - b.x) > 1e-9 && std::abs(a.y - b.y) > 1e-9) return false;
        }
        return true;
    }

    static void ExpectEnds(const Shape& link, const std::vector<PagePoint>& route) {
        ASSERT_GE(route.size(), 2u);
        EXPECT_DOUBLE_EQ(route.front().x, Val(link, "BeginX"));
        EXPECT_DOUBLE_EQ(route.front().y, Val(link, "BeginY"));
        EXPECT_DOUBLE_EQ(route.back().x, Val(link, "EndX"));
        EXPECT_DOUBLE_EQ(route.back().y, Val(link, "EndY"));
    }
};

// Bank serves Customer across the page, past two boxes on the way; the line goes around
// them, and runs straight again once they are moved off it or deleted.
TEST_F(RoutingTest, ALinkGoesAroundTheBoxesOnItsWayAndStraightWhenTheyLeave) {
    Shape bank = Thing("Object", "Bank", 1.5, 5), customer = Thing("Object", "Customer", 11, 5);
    Shape cash = Thing("Object", "Cash", 4.5, 5), atm = Thing("Object", "ATM", 8, 5.1);
    Shape serves = Link("Relation", bank, 8, customer, 18);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    const std::vector<PagePoint> around = serves.Route();
    ExpectEnds(serves, around);
    EXPECT_GT(around.size(), 2u);
    EXPECT_TRUE(RightAngled(around));

    Gestures::MoveShapes({cash}, 0, 3);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_GT(serves.Route().size(), 2u);  // ATM is still in the way
    atm.Delete();
    EXPECT_THAT(serves.Route(), SizeIs(2));
    ExpectEnds(serves, serves.Route());

    // A box dropped onto the line, and one grown over it.
    Thing("Process", "Paying", 6, 5);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_GT(serves.Route().size(), 2u);
    cash.SetCells({{"PinY", 6.5}, {"Height", 3.5}});
    EXPECT_THAT(CheckPage(page), IsEmpty());
    ExpectEnds(serves, serves.Route());
}

// Things stored without a place of their own all lie on one spot, across Bank's line to
// Customer. They leave the spot one by one, from its middle, its first and its last; the
// line keeps clear of every one still there, and runs straight once the last has gone.
TEST_F(RoutingTest, ThingsLeavingACrowdedSpotLeaveTheLineClearOfThoseLeft) {
    Shape bank = Thing("Object", "Bank", 1.5, 5), customer = Thing("Object", "Customer", 11, 5);
    std::vector<Shape> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(Thing("Object", "Crowd " + std::to_string(i), 6, 5));
    Shape serves = Link("Relation", bank, 8, customer, 18);
    auto insideAnyLeft = [&](const std::vector<PagePoint>& route, const std::vector<int>& left) {
        for (int i : left) {
            const Shape& s = crowd[static_cast<std::size_t>(i)];
            const double l = Val(s, "PinX") - Val(s, "Width") / 2, r = l + Val(s, "Width");
            const double b = Val(s, "PinY") - Val(s, "Height") / 2, t = b + Val(s, "Height");
            for (std::size_t k = 1; k < route.size(); ++k) {
                const PagePoint p = route[k - 1], q = route[k];
                // Right-angled legs: a leg meets the box when its span overlaps it inside.
                if (std::max(p.x, q.x) > l + 1e-6 && std::min(p.x, q.x) < r - 1e-6 &&
                    std::max(p.y, q.y) > b + 1e-6 && std::min(p.y, q.y) < t - 1e-6)
                    return true;
            }
        }
        return false;
    };
    std::vector<int> left{0, 1, 2, 3, 4, 5};
    double x = 1.5;
    for (int leaving : {2, 0, 5, 1, 4}) {
        crowd[static_cast<std::size_t>(leaving)].SetCells({{"PinX", x}, {"PinY", 9}});
        x += 2;
        left.erase(std::find(left.begin(), left.end(), leaving));
        const std::vector<PagePoint> route = serves.Route();
        ExpectEnds(serves, route);
        EXPECT_GT(route.size(), 2u) << "with " << left.size() << " left";
        EXPECT_FALSE(insideAnyLeft(route, left)) << "with " << left.size() << " left";
    }
    crowd[3].SetCells({{"PinX", x}, {"PinY", 9}});
    EXPECT_THAT(serves.Route(), SizeIs(2));
    // Back onto the spot, the line bends around it again.
    crowd[0].SetCells({{"PinX", 6}, {"PinY", 5}});
    EXPECT_GT(serves.Route().size(), 2u);
    EXPECT_FALSE(insideAnyLeft(serves.Route(), {0}));
}

// The boxes near an area are those that meet or touch it, wherever they moved, and never a
// line nor a box that has gone.
TEST_F(RoutingTest, BoxesNearAnAreaAreTheBoxesThatMeetIt) {
    Shape a = Thing("Object", "A", 2, 5), b = Thing("Process", "B", 6, 5);
    Shape c = Thing("Object", "C", 6, 9), d = Thing("Object", "D", 6, 5);
    Link("Agent", a, 8, b, 18);
    auto names = [&](const PageRect& area) {
        std::vector<std::string> out;
        for (const Shape& s : page.BoxesNear(area)) out.push_back(s.Text());
        std::sort(out.begin(), out.end());
        return out;
    };
    const PageRect between{3, 4, 7, 6};
    EXPECT_THAT(names(between), ::testing::ElementsAre("B", "D"));
    // A's right edge touching the area counts; C far above does not.
    const double aRight = 2 + Val(a, "Width") / 2;
    EXPECT_THAT(names({aRight, 4, 7, 6}), ::testing::ElementsAre("A", "B", "D"));
    c.SetCells({{"PinX", 5}, {"PinY", 5}});
    d.Delete();
    EXPECT_THAT(names(between), ::testing::ElementsAre("B", "C"));
}

// The boxes along a diagonal are those within its band, not every box of the rectangle it
// spans: the corners it passes far from are not read.
TEST_F(RoutingTest, BoxesAlongASegmentAreThoseWithinItsBand) {
    Shape on = Thing("Object", "On", 10, 10), beside = Thing("Object", "Beside", 21, 15);
    Thing("Object", "Corner", 28, 2);
    Thing("Object", "OtherCorner", 2, 28);
    Thing("Object", "Beyond", 40, 40);
    auto names = [&](PagePoint a, PagePoint b, double pad) {
        std::vector<std::string> out;
        for (const Shape& s : page.BoxesAlong(a, b, pad)) out.push_back(s.Text());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_THAT(names({1, 1}, {30, 30}, 0.5), ::testing::ElementsAre("On"));
    EXPECT_THAT(names({1, 1}, {30, 30}, 4), ::testing::ElementsAre("Beside", "On"));
    // Each way along, and after a move onto the line.
    EXPECT_THAT(names({30, 30}, {1, 1}, 0.5), ::testing::ElementsAre("On"));
    beside.SetCells({{"PinX", 20}, {"PinY", 20}});
    on.Delete();
    EXPECT_THAT(names({1, 1}, {30, 30}, 0.5), ::testing::ElementsAre("Beside"));
}

// True when the segment from a to b meets the closed rectangle.
bool SegmentMeets(PagePoint a, PagePoint b, const PageRect& r) {
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double lows[2] = {r.left - a.x, r.bottom - a.y}, highs[2] = {r.right - a.x, r.top - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (lows[axis] > 0 || highs[axis] < 0) return false;
            continue;
        }
        double enter = lows[axis] / d[axis], leave = highs[axis] / d[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    return t0 <= t1;
}

// The box a 2D shape takes on the page.
PageRect BoxOn(const Shape& s) {
    const double x = s.Cells("PinX").ResultIU(), y = s.Cells("PinY").ResultIU();
    const double w = s.Cells("Width").ResultIU(), h = s.Cells("Height").ResultIU();
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// Along a long line over a crowded page, the boxes answered are the boxes of its band and no
// others: a line from a thing to a symbol across the page is weighed against each box it
// reads, so the cells' slop beside the band would cost as much again as the band itself.
TEST_F(RoutingTest, BoxesAlongALongLineAreOnlyThoseOfItsBand) {
    std::vector<Shape> boxes;
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 20; ++column)
            boxes.push_back(Thing("Object", std::to_string(row) + "/" + std::to_string(column),
                                  1 + column * 2.0, 2 + row * 1.5));
    struct Line {
        PagePoint a, b;
        double pad;
    };
    const Line lines[] = {{{1, 1}, {38, 60}, 0.7},   // steep, across the page
                          {{39, 2}, {2, 50}, 0.7},   // the other way
                          {{1, 1}, {39, 30}, 0.3},   // a shallower slope, a narrow band
                          {{20, 1}, {20, 61}, 0.7}};  // straight up
    for (const Line& line : lines) {
        std::vector<std::string> inBand;
        for (const Shape& s : boxes)
            if (SegmentMeets(line.a, line.b, BoxOn(s).Grown(line.pad))) inBand.push_back(s.Text());
        std::vector<std::string> answered;
        for (const Shape& s : page.BoxesAlong(line.a, line.b, line.pad)) answered.push_back(s.Text());
        std::sort(inBand.begin(), inBand.end());
        std::sort(answered.begin(), answered.end());
        EXPECT_EQ(answered, inBand) << "from (" << line.a.x << ", " << line.a.y << ") to ("
                                    << line.b.x << ", " << line.b.y << ") with pad " << line.pad
                                    << ": " << answered.size() << " boxes answered, "
                                    << inBand.size() << " in the band";
    }
}

// The lines near an area are every link whose straight line between its ends runs through
// it, and no line more than a cell of the page's grid away: long slanting lines, lines whose
// ends were moved or follow a moved thing, and deleted lines, on a page of seeded lines.
TEST_F(RoutingTest, StraightLinesNearAnAreaAreTheLinesThatRunThroughIt) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0, 40);
    std::vector<Shape> lines;
    const auto placeEnds = [&](const Shape& line) {
        line.SetCells({{"BeginX", along(random)}, {"BeginY", along(random)},
                       {"EndX", along(random)}, {"EndY", along(random)}});
    };
    for (int i = 0; i < 16; ++i) {
        lines.push_back(Drop("Relation", 1, 1));
        placeEnds(lines.back());
    }
    // Level and upright lines, on the grid's lines and between them.
    lines.push_back(Drop("Relation", 1, 1));
    lines.back().SetCells({{"BeginX", 3}, {"BeginY", 12}, {"EndX", 31}, {"EndY", 12}});
    lines.push_back(Drop("Relation", 1, 1));
    lines.back().SetCells({{"BeginX", 20.5}, {"BeginY", 2}, {"EndX", 20.5}, {"EndY", 37.5}});
    Shape a = Thing("Object", "A", 5, 30), b = Thing("Object", "B", 33, 6);
    lines.push_back(Link("Relation", a, 8, b, 18));
    const auto expectFound = [&](const char* when) {
        SCOPED_TRACE(when);
        for (double x = -1; x < 41; x += 1.5)
            for (double y = -1; y < 41; y += 1.5) {
                const PageRect area{x, y, x + 1.25, y + 1.25};
                const std::vector<Shape> found = page.StraightLinesNear(area);
                for (const Shape& line : lines) {
                    if (!line.Exists()) continue;
                    const PagePoint begin{Val(line, "BeginX"), Val(line, "BeginY")};
                    const PagePoint end{Val(line, "EndX"), Val(line, "EndY")};
                    const bool listed = std::any_of(found.begin(), found.end(),
                                                    [&](const Shape& f) { return f == line; });
                    if (SegmentMeets(begin, end, area)) {
                        EXPECT_TRUE(listed) << x << " " << y;
                    } else if (!SegmentMeets(begin, end, area.Grown(1.01))) {
                        EXPECT_FALSE(listed) << x << " " << y << " " << begin.x << "," << begin.y << " " << end.x << "," << end.y;
                    }
                }
                for (const Shape& f : found) EXPECT_TRUE(f.Exists() && f.Is1D());
            }
    };
    expectFound("as dropped");
    for (std::size_t i = 0; i < lines.size(); i += 2)
        if (!lines[i].Connects().Count()) placeEnds(lines[i]);
    a.SetCells({{"PinX", 25}, {"PinY", 35}});
    expectFound("ends moved");
    for (std::size_t i = 1; i < lines.size(); i += 3) lines[i].Delete();
    expectFound("some deleted");
}

// A stale route that cannot reach the box asked about is left for the paint; one that can
// is made again, even where it now runs far outside its ends' boxes, and the answer is the
// one a page with every route made gives.
TEST_F(RoutingTest, ARouteIsMadeForABoxOnlyWhereItCanReachIt) {
    Shape bank = Thing("Object", "Bank", 1.5, 5), customer = Thing("Object", "Customer", 11, 5);
    Shape cash = Thing("Object", "Cash", 6, 5);
    Link("Relation", bank, 8, customer, 18);
    Shape far = Thing("Object", "Far", 2, 60), farther = Thing("Object", "Farther", 9, 62);
    Link("Relation", far, 8, farther, 18);
    page.UpdateRoutes();
    // Cash grown into a wall: Bank's line goes around it, four inches above or below.
    cash.SetCells({{"Height", 8}});
    ASSERT_EQ(page.StaleRouteCount(), 1u);
    EXPECT_FALSE(page.RouteCrosses({4, 40, 6, 41}));
    EXPECT_EQ(page.StaleRouteCount(), 1u);
    const PageRect overTheWall{5.9, 9, 6.1, 9.5}, underTheWall{5.9, 0.5, 6.1, 1};
    const bool over = page.RouteCrosses(overTheWall);
    EXPECT_EQ(page.StaleRouteCount(), 0u);
    const bool under = page.RouteCrosses(underTheWall);
    EXPECT_NE(over, under);
}

TEST_F(RoutingTest, ARouteCrossesTheBoxesItWouldWithEveryRouteMade) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(1, 30), down(1, 60);
    std::vector<Shape> things;
    for (int i = 0; i < 24; ++i)
        things.push_back(Thing(i % 3 ? "Object" : "Process", "T" + std::to_string(i), across(random),
                               down(random)));
    std::uniform_int_distribution<std::size_t> pick(0, things.size() - 1);
    std::uniform_int_distribution<int> point(1, 4);
    for (int i = 0; i < 18; ++i) {
        const std::size_t from = pick(random), to = pick(random);
        if (from != to) Link(i % 2 ? "Relation" : "Agent", things[from], point(random), things[to], point(random));
    }
    page.UpdateRoutes();
    for (int round = 0; round < 40; ++round) {
        things[pick(random)].SetCells({{"PinX", across(random)}, {"PinY", down(random)}});
        const double x = across(random), y = down(random);
        const PageRect box{x, y, x + 1.5, y + 0.75};
        const bool asked = page.RouteCrosses(box);
        page.UpdateRoutes();
        EXPECT_EQ(asked, page.RouteCrosses(box)) << "round " << round;
    }
}

// A link from a thing's far side leaves it square and goes around its own box, and a link
// into an inner thing crosses only the outline that holds it.
TEST_F(RoutingTest, ALinkKeepsOutOfItsOwnBoxAndEntersOnlyTheContainerOfItsEnd) {
    Shape kitchen = Thing("Process", "Cooking", 6, 5);
    kitchen.SetCells({{"Width", 5}, {"Height", 3}});
    Shape meal = Thing("Object", "Meal", 6, 5);
    Shape cook = Thing("Object", "Cook", 1.5, 5.2);
    Shape knife = Thing("Object", "Knife", 11, 5);
    Shape agent = Link("Agent", cook, 18, meal, 3);  // from Cook's left side
    Shape effect = Link("Effect", knife, 8, meal, 13);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    for (const Shape& l : {agent, effect}) {
        ExpectEnds(l, l.Route());
        EXPECT_TRUE(RightAngled(l.Route()));
    }
    // Moving the container with its inner thing keeps both lines clear.
    Gestures::MoveShapes({kitchen, meal}, 0.5, -1);
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// How many separate stretches of the route lie inside `box`, a hair within its outline, read
// at small steps along each segment.
int StretchesInside(const std::vector<PagePoint>& route, const PageRect& box) {
    const PageRect within{box.left + 0.02, box.bottom + 0.02, box.right - 0.02, box.top - 0.02};
    int stretches = 0;
    bool inside = false;
    for (std::size_t i = 1; i < route.size(); ++i)
        for (int step = 0; step <= 400; ++step) {
            const double u = step / 400.0;
            const PagePoint p{route[i - 1].x + u * (route[i].x - route[i - 1].x),
                              route[i - 1].y + u * (route[i].y - route[i - 1].y)};
            const bool now = p.x > within.left && p.x < within.right && p.y > within.bottom && p.y < within.top;
            if (now && !inside) ++stretches;
            inside = now;
        }
    return stretches;
}

// A long link from a process far to the right of a tall container, low down, to a thing high
// inside it, with a row of inner things right below that one and a box outside along the
// container's right side: the way of few bends passes the row on the container's far side,
// leaving the container there and coming back in. It enters the container once.
TEST_F(RoutingTest, ALongLinkIntoATallContainerEntersItOnce) {
    Shape lamp = Thing("Object", "Lamp", 2.3, 8.5);
    lamp.SetCells({{"Width", 4}, {"Height", 15}});
    Shape meal = Thing("Object", "Meal", 1.1, 15);
    Thing("Process", "Lending", 1.1, 13.8);
    Thing("Object", "Book", 3.1, 13.8).SetCells({{"Width", 2.4}});
    Thing("Object", "Card", 5.1, 10.35).SetCells({{"Height", 13.5}});
    Shape washing = Thing("Process", "Washing", 14, 2.2);
    Shape l = Link("Effect", washing, 18, meal, 13);
    ExpectEnds(l, l.Route());
    EXPECT_TRUE(RightAngled(l.Route()));
    EXPECT_EQ(StretchesInside(l.Route(), PageRect{0.3, 1, 4.3, 16}), 1);
}

// A marked end on a process's curved outline leaves along the normal past its mark; from
// there the line to the other end goes on, and does not turn back across the process's box,
// from whichever point of the outline and wherever the other end lies. A line that leaves a
// box and crosses it again reads as two links.
TEST_F(RoutingTest, AMarkedEndOnACurvedOutlineDoesNotTurnBackAcrossItsBox) {
    const std::pair<double, double> others[] = {{3, 2}, {3, -2}, {-3, 2}, {-3, -2}, {1.2, 1.6}, {-1.2, -1.6}};
    double x = 2;
    int cases = 0;
    for (int point = 1; point <= 32; ++point) {
        for (const auto& [dx, dy] : others) {
            Shape process = Thing("Process", "Heating", x, 5);
            Shape lamp = Thing("Object", "Lamp", x + dx, 5 + dy);
            x += 10;
            Shape link;
            try {
                link = Marked(Link("Instrument", process, point, lamp, 3));
            } catch (const Error&) {
                break;  // the process has no more points
            }
            ++cases;
            const double left = Val(process, "PinX") - Val(process, "Width") / 2 + 0.02;
            const double right = left + Val(process, "Width") - 0.04;
            const double bottom = Val(process, "PinY") - Val(process, "Height") / 2 + 0.02;
            const double top = bottom + Val(process, "Height") - 0.04;
            const auto inside = [&](PagePoint p) { return p.x > left && p.x < right && p.y > bottom && p.y < top; };
            // Walked from the process's end in small steps: once out of the box, the line stays out.
            const std::vector<PagePoint> route = link.Route();
            bool left_ = false, backIn = false;
            for (std::size_t i = 1; i < route.size(); ++i)
                for (int k = 0; k <= 200; ++k) {
                    const double u = k / 200.0;
                    const PagePoint p{route[i - 1].x + u * (route[i].x - route[i - 1].x),
                                      route[i - 1].y + u * (route[i].y - route[i - 1].y)};
                    if (!inside(p)) left_ = true;
                    else if (left_) backIn = true;
                }
            EXPECT_FALSE(backIn) << "point " << point << ", Lamp at (" << dx << ", " << dy << ")";
        }
    }
    EXPECT_GT(cases, 0);
}

// A process at the page's lowest left corner, linked from its bottom and from its left side
// to a thing up and to the right: the lines stay on the page as shown, which reaches a
// quarter inch below and left of the boxes that lie off the sheet, and is not seen beyond.
TEST_F(RoutingTest, LinesFromTheLowestLeftmostBoxStayOnThePageAsShown) {
    Shape boiling = Thing("Process", "Boiling", 0.7, 0.3);
    Shape lamp = Thing("Object", "Lamp", 4, 4);
    const double lowest = Val(boiling, "PinY") - Val(boiling, "Height") / 2 - 0.25;
    const double leftmost = std::min(0.0, Val(boiling, "PinX") - Val(boiling, "Width") / 2 - 0.25);
    // Boiling's lowest and leftmost connection points.
    int bottomPoint = 0, leftPoint = 0;
    for (int k = 1; k <= 32; ++k) {
        try {
            const auto [x, y] = PointOf(boiling, k);
            if (bottomPoint == 0 || y < PointOf(boiling, bottomPoint).second) bottomPoint = k;
            if (leftPoint == 0 || x < PointOf(boiling, leftPoint).first) leftPoint = k;
        } catch (const Error&) {
            break;
        }
    }
    ASSERT_GT(bottomPoint, 0);
    for (int point : {bottomPoint, leftPoint}) {
        Shape link = Marked(Link("Instrument", boiling, point, lamp, 3));
        for (const PagePoint& p : link.Route()) {
            EXPECT_GE(p.y, lowest - 1e-9) << "from point " << point;
            EXPECT_GE(p.x, leftmost - 1e-9) << "from point " << point;
        }
        link.Delete();
    }
}

// Lending and Cook side by side at the page's bottom, a link from Lending's bottom to Cook's
// top drawn while a thing far below and left holds the page's shown corner there: once that
// thing is deleted, the page as shown ends a quarter inch below them, and the line is routed
// again to stay on it.
TEST_F(RoutingTest, ALineBeyondThePageAsShownIsRoutedAgainWhenThePageShrinks) {
    Shape lending = Thing("Process", "Lending", 4.5, 0.6);
    Shape cook = Thing("Process", "Cook", 6.25, 0.6);
    Shape card = Thing("Object", "Card", -6, -5);
    const double lowest = Val(lending, "PinY") - Val(lending, "Height") / 2 - 0.25;
    int bottomPoint = 0, topPoint = 0;
    for (int k = 1; k <= 32; ++k) {
        try {
            if (bottomPoint == 0 || PointOf(lending, k).second < PointOf(lending, bottomPoint).second)
                bottomPoint = k;
            if (topPoint == 0 || PointOf(cook, k).second > PointOf(cook, topPoint).second) topPoint = k;
        } catch (const Error&) {
            break;
        }
    }
    ASSERT_GT(bottomPoint, 0);
    Shape link = Marked(Link("Consumer", lending, bottomPoint, cook, topPoint));
    std::string drawn;
    for (const PagePoint& p : link.Route()) drawn += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    card.Delete();
    for (const PagePoint& p : link.Route())
        EXPECT_GE(p.y, lowest - 1e-9) << "(" << p.x << ", " << p.y << "), drawn first" << drawn;
}

// A thing a short way below another, linked from its top to a thing far up and to the right:
// its stub stops short of the box above rather than reach within the clearance of it, so the
// line does not run along that box's bottom.
TEST_F(RoutingTest, AStubStopsClearOfABoxJustPastItsTip) {
    Shape below = Thing("Object", "Asset", 6.6, 0.5);
    // Its bottom 0.3 above Asset's top: a hair farther than a stub's usual length.
    const double gap = 0.3;
    const double belowTop = Val(below, "PinY") + Val(below, "Height") / 2;
    Shape above = Thing("Object", "Bank Card", 6.0, belowTop + gap + Val(below, "Height") / 2);
    Shape far = Thing("Object", "Cash", 10.1, 9.75);
    int topPoint = 0;
    for (int k = 1; k <= 32; ++k) {
        try {
            if (topPoint == 0 || PointOf(below, k).second > PointOf(below, topPoint).second) topPoint = k;
        } catch (const Error&) {
            break;
        }
    }
    ASSERT_GT(topPoint, 0);
    Shape link = Link("Instrument", below, topPoint, far, 3);
    const double left = Val(above, "PinX") - Val(above, "Width") / 2 - 0.1;
    const double right = Val(above, "PinX") + Val(above, "Width") / 2 + 0.1;
    const double bottom = Val(above, "PinY") - Val(above, "Height") / 2 - 0.1;
    const double top = Val(above, "PinY") + Val(above, "Height") / 2 + 0.1;
    const std::vector<PagePoint> route = link.Route();
    std::string drawn;
    for (const PagePoint& p : route) drawn += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    for (std::size_t i = 1; i < route.size(); ++i) {
        const PagePoint a = route[i - 1], b = route[i];
        const bool meets = std::max(a.x, b.x) > left && std::min(a.x, b.x) < right &&
                           std::max(a.y, b.y) > bottom && std::min(a.y, b.y) < top;
        EXPECT_FALSE(meets) << "segment " << i << " of" << drawn;
    }
}

// Links between the top and the bottom of a tall page of things in rows, as a large model
// lays them out: along a gap between columns where there is one, and around the side of
// the page where a column of wide things joins its neighbours into walls. Each goes round
// every box on its way with a few bends, not a staircase through the rows.
TEST_F(RoutingTest, ALongLinkAcrossRowsOfThingsGoesRoundThemWithFewBends) {
    constexpr int kColumns = 6, kRows = 30;
    std::vector<std::vector<Shape>> grid(kRows);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            Shape s = Thing(col % 2 ? "Process" : "Object",
                            "T" + std::to_string(row) + "_" + std::to_string(col), 1 + 2.0 * col,
                            2 + 1.5 * (kRows - 1 - row));
            // The fourth column's things are wider than their pitch: rows of walls.
            if (col == 3) s.SetCells({{"Width", 2.9}});
            grid[static_cast<std::size_t>(row)].push_back(s);
        }
    struct Case {
        const char* what;
        int fromCol, toCol;
    };
    for (const Case& c : {Case{"down one column", 0, 0}, Case{"down and across", 1, 4},
                          Case{"from a wall to another", 3, 3}, Case{"into a wall", 5, 3}}) {
        SCOPED_TRACE(c.what);
        const Shape& top = grid.front()[static_cast<std::size_t>(c.fromCol)];
        const Shape& bottom = grid.back()[static_cast<std::size_t>(c.toCol)];
        Shape l = Link("Effect", top, 13, bottom, 3);
        ExpectEnds(l, l.Route());
        EXPECT_TRUE(RightAngled(l.Route()));
        EXPECT_LE(l.Route().size(), 8u) << "a few bends";
        EXPECT_THAT(CheckPage(page), IsEmpty());
        l.Delete();
    }
}

// A long link down through walls whose gaps take turns left and right: no way of few bends
// passes them, and the line is looked for over the grid between its ends. Things added
// beside it near its end leave its way as it was, and it is not looked for again; a thing
// dropped on its way sends it round that one.
TEST_F(RoutingTest, ALongLinkKeepsItsWayThroughWallsWhileNothingLandsOnIt) {
    struct Case {
        const char* what;
        double x, y;       // where the added thing is dropped
        bool searchedAgain;
    };
    const auto same = [](const std::vector<PagePoint>& a, const std::vector<PagePoint>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](PagePoint p, PagePoint q) { return p.x == q.x && p.y == q.y; });
    };
    for (const Case& c : {Case{"beside the line near its end", 7, 3, false},
                          Case{"on the line", 0, 0, true}}) {
        SCOPED_TRACE(c.what);
        Shape top = Thing("Object", "Top", 5, 26), bottom = Thing("Object", "Bottom", 7, 0);
        std::vector<Shape> walls;
        for (int row = 0; row < 4; ++row) {
            // A wall of two long things with a gap of an inch, on the left or on the right.
            const double gap = row % 2 ? 8 : 4, y = 21 - 5.0 * row;
            walls.push_back(Thing("Object", "L" + std::to_string(row), gap - 20.5, y));
            walls.push_back(Thing("Object", "R" + std::to_string(row), gap + 20.5, y));
            for (Shape& w : std::vector<Shape>{walls.end() - 2, walls.end()}) w.SetCells({{"Width", 40}});
        }
        Shape l = Link("Effect", top, 13, bottom, 3);
        const std::vector<PagePoint> before = l.Route();
        ExpectEnds(l, before);
        EXPECT_TRUE(RightAngled(before));
        EXPECT_THAT(CheckPage(page), IsEmpty());
        const std::size_t searches = page.RouteGridSearchCount();
        EXPECT_GT(searches, 0u) << "the walls leave no way of few bends";

        // On the line: a point of its middle leg between the second and third walls.
        PagePoint at{c.x, c.y};
        if (c.searchedAgain)
            for (std::size_t i = 1; i < before.size(); ++i)
                if (std::abs(before[i - 1].y - before[i].y) > 2 && before[i].y < 13 && before[i].y > 7)
                    at = {before[i].x, 12.5};
        Shape added = Thing("Object", "Added", at.x, at.y);
        added.SetCells({{"Width", 0.6}, {"Height", 0.5}});
        EXPECT_EQ(page.StaleRouteCount(), 1u) << "the link is to be made again";
        ExpectEnds(l, l.Route());
        EXPECT_TRUE(RightAngled(l.Route()));
        EXPECT_THAT(CheckPage(page), IsEmpty());
        if (c.searchedAgain) {
            EXPECT_GT(page.RouteGridSearchCount(), searches);
            EXPECT_FALSE(same(l.Route(), before));
        } else {
            EXPECT_EQ(page.RouteGridSearchCount(), searches);
            EXPECT_TRUE(same(l.Route(), before));
        }
        for (Shape& s : walls) s.Delete();
        for (Shape* s : {&top, &bottom, &l, &added}) s->Delete();
    }
}

// Bank serves Customer through the gap between ATM and Branch, and Owner's line arrives at
// ATM's side in that gap: it keeps off the serves line, whichever of the two was drawn first.
TEST_F(RoutingTest, ALinkKeepsOffAnotherLinksLineWhereAWayDoes) {
    for (const bool servesFirst : {true, false}) {
        SCOPED_TRACE(servesFirst ? "serves drawn first" : "serves drawn last");
        Shape bank = Thing("Object", "Bank", 2.25, 9.75), customer = Thing("Object", "Customer", 2.25, 6.75);
        Shape atm = Thing("Object", "ATM", 1.25, 8.25), branch = Thing("Object", "Branch", 3.25, 8.25);
        Shape owner = Thing("Object", "Owner", 5.5, 6);
        Shape serves, uses;
        if (servesFirst) {
            serves = Link("Relation", bank, 13, customer, 3);
            EXPECT_THAT(serves.Route(), SizeIs(2));
            uses = Link("Effect", owner, 3, atm, 8);
        } else {
            uses = Link("Effect", owner, 3, atm, 8);
            ExpectEnds(uses, uses.Route());
            serves = Link("Relation", bank, 13, customer, 3);
        }
        EXPECT_THAT(CheckPage(page), IsEmpty());
        for (const Shape& l : {serves, uses}) {
            ExpectEnds(l, l.Route());
            EXPECT_TRUE(RightAngled(l.Route()));
        }
        EXPECT_FALSE(testsupport::RoutesRunAlong(serves.Route(), uses.Route(), 0.03, 0.05));
        for (const Shape& s : {serves, uses, bank, customer, atm, branch, owner}) s.Delete();
    }
}

// A wall across the page with a gap for one line, and two links through it: the second runs
// along the first in the gap, both still clear of the wall.
TEST_F(RoutingTest, WhereNoWayKeepsOffALineTheLinksShareIt) {
    Shape left = Thing("Object", "West", -9, 8.25), right = Thing("Object", "East", 13.24, 8.25);
    left.SetCells({{"Width", 22}});
    right.SetCells({{"Width", 22}});
    Shape top = Thing("Object", "Top", 2.12, 10), bottom = Thing("Object", "Bottom", 2.12, 6.5);
    Shape from = Thing("Object", "From", 4.5, 10.5), to = Thing("Object", "To", 0, 6);
    Shape first = Link("Relation", top, 13, bottom, 3), second = Link("Effect", from, 13, to, 3);
    EXPECT_THAT(first.Route(), SizeIs(2));
    ExpectEnds(second, second.Route());
    EXPECT_TRUE(RightAngled(second.Route()));
    EXPECT_TRUE(testsupport::RoutesRunAlong(first.Route(), second.Route(), 0.03, 0.05));
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// Either Printing or Copying yields 3 Receipts: the cardinality's label is put where it
// covers no name, and the marks of links at neighbouring points keep apart.
TEST_F(RoutingTest, LabelsAndEndMarksCoverNoNameLabelOrMark) {
    Shape printing = Thing("Process", "Printing", 2, 6), copying = Thing("Process", "Copying", 5.5, 6);
    Shape receipt = Thing("Object", "Receipt", 3.7, 4.9);
    receipt.Cells("VerticalAlign").SetResultIU(0);  // its name along its top edge
    Shape fromPrinting = Link("Yielder", printing, 13, receipt, 2);
    Shape fromCopying = Link("Yielder", copying, 13, receipt, 4);
    fromPrinting.SetText("3");
    fromCopying.SetText("3");
    EXPECT_THAT(CheckPage(page), IsEmpty());
    for (const Shape& l : {fromPrinting, fromCopying}) {
        // The label stays by its own line.
        const PageRect label = l.LabelBox();
        ASSERT_FALSE(label.Empty());
        double nearest = 1e9;
        for (const PagePoint& p : l.Route())
            nearest = std::min(nearest, std::hypot(p.x - label.Centre().x, p.y - label.Centre().y));
        EXPECT_LT(nearest, 1.5);
    }

    // Two lines side by side, a quarter inch apart, whose labels would meet at their middles.
    Shape stamping = Thing("Process", "Stamping", 2, 9.5), ticket = Thing("Object", "Ticket", 2, 8);
    Shape first = Link("Yielder", stamping, 13, ticket, 3), second = Link("Yielder", stamping, 12, ticket, 4);
    first.SetText("1..m");
    second.SetText("1..m");
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_FALSE(first.LabelBox().Overlaps(second.LabelBox()));

    // Librarian handles Lending, Lending occurs if Book is available: the agent's dot and the
    // condition's circle sit at neighbouring points of Lending, the lines arriving aslant.
    Shape lending = Thing("Process", "Lending", 8, 3);
    Shape librarian = Thing("Object", "Librarian", 5.2, 1.2), book = Thing("Object", "Book", 5.6, 2.2);
    Link("Agent", librarian, 5, lending, 17);
    Link("Instrument", lending, 18, book, 8);
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// Cook owns Kettle, the two standing half an inch apart, Cook a little lower; Kettle and Lamp
// are related, their line leaving Kettle's same side just below the tagged one, its mark
// where the tag's short line has its middle. The tag, placed before that line was routed,
// moves clear of its mark once it is, and stays by its own line.
TEST_F(RoutingTest, ATagPlacedBeforeAnotherLinksMarkMovesClearOfIt) {
    Shape kettle = Thing("Object", "Kettle", 1.06, 4.89), cook = Thing("Object", "Cook", 3.12, 4.58);
    Shape lamp = Thing("Object", "Lamp", 7.78, 7.72);
    const auto pointNear = PointNear;
    Shape owns = Link("Relation", cook, pointNear(cook, 2.37, 4.83), kettle, pointNear(kettle, 1.81, 5.14));
    owns.SetText("owns");
    Shape related = Link("Mutual Relation", kettle, pointNear(kettle, 1.81, 4.89), lamp, pointNear(lamp, 7.03, 7.59));
    EXPECT_THAT(CheckPage(page), IsEmpty());
    // Beside its own line, not off somewhere else.
    const PageRect label = owns.LabelBox();
    ASSERT_FALSE(label.Empty());
    double nearest = 1e9;
    const std::vector<PagePoint> route = owns.Route();
    for (std::size_t i = 1; i < route.size(); ++i)
        for (double u = 0; u <= 1; u += 0.05)
            nearest = std::min(nearest, std::hypot(route[i - 1].x + u * (route[i].x - route[i - 1].x) - label.Centre().x,
                                                   route[i - 1].y + u * (route[i].y - route[i - 1].y) - label.Centre().y));
    EXPECT_LT(nearest, 0.6);

    // Lamp moved off and back: the related line is routed again, the tag stays clear.
    lamp.Cells("PinY").SetResultIU(2.0);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    lamp.Cells("PinY").SetResultIU(7.72);
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_EQ(related.Route().front().y, PointOf(kettle, pointNear(kettle, 1.81, 4.89)).second);
}

// A structure line leaving a thing towards its symbol: the points whose way out, square out of
// the thing or straight towards the symbol, runs through another end's arrowhead are named,
// and those clear of it are not.
struct PipeOutCase {
    const char* name;
    // The thing, the end its neighbour's arrowhead lies at (on the thing's only state, drawn
    // along its bottom, where `onState`), and the symbol's point.
    double thingX, thingY, markedX, markedY, towardsX, towardsY;
    bool onState;
    std::vector<std::pair<double, double>> through, clear;
};

class PipeWayOut : public RoutingTest, public ::testing::WithParamInterface<PipeOutCase> {};

TEST_P(PipeWayOut, PointsWhoseWayRunsThroughAMarkAreNamed) {
    const PipeOutCase& c = GetParam();
    Shape thing = Thing("Object", "Card", c.thingX, c.thingY);
    Shape process = Thing("Process", "Washing", c.thingX - 4, c.thingY + 3);
    Shape symbol = Drop("Specialization", c.towardsX, c.towardsY - 0.45);
    Shape marked = thing;
    if (c.onState) {
        marked = Thing("State", "shut", c.thingX, c.thingY - 0.1873);
        marked.SetCells({{"Width", 1.35}, {"Height", 0.25}});
    }
    Marked(Link("Yielder", process, 8, marked, PointNear(marked, c.markedX, c.markedY)));
    Shape pipe = Link("Pipe", thing, 13, symbol, 1);
    std::vector<int> points(20);
    std::iota(points.begin(), points.end(), 1);
    const std::set<int> through = PointsWithLineThroughMarks(pipe, 1, thing, points, {c.towardsX, c.towardsY});
    for (const auto& [x, y] : c.through) EXPECT_TRUE(through.count(PointNear(thing, x, y))) << x << ", " << y;
    for (const auto& [x, y] : c.clear) EXPECT_FALSE(through.count(PointNear(thing, x, y))) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Beside, PipeWayOut,
    ::testing::Values(
        // The arrowhead ends at the left of the state, just inside the thing's lowest left point;
        // the symbol lies far below and to the left. The lowest point leaves square through the
        // arrowhead, the two above it down through it; the higher ones and the bottom's pass it.
        PipeOutCase{"SquareOutThroughTheArrowhead", 2.75, 1.934, 2.075, 1.663, -3, -6.76, true,
                    {{2, 1.684}, {2, 1.809}, {2, 1.934}}, {{2, 2.059}, {2, 2.184}, {2.25, 1.559}}},
        // The arrowhead ends at the top of the thing's right side; the symbol lies high above
        // and a little to the right. The points below it leave square clear of it, but the
        // line turning up from them crosses it; the top side's points leave clear.
        PipeOutCase{"StraightOnThroughTheArrowhead", 1.25, 4.155, 2, 4.405, 2.78, 8.1, false,
                    {{2, 4.03}, {2, 4.155}, {2, 4.28}}, {{1.25, 4.53}, {1.75, 4.53}}}),
    [](const ::testing::TestParamInfo<PipeOutCase>& info) { return std::string(info.param.name); });

// Cook owns Water, Water standing a third of an inch above Cook, and two lines run across
// the gap between them to Cook's top and right side: no place along the short line between
// them is clear of both, and the name stands at an end of its line, over Cook's outline,
// off the lines, the names and the marks.
TEST_F(RoutingTest, ANameOnAShortLineAcrossAGapOtherLinesRunAlongStandsAtAnEnd) {
    Shape cook = Thing("Object", "Cook", 6.0, 4.5), water = Thing("Object", "Water", 5.96, 5.59);
    Shape kettle = Thing("Object", "Kettle", 5.93, 6.69), lending = Thing("Process", "Lending", 1.125, 11.32);
    // Kettle's left side to Cook's right, down past Water's left and across the gap; Lending
    // to Cook's top, in along the gap from the left; Cook's top to Water's bottom.
    Shape related = Link("Mutual Relation", kettle, 16, cook, 6);
    Shape consumer = Marked(Link("Consumer", lending, 13, cook, 4));
    Shape owns = Link("Relation", cook, 1, water, 15);
    owns.SetText("owns");
    // Routed first: a line routed after the name was placed moves it.
    const std::vector<PagePoint> routes[] = {related.Route(), consumer.Route()};
    const PageRect label = owns.LabelBox();
    ASSERT_FALSE(label.Empty());
    for (const std::vector<PagePoint>& route : routes)
        for (std::size_t i = 1; i < route.size(); ++i)
            // A line along the edge of the name's box passes it; one inside runs through it.
            EXPECT_FALSE(SegmentMeets(route[i - 1], route[i], label.Grown(-1e-6)))
                << "a line runs through the name at " << route[i - 1].x << "," << route[i - 1].y;
    // Beside an end of its own line, not off beside another.
    const auto apart = [&](PagePoint p) {
        return std::hypot(std::max({label.left - p.x, 0.0, p.x - label.right}),
                          std::max({label.bottom - p.y, 0.0, p.y - label.top}));
    };
    EXPECT_LT(std::min(apart(owns.Route().front()), apart(owns.Route().back())), 0.1);
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// Two things a tenth of an inch apart, a link from the side of one to the top of the other
// by its near corner: the line reaches its end without running out past it and back.
TEST_F(RoutingTest, ALineBetweenCloseEndsDoesNotDoubleBackOnItself) {
    Shape a = Thing("Object", "A", 1, 5), b = Thing("Object", "B", 2.6, 4.75);
    const auto doublesBack = [](const std::vector<PagePoint>& r) {
        for (std::size_t i = 2; i < r.size(); ++i) {
            const PagePoint p = r[i - 2], q = r[i - 1], s = r[i];
            const double cross = (q.x - p.x) * (s.y - q.y) - (q.y - p.y) * (s.x - q.x);
            const double dot = (q.x - p.x) * (s.x - q.x) + (q.y - p.y) * (s.y - q.y);
            if (std::abs(cross) < 1e-9 && dot < -1e-9) return true;
        }
        return false;
    };
    for (const char* kind : {"Agent", "Relation"}) {
        // From A's right side to B's top, left of its middle.
        Shape l = Link(kind, a, 6, b, 1);
        const std::vector<PagePoint> route = l.Route();
        ExpectEnds(l, route);
        EXPECT_FALSE(doublesBack(route)) << kind;
        EXPECT_THAT(CheckPage(page), IsEmpty()) << kind;
        l.Delete();
    }
}

// A wide thing holding a process near its right side, and another process set against that
// side from outside: the link between the two outer ones, from points that meet across the
// shared outline, stays out of the inner process.
TEST_F(RoutingTest, ALinkBetweenTouchingThingsKeepsOutOfAThingHeldNearTheirMeeting) {
    Shape card = Thing("Object", "Card", 5.25, 0.9662);
    card.SetCells({{"Width", 10}, {"Height", 1.9324}});
    Thing("Process", "Printing", 9.25, 0.625);
    Shape boiling = Thing("Process", "Boiling", 11, 0.625);
    Shape l = Link("Agent", card, PointNear(card, 10.25, 0.67), boiling, PointNear(boiling, 10.25, 0.67));
    const std::vector<PagePoint> route = l.Route();
    ExpectEnds(l, route);
    std::string drawn;
    for (const PagePoint& p : route) drawn += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    EXPECT_EQ(StretchesInside(route, PageRect{8.5, 0.25, 10, 1}), 0) << drawn;
    EXPECT_THAT(CheckPage(page), IsEmpty()) << drawn;
}

// Aggregation's pipe to the Cook on the left runs down, left under the tall Cook just along its
// foot, and up through the gap between Cook and Cooking, where Lending's invocation arrives at
// Cooking. An Exhibition dropped over the pipe's last leg sends it round: the search among
// the many lines near is too long to go round marks as well, and its upright leg runs along
// Cooking's edge through the invocation's arrowhead. The leg moves aside off it, though the
// leg it joins under Cook runs nearer than the clearance: that one only gets shorter.
TEST_F(RoutingTest, ALegMovesOffAMarkWhereTheLegItShortensRunsAlongABox) {
    struct Box {
        const char* master;
        const char* name;  // none for a symbol
        double x, y, width, height;
    };
    struct Line {
        const char* master;
        std::size_t from, to;
        double fromX, fromY, toX, toY;
    };
    const std::vector<Box> boxes{
        {"Object", "Meal", 9.60522, 8.74879, 1.64477, 0.75},
        {"Object", "Kettle", 3.75, 7.5, 1.5, 0.75},
        {"Object", "Cook", 1.95354, 8.64798, 1.5, 0.75},
        {"Object", "Cook", 6.36053, 6.88481, 3, 8.28038},
        {"Process", "Lending", 8.9222, 6.01651, 1.5, 0.75},
        {"Object", "Card", 1.86823, 4.92461, 1.5, 0.75},
        {"Process", "Cooking", 3.86053, 4.86962, 1.5, 0.75},
        {"Aggregation", nullptr, 8.80527, 4.55981, 1, 0.9},
        {"Process", "Washing", 3.10469, 3.22023, 1.5, 0.75},
        {"Object", "Steam", 0.96625, 2.4655, 1.5, 0.75},
        {"Process", "Heating", 3.82687, 1.44121, 1.5, 0.75},
        {"Process", "Printing", 3.25, -0.125, 1.5, 0.75},
        {"State", "open", 9.05696, 8.56129, 0.49344, 0.25},
        {"State", "shut", 10.15348, 8.56129, 0.49343, 0.25},
        {"Object", "Water", 6.86053, 9.75, 1.5, 0.75},
        {"State", "hot", 5.86053, 3.18212, 1.35, 0.25},
        {"State", "open", 1.86823, 4.73711, 1.35, 0.25},
        {"Specialization", nullptr, 1.55527, 3.62231, 1, 0.9},
    };
    std::vector<Shape> shapes;
    const auto add = [&](const Box& b) {
        Shape s = b.name ? Thing(b.master, b.name, b.x, b.y) : Drop(b.master, b.x, b.y);
        s.SetCells({{"Width", b.width}, {"Height", b.height}});
        shapes.push_back(s);
    };
    const auto link = [&](const Line& l) {
        const Shape& a = shapes[l.from];
        const Shape& z = shapes[l.to];
        Shape made = Link(l.master, a, PointNear(a, l.fromX, l.fromY), z, PointNear(z, l.toX, l.toY));
        if (std::string_view(l.master) != "Pipe") Marked(made);
    };
    for (const Box& b : boxes) add(b);
    for (const Line& l : std::vector<Line>{
             {"Pipe", 7, 2, 8.80527, 4.10981, 2.70354, 8.52298},
             {"Pipe", 14, 7, 7.11053, 9.375, 8.80527, 5.00981},
             {"Pipe", 17, 11, 1.05527, 3.62231, 3.5, 0.22855},
             {"Invocation", 4, 6, 8.21509, 5.89151, 4.56764, 4.99462},
             {"Mutual Relation", 10, 2, 3.57687, 1.79476, 2.20354, 8.27298},
             {"Mutual Relation", 0, 14, 9.05696, 9.12379, 6.86053, 9.375},
             {"Instrument", 10, 13, 4.38589, 1.69121, 9.98901, 8.43629},
             {"Instrument", 10, 16, 3.32687, 1.72072, 2.54323, 4.65378},
         })
        link(l);
    ASSERT_THAT(CheckPage(page), IsEmpty());
    add({"Exhibition", nullptr, 3.80527, 8.875, 1, 0.9});
    for (const Line& l : std::vector<Line>{
             {"Pipe", 18, 1, 3.30527, 8.875, 3.5, 7.875},
             {"Pipe", 14, 18, 6.11053, 9.5, 4.30527, 8.875},
         })
        link(l);
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// The check itself names what it finds.
TEST_F(RoutingTest, TheCheckNamesLinesThroughBoxesSharedPointsAndStrayInnerShapes) {
    Shape a = Thing("Object", "A", 2, 5), b = Thing("Process", "B", 6, 5);
    Link("Agent", a, 8, b, 18);
    Shape c = Thing("Object", "C", 2, 2);
    Link("Instrument", b, 18, c, 3);
    Shape inner = Thing("Object", "Inner", 9, 9);
    PageCheckRules rules;
    rules.containerOf = [&](const Shape& s) { return s == inner ? b : Shape(); };
    const std::vector<std::string> faults = CheckPage(page, rules);
    EXPECT_THAT(faults, ::testing::Contains("point 18 of B holds ends of Agent and Instrument"));
    EXPECT_THAT(faults, ::testing::Contains("Inner lies outside B"));
}

// Cook and Printing stand half an inch apart; Meal's arrowhead ends on Cook's side in the gap,
// just above the point Printing's line leaves from to Water, up and to the left. The stub
// stops beside the arrowhead, and the line turns clear of it rather than up through it.
TEST_F(RoutingTest, ALineWhoseStubStopsBesideAMarkTurnsClearOfIt) {
    Shape cook = Thing("Object", "Cook", 8.50469, 3.21167), printing = Thing("Process", "Printing", 10.56575, 3.24127);
    Shape meal = Thing("Object", "Meal", 8.90864, 1.78316), water = Thing("Object", "Water", 1.01907, 6.05078);
    Marked(Link("Mutual Relation", meal, PointNear(meal, 9.15864, 2.15816), cook, PointNear(cook, 9.25469, 3.33667)));
    Marked(Link("Effect", printing, PointNear(printing, 9.81575, 3.24127), water, PointNear(water, 1.76907, 5.80078)));
    EXPECT_THAT(CheckPage(page), IsEmpty());
}

// Washing's instrument line to Card, far up and right, is long enough to take a way of a
// few bends, which goes round no marks: it runs up along Kettle's clearance past Book's side,
// where the mutual relation to Lamp leaves with its arrowhead. The upright leg moves aside,
// clear of the arrowhead. Where Steam stands just right of the arrowhead up the way, the leg
// moved clear of it passes Steam closer than the clearance: it keeps a mark's gap from Steam
// rather than running on through the arrowhead.
class LongLinkPastAnArrowhead : public RoutingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LongLinkPastAnArrowhead, ItsLegMovesAsideOffTheMark) {
    Shape washing = Thing("Process", "Washing", 1.25, 1.6013), card = Thing("Object", "Card", 10.31443, 15.0455);
    Shape book = Thing("Object", "Book", 1.72554, 3.271677), lamp = Thing("Object", "Lamp", 9.67308, 6.90762);
    Thing("Object", "Kettle", 1.74402, 5.20434);
    if (GetParam()) Thing("Object", "Steam", 3.53, 9);
    Drop("Exhibition", 4.13778, 5.71769);
    Marked(Link("Mutual Relation", book, PointNear(book, 2.47554, 3.271677), lamp, PointNear(lamp, 8.92308, 6.65762)));
    Shape instrument =
        Marked(Link("Instrument", washing, PointNear(washing, 1.80902, 1.8513), card, PointNear(card, 9.81443, 14.6705)));
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_TRUE(RightAngled(instrument.Route()));
}

INSTANTIATE_TEST_SUITE_P(Beside, LongLinkPastAnArrowhead, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ABoxCloserThanTheClearance" : "NothingElse");
                         });

// Meal's mutual relation to Lamp, far up and right, is long enough to take a way of a few
// bends: one bend, along the bottom of Book, through the arrowhead Heating's result ends with
// there. A way of two legs has no middle leg to move aside: it takes another way of few
// bends, round the arrowhead.
TEST_F(RoutingTest, ALongLinkTakesAnotherWayOfFewBendsRoundAMarkOnItsFirst) {
    Shape meal = Thing("Object", "Meal", 2, 2), lamp = Thing("Object", "Lamp", 16, 12);
    Shape book = Thing("Object", "Book", 8, 2.505), heating = Thing("Process", "Heating", 8, 0.8);
    Marked(Link("Yielder", heating, PointNear(heating, 8, 1.175), book, PointNear(book, 8, 2.13)));
    Shape mutual = Marked(Link("Mutual Relation", meal, PointNear(meal, 2.75, 2), lamp, PointNear(lamp, 16, 11.625)));
    EXPECT_THAT(CheckPage(page), IsEmpty());
    EXPECT_TRUE(RightAngled(mutual.Route()));
}

}  // namespace
}  // namespace drawing::test

namespace drawing::test {
namespace {

// How long the route runs no farther than 0.1 in from the outline of `s`: a reader takes such
// a stretch for that outline.
double AlongOutlineOf(const std::vector<PagePoint>& route, const Shape& s, bool ellipse) {
    const Obstacle outline{s.Box(), ellipse};
    double along = 0;
    for (std::size_t i = 1; i < route.size(); ++i) along += LengthNearOutline(route[i - 1], route[i], outline, 0.1);
    return along;
}

// A straight line between two things one above the other, a hair beside the side of a third
// thing between them (or on it): it reads as that side, so it goes round the thing at its
// clearance instead.
TEST_F(RoutingTest, AStraightLineThatWouldRunAlongABoxGoesRoundIt) {
    for (const double gap : {0.0, 0.05, 0.09}) {
        Shape below = Thing("Object", "Book", 1, 1);
        Shape above = Thing("Object", "Card", 1, 6);
        // Its left side `gap` right of the line from Book's top to Card's bottom.
        Shape beside = Thing("Object", "Lamp", 1 + gap + 0.75, 3.5);
        Shape link = Link("Relation", below, PointNear(below, 1, 1.375), above, PointNear(above, 1, 5.625));
        const std::vector<PagePoint> route = link.Route();
        std::string drawn;
        for (const PagePoint& p : route) drawn += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        EXPECT_LE(AlongOutlineOf(route, beside, false), 0.25) << "gap " << gap << ":" << drawn;
        for (Shape s : {link, below, above, beside}) s.Delete();
    }
}

}  // namespace
}  // namespace drawing::test
