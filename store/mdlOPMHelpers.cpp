/*
 * Maps OPMType codes to and from names through one table indexed by code minus one. It also tests
 * codes against fixed groups, several of which are ranges of consecutive codes.
 */
#include "store/mdlOPMHelpers.h"

#include <array>

namespace mdlOPMHelpers {

namespace {

// Index = code - 1.
constexpr std::array<const char*, 24> kTypeNames = {
    "Object",         "Boolean Object",  "Process",          "State",
    "Initial State",  "Ultimate State",  "Yielder",          "Consumer",
    "Effect",         "Instrument",      "Agent",            "Mutual Relation",
    "Invocation",     "Relation",        "Pipe",             "Specialization",
    "Aggregation",    "Exhibition",      "Instantiation",    "Boolean State",
    "Physical Object", "Physical Process", "Non-Comprehensive", "Fork",
};

}  // namespace

int TypeCodeFromName(const std::string& name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        // The first exact match wins; "Process" sits at index 2 and so gives code 3.
        if (name == kTypeNames[i]) return static_cast<int>(i) + 1;
    }
    return OPMType::None;
}

std::string TypeNameFromCode(int code) {
    // Keeps 0, negative codes and codes above 24 from indexing outside the table.
    if (code < 1 || code > static_cast<int>(kTypeNames.size())) return "";
    return kTypeNames[static_cast<size_t>(code - 1)];
}

bool IsThing(int code) {
    // A state (4) or a link is in neither group, so it is no thing.
    return IsObject(code) || IsProcess(code);
}

bool IsObject(int code) {
    return code == OPMType::Object || code == OPMType::BooleanObject ||
           code == OPMType::PhysicalObject;
}

bool IsProcess(int code) {
    return code == OPMType::Process || code == OPMType::PhysicalProcess;
}

bool IsState(int code) {
    return code == OPMType::State || code == OPMType::InitialState ||
           code == OPMType::UltimateState || code == OPMType::BooleanState;
}

int EssenceLineColour(int code) {
    switch (code) {
    case OPMType::Object:
    // Only these four codes have a colour; every other code, Boolean Object included, gives -1.
    case OPMType::Process: return 1;
    case OPMType::PhysicalObject: return 3;
    case OPMType::PhysicalProcess: return 4;
    default: return -1;
    }
}

bool IsLink(int code) {
    // Relies on Yielder 7 through Pipe 15 being consecutive, so Mutual Relation 12 and Relation 14
    // count as links too.
    return code >= OPMType::Yielder && code <= OPMType::Pipe;
}

bool IsProceduralLink(int code) {
    // Codes 7 to 11 plus Invocation 13; Mutual Relation 12, lying between them, is left out.
    return (code >= OPMType::Yielder && code <= OPMType::Agent) || code == OPMType::Invocation;
}

bool IsTaggedRelation(int code) {
    return code == OPMType::MutualRelation || code == OPMType::Relation;
}

bool IsRelationSymbol(int code) {
    // Specialization 16 through Instantiation 19 are consecutive; Fork 24 is added apart.
    return (code >= OPMType::Specialization && code <= OPMType::Instantiation) ||
           code == OPMType::Fork;
}

}  // namespace mdlOPMHelpers
