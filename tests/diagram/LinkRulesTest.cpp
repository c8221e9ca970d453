// The connection rules and verbs of links, as pure functions of the three OPM types.
#include "diagram/LinkRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using LinkRules::ConnectorVerb;
using LinkRules::IsLegalConnection;
using OpmTypes::TypeFromStored;
using enum OPMType;

namespace {

// The rule table as modellers read it: refused origins, and ends refused once the origin
// is accepted. Every type not listed is accepted, numbers outside the table included.
struct RuleRow {
    // Links that share the same refused origins and ends.
    std::vector<OPMType> links;
    // Origins refused for every link in links.
    std::set<OPMType> refusedOrigins;
    // Ends refused once the origin is accepted.
    std::set<OPMType> refusedEnds;
};

// Origins refused by the yielder, consumer, instrument, effect and invocation rows, and ends
// refused by the agent and invocation rows.
const std::set<OPMType> kProcessSide = {Object,         BooleanObject, State,
                                        Specialization, Aggregation,   Exhibition,
                                        Instantiation,  BooleanState,  PhysicalObject,
                                        Fork};
const std::set<OPMType> kRelationOrigin = {Process, Specialization, Aggregation, Exhibition,
                                           Instantiation};
const std::set<OPMType> kObjectEnd = {Process,    Specialization, Aggregation,
                                      Exhibition, Instantiation,  Fork};

// Each row is expanded by EveryCellOfTheTable into one expectation for each origin and end.
const std::vector<RuleRow> kRules = {
    {{Yielder, Consumer, Instrument}, kProcessSide, kObjectEnd},
    {{Effect},
     kProcessSide,
     {Process, State, Specialization, Aggregation, Exhibition, Instantiation, BooleanState,
      PhysicalProcess, Fork}},
    {{Invocation}, kProcessSide, kProcessSide},
    {{Agent}, kRelationOrigin, kProcessSide},
    {{MutualRelation, Relation}, kRelationOrigin, kObjectEnd},
};

// True for things and states: the side of a pipe that is not a symbol.
bool ThingSide(OPMType t) { return OpmTypes::IsThing(t) || OpmTypes::IsState(t); }
// The types whose enum values lie from Specialization to Instantiation, so this depends on the
// order of the enum.
bool Symbol(OPMType t) { return t >= Specialization && t <= Instantiation; }

// Pipes are not in kRules, so this models them apart. For example, Aggregation to Object passes
// because a symbol origin may end on a non-symbol, Object to Aggregation passes because a thing
// may end on a symbol, and Aggregation to Fork fails.
bool PipeLegal(OPMType a, OPMType b) {
    if (OpmTypes::IsLink(b)) return false;  // no line ends on a line
    if (!ThingSide(a) && !Symbol(a)) return false;  // the fork too
    if (ThingSide(a)) return !ThingSide(b);
    // A symbol origin may end on anything but a symbol or a fork; links were refused above.
    return !(Symbol(b) || b == Fork);
}

// Every type and a few numbers outside the table.
std::vector<OPMType> AllCodes() {
    // Twenty-eight codes, from -1 to 26, each passed through TypeFromStored, so out-of-range
    // stored numbers are tested as they would be read.
    std::vector<OPMType> codes;
    for (int n = -1; n <= 26; ++n) codes.push_back(TypeFromStored(n));
    return codes;
}

}  // namespace

// For each link type in the table, every origin is paired with every end: 28 × 28 cases per link.
TEST(LinkRules, EveryCellOfTheTable) {
    const std::vector<OPMType> codes = AllCodes();
    for (const RuleRow& row : kRules) {
        for (OPMType link : row.links) {
            for (OPMType a : codes) {
                for (OPMType b : codes) {
                    // No line starts or ends on a line, whatever the table says.
                    const bool expected = !OpmTypes::IsLink(a) && !OpmTypes::IsLink(b) &&
                                          !row.refusedOrigins.count(a) && !row.refusedEnds.count(b);
                    // The message names the failing triple, since thousands of cases run in this
                    // loop.
                    EXPECT_EQ(IsLegalConnection(link, a, b), expected)
                        << "link " << link << " origin " << a << " end " << b;
                }
            }
        }
    }
    // The pipe rule is not a table row, so its 784 cells are checked against PipeLegal.
    for (OPMType a : codes)
        for (OPMType b : codes)
            EXPECT_EQ(IsLegalConnection(Pipe, a, b), PipeLegal(a, b)) << "pipe " << a << " -> " << b;
}

