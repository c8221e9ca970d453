// Models written down as a new modeller writes them, typed or imported: every link, pipe and
// leg is routed around the boxes it does not join, and no label or end mark covers a name,
// another label or another link's end mark, and no two links run along one another. Read from
// the page's geometry.
#include "tests/support/BankModel.h"
#include "tests/support/NamesDrawn.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Model = WrittenModel;

class RoutedPicture : public TypingTest, public ::testing::WithParamInterface<Model> {
protected:
    void writeDown() {
        TypingTest::writeDown(GetParam());
        ASSERT_TRUE(prompts.finished());
    }
};

TEST_P(RoutedPicture, NoLineThroughABoxAndNothingCoversANameLabelOrMark) {
    writeDown();
    // A line that passes a box closer than this reads as its edge.
    EXPECT_EQ(LinesThroughBoxes(page(), -0.1), std::vector<std::string>{}) << allText();
    EXPECT_EQ(RoutesOffThePage(page()), std::vector<std::string>{}) << allText();
    EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), std::vector<std::string>{}) << allText();
    EXPECT_EQ(PageFaults(page(), "runs through"), std::vector<std::string>{});
    EXPECT_EQ(PageFaults(page(), "covers the name"), std::vector<std::string>{});
    EXPECT_EQ(PageFaults(page(), "covers label"), std::vector<std::string>{});
    EXPECT_EQ(PageFaults(page(), "covers an end mark"), std::vector<std::string>{});
}

// A name a line runs through cannot be read, even in the box the line may cross: measured in
// the type the page draws it in.
TEST_P(RoutedPicture, NoLineRunsThroughAName) {
    writeDown();
    EXPECT_EQ(LinesThroughNames(page()), std::vector<std::string>{}) << allText();
}

// Two lines of different links that run along one another cannot be told apart.
TEST_P(RoutedPicture, NoTwoLinksRunAlongOneAnother) {
    writeDown();
    EXPECT_EQ(LinesAlongOneAnother(page()), std::vector<std::string>{}) << allText();
}

// A label a line runs through cannot be read.
TEST_P(RoutedPicture, NoLabelLiesOverAnotherLinksLine) {
    writeDown();
    EXPECT_EQ(LabelsOverLines(page()), std::vector<std::string>{}) << allText();
}

// A thing dragged to where its links' ends crowd a corner of the process they join, or the
// gap between two boxes: each end takes a point where its mark covers no other mark and no
// name, however the lines then arrive.
class CrowdedEnds : public TypingTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(CrowdedEnds, MarksKeepApartAfterADrag) {
    const std::vector<const char*> sentences = {"Card can be hot or cold.", "Washing occurs if Card is hot.",
                                                "Washing affects Card.", "Washing requires Soap."};
    for (const char* s : sentences) type(s);
    const drawing::Shape washing = shapeNamed("Washing"), card = shapeNamed("Card");
    const auto [dx, dy] = GetParam();
    clickOn(card);
    dragOnPage(centreOf(card), onView(washing.Cells("PinX").ResultIU() + dx, washing.Cells("PinY").ResultIU() + dy));
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PageFaults(page(), "covers an end mark"), std::vector<std::string>{});
    EXPECT_EQ(PageFaults(page(), "covers the name"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Drags, CrowdedEnds,
                         ::testing::Values(std::pair{2.0, 2.0}, std::pair{2.0, -2.0}, std::pair{-1.0, -1.0},
                                           std::pair{-2.0, -1.0}));

INSTANTIATE_TEST_SUITE_P(
    Models, RoutedPicture,
    ::testing::Values(
        Model{"BankImported", kBankModel, true},
        Model{"BankTyped", {"Bank consists of ATM and Branch.", "Bank serves Customer."}, false},
        Model{"LendingWithACondition",
              {"Member and Librarian handle Lending.", "Book can be available or loaned.",
               "Lending occurs if Book is available."},
              false},
        Model{"AlternativeOrigins", {"Either Printing or Copying yields 3 Receipts."}, false},
        Model{"StateChangeBelowOthers",
              {"Member and Librarian handle Lending.", "Book can be available or loaned.",
               "Lending occurs if Book is available.",
               "Either Printing or Copying yields 3 Receipts.", "Lamp owns Meal.",
               "Boiling changes Water from cold to hot.", "Cook handles Boiling."},
              false},
        Model{"AlternativeOriginsImported",
              {"Receipt is an object.", "Either Printing or Copying yields 3 Receipts."},
              true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
