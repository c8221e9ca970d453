// The modeller's gestures run the program's own page operations and raise the same events.
#include "DrawingFixture.h"

namespace drawing::test {
namespace {

using ::testing::ElementsAre;

class GesturesTest : public DrawingFixture {};

TEST_F(GesturesTest, MoveWritesPinsOnceAndSkipsLinkBodies) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Link("Agent", a, b);
    LogEvents();
    // Only a's pins are written. The link is skipped even though it was passed, and its glued ends
    // raise no CellChanged.
    Gestures::MoveShapes({a, l}, 1, -1);
    EXPECT_THAT(log, ElementsAre("CellChanged Object PinX", "CellChanged Object PinY"));
    EXPECT_EQ(Val(a, "PinX"), 3);
    EXPECT_EQ(Val(a, "PinY"), 4);
    log.clear();
    // A resize writes the pins first, then Width and Height: four events.
    Gestures::Resize(b, 8, 5, 2, 1);
    EXPECT_THAT(log, ElementsAre("CellChanged Process PinX", "CellChanged Process PinY",
                                 "CellChanged Process Width", "CellChanged Process Height"));
}

TEST_F(GesturesTest, ClickCtrlClickAndBandSelect) {
    Shape a = Drop("Object", 2, 2), b = Drop("Object", 6, 2), c = Drop("Object", 10, 8);
    // The last argument is the Ctrl key; a plain click replaces the selection.
    Gestures::Click(page, 6, 2, false);
    EXPECT_EQ(page.Selection().Count(), 1);
    EXPECT_EQ(page.Selection().Item(1), b);
    Gestures::Click(page, 2, 2, true);
    EXPECT_EQ(page.Selection().Item(2), a);
    // A Ctrl-click on a selected shape takes it out, leaving only a.
    Gestures::Click(page, 6, 2, true);  // toggles b off
    EXPECT_EQ(page.Selection().Count(), 1);
    Gestures::Click(page, 12, 1, false);  // empty page
    EXPECT_EQ(page.Selection().Count(), 0);
    // The band's corners may come in any order, and the selection lists a and b in page order.
    Gestures::Band(page, 7, 3, 0, 0, false);
    ASSERT_EQ(page.Selection().Count(), 2);
    EXPECT_EQ(page.Selection().Item(1), a);  // page order
    EXPECT_EQ(page.Selection().Item(2), b);
    // A band with Ctrl adds c to the two shapes already selected.
    Gestures::Band(page, 9, 7, 11, 9, true);
    EXPECT_EQ(page.Selection().Item(3), c);
}

// A point of the link's route inside `area`, shrunk by `room`; fails when there is none.
PagePoint RoutePointIn(const Shape& link, double left, double bottom, double right, double top,
                       double room = 0.1) {
    // Samples each route segment at 21 points, from t = 0 to t = 1 in steps of 1/20. It returns
    // the first point strictly inside the area after shrinking each side by room, or a default
    // PagePoint after recording a failure.
    const std::vector<PagePoint> route = link.Route();
    for (std::size_t i = 1; i < route.size(); ++i)
        for (int k = 0; k <= 20; ++k) {
            const double t = k / 20.0;
            const PagePoint p{route[i - 1].x + t * (route[i].x - route[i - 1].x),
                              route[i - 1].y + t * (route[i].y - route[i - 1].y)};
            if (p.x > left + room && p.x < right - room && p.y > bottom + room && p.y < top - room) return p;
        }
    ADD_FAILURE() << link.Name() << " runs nowhere in [" << left << ".." << right << "]x[" << bottom
                  << ".." << top << "]";
    return {};
}

// A click picks the box where a line merely runs across it (to a shape inside), and the line
// where it is drawn within the box (between two shapes inside) or over free paper.
TEST_F(GesturesTest, AClickPicksABoxBeforeALineMerelyCrossingIt) {
    Shape box = Drop("Object", 5, 5);
    // A 4 by 4 resize centred on (5, 5) makes the box span 3 to 7 on both axes.
    Gestures::Resize(box, 5, 5, 4, 4);  // [3..7]x[3..7]
    Shape low = Drop("Object", 4, 4), high = Drop("Object", 4, 6), outside = Drop("Object", 12, 4);
    Shape across = Link("Relation", outside, low);
    Shape within = Link("Relation", low, high);
    struct Case {
        const char* where;
        PagePoint at;
        Shape picked;
    };
    // across runs from outside to low, so it crosses the box between x 5 and 7; within runs
    // between low and high inside it; the third point is on across's route over paper between the
    // box and outside.
    const Case cases[] = {
        {"across the box", RoutePointIn(across, 5.0, 3, 7, 7), box},
        {"within the box", RoutePointIn(within, 3, 4.5, 7, 5.5), within},
        {"over free paper", RoutePointIn(across, 7.2, 0, 11, 10), across},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The hit test and the click must pick the same shape.
        EXPECT_EQ(page.ShapeAt(c.at.x, c.at.y), c.picked);
        Gestures::Click(page, c.at.x, c.at.y, false);
        ASSERT_EQ(page.Selection().Count(), 1);
        EXPECT_EQ(page.Selection().Item(1), c.picked);
    }
}

TEST_F(GesturesTest, DragLinkEndOntoShapeGluesDynamicallyToItsPin) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Drop("Instrument", 5, 8);
    LogEvents();
    // Dropping the end near a's centre, at (2.1, 5.1), glues it dynamically to a's PinX.
    Gestures::DragLinkEnd(page, l, LinkEnd::Begin, 2.1, 5.1);
    Gestures::DragLinkEnd(page, l, LinkEnd::End, 8, 5);
    EXPECT_THAT(log, ElementsAre("Added Instrument Object", "Added Instrument Process"));
    ASSERT_EQ(l.Connects().Count(), 2);
    EXPECT_TRUE(l.Connects().Item(1).IsDynamic());
    EXPECT_EQ(l.Connects().Item(1).ToCell().Name(), "PinX");
}

TEST_F(GesturesTest, DoubleClickRequestsATextEditAndDeleteKeyAsksFirst) {
    Shape a = Drop("Object", 2, 5);
    LogEvents();
    Gestures::DoubleClick(page, 2, 5);
    // A double-click on empty paper raises nothing. The Delete key then asks about the selection
    // of one (the shape just dropped), and since the query handler returns false the delete goes
    // ahead.
    Gestures::DoubleClick(page, 9, 9);  // nothing there
    Gestures::DeleteKey(page);
    EXPECT_THAT(log, ElementsAre("TextEdit Object", "Query 1", "BeforeDelete Object"));
}

}  // namespace
}  // namespace drawing::test
