// Sentences typed one after another, each building on the ones before: the text the program
// writes tells every link in one sentence that reads right, and none drops out of it.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

// Every link as "origin>end:verb", parents before state names, in row order, with its row.
struct LinkRows {
    // Runs parallel to `ids`: entry i describes the connector whose row id is ids[i], so a
    // position in `links` can be turned into a row to find on the page.
    Names links;
    std::vector<RowId> ids;
};

// Reads every connector except pipes, in ID order, joining its origin and end shapes and each
// one's parent. The label is ConnectorText, or Name when that text is NULL or empty. For example,
// a connector from Steaming to the state frothed, whose parent is Milk, with empty text and Name
// "yields", gives "Steaming>Milk/frothed:yields".
LinkRows AllLinks() {
    LinkRows out;
    // The result is indexed column first (rows[column][row]). A shape without a parent makes
    // `op.Name || '/'` NULL, and IFNULL turns that into no prefix at all.
    const auto rows = queryRows(
        "SELECT IFNULL(op.Name || '/', '') || o.Name, IFNULL(ep.Name || '/', '') || e.Name, "
        "IFNULL(NULLIF(c.ConnectorText, ''), c.Name), c.ID FROM tblConnector c JOIN tblShape o "
        "ON o.ID = c.OriginID JOIN tblShape e ON e.ID = c.EndID LEFT JOIN tblShape op ON op.ID "
        "= o.ParentID LEFT JOIN tblShape ep ON ep.ID = e.ParentID WHERE c.Type <> " +
        OpmTypes::Sql(OPMType::Pipe) + " ORDER BY c.ID");
    // With no rows there is no column 0 to read, so both lists come back empty.
    if (rows.empty()) return out;
    // The row count is taken from the first column; all four columns come from the same SELECT and
    // have that length.
    for (size_t r = 0; r < rows[0].size(); ++r) {
        out.links.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + ":" +
                            rows[2][r].toString());
        // The ID column is kept so that a link chosen by its index in `links` can be found on the
        // page for the drag.
        out.ids.push_back(ToRowId(rows[3][r]));
    }
    return out;
}

// One typed scenario, together with the links and the text it must leave behind.
struct Sequence {
    const char* what;
    Names typed;
    // Compared once after typing and again after any drag, so the drag must not add, remove or
    // relabel a link.
    Names links;    // the rows the sentences leave, in row order
    Names said;     // sentences of the text
    Names notSaid;  // sentences it must not hold
    // Then the begin of the first link is dragged onto the begin of the second (indexes of
    // `links`), making them alternatives at one point; -1 for no drag.
    int dragged = -1;
    int onto = -1;
    // When false, the whole text must not contain "either" anywhere. Only a case whose drag makes
    // real alternatives sets it.
    bool saysEither = false;
};

// Lets gtest print a failing parameter by its `what` name instead of as raw bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.what; }

class LinksToldOnce : public TypingTest, public ::testing::WithParamInterface<Sequence> {
protected:
    // Finds the page shape of a connector row and turns its BeginX/BeginY cells into a point on
    // the view. EXPECT rather than ASSERT is used because ASSERT cannot return from a function
    // that yields a value; a missing shape is reported and the drag still runs.
    QPoint beginOf(RowId link) {
        const drawing::Shape shape = pagelookup::ShapeByRow(page(), link, RowKind::Link);
        EXPECT_FALSE(shape.IsNothing()) << link;
        return onView(shape.Cells("BeginX").ResultIU(), shape.Cells("BeginY").ResultIU());
    }
};

// Type the sentences, check the rows they leave, optionally join two link begins by dragging, then
// check which sentences the text does and does not hold.
TEST_P(LinksToldOnce, TheTextTellsEachLinkInASentenceThatReadsRight) {
    const Sequence& s = GetParam();
    for (const std::string& sentence : s.typed) type(sentence);
    const LinkRows typed = AllLinks();
    EXPECT_EQ(typed.links, s.links);
    if (s.dragged >= 0) {
        // Guards both indexes, because the earlier EXPECT_EQ on the links does not stop the test
        // when fewer links came out.
        ASSERT_LT(static_cast<size_t>(std::max(s.dragged, s.onto)), typed.ids.size());
        const RowId dragged = typed.ids[static_cast<size_t>(s.dragged)];
        const RowId onto = typed.ids[static_cast<size_t>(s.onto)];
        dragOnPage(beginOf(dragged), beginOf(onto));
        // The join is confirmed in the database: after the drag, both rows must share a single
        // OriginConnectionsXY value.
        const auto points = queryRows(
            "SELECT COUNT(DISTINCT OriginConnectionsXY) FROM tblConnector WHERE ID IN (" +
            std::to_string(dragged) + ", " + std::to_string(onto) + ")");
        ASSERT_EQ(points[0][0].toInt(), 1) << "the two links leave from one point";
        EXPECT_EQ(AllLinks().links, s.links);
    }
    for (const std::string& sentence : s.said)
        EXPECT_TRUE(saysSentence(sentence)) << sentence << "\n" << allText();
    for (const std::string& sentence : s.notSaid)
        EXPECT_FALSE(saysSentence(sentence)) << sentence << "\n" << allText();
    // A sentence with "either" is only right for real alternatives. The drag cases that end up
    // with none must not fall back to it.
    if (!s.saysEither) {
        EXPECT_EQ(allText().find("either"), std::string::npos) << allText();
    }
    // Every prompt the scenario scripted must have been used, with no unanswered one left over.
    EXPECT_TRUE(prompts.finished());
}

