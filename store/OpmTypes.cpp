/*
 * Implements the conversions and groups the header declares. Names come from one table indexed by
 * stored number minus one, so its order must match the enum's numbers 1 to 24, and TypeName and
 * TypeFromName both read it. Several groups are ranges of those numbers (IsLink, IsProceduralLink,
 * IsStructureSymbol), so they also depend on the enum's order. The SQL helpers write stored
 * numbers as text.
 */
#include "store/OpmTypes.h"

#include <array>
#include <ostream>

std::ostream& operator<<(std::ostream& out, OPMType type) {
    const std::string name = OpmTypes::TypeName(type);
    // A type without a name is printed as its number: None prints 0, and a stored 99 prints 99.
    if (name.empty()) return out << OpmTypes::StoredType(type);
    return out << name;
}

namespace OpmTypes {

namespace {

// These bound IsKnown and SqlList's walk: None (0) and any number above 24 lie outside.
constexpr OPMType kFirst = OPMType::Object;
constexpr OPMType kLast = OPMType::Fork;

// Index = stored number - 1.
constexpr std::array<const char*, 24> kTypeNames = {
    "Object",         "Boolean Object",  "Process",          "State",
    "Initial State",  "Ultimate State",  "Yielder",          "Consumer",
    "Effect",         "Instrument",      "Agent",            "Mutual Relation",
    "Invocation",     "Relation",        "Pipe",             "Specialization",
    "Aggregation",    "Exhibition",      "Instantiation",    "Boolean State",
    "Physical Object", "Physical Process", "Non-Comprehensive", "Fork",
};

}  // namespace

// Linear search; index i holds stored number i + 1, so "Pipe" found at index 14 gives type 15.
OPMType TypeFromName(const std::string& name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        if (name == kTypeNames[i]) return TypeFromStored(static_cast<int>(i) + 1);
    }
    return OPMType::None;
}

std::string TypeName(OPMType type) {
    // The guard keeps the index within 0 to 23; None would otherwise index -1.
    if (!IsKnown(type)) return "";
    return kTypeNames[static_cast<size_t>(StoredType(type) - 1)];
}

bool IsKnown(OPMType type) {
    return type >= kFirst && type <= kLast;
}

bool IsThing(OPMType type) {
    return IsObject(type) || IsProcess(type);
}

bool IsObject(OPMType type) {
    return type == OPMType::Object || type == OPMType::BooleanObject ||
           type == OPMType::PhysicalObject;
}

bool IsProcess(OPMType type) {
    return type == OPMType::Process || type == OPMType::PhysicalProcess;
}

bool IsState(OPMType type) {
    return type == OPMType::State || type == OPMType::InitialState ||
           type == OPMType::UltimateState || type == OPMType::BooleanState;
}

bool IsLink(OPMType type) {
    // Stored numbers 7 to 15, so Mutual Relation, Relation and Pipe count as links too.
    return type >= OPMType::Yielder && type <= OPMType::Pipe;
}

bool IsProceduralLink(OPMType type) {
    // Yielder to Agent is 7 to 11; Invocation (13) is added apart, which leaves out Mutual
    // Relation (12).
    return (type >= OPMType::Yielder && type <= OPMType::Agent) || type == OPMType::Invocation;
}

bool IsTaggedRelation(OPMType type) {
    return type == OPMType::MutualRelation || type == OPMType::Relation;
}

bool IsStructureSymbol(OPMType type) {
    // Stored numbers 16 to 19; Boolean State (20) directly follows but is not a symbol.
    return type >= OPMType::Specialization && type <= OPMType::Instantiation;
}

bool IsRelationSymbol(OPMType type) {
    return IsStructureSymbol(type) || type == OPMType::Fork;
}

bool IsThingOrState(OPMType type) {
    return IsThing(type) || IsState(type);
}

std::string Sql(OPMType type) {
    return std::to_string(StoredType(type));
}

std::string SqlList(bool (*group)(OPMType)) {
    std::string list;
    // Only the numbers 1 to 24 are tested, so None and stray numbers never appear; IsState, for
    // example, gives "(4, 5, 6, 20)".
    for (int n = StoredType(kFirst); n <= StoredType(kLast); ++n) {
        if (!group(TypeFromStored(n))) continue;
        list += (list.empty() ? "(" : ", ") + std::to_string(n);
    }
    return list + ")";
}

bool OneOf(OPMType type, std::initializer_list<OPMType> types) {
    for (OPMType t : types)
        if (t == type) return true;
    return false;
}

std::string SqlList(std::initializer_list<OPMType> types) {
    std::string list;
    // The given order is kept, duplicates included.
    for (OPMType type : types) list += (list.empty() ? "(" : ", ") + Sql(type);
    return list + ")";
}

int EssenceLineColour(OPMType type) {
    switch (type) {
    case OPMType::Object:
    case OPMType::BooleanObject:
    case OPMType::Process: return kWhiteLine;
    case OPMType::PhysicalObject: return kGreenLine;
    case OPMType::PhysicalProcess: return kBlueLine;
    // States, links, symbols and unknown types all get -1.
    default: return -1;
    }
}

}  // namespace OpmTypes
