#include "store/LinkVocabulary.h"

#include <array>
#include <stdexcept>

namespace LinkVocabulary {

namespace {

using namespace OpmTypes;
using enum OPMType;

OpmTypeSet Of(std::initializer_list<OPMType> types) { return OpmTypeSet::Only(types); }

// The refusal lists are exact; their near values (State refused where Initial State is
// not, Process where Physical Process is not) are part of the rules as modellers know them.
const OpmTypeSet kProcessSide = OpmTypeSet::AllBut({Object, BooleanObject, State, BooleanState,
                                                    PhysicalObject, Specialization, Aggregation,
                                                    Exhibition, Instantiation, Fork});
const OpmTypeSet kNotAtProcessSide = Of({Object, BooleanObject, State, BooleanState,
                                         PhysicalObject, Specialization, Aggregation,
                                         Exhibition, Instantiation, Fork});
const OpmTypeSet kRelationOrigins =
    OpmTypeSet::AllBut({Process, Specialization, Aggregation, Exhibition, Instantiation});
const OpmTypeSet kNotAtObjectEnd =
    Of({Process, Specialization, Aggregation, Exhibition, Instantiation, Fork});
const OpmTypeSet kNotAtEffectEnd = Of({Process, PhysicalProcess, State, BooleanState,
                                       Specialization, Aggregation, Exhibition, Instantiation,
                                       Fork});
const OpmTypeSet kThingsAndStates = OpmTypeSet::Only(IsThingOrState);
const OpmTypeSet kStructureSymbols = OpmTypeSet::Only(IsStructureSymbol);
const OpmTypeSet kRelationSymbols = OpmTypeSet::Only(IsRelationSymbol);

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

const OpmTypeSet kProcesses = OpmTypeSet::Only(IsProcess);
const OpmTypeSet kObjects = OpmTypeSet::Only(IsObject);
const OpmTypeSet kStates = OpmTypeSet::Only(IsState);
const OpmTypeSet kAny = OpmTypeSet::Any();
// What a process yields: plain objects and states (Boolean ones have verbs of their own).
const OpmTypeSet kYielded = Of({Object, PhysicalObject, State, InitialState, UltimateState});
const OpmTypeSet kConsumed = Of({Object, BooleanObject, PhysicalObject, State, InitialState,
                                 UltimateState, BooleanState});
// The ends a pipe between two things or states names with its own text.
const OpmTypeSet kPipeTextEnds =
    Of({Object, BooleanObject, Process, State, InitialState, UltimateState, BooleanState});

using enum VerbSource;
using enum VerbMeaning;

const OpmTypeSet kNever = OpmTypeSet::None();

// The order of the key phrases is part of the vocabulary: the first one a sentence holds
// decides ("P consumes A and yields B" is read as a result). Each row: the link kind, the
// origins and ends it stores the verb for, where the verb comes from, the verb, its form
// before an optional end, its form with no end, what it tells, and its key phrases.
const std::vector<LinkVerb> kVerbs = {
    {Yielder, kProcesses, kYielded, Text, "yields", "", "", Plain,
     {{" yields ", "yields"}, {" yield ", "yield"}}},
    {Consumer, kProcesses, kConsumed, Text, "consumes", "", "", Plain,
     {{" consumes ", "consumes"}, {" consume ", "consume"}}},
    {Yielder, kProcesses, Of({BooleanObject}), Text, "determines whether", "", "",
     DeterminesWhether,
     {{" determines whether ", "determines whether"},
      {" determine whether ", "determine whether"}}},
    {Yielder, kProcesses, Of({BooleanState}), Text, "determines that", "", "", DeterminesThat,
     {{" determines that ", "determines that"}, {" determine that ", "determine that"}}},
    {Effect, kAny, kAny, Text, "affects", "", "", Plain,
     {{" affects ", "affects"}, {" affect ", "affect"}}},
    {Relation, kAny, kAny, Text, "relates to", "", "", Plain,
     {{" relates to ", "relates to"}, {" relate to ", "relate to"}}},
    {MutualRelation, kAny, kAny, Text, "are related", "", "", Plain,
     {{.phrase = " are related", .keyword = "are related", .keywordIsTag = true},
      {.phrase = " are mutually related", .keyword = "are related", .keywordIsTag = true}}},
    {Invocation, kAny, kAny, Text, "invokes", "", "", Plain,
     {{" invokes ", "invokes"}, {" invoke ", "invoke"}}},
    {Agent, kAny, kAny, Text, "handles", "", "", Plain,
     {{.phrase = " handles ", .keyword = "handles", .statesInFront = true},
      {" handle ", "handle"}}},
    {Instrument, kAny, kObjects, Text, "requires", "uses", "", Plain,
     {{" uses an optional ", "uses"},
      {" use an optional ", "use"},
      {" uses optional ", "uses"},
      {" use optional ", "use"},
      {.phrase = " requires ", .keyword = "requires", .statesInFront = true},
      {" require ", "require"}}},
    {Instrument, kAny, kStates, Text, "occurs if", "", "occurs", Condition,
     {{" occurs if ", "occurs if"}, {" occur if ", "occur if"}}},
    // A state change is told of a consumption and a result, and stored as neither.
    {Effect, kNever, kNever, Text, "changes", "", "", StateChange,
     {{" changes ", "changes"}}, ReadingTurn::AfterStatesAndCommands},
    {Pipe, kThingsAndStates, kRelationSymbols, EndSymbol, "", "", "", Plain, {}},
    {Pipe, kThingsAndStates, kPipeTextEnds, PipeText, "", "", "", Plain, {}},
    {Pipe, kRelationSymbols, kThingsAndStates, OriginSymbol, "", "", "", Plain, {}},
};

}  // namespace

std::span<const ConnectionRule> ConnectionRules() { return kConnectionRules; }

std::span<const LinkVerb> Verbs() { return kVerbs; }

const LinkVerb* VerbOf(OPMType link, OPMType origin, OPMType end) {
    for (const LinkVerb& row : kVerbs)
        if (row.link == link && row.origins.Has(origin) && row.ends.Has(end)) return &row;
    return nullptr;
}

std::string StoredVerb(OPMType link) {
    for (const LinkVerb& row : kVerbs)
        if (row.link == link && row.source == Text) return std::string(row.verb);
    return "";
}

const LinkVerb* VerbReadAs(std::string_view keyword) {
    for (const LinkVerb& row : kVerbs)
        for (const KeyPhrase& phrase : row.readings)
            if (phrase.keyword == keyword) return &row;
    return nullptr;
}

const LinkVerb& VerbTelling(VerbMeaning meaning) {
    for (const LinkVerb& row : kVerbs)
        if (row.meaning == meaning) return row;
    throw std::logic_error("no verb tells that");
}

const KeyPhrase* PhraseOf(OPMType link, std::string_view keyword) {
    for (const LinkVerb& row : kVerbs) {
        if (row.link != link) continue;
        for (const KeyPhrase& phrase : row.readings)
            if (phrase.keyword == keyword) return &phrase;
    }
    return nullptr;
}

VerbMeaning MeaningOf(std::string_view verbOrKeyword) {
    // Asked for every link a text tells: only the rows that tell more than a link are read.
    for (const LinkVerb& row : kVerbs) {
        if (row.meaning == Plain) continue;
        for (const KeyPhrase& phrase : row.readings)
            if (phrase.keyword == verbOrKeyword) return row.meaning;
    }
    return Plain;
}

bool ReadsStatesInFront(std::string_view keyword) {
    for (const LinkVerb& row : kVerbs)
        for (const KeyPhrase& phrase : row.readings)
            if (phrase.keyword == keyword && phrase.statesInFront) return true;
    return false;
}

std::string VerbBeforeEnd(const std::string& verb, const std::string& endCardinality) {
    if (endCardinality != "?" && endCardinality != "*") return verb;
    for (const LinkVerb& row : kVerbs)
        if (row.verb == verb && !row.beforeOptionalEnd.empty())
            return std::string(row.beforeOptionalEnd);
    return verb;
}

}  // namespace LinkVocabulary
