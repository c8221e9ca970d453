/*
 * Link connection rules. The kind comes from a link type code or a tool id. The first table row
 * listing that kind supplies a test of the source and target types, the result when the test
 * passes, and whether a refusal is announced. CheckLinkRule adds the message box to JudgeLinkRule.
 */
#include "editor/model/LinkRules.h"

#include "editor/model/Commands.h"
#include "platform/ui/Prompt.h"

#include <algorithm>
#include <vector>

namespace vyx {

namespace {

using enum FigureType;

// The allowed pairs of a row, as tests of the source a and the target b.
using AllowedPairs = bool (*)(FigureType a, FigureType b);

// Directional: a must be the object or instance and b the process.
bool FromObjectOrInstanceToProcess(FigureType a, FigureType b) { return IsObjectOrInstance(a) && b == Process; }
bool ThingWithTriangle(FigureType a, FigureType b) {
    return (IsThingType(a) && IsTriangleType(b)) || (IsTriangleType(a) && IsThingType(b));
}
// Accepts the object-process pair in either direction.
bool ProcessWithObjectOrInstance(FigureType a, FigureType b) {
    return FromObjectOrInstanceToProcess(a, b) || FromObjectOrInstanceToProcess(b, a);
}
bool BetweenObjectsAndInstances(FigureType a, FigureType b) { return IsObjectOrInstance(a) && IsObjectOrInstance(b); }
bool ProcessToProcess(FigureType a, FigureType b) { return a == Process && b == Process; }
bool BetweenEffectLinks(FigureType a, FigureType b) { return IsEffectLink(a) && IsEffectLink(b); }
bool NoPair(FigureType, FigureType) { return false; }

enum Refusal : bool { Silent = false, Spoken = true };

struct LinkRule {
    std::vector<FigureType> kinds;  // a link tool is judged as the type it draws
    AllowedPairs allowed;
    LinkRuleResult whenAllowed;
    Refusal otherwise;
};

// The first row that lists the kind decides; a kind in no row is refused silently.
const std::vector<LinkRule>& LinkRuleTable() {
    // A function-local static, built on first use. Each kind appears in exactly one row, and
    // BiInterProcess is always refused silently.
    static const std::vector<LinkRule> table{
        // link kinds                                                                  allowed pairs (source a, target b)  when allowed  otherwise
        {{AgentAtSource, Agent, Exception, Condition, Event},                        FromObjectOrInstanceToProcess,      Allowed,      Spoken},
        {{InstrumentAtSource, Instrument},                                           FromObjectOrInstanceToProcess,      Allowed,      Spoken},
        {{RelationLink},                                                             ThingWithTriangle,                  AllowedAuto,  Spoken},
        {{EffectAtSource, Effect},                                                   ProcessWithObjectOrInstance,        Allowed,      Spoken},
        {{UniStructuralAtSource, UniStructural, BiStructural},                       BetweenObjectsAndInstances,         Allowed,      Spoken},
        {{InvocationAtSource, Invocation, UniInterProcessAtSource, UniInterProcess}, ProcessToProcess,                   Allowed,      Spoken},
        {{XorArc},                                                                   BetweenEffectLinks,                 Allowed,      Spoken},
        {{BiInterProcess},                                                           NoPair,                             Refused,      Silent},
    };
    return table;
}

}  // namespace

int JudgeLinkRule(FigureType a, FigureType b, std::int32_t k, bool* report) {
    // A k that is a link type's code is taken as that type; otherwise it is read as a tool id and
    // mapped to the type it draws.
    const FigureType kind = IsLinkType(TypeOfCode(k)) ? TypeOfCode(k) : LinkTypeOfTool(k);
    const auto& table = LinkRuleTable();
    const auto row = std::find_if(table.begin(), table.end(), [kind](const LinkRule& r) {
        return std::find(r.kinds.begin(), r.kinds.end(), kind) != r.kinds.end();
    });
    // No row, or a failing test, gives Refused. For example, an Agent link from a process to an
    // object fails its test and is Refused with report true.
    const int result = row != table.end() && row->allowed(a, b) ? row->whenAllowed : Refused;
    // Set true only for a refusal from a Spoken row; unknown kinds stay quiet.
    if (report) *report = result == Refused && row != table.end() && row->otherwise == Spoken;
    return result;
}

int CheckLinkRule(FigureType a, FigureType b, std::int32_t k) {
    bool report = false;
    const int result = JudgeLinkRule(a, b, k, &report);
    if (report) ui::MsgBox("This is not allowed in OPD", ui::Buttons::OK, ui::Icon::Critical);
    return result;
}

}  // namespace vyx
