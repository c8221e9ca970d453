// A state deleted on a diagram and, as the modeller agrees, from every diagram below it: on a
// diagram below that no page shows, its object's other states close up, and the links that
// end on them leave from points where no end mark covers a name once that diagram is shown,
// as its rows say, also after the program is started again.
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

// Where the modeller sets Cooking before zooming into it: its links to Kettle's states then
// come from above, beside or below them.
struct CookingPlace {
    const char* where;
    double x, y;
};
void PrintTo(const CookingPlace& place, std::ostream* out) { *out << "Cooking " << place.where << " Kettle"; }

class StatesClosedUpBelow : public TypingTest, public ::testing::WithParamInterface<CookingPlace> {
protected:
    // Cooking's refinement, drawn from its rows by Zoom In on the top diagram.
    void zoomIntoCooking() {
        clickOn(shapeNamed("Cooking"));
        main->Item("mnuZoomIn")->trigger();
        ASSERT_TRUE(prompts.finished());
        ASSERT_EQ(TheSession().CurrentDiagramId(), "0.1");
    }
    void expectReadableAsItsRowsSay(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(shapeNamed("shut").IsNothing());
        EXPECT_TRUE(shapeNamed("hot").IsNothing());
        EXPECT_EQ(PageFaults(page(), "covers"), Faults{});
        EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), Faults{});
        EXPECT_EQ(RoutesOffThePage(page()), Faults{});
        EXPECT_EQ(PageCheckFaults(""), Faults{});
        EXPECT_EQ(PagesAgainstRows(), Faults{});
    }
};

TEST_P(StatesClosedUpBelow, TheLinksOfTheRemainingStateEndClearOfNames) {
    const CookingPlace& place = GetParam();
    type("Cooking changes Kettle from hot to shut.");
    dragTo("Cooking", place.x, place.y);
    window()->DisSelectAll();
    zoomIntoCooking();
    // Started again: only the top diagram is drawn, and the refinement waits in its rows.
    restart();
    ASSERT_EQ(TheSession().CurrentDiagramId(), "0");
    clickOn(shapeNamed("hot"));
    prompts.expectMessage("from all lower level system diagrams", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    ASSERT_TRUE(prompts.finished());
    ASSERT_TRUE(shapeNamed("hot").IsNothing());

    zoomIntoCooking();
    expectReadableAsItsRowsSay(std::string("Cooking ") + place.where + " Kettle");
    restart();
    zoomIntoCooking();
    expectReadableAsItsRowsSay(std::string("Cooking ") + place.where + " Kettle, started again");
}

INSTANTIATE_TEST_SUITE_P(Places, StatesClosedUpBelow,
                         ::testing::Values(CookingPlace{"above", 1.25, 12.0},
                                           CookingPlace{"above and left of", 0.9, 11.5},
                                           CookingPlace{"right of", 4.0, 9.75},
                                           CookingPlace{"below", 1.25, 7.5}),
                         [](const ::testing::TestParamInfo<CookingPlace>& info) {
                             std::string name;
                             for (const char* c = info.param.where; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

}  // namespace
