#include "editor/model/Commands.h"
#include "editor/model/LinkRules.h"
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>

using namespace vyx;

namespace {
constexpr FigureType O = FigureType::Object, P = FigureType::Process, I = FigureType::Instance,
                     G = FigureType::Generalization, C = FigureType::Characterization,
                     L = FigureType::Label;
// A link kind given as a link type's code, as re-attaching an existing link gives it.
constexpr std::int32_t K(FigureType t) { return Code(t); }
using enum FigureType;

struct RuleCase {
    FigureType a, b;
    std::int32_t k;
    int expected;
    bool message;
};

const RuleCase kCases[] = {
    // agent family, by type and by tool
    {O, P, K(Agent), 1, false}, {I, P, ID_TOOL_AGENT, 1, false}, {P, O, ID_TOOL_AGENT, 0, true},
    {O, P, K(AgentAtSource), 1, false}, {O, P, ID_TOOL_EXCEPTION, 1, false}, {O, P, ID_TOOL_CONDITION, 1, false},
    {I, P, ID_TOOL_EVENT, 1, false}, {P, P, K(Event), 0, true},
    {O, P, ID_TOOL_INSTRUMENT, 1, false}, {O, O, K(InstrumentAtSource), 0, true},
    // the plain link reaches triangles only, Auto-routed
    {O, G, ID_TOOL_LINK, 2, false}, {G, P, K(RelationLink), 2, false}, {C, I, K(RelationLink), 2, false},
    {O, O, ID_TOOL_LINK, 0, true}, {G, G, K(RelationLink), 0, true},
    // effect both ways
    {P, I, ID_TOOL_EFFECT, 1, false}, {O, P, K(EffectAtSource), 1, false}, {O, O, K(Effect), 0, true},
    // structural between objects and instances
    {I, O, ID_TOOL_UNISTRUCTURAL, 1, false}, {O, O, ID_TOOL_BISTRUCTURAL, 1, false},
    {O, O, K(UniStructuralAtSource), 1, false}, {I, P, K(UniStructural), 0, true},
    // process to process
    {P, P, ID_TOOL_INVOCATION, 1, false}, {P, P, ID_TOOL_UNI_INTER_PROCESS, 1, false},
    {P, P, K(InvocationAtSource), 1, false}, {P, P, K(UniInterProcessAtSource), 1, false},
    {O, P, K(Invocation), 0, true},
    // XOR arc between effect links only
    {EffectAtSource, Effect, ID_TOOL_XOR_ARC, 1, false}, {Effect, Effect, K(XorArc), 1, false},
    {O, P, ID_TOOL_XOR_ARC, 0, true},
    // silent refusals
    {P, P, K(BiInterProcess), 0, false}, {O, P, ID_TOOL_NONE, 0, false}, {O, P, ID_TOOL_ARROW, 0, false},
    {O, P, K(Object), 0, false}, {O, P, K(None), 0, false},
    // labels and links never pass as ends
    {L, P, K(Agent), 0, true}, {Agent, P, K(Agent), 0, true},
};
}  // namespace

TEST(LinkRules, TableWithItsMessages) {
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << Code(c.a) << " " << Code(c.b) << " " << c.k);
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
