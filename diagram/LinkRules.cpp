#include "diagram/LinkRules.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace LinkRules {

namespace {

using namespace OpmTypes;
using enum OPMType;

// A set of OPM types: the listed ones, or every type but the listed ones (so that numbers
// outside the type table fall where the rules put "every other type").
class TypeSet {
public:
    static TypeSet Only(std::initializer_list<OPMType> types) { return TypeSet(types, false); }
    static TypeSet AllBut(std::initializer_list<OPMType> types) { return TypeSet(types, true); }
    static TypeSet Only(bool (*group)(OPMType)) { return TypeSet(group); }
    static TypeSet Any() { return TypeSet({}, true); }

    bool Has(OPMType type) const { return Listed(type) != allBut_; }

private:
    TypeSet(std::initializer_list<OPMType> types, bool allBut) : allBut_(allBut) {
        for (OPMType type : types) mask_ |= Bit(type);
    }
    explicit TypeSet(bool (*group)(OPMType)) {
        for (int n = 0; n < 32; ++n)
            if (group(TypeFromStored(n))) mask_ |= Bit(TypeFromStored(n));
    }
    static std::uint32_t Bit(OPMType type) { return std::uint32_t{1} << StoredType(type); }
    bool Listed(OPMType type) const {
        const int n = StoredType(type);
        return n >= 0 && n < 32 && (mask_ & Bit(type)) != 0;
    }

