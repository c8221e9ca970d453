#include "editor/model/Commands.h"
#include "editor/model/LinkRules.h"
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>

using namespace vyx;

namespace {
constexpr int O = 19, P = 20, I = 21, G = 22, C = 26, L = 27;

struct RuleCase {
    int a, b, k;
    int expected;
    bool message;
};

const RuleCase kCases[] = {
    // agent family, by type and by tool
    {O, P, 1, 1, false}, {I, P, ID_TOOL_AGENT, 1, false}, {P, O, ID_TOOL_AGENT, 0, true},
    {O, P, 0, 1, false}, {O, P, ID_TOOL_EXCEPTION, 1, false}, {O, P, ID_TOOL_CONDITION, 1, false},
    {I, P, ID_TOOL_EVENT, 1, false}, {P, P, 6, 0, true},
    {O, P, ID_TOOL_INSTRUMENT, 1, false}, {O, O, 2, 0, true},
    // the plain link reaches triangles only, Auto-routed
    {O, G, ID_TOOL_LINK, 2, false}, {G, P, 7, 2, false}, {C, I, 7, 2, false},
    {O, O, ID_TOOL_LINK, 0, true}, {G, G, 7, 0, true},
    // effect both ways
    {P, I, ID_TOOL_EFFECT, 1, false}, {O, P, 8, 1, false}, {O, O, 9, 0, true},
    // structural between objects and instances
    {I, O, ID_TOOL_UNISTRUCTURAL, 1, false}, {O, O, ID_TOOL_BISTRUCTURAL, 1, false},
    {O, O, 10, 1, false}, {I, P, 11, 0, true},
    // process to process
    {P, P, ID_TOOL_INVOCATION, 1, false}, {P, P, ID_TOOL_UNI_INTER_PROCESS, 1, false},
    {P, P, 13, 1, false}, {P, P, 17, 1, false}, {O, P, 14, 0, true},
    // XOR arc between effect links only
    {8, 9, ID_TOOL_XOR_ARC, 1, false}, {9, 9, 15, 1, false}, {O, P, ID_TOOL_XOR_ARC, 0, true},
    // silent refusals
    {P, P, 16, 0, false}, {O, P, ID_TOOL_NONE, 0, false}, {O, P, ID_TOOL_ARROW, 0, false},
    {O, P, 19, 0, false}, {O, P, -1, 0, false},
    // labels and links never pass as ends
    {L, P, 1, 0, true}, {1, P, 1, 0, true},
};
}  // namespace

TEST(LinkRules, TableWithItsMessages) {
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.k);
        testsupport::PromptScript script;
        if (c.message) script.expectMessage("This is not allowed in OPD");
        EXPECT_EQ(CheckLinkRule(c.a, c.b, c.k), c.expected);
        if (c.message) {
            ASSERT_EQ(script.messages.size(), 1u);
            EXPECT_EQ(script.messages[0].icon, ui::Icon::Critical);
            EXPECT_EQ(script.messages[0].buttons, ui::Buttons::OK);
        }
    }
}
