// A new thing placed by the walk lands where no line runs: a box laid across a link would
// hide where the link goes. Read from the page's geometry after typed sentences.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

class FreePlaceOffLines : public TypingTest {
protected:
    // Every line of the page, its route as drawn now.
    std::vector<std::vector<drawing::PagePoint>> routes() {
        std::vector<std::vector<drawing::PagePoint>> out;
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (s.Is1D()) out.push_back(s.Route());
        return out;
    }
    static std::string Describe(const std::vector<std::vector<drawing::PagePoint>>& lines) {
        std::ostringstream os;
        for (const auto& line : lines) {
            os << "line:";
            for (const drawing::PagePoint& p : line) os << " (" << p.x << "," << p.y << ")";
            os << "\n";
        }
        return os.str();
    }
};

TEST_F(FreePlaceOffLines, ANewThingLandsWhereNoLineRuns) {
    for (const char* s : {"Customer handles Withdrawing.", "Withdrawing yields Cash.",
                          "Statement Printing yields Statement.", "Depositing consumes Receipt."})
        type(s);
    // Receipt dragged up and to the right: its link now runs along the bottom row, where
    // the next thing of the walk would go.
    const drawing::Shape receipt = shapeNamed("Receipt");
    ASSERT_FALSE(receipt.IsNothing());
    dragOnPage(centreOf(receipt), onView(9.25, 3.25));
    const auto before = routes();
    type("Cooking yields Meal.");
    ASSERT_TRUE(prompts.finished());
    const drawing::Shape cooking = shapeNamed("Cooking");
    ASSERT_FALSE(cooking.IsNothing());
    const PictureBox box = PictureBoxOf(cooking);
    for (const auto& line : before)
        for (size_t i = 1; i < line.size(); ++i)
            EXPECT_FALSE(SegmentCrosses(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y, box))
                << box << " lies across\n" << Describe(before);
    // The lines already drawn keep their way: none had to go round the new thing.
    EXPECT_EQ(Describe(routes()).substr(0, Describe(before).size()), Describe(before));
    EXPECT_EQ(PageFaults(page()), std::vector<std::string>{});
}

}  // namespace
