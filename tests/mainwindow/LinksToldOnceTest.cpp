// Sentences typed one after another, each building on the ones before: the text the program
// writes tells every link in one sentence that reads right, and none drops out of it.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

// Every link as "origin>end:verb", parents before state names, in row order.
Names AllLinks() {
    Names out;
    const auto rows = queryRows(
        "SELECT IFNULL(op.Name || '/', '') || o.Name, IFNULL(ep.Name || '/', '') || e.Name, "
        "IFNULL(NULLIF(c.ConnectorText, ''), c.Name) FROM tblConnector c JOIN tblShape o ON "
        "o.ID = c.OriginID JOIN tblShape e ON e.ID = c.EndID LEFT JOIN tblShape op ON op.ID = "
        "o.ParentID LEFT JOIN tblShape ep ON ep.ID = e.ParentID WHERE c.Type <> " +
        OpmTypes::Sql(OPMType::Pipe) + " ORDER BY c.ID");
    if (rows.empty()) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + ":" +
                      rows[2][r].toString());
    return out;
}

struct Sequence {
    const char* what;
    Names typed;
    Names links;    // the rows the sentences leave
    Names said;     // sentences of the text
    Names notSaid;  // sentences it must not hold
};

class LinksToldOnce : public TypingTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(LinksToldOnce, TheTextTellsEachLinkInASentenceThatReadsRight) {
    const Sequence& s = GetParam();
    for (const std::string& sentence : s.typed) type(sentence);
    EXPECT_EQ(AllLinks(), s.links);
    for (const std::string& sentence : s.said)
        EXPECT_TRUE(saysSentence(sentence)) << sentence << "\n" << allText();
    for (const std::string& sentence : s.notSaid)
        EXPECT_FALSE(saysSentence(sentence)) << sentence << "\n" << allText();
    EXPECT_EQ(allText().find("either"), std::string::npos) << allText();
    EXPECT_TRUE(prompts.finished());
}

const Sequence kBuildingOnAChange[] = {
    {"AConsumptionOfTheChangedStateKeepsTheChange",
     {"Steaming changes Milk from cold to frothed.", "Frothing consumes cold Milk and Sugar Syrup."},
     {"Steaming>Milk/cold:consumes", "Steaming>Milk/frothed:yields", "Frothing>Milk/cold:consumes",
      "Frothing>Sugar Syrup:consumes"},
     {"Steaming changes Milk from cold to frothed.", "Frothing consumes cold Milk and Sugar Syrup."},
     {"Steaming and Frothing consume cold Milk."}},
    {"TwoMoreConsumptionsOfTheChangedStateAreOneSentence",
     {"Steaming changes Milk from cold to frothed.", "Skimming consumes cold Milk.",
      "Boiling consumes cold Milk."},
     {"Steaming>Milk/cold:consumes", "Steaming>Milk/frothed:yields", "Skimming>Milk/cold:consumes",
      "Boiling>Milk/cold:consumes"},
     {"Steaming changes Milk from cold to frothed.", "Skimming and Boiling consume cold Milk."},
     {"Steaming, Skimming, and Boiling consume cold Milk."}},
};

INSTANTIATE_TEST_SUITE_P(BuildingOnAChange, LinksToldOnce, ::testing::ValuesIn(kBuildingOnAChange),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
