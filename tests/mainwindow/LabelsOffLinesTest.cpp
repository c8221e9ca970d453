// A link's label (its cardinalities, tag, probability or relation name) lies where no other
// link's line runs through it: a line across the text makes it unreadable, and reads as if
// the label were that line's. Read from the page's geometry as the modeller leaves it.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Copying dragged above Printing and right of it, its bottom a stub's length above Printing's
// top: Copying's line left its stub there along Printing's top edge, a hair off it, and read
// as Printing's outline. The stub stops short of the box just past its tip.
TEST_F(LabelsOffLines, AStubEndingAtAnotherBoxLeavesNoLineAlongItsOutline) {
    type("Either Printing or Copying yields 3 Receipts.");
    const PictureBox printing = PictureBoxOf(shapeNamed("Printing"));
    dragTo("Copying", printing.right, printing.top + 0.625);
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    expectReadableLabels();
    for (const PictureLine& line : PictureLines(page())) {
        if (line.name.find("Copying") == std::string::npos) continue;
        for (size_t i = 1; i < line.route.size(); ++i) {
            const drawing::PagePoint a = line.route[i - 1], b = line.route[i];
            if (std::abs(a.y - b.y) > 1e-9) continue;
            const double along = std::min(std::max(a.x, b.x), printing.right) - std::max(std::min(a.x, b.x), printing.left);
            EXPECT_FALSE(along > 0.05 && std::abs(a.y - printing.top) < 0.04)
                << line.name << " runs along " << printing << " at " << a.y;
        }
    }
}

// Lamp and Meal stand two and a half inches apart, and two lines run down across the line
// between them, 1.4 inches apart: "accompanies", about 1.25 inches wide, fits only in the
// gap between the two, and the places spread along its line all have one of them through
// it. The name stands on its line in that gap, whether the relation is typed before the
// things whose lines cross it are dragged into place or after.
class LabelsOffLinesInAGap : public LabelsOffLines, public ::testing::WithParamInterface<bool> {};

TEST_P(LabelsOffLinesInAGap, TheNameStandsBetweenTheLinesThatCrossItsLine) {
    const bool relationFirst = GetParam();
    if (relationFirst) type("Lamp accompanies Meal.");
    type("Book and Card are related.");
    type("Water and Kettle are related.");
    type("Lamp is an object.");
    type("Meal is an object.");
    dragTo("Lamp", 1.0, 4.0);
    dragTo("Meal", 5.0, 4.0);
    // Each pair's line leaves half an inch right of their centres: at 2.17 and 3.57.
    dragTo("Book", 1.67, 5.5);
    dragTo("Card", 1.67, 2.5);
    dragTo("Water", 3.07, 7.0);
    dragTo("Kettle", 3.07, 1.0);
    if (!relationFirst) type("Lamp accompanies Meal.");
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    expectReadableLabels();
    const auto crosses = [](const PictureLine& line, const PictureBox& box) {
        for (size_t i = 1; i < line.route.size(); ++i)
            if (SegmentCrosses(line.route[i - 1].x, line.route[i - 1].y, line.route[i].x, line.route[i].y, box, 0))
                return true;
        return false;
    };
    // Both pairs' lines cross the relation's between Lamp and Meal, and the name stands on
    // its own line, not off beside another.
    const PictureBox between{"between Lamp and Meal", 1.75, 4.25, 3.75, 4.25};
    int crossing = 0;
    for (const PictureLine& line : PictureLines(page())) {
        if (line.shape.Text().empty()) {
            crossing += crosses(line, between) ? 1 : 0;
            continue;
        }
        const drawing::PageRect label = line.shape.LabelBox();
        EXPECT_TRUE(crosses(line, {"accompanies", label.left, label.right, label.bottom, label.top}));
    }
    EXPECT_EQ(crossing, 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, LabelsOffLinesInAGap, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "RelationTypedFirst" : "RelationTypedLast");
                         });

// Lamp and Meal stand 0.52 in apart, and Book's relation to Card runs down the gap 0.28 in
// right of Lamp: "owns" is nearly as wide as the gap, and every place spread along its line or
// beside it has that line through it. The name stands at Lamp's end of its line, clear of it.
TEST_F(LabelsOffLines, ANameOnALineAcrossANarrowGapStandsAtItsEndClearOfALineCrossingIt) {
    type("Lamp owns Meal.");
    type("Book and Card are related.");
    dragTo("Lamp", 1.39, 4.0);
    dragTo("Meal", 3.405, 4.0);
    dragTo("Book", 1.92, 6.0);
    dragTo("Card", 1.92, 2.0);
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    const PictureBox lamp = PictureBoxOf(shapeNamed("Lamp")), meal = PictureBoxOf(shapeNamed("Meal"));
    ASSERT_NEAR(meal.left - lamp.right, 0.52, 0.02) << lamp << ", " << meal;
    // Book's relation crosses the gap.
    bool crossesGap = false;
    for (const PictureLine& line : PictureLines(page()))
        if (line.shape.Text().empty())
            for (size_t i = 1; i < line.route.size(); ++i)
                crossesGap = crossesGap || SegmentCrosses(line.route[i - 1].x, line.route[i - 1].y, line.route[i].x,
                                                          line.route[i].y, {"gap", lamp.right, meal.left, 3.9, 4.1}, 0);
    ASSERT_TRUE(crossesGap) << allText();
    expectReadableLabels();
}