// A first argument that is not a link skips the table entirely, so even Fork to Fork is legal,
// including for stored number 99.
TEST(LinkRules, TypesThatAreNoLinkPassWithoutTheTable) {
    for (OPMType shape : {None, Object, Process, State, Specialization, NonComprehensive, Fork,
                          TypeFromStored(99)})
        EXPECT_TRUE(IsLegalConnection(shape, Fork, Fork)) << shape;
}

TEST(LinkRules, NearValuesOfTheTable) {
    // State refused where Initial State passes; Process refused where Physical Process passes.
    EXPECT_FALSE(IsLegalConnection(Yielder, State, Object));
    EXPECT_TRUE(IsLegalConnection(Yielder, InitialState, Object));
    // Process to Process is refused for a yielder, but Process to PhysicalProcess passes, since
    // only Process is in kObjectEnd.
    EXPECT_FALSE(IsLegalConnection(Yielder, Process, Process));
    EXPECT_TRUE(IsLegalConnection(Yielder, Process, PhysicalProcess));
    EXPECT_FALSE(IsLegalConnection(Effect, Process, State));
    EXPECT_TRUE(IsLegalConnection(Effect, Process, InitialState));
    EXPECT_FALSE(IsLegalConnection(Effect, Process, PhysicalProcess));
    EXPECT_TRUE(IsLegalConnection(Agent, PhysicalProcess, Process));
    EXPECT_FALSE(IsLegalConnection(Agent, Process, Process));
    EXPECT_TRUE(IsLegalConnection(Relation, Object, Object));
    EXPECT_FALSE(IsLegalConnection(Relation, Object, Fork));
    EXPECT_FALSE(IsLegalConnection(Pipe, Fork, Object));  // a fork never starts a pipe
    EXPECT_TRUE(IsLegalConnection(Pipe, Aggregation, Object));
    EXPECT_TRUE(IsLegalConnection(Pipe, Object, Aggregation));
    EXPECT_FALSE(IsLegalConnection(Pipe, Aggregation, Fork));
}

// The fourth argument, "tag", comes back as the verb for a pipe from a thing to a thing of the
// other side, such as Object to Process. The empty string marks combinations with no verb, and a
// pipe touching a symbol or fork yields that symbol's name.
TEST(LinkRules, Verbs) {
    struct Case {
        OPMType link, a, b;
        const char* verb;
    };
    const Case cases[] = {
        {Yielder, Process, Object, "yields"},
        {Yielder, PhysicalProcess, PhysicalObject, "yields"},
        {Yielder, Process, UltimateState, "yields"},
        {Yielder, Process, BooleanObject, "determines whether"},
        {Yielder, Process, BooleanState, "determines that"},
        {Yielder, InitialState, Object, ""},
        {Yielder, Process, PhysicalProcess, ""},
        {Yielder, Process, Process, ""},
        {Consumer, Process, BooleanState, "consumes"},
        {Consumer, PhysicalProcess, BooleanObject, "consumes"},
        {Consumer, Object, Object, ""},
        {Consumer, Process, Process, ""},
        {Effect, Object, Object, "affects"},
        {Effect, Process, InitialState, "affects"},
        {Instrument, Process, State, "occurs if"},
        {Instrument, Object, BooleanState, "occurs if"},
        {Instrument, Process, PhysicalObject, "requires"},
        {Instrument, Process, BooleanObject, "requires"},
        {Instrument, Process, Process, ""},
        {Agent, Object, Process, "handles"},
        {MutualRelation, Object, Object, "are related"},
        {Invocation, Process, Process, "invokes"},
        {Relation, Object, Object, "relates to"},
        {Pipe, Object, Specialization, "specialization"},
        {Pipe, PhysicalProcess, Aggregation, "aggregation"},
        {Pipe, BooleanState, Exhibition, "exhibition"},
        {Pipe, State, Instantiation, "instantiation"},
        {Pipe, Object, Fork, "fork"},
        {Pipe, Aggregation, Object, "aggregation"},
        {Pipe, Fork, PhysicalObject, "fork"},
        {Pipe, Instantiation, PhysicalProcess, "instantiation"},
        {Pipe, Specialization, Specialization, ""},
        {Pipe, Object, Process, "tag"},
        {Pipe, UltimateState, BooleanState, "tag"},
        {Pipe, Object, PhysicalObject, ""},
        {Pipe, Object, PhysicalProcess, ""},
        {Pipe, NonComprehensive, Object, ""},
        {Specialization, Object, Object, ""},
        {None, Process, Object, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectorVerb(c.link, c.a, c.b, "tag"), c.verb)
            << c.link << " " << c.a << " -> " << c.b;
}
