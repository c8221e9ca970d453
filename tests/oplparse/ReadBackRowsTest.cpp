// Sentences the program writes, and the sentences modellers type, read back whole: typed,
// exported and imported into an empty system, each row gives the same rows and text.
#include "tests/oplparse/ReadBackTable.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ReadBackRow;

class ReadBackRows : public testsupport::SentenceReadBack,
                     public ::testing::WithParamInterface<ReadBackRow> {};

TEST_P(ReadBackRows, TypedExportedAndImportedAlike) { readBack(GetParam()); }

const ReadBackRow kRows[] = {
    // Never garbage.
    {"AConditionThatAnObjectExists",
     {{"Brewing occurs if Coffee Powder exists.", "Not a valid OPM sentence."}},
     {},
     {},
     {}},
    {"AtLeastOneOfAList",
     {{"Paying requires Cash."},
      {"Paying requires at least one of Cash or Credit Card.", "Not a valid OPM sentence."},
      {"Paying requires at least one of Credit Card.", "Not a valid OPM sentence."}},
     {"Paying requires Cash."},
     {"Paying:Process", "Cash:Object"},
     {"Paying>Cash Instrument [||]"}},
    {"AChangeOfTwoObjects",
     {{"Gift Wrapping and Boxing changes Gift from plain to wrapped and Box from flat to "
       "folded.",
       "Not a valid OPM sentence."},
      {"Wrapping changes Gift from plain to wrapped and Box from flat to folded.",
       "Not a valid OPM sentence."}},
     {},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Sentences, ReadBackRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
