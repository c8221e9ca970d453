// The connection rules and verbs of links, as pure functions of the three OPMType codes.
#include "diagram/mdlLinkRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using mdlLinkRules::ConnectorVerb;
using mdlLinkRules::IsLegalConnection;

namespace {

// The rule table as modellers read it: refused origins, and ends refused once the origin
// is accepted. Every code not listed is accepted, codes outside 1 to 24 included.
struct RuleRow {
    // The link codes that share this row's rules; every pair of ends is checked once for each code
    // listed.
    std::vector<int> links;
    // Origin codes that make the connection illegal whatever the end is.
    std::set<int> refusedOrigins;
    std::set<int> refusedEnds;
};

// One set serves as refused origins for links 7 to 10 and 13, and as refused ends for links 11 and
// 13.
const std::set<int> kProcessSide = {1, 2, 4, 16, 17, 18, 19, 20, 21, 24};

// The rows cover links 7 to 14. Link 15 follows PipeLegal instead, and no other code is in the
// table.
const std::vector<RuleRow> kRules = {
    {{7, 8, 10}, kProcessSide, {3, 16, 17, 18, 19, 24}},
    {{9}, kProcessSide, {3, 4, 16, 17, 18, 19, 20, 22, 24}},
    {{13}, kProcessSide, kProcessSide},
    {{11}, {3, 16, 17, 18, 19}, kProcessSide},
    {{12, 14}, {3, 16, 17, 18, 19}, {3, 16, 17, 18, 19, 24}},
};

bool InRange(int c, int lo, int hi) { return c >= lo && c <= hi; }

bool PipeLegal(int a, int b) {
    const bool thingSide = InRange(a, 1, 6) || InRange(a, 20, 22);
    const bool symbol = InRange(a, 16, 19);
    if (!thingSide && !symbol) return false;  // the fork (24) too
    // A thing-side origin refuses every thing-side end, so (1, 1) is false and (1, 17) is true.
    if (thingSide) return !(InRange(b, 1, 6) || InRange(b, 20, 22));
    return !(InRange(b, 16, 19) || b == 24);
}

}  // namespace

TEST(LinkRules, EveryCellOfTheTable) {
    // Codes -1 to 26: every OPMType and a few outside the table.
    for (const RuleRow& row : kRules) {
        for (int link : row.links) {
            // Codes -1 to 26 give 28 × 28 = 784 pairs for each link code.
            for (int a = -1; a <= 26; ++a) {
                for (int b = -1; b <= 26; ++b) {
                    const bool expected = !row.refusedOrigins.count(a) && !row.refusedEnds.count(b);
                    EXPECT_EQ(IsLegalConnection(link, a, b), expected)
                        << "link " << link << " origin " << a << " end " << b;
                }
            }
        }
    }
    for (int a = -1; a <= 26; ++a)
        for (int b = -1; b <= 26; ++b)
            EXPECT_EQ(IsLegalConnection(15, a, b), PipeLegal(a, b)) << "pipe " << a << " -> " << b;
}

// Every table row refuses end 24 and the pipe refuses origin 24, so (24, 24) passing shows these
// codes skip every rule.
TEST(LinkRules, TypesThatAreNoLinkPassWithoutTheTable) {
    for (int shape : {0, 1, 3, 4, 16, 23, 24, 99})
        EXPECT_TRUE(IsLegalConnection(shape, 24, 24)) << shape;
}

TEST(LinkRules, NearValuesOfTheTable) {
    // State refused where Initial State passes; Process refused where Physical Process passes.
    EXPECT_FALSE(IsLegalConnection(7, 4, 1));
    // Origin 5 is not in kProcessSide while 4 is.
    EXPECT_TRUE(IsLegalConnection(7, 5, 1));
    EXPECT_FALSE(IsLegalConnection(7, 3, 3));
    // Link 7 refuses end 3, but 22 is not among its refused ends.
    EXPECT_TRUE(IsLegalConnection(7, 3, 22));
    EXPECT_FALSE(IsLegalConnection(9, 3, 4));
    // Link 9 refuses end 4 but not 5.
    EXPECT_TRUE(IsLegalConnection(9, 3, 5));
    EXPECT_FALSE(IsLegalConnection(9, 3, 22));
    // Link 11 refuses origin 3 but not 22, and accepts end 3 because its refused ends are
    // kProcessSide.
    EXPECT_TRUE(IsLegalConnection(11, 22, 3));
    EXPECT_FALSE(IsLegalConnection(11, 3, 3));
    // Link 14 accepts end 1 but refuses end 24.
    EXPECT_TRUE(IsLegalConnection(14, 1, 1));
    EXPECT_FALSE(IsLegalConnection(14, 1, 24));
    EXPECT_FALSE(IsLegalConnection(15, 24, 1));  // a fork never starts a pipe
    EXPECT_TRUE(IsLegalConnection(15, 17, 1));
    // Symbol and thing codes pass in either order.
    EXPECT_TRUE(IsLegalConnection(15, 1, 17));
    EXPECT_FALSE(IsLegalConnection(15, 17, 24));
}

TEST(LinkRules, Verbs) {
    struct Case {
        int link, a, b;
        const char* verb;
    };
    // The fourth argument "tag" is the verb expected for (15, 1, 3) and (15, 6, 20), so those
    // cases show it is passed back as given. An empty string marks a pair with no verb, such as
    // origin 5 on link 7.
    const Case cases[] = {
        {7, 3, 1, "yields"},          {7, 22, 21, "yields"},        {7, 3, 6, "yields"},
        {7, 3, 2, "determines whether"}, {7, 3, 20, "determines that"},
        {7, 5, 1, ""},                {7, 3, 22, ""},               {7, 3, 3, ""},
        {8, 3, 20, "consumes"},       {8, 22, 2, "consumes"},       {8, 1, 1, ""},
        {8, 3, 3, ""},                {9, 1, 1, "affects"},         {9, 3, 5, "affects"},
        {10, 3, 4, "occurs if"},      {10, 1, 20, "occurs if"},     {10, 3, 21, "requires"},
        {10, 3, 2, "requires"},       {10, 3, 3, ""},               {11, 1, 3, "handles"},
        {12, 1, 1, "are related"},    {13, 3, 3, "invokes"},        {14, 1, 1, "relates to"},
        {15, 1, 16, "specialization"}, {15, 22, 17, "aggregation"}, {15, 20, 18, "exhibition"},
        {15, 4, 19, "instantiation"}, {15, 1, 24, "fork"},          {15, 17, 1, "aggregation"},
        {15, 24, 21, "fork"},         {15, 19, 22, "instantiation"}, {15, 16, 16, ""},
        {15, 1, 3, "tag"},            {15, 6, 20, "tag"},           {15, 1, 21, ""},
        {15, 1, 22, ""},              {15, 23, 1, ""},              {16, 1, 1, ""},
        {0, 3, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectorVerb(c.link, c.a, c.b, "tag"), c.verb)
            << c.link << " " << c.a << " -> " << c.b;
}