// Book stands a hair above Lamp, and "owns" leaves Lamp's top right of its name (drawn at the
// top, over the states) and turns to Book's bottom, its short line mostly its arrowhead.
// Water's relation to Kettle, kept off Card's to Meal, goes round that arrowhead: every place
// on the relation's line and beside it lies on its mark or a name, and so does the place
// centred just inside either box. Slid along an edge its line meets, just inside it, "owns"
// finds room with its line's end still over it.
TEST_F(LabelsOffLines, ANameWithNoPlaceOnItsLineStandsJustInsideTheEdgeItsLineLeaves) {
    type("Lamp owns Book.");
    type("Lamp can be on or off.");
    type("Water and Kettle are related.");
    type("Card and Meal are related.");
    dragTo("Water", 3.832, -2.49);
    dragTo("Kettle", 3.172, 7.71);
    dragTo("Card", -2.03, 2.978);
    dragTo("Meal", 8.45, 2.6898);
    dragTo("Lamp", 3.0, 2.7);
    dragTo("Book", 4.03, 3.6328);
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    std::vector<drawing::PagePoint> owns, across;
    for (const PictureLine& line : PictureLines(page())) {
        if (line.shape.Text() == "owns") owns = line.route;
        if (line.name.find("Water") != std::string::npos) across = line.route;
    }
    ASSERT_GE(owns.size(), 2u) << allText();
    ASSERT_GE(across.size(), 2u) << allText();
    // Water's line runs through no end mark.
    ASSERT_EQ(PageFaults(page(), "runs through an end mark"), std::vector<std::string>{}) << allText();
    expectReadableLabels();
    // "owns" stands just inside Lamp's top or Book's bottom, slid along it off its line's end
    // there, which is still over it.
    const drawing::PageRect label = labelBoxOf("owns");
    const PictureBox lamp = PictureBoxOf(shapeNamed("Lamp")), book = PictureBoxOf(shapeNamed("Book"));
    ASSERT_NEAR(owns.front().y, lamp.top, 1e-6);
    ASSERT_NEAR(owns.back().y, book.bottom, 1e-6);
    const auto over = [&](const drawing::PagePoint& end) { return label.left <= end.x && end.x <= label.right; };
    const bool inLamp = label.top < lamp.top && label.top > lamp.top - 0.1 && over(owns.front());
    const bool inBook = label.bottom > book.bottom && label.bottom < book.bottom + 0.1 && over(owns.back());
    EXPECT_TRUE(inLamp || inBook) << label.left << ".." << label.right << " x " << label.bottom << ".." << label.top;
}

// Kettle and Water stand 0.34 in apart, and "owns" runs across the gap between them, where
// two lines run down. No place on or beside its line is clear of them; either box's name
// leaves no room inside it beside the name, and below Kettle a line leaves its bottom while
// Lamp's line, going round the arrowhead of "owns", turns under Kettle's corner. The name
// stands by the end of its line at Water, clear of them all.
TEST_F(LabelsOffLines, ANameWithNoRoomAtItsLineNorInsideItsEndsStandsJustOutsideAnEnd) {
    type("Kettle owns Water.");
    type("Card owns Meal.");
    type("Lamp owns Book.");
    type("Kettle and Cook are related.");
    dragTo("Kettle", 4.69, 1.63);
    dragTo("Water", 2.85, 1.58);
    dragTo("Card", 3.72, 4.5);
    dragTo("Meal", 3.72, -1.5);
    dragTo("Lamp", 4.6, 0.515);
    dragTo("Book", 2.5, 6.11);
    dragTo("Cook", 2.6, -0.4);
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    const PictureBox kettle = PictureBoxOf(shapeNamed("Kettle")), water = PictureBoxOf(shapeNamed("Water"));
    ASSERT_NEAR(kettle.left - water.right, 0.34, 0.02) << water << ", " << kettle;
    // Two lines run down the gap across the relation.
    const PictureBox gap{"gap", water.right, kettle.left, 1.3, 1.5};
    int downTheGap = 0;
    for (const PictureLine& line : PictureLines(page()))
        for (size_t i = 1; i < line.route.size(); ++i)
            if (line.route[i - 1].x == line.route[i].x &&
                SegmentCrosses(line.route[i - 1].x, line.route[i - 1].y, line.route[i].x, line.route[i].y, gap, 0))
                ++downTheGap;
    ASSERT_EQ(downTheGap, 2) << allText();
    expectReadableLabels();
    // "owns" stands under the gap, over the end of its line at Water's edge.
    const drawing::PageRect label = labelBoxOf("owns");
    EXPECT_LE(label.top, kettle.bottom + 0.05);
    EXPECT_TRUE(label.left < water.right && water.right < label.right) << label.left << ".." << label.right;
}

}  // namespace