    std::uint32_t mask_ = 0;
    bool allBut_ = false;
};

// The refusal lists are exact; their near values (State refused where Initial State is
// not, Process where Physical Process is not) are part of the rules as modellers know them.
const TypeSet kProcessSide = TypeSet::AllBut({Object, BooleanObject, State, BooleanState,
                                              PhysicalObject, Specialization, Aggregation,
                                              Exhibition, Instantiation, Fork});
const TypeSet kNotAtProcessSide = TypeSet::Only({Object, BooleanObject, State, BooleanState,
                                                 PhysicalObject, Specialization, Aggregation,
                                                 Exhibition, Instantiation, Fork});
const TypeSet kRelationOrigins = TypeSet::AllBut(
    {Process, Specialization, Aggregation, Exhibition, Instantiation});
const TypeSet kNotAtObjectEnd = TypeSet::Only(
    {Process, Specialization, Aggregation, Exhibition, Instantiation, Fork});
const TypeSet kNotAtEffectEnd = TypeSet::Only({Process, PhysicalProcess, State, BooleanState,
                                               Specialization, Aggregation, Exhibition,
                                               Instantiation, Fork});
const TypeSet kThingsAndStates = TypeSet::Only(IsThingOrState);
const TypeSet kStructureSymbols = TypeSet::Only(IsStructureSymbol);
const TypeSet kRelationSymbols = TypeSet::Only(IsRelationSymbol);

// One row: links of these types may start at these origins and may not end at those
// ends. A link whose origin no row of its type accepts is refused.
struct ConnectionRule {
    TypeSet links;
    TypeSet origins;
    TypeSet refusedEnds;
};

TypeSet Of(std::initializer_list<OPMType> types) { return TypeSet::Only(types); }

const std::array kConnectionRules = {
//                 link                              accepted origin    refused end
    ConnectionRule{Of({Yielder, Consumer, Instrument}), kProcessSide,      kNotAtObjectEnd},
    ConnectionRule{Of({Effect}),                      kProcessSide,      kNotAtEffectEnd},
    ConnectionRule{Of({Invocation}),                  kProcessSide,      kNotAtProcessSide},
    ConnectionRule{Of({Agent}),                       kRelationOrigins,  kNotAtProcessSide},
    ConnectionRule{Of({MutualRelation, Relation}),    kRelationOrigins,  kNotAtObjectEnd},
    // A pipe runs from a thing or state to a relation symbol or fork, or from a
    // structure symbol (never a fork) to a thing or state.
    ConnectionRule{Of({Pipe}),                        kThingsAndStates,  kThingsAndStates},
    ConnectionRule{Of({Pipe}),                        kStructureSymbols, kRelationSymbols},
};

// Where a link's verb comes from: its row's own text, the structure name of the symbol at
// the link's end or origin, or the text the modeller gave the pipe.
enum class VerbSource { Text, EndSymbol, OriginSymbol, PipeText };

struct VerbRule {
    OPMType link;
    TypeSet origins;
    TypeSet ends;
    const char* text;
    VerbSource source = VerbSource::Text;
};

const TypeSet kProcesses = TypeSet::Only(IsProcess);
const TypeSet kObjects = TypeSet::Only(IsObject);
const TypeSet kStates = TypeSet::Only(IsState);
const TypeSet kAny = TypeSet::Any();
// What a process yields: plain objects and states (Boolean ones have verbs of their own).
const TypeSet kYielded =
    TypeSet::Only({Object, PhysicalObject, State, InitialState, UltimateState});
const TypeSet kConsumed = TypeSet::Only({Object, BooleanObject, PhysicalObject, State,
                                         InitialState, UltimateState, BooleanState});
// The ends a pipe between two things or states names with its own text.
const TypeSet kPipeTextEnds = TypeSet::Only(
    {Object, BooleanObject, Process, State, InitialState, UltimateState, BooleanState});

// The first row that matches gives the verb; no row, no verb.
const std::array kVerbRules = {
//           link            origin             end                verb
    VerbRule{Yielder,        kProcesses,        kYielded,          "yields"},
    VerbRule{Yielder,        kProcesses,        Of({BooleanObject}), "determines whether"},
    VerbRule{Yielder,        kProcesses,        Of({BooleanState}),  "determines that"},
    VerbRule{Consumer,       kProcesses,        kConsumed,         "consumes"},
    VerbRule{Effect,         kAny,              kAny,              "affects"},
    VerbRule{Instrument,     kAny,              kStates,           "occurs if"},
    VerbRule{Instrument,     kAny,              kObjects,          "requires"},
    VerbRule{Agent,          kAny,              kAny,              "handles"},
    VerbRule{MutualRelation, kAny,              kAny,              "are related"},
    VerbRule{Invocation,     kAny,              kAny,              "invokes"},
    VerbRule{Relation,       kAny,              kAny,              "relates to"},
    VerbRule{Pipe,           kThingsAndStates,  kRelationSymbols,  "", VerbSource::EndSymbol},
    VerbRule{Pipe,           kThingsAndStates,  kPipeTextEnds,     "", VerbSource::PipeText},
    VerbRule{Pipe,           kRelationSymbols,  kThingsAndStates,  "", VerbSource::OriginSymbol},
};

std::string StructureName(OPMType symbol) {
    switch (symbol) {
    case Specialization: return "specialization";
    case Aggregation: return "aggregation";
    case Exhibition: return "exhibition";
    case Instantiation: return "instantiation";
    case Fork: return "fork";
    default: return "";
    }
}

}  // namespace

bool IsLegalConnection(OPMType link, OPMType origin, OPMType end) {
    if (!IsLink(link)) return true;
    for (const ConnectionRule& rule : kConnectionRules) {
        if (rule.links.Has(link) && rule.origins.Has(origin)) return !rule.refusedEnds.Has(end);
    }
    return false;
}

std::string ConnectorVerb(OPMType link, OPMType origin, OPMType end, const std::string& data3) {
    for (const VerbRule& rule : kVerbRules) {
        if (rule.link != link || !rule.origins.Has(origin) || !rule.ends.Has(end)) continue;
        switch (rule.source) {
        case VerbSource::Text: return rule.text;
        case VerbSource::EndSymbol: return StructureName(end);
        case VerbSource::OriginSymbol: return StructureName(origin);
        case VerbSource::PipeText: return data3;
        }
    }
    return "";
}

}  // namespace LinkRules
