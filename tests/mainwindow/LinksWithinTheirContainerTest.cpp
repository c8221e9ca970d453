// A link between a container and a thing inside it stays inside the container: it leaves the
// inner thing on the side nearest the container's outline and reaches that outline from
// within, its end marks clear of the other links' marks there. Read from the page's geometry
// after the modeller's own steps.
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

class LinksWithinTheirContainer : public TypingTest {
protected:
    void expectClearPicture() {
        EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), Faults{}) << allText();
        EXPECT_EQ(LinesThroughBoxes(page()), Faults{}) << allText();
        EXPECT_EQ(PageCheckFaults(""), Faults{}) << allText();
        EXPECT_EQ(PagesAgainstRows(), Faults{});
    }
};

class InvocationOfTheContainer : public LinksWithinTheirContainer,
                                 public ::testing::WithParamInterface<double> {};

// Boiling stood left of Washing's middle: its invocation of Washing left Boiling's right
// side, ran out of the ellipse to Washing's left point and reached it from outside. Boiling
// stands an inch and a half left of that, there, or as far right.
TEST_P(InvocationOfTheContainer, StaysInsideItsEllipse) {
    const double offset = GetParam();
    type("Washing zooms into Boiling and Rinsing.");
    const PictureBox washing = PictureBoxOf(shapeNamed("Washing"));
    const double x = (washing.left + washing.right) / 2, y = (washing.bottom + washing.top) / 2;
    dragTo("Rinsing", x + 2, y);
    dragTo("Boiling", x - 1 + offset, y + 0.1);
    window()->DisSelectAll();
    clickOn(shapeNamed("Boiling"));
    // Washing's own paper, below and right of the things inside it.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, onView(x + 1, y + 1));
    clickTool(OPMType::Invocation);
    ASSERT_TRUE(prompts.finished());
    expectClearPicture();
}

// Washing holds Heating above Cook, and Cook is Heating's instrument: Washing's invocation
// of Heating took the point beside the instrument's at Heating's bottom, reached it from
// below round Washing's outside, and its mark covered the instrument's circle.
TEST_F(LinksWithinTheirContainer, AnInvocationFromTheContainerKeepsItsMarkOffTheOthers) {
    type("Heating requires Cook.");
    clickOn(shapeNamed("Heating"));
    clickOn(shapeNamed("Cook"), true);
    prompts.expectInput("", "Washing");
    prompts.expectMessage("physical process", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    clickOn(shapeNamed("Washing"));
    main->Item("mnuZoomIn")->trigger();
    window()->DisSelectAll();
    const PictureBox washing = PictureBoxOf(shapeNamed("Washing"));
    // Washing's own paper, above Heating.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      onView((washing.left + washing.right) / 2, washing.top - 0.2));
    clickOn(shapeNamed("Heating"), true);
    clickTool(OPMType::Invocation);
    ASSERT_TRUE(prompts.finished());
    ASSERT_TRUE(saysSentence("Washing invokes Heating.")) << allText();
    expectClearPicture();
}

INSTANTIATE_TEST_SUITE_P(BoilingPlaced, InvocationOfTheContainer, ::testing::Values(-1.5, 0.0, 1.5));

}  // namespace