// Each of these cases types on a state that a change already made, and has no drag.
const Sequence kBuildingOnAChange[] = {
    {"AConsumptionOfTheChangedStateKeepsTheChange",
     {"Steaming changes Milk from cold to frothed.",
      "Frothing consumes cold Milk and Sugar Syrup."},
     {"Steaming>Milk/cold:consumes", "Steaming>Milk/frothed:yields", "Frothing>Milk/cold:consumes",
      "Frothing>Sugar Syrup:consumes"},
     {"Steaming changes Milk from cold to frothed.",
      "Frothing consumes cold Milk and Sugar Syrup."},
     {"Steaming and Frothing consume cold Milk."}},
    {"TwoMoreConsumptionsOfTheChangedStateAreOneSentence",
     {"Steaming changes Milk from cold to frothed.", "Skimming consumes cold Milk.",
      "Boiling consumes cold Milk."},
     {"Steaming>Milk/cold:consumes", "Steaming>Milk/frothed:yields", "Skimming>Milk/cold:consumes",
      "Boiling>Milk/cold:consumes"},
     {"Steaming changes Milk from cold to frothed.", "Skimming and Boiling consume cold Milk."},
     {"Steaming, Skimming, and Boiling consume cold Milk."}},
};

// Test names come from `what`, which must therefore be a valid gtest name: letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(BuildingOnAChange, LinksToldOnce, ::testing::ValuesIn(kBuildingOnAChange),
                         [](const auto& info) { return std::string(info.param.what); });

// The other links at the point are told as a change: the one left is no alternative.
const Sequence kNoLoneAlternative[] = {
    {"AConsumptionBesideAChangedState",
     {"Welding changes Metal from solid to molten.", "Welding yields hot Metal.",
      "Welding consumes Pump."},
     {"Welding>Metal/solid:consumes", "Welding>Metal/molten:yields", "Welding>Metal/hot:yields",
      "Welding>Pump:consumes"},
     {"Welding changes Metal from solid to molten.", "Welding consumes Pump."},
     {"Welding consumes either Pump."},
     3, 0},
    {"AnOptionalResultBesideAChangedState",
     {"Checking changes Report from draft to final.", "Checking consumes checked Report.",
      "Checking yields an optional Plane."},
     {"Checking>Report/draft:consumes", "Checking>Report/final:yields",
      "Checking>Report/checked:consumes", "Checking>Plane:yields"},
     {"Checking changes Report from draft to final.", "Checking yields an optional Plane."},
     {"Checking yields either an optional Plane."},
     3, 1},
};

// Here index 3 is dragged onto a link of the change, yet the text still tells the change and the
// lone link on its own.
INSTANTIATE_TEST_SUITE_P(NoLoneAlternative, LinksToldOnce, ::testing::ValuesIn(kNoLoneAlternative),
                         [](const auto& info) { return std::string(info.param.what); });

// A "no" condition is told by the otherwise sentence only when that sentence is written:
// its "yes" partner told alone, not in a list of conditions.
const Sequence kNoConditions[] = {
    {"TheYesPartnerInAList",
     {"Entering occurs if Door Is Open, otherwise Waiting occurs.",
      "Entering occurs if Key Is Present."},
     {"Entering>Door is Open?/yes:occurs if", "Waiting>Door is Open?/no:occurs if",
      "Entering>Key is Present?/yes:occurs if"},
     {"Entering occurs if Door is Open and Key is Present.", "Waiting occurs if Door is not Open."},
     {"Entering occurs if Door is Open, otherwise Waiting occurs."}},
    {"TheYesPartnerInAFanSplitByConnectionPoints",
     {"Entering occurs if Door Is Open, otherwise Waiting occurs.",
      "Entering occurs if Key Is Present.", "Entering occurs if Card Is Valid."},
     {"Entering>Door is Open?/yes:occurs if", "Waiting>Door is Open?/no:occurs if",
      "Entering>Key is Present?/yes:occurs if", "Entering>Card is Valid?/yes:occurs if"},
     {"Entering occurs if Door is Open.", "Waiting occurs if Door is not Open.",
      "Entering occurs if either Key is Present or Card is Valid."},
     {"Entering occurs if Door is Open, otherwise Waiting occurs."},
     3, 2, true},
    {"TheYesPartnerAloneStillWritesTheOtherwiseSentence",
     {"Entering occurs if Door Is Open, otherwise Waiting occurs.",
      "Leaving occurs if Door Is Open."},
     {"Entering>Door is Open?/yes:occurs if", "Waiting>Door is Open?/no:occurs if",
      "Leaving>Door is Open?/yes:occurs if"},
     {"Entering occurs if Door is Open, otherwise Waiting occurs.",
      "Leaving occurs if Door is Open."},
     {"Waiting occurs if Door is not Open."}},
};

// Only the second case drags, joining the Key and Card conditions at one point, so it alone may
// say "either".
INSTANTIATE_TEST_SUITE_P(NoConditions, LinksToldOnce, ::testing::ValuesIn(kNoConditions),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
