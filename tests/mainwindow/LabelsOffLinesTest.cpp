// A link's label (its cardinalities, tag, probability or relation name) lies where no other
// link's line runs through it: a line across the text makes it unreadable, and reads as if
// the label were that line's. Read from the page's geometry as the modeller leaves it.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

class LabelsOffLines : public TypingTest {
protected:
    void expectReadableLabels() {
        EXPECT_EQ(LabelsOverLines(page()), std::vector<std::string>{}) << allText();
        EXPECT_EQ(PageFaults(page(), "covers"), std::vector<std::string>{});
    }
    // The label of the line that says `text`; empty when there is none.
    drawing::PageRect labelBoxOf(const std::string& text) {
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (s.Is1D() && s.Text() == text) return s.LabelBox();
        return {};
    }
};

// The relation runs down the gap between ATM and Branch, where the aggregation leg to ATM
// turns across it to reach ATM's side. The gap is narrower than "serves": the name stands
// where no box's outline runs through it either.
TEST_F(LabelsOffLines, ARelationNameKeepsOffALegThatTurnsAcrossItsLine) {
    type("Bank consists of ATM and Branch.");
    type("Bank serves Customer.");
    ASSERT_TRUE(prompts.finished());
    expectReadableLabels();
    const drawing::PageRect label = labelBoxOf("serves");
    ASSERT_FALSE(label.Empty());
    for (const drawing::Shape& s : ModelBoxes(page())) {
        const PictureBox b = PictureBoxOf(s);
        const drawing::PageRect box{b.left, b.bottom, b.right, b.top};
        EXPECT_FALSE(box.Overlaps(label) && !box.Holds(label)) << b << " meets the label";
    }
}

// Receipt dragged close to one of the two processes it is yielded by: the other process's
// line turns round Receipt to the point the two share, past the first one's "3".
struct Drag {
    const char* name;
    double x, y;  // where Receipt's centre is dragged to
};

class LabelsOffLinesAfterADrag : public LabelsOffLines, public ::testing::WithParamInterface<Drag> {};

TEST_P(LabelsOffLinesAfterADrag, NoLineRunsThroughACardinality) {
    type("Either Printing or Copying yields 3 Receipts.");
    dragTo("Receipt", GetParam().x, GetParam().y);
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    expectReadableLabels();
}

INSTANTIATE_TEST_SUITE_P(Drags, LabelsOffLinesAfterADrag,
                         ::testing::Values(Drag{"AQuarterInchBelowPrinting", 1.0, 8.75},
                                           Drag{"HalfAnInchBelowPrintingToTheRight", 1.75, 8.5},
                                           Drag{"AnInchRightOfThem", 2.75, 7.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
