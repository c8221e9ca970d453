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
    Gestures::MoveShapes({a, l}, 1, -1);
    EXPECT_THAT(log, ElementsAre("CellChanged Object PinX", "CellChanged Object PinY"));
    EXPECT_EQ(Val(a, "PinX"), 3);
    EXPECT_EQ(Val(a, "PinY"), 4);
    log.clear();
    Gestures::Resize(b, 8, 5, 2, 1);
    EXPECT_THAT(log, ElementsAre("CellChanged Process PinX", "CellChanged Process PinY",
                                 "CellChanged Process Width", "CellChanged Process Height"));
}

TEST_F(GesturesTest, ClickCtrlClickAndBandSelect) {
    Shape a = Drop("Object", 2, 2), b = Drop("Object", 6, 2), c = Drop("Object", 10, 8);
    Gestures::Click(page, 6, 2, false);
    EXPECT_EQ(page.Selection().Count(), 1);
    EXPECT_EQ(page.Selection().Item(1), b);
    Gestures::Click(page, 2, 2, true);
    EXPECT_EQ(page.Selection().Item(2), a);
    Gestures::Click(page, 6, 2, true);  // toggles b off
    EXPECT_EQ(page.Selection().Count(), 1);
    Gestures::Click(page, 12, 1, false);  // empty page
    EXPECT_EQ(page.Selection().Count(), 0);
    Gestures::Band(page, 7, 3, 0, 0, false);
    ASSERT_EQ(page.Selection().Count(), 2);
    EXPECT_EQ(page.Selection().Item(1), a);  // page order
    EXPECT_EQ(page.Selection().Item(2), b);
    Gestures::Band(page, 9, 7, 11, 9, true);
    EXPECT_EQ(page.Selection().Item(3), c);
}

TEST_F(GesturesTest, DragLinkEndOntoShapeGluesDynamicallyToItsPin) {
    Shape a = Drop("Object", 2, 5), b = Drop("Process", 8, 5);
    Shape l = Drop("Instrument", 5, 8);
    LogEvents();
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
    Gestures::DoubleClick(page, 9, 9);  // nothing there
    Gestures::DeleteKey(page);
    EXPECT_THAT(log, ElementsAre("TextEdit Object", "Query 1", "BeforeDelete Object"));
}

}  // namespace
}  // namespace drawing::test
