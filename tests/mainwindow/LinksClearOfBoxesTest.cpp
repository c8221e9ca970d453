// Things a sentence adds, imported through System > Import or typed, go to free places near
// the things they link to: no link, pipe or leg runs through a box but its own ends', and no
// relation symbol lies where a line it does not own crosses it.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Model = WrittenModel;

// A loan at a library, as a new modeller writes it down.
const std::vector<const char*> kLibrary = {
    "Librarian handles Lending.",       "Member handles Lending.",
    "Lending requires Catalog.",        "Lending affects Book.",
    "Lending yields Loan Record.",      "Catalog consists of Card.",
    "Book exhibits Status.",            "Library consists of Shelf and Desk.",
    "Returning consumes Loan Record.",  "Returning yields Receipt.",
    "Fining requires Receipt.",         "Fining yields Fine.",
    "Cashier handles Fining.",          "Library exhibits Address.",
    "Reminding invokes Fining.",        "Shelf exhibits Label.",
};

class LinksClearOfBoxes : public TypingTest, public ::testing::WithParamInterface<Model> {};

TEST_P(LinksClearOfBoxes, NoLineRunsThroughABoxButItsEnds) {
    writeDown(GetParam(), "library.txt");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(LinesThroughBoxes(page()), std::vector<std::string>{}) << allText();
    EXPECT_EQ(OverlappingBoxes(page()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Models, LinksClearOfBoxes,
    ::testing::Values(
        Model{"LibraryImported", kLibrary, true},
        Model{"LibraryTyped", kLibrary, false},
        Model{"AgentsAroundAProcess",
              {"Librarian handles Lending.", "Member handles Lending.",
               "Lending requires Catalog.", "Lending affects Book.", "Lending yields Loan Record."},
              true},
        Model{"StructuresBesideLinks",
              {"Lending affects Book.", "Library consists of Shelf and Desk.",
               "Shelf exhibits Label.", "Desk exhibits Location.", "Lending requires Stamp.",
               "Book consists of Cover and Page."},
              false},
        Model{"ExhibitionsOfLinkedThings",
              {"Book exhibits Status.", "Lending affects Book.", "Member handles Lending.",
               "Member exhibits Address.", "Lending requires Stamp."},
              true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
