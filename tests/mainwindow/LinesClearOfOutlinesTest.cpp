// No line runs along the outline of a box it does not join, a hair beside it: a reader cannot
// tell whether it meets the box or enters it. Models written down as a new modeller writes
// them, typed or imported; read from the page's routes and boxes.
#include "tests/support/BankModel.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Model = WrittenModel;

class LinesClearOfOutlines : public TypingTest, public ::testing::WithParamInterface<Model> {};

TEST_P(LinesClearOfOutlines, NoLineRunsAlongABoxItDoesNotJoin) {
    writeDown(GetParam());
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(LinesAlongOutlines(page()), std::vector<std::string>{}) << allText();
}

INSTANTIATE_TEST_SUITE_P(
    Models, LinesClearOfOutlines,
    ::testing::Values(
        Model{"ConditionBesideAnAgent",
              {"Member and Librarian handle Lending.", "Book can be available or loaned.",
               "Lending occurs if Book is available."},
              false},
        Model{"StateChangeBesideItsObject", {"Water can be cold or hot.", "Heating changes Water from cold to hot."}, false},
        Model{"BankImported", kBankModel, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
