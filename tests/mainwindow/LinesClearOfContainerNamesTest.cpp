// A line whose end lies inside a container runs clear of the container's name: its end takes
// a point from which it can leave without crossing the name. Read from the page's geometry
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

class LinesClearOfContainerNames : public TypingTest {};

// Boiling, left alone inside the zoomed Heating, stood just below Heating's name, and Water
// above and left of Heating: Water's agent link ended on Boiling's top, under the name, and
// could only run down through it.
TEST_F(LinesClearOfContainerNames, AnAgentLinkIntoTheZoomedProcessPassesItsName) {
    type("Water owns Card.");
    type("Heating zooms into Lending and Boiling.");
    clickOn(shapeNamed("Lending"));
    prompts.expectMessage("", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    clickOn(shapeNamed("Boiling"));
    clickOn(shapeNamed("Water"), true);
    clickTool(OPMType::Agent);
    ASSERT_TRUE(saysSentence("Water handles Boiling.")) << allText();
    EXPECT_EQ(PageCheckFaults(""), Faults{}) << allText();
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

// The same for a typed instrument link: Cooking stood below Washing's name, its consumer link
// on its left point, with Lamp above and left of Washing; the instrument link took the next
// point up that ellipse, which leads up through the name.
TEST_F(LinesClearOfContainerNames, ATypedInstrumentLinkOutOfTheZoomedProcessPassesItsName) {
    type("Washing zooms into Heating and Cooking.");
    clickOn(shapeNamed("Heating"));
    prompts.expectMessage("", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    type("Lamp is an object.");
    type("Kettle is an object.");
    const PictureBox washing = PictureBoxOf(shapeNamed("Washing"));
    dragTo("Lamp", washing.left - 0.25, washing.top + 1.2);
    dragTo("Kettle", washing.left + 1.33, washing.top + 2.62);
    type("Cooking consumes Kettle.");
    ASSERT_EQ(PageCheckFaults(""), Faults{}) << allText();
    type("Cooking requires Lamp.");
    EXPECT_EQ(PageCheckFaults(""), Faults{}) << allText();
    EXPECT_EQ(PagesAgainstRows(), Faults{});
}

}  // namespace
