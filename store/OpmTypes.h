#pragma once
// OPM types: the one numbering of the shapes and links the modeller draws, with the
// conversions between type and name (the name is also the master's name), between type
// and the number stored in rows and cells, and the groups of types the program tests.
// Each group is listed here only; SQL lists of types are made from these groups.
#include <initializer_list>
#include <iosfwd>
#include <string>

// Stored as its number in tblShape.Type, tblConnector.Type and the shapes' User.Type
// cells, so the numbers must never change.
enum class OPMType : int {
    None = 0,
    Object = 1,
    BooleanObject = 2,
    Process = 3,
    State = 4,
    InitialState = 5,
    UltimateState = 6,
    Yielder = 7,
    Consumer = 8,
    Effect = 9,
    Instrument = 10,
    Agent = 11,
    MutualRelation = 12,
    Invocation = 13,
    Relation = 14,
    Pipe = 15,
    Specialization = 16,
    Aggregation = 17,
    Exhibition = 18,
    Instantiation = 19,
    BooleanState = 20,
    PhysicalObject = 21,
    PhysicalProcess = 22,
    NonComprehensive = 23,
    Fork = 24,
};

// Written as its name, or as its number when it has none (in messages and test output).
std::ostream& operator<<(std::ostream& out, OPMType type);

namespace OpmTypes {

// The store boundary. A number outside the table is kept as it is (it matches no name
// and no group), so a row read and written back is never changed on the way.
constexpr OPMType TypeFromStored(long long stored) { return static_cast<OPMType>(stored); }
constexpr int StoredType(OPMType type) { return static_cast<int>(type); }

// The type whose name equals `name` exactly (case-sensitive); None for any other text.
OPMType TypeFromName(const std::string& name);
// The name of the types Object to Fork; "" for any other type.
std::string TypeName(OPMType type);

// Groups of types.
bool IsKnown(OPMType type);             // one of the table's types, Object to Fork
bool IsThing(OPMType type);             // objects and processes
bool IsObject(OPMType type);            // Object, Boolean Object, Physical Object
bool IsProcess(OPMType type);           // Process, Physical Process
bool IsState(OPMType type);             // State, Initial, Ultimate and Boolean State
bool IsLink(OPMType type);              // Yielder to Pipe
bool IsProceduralLink(OPMType type);    // Yielder, Consumer, Effect, Instrument, Agent, Invocation
bool IsTaggedRelation(OPMType type);    // Mutual Relation, Relation
bool IsStructureSymbol(OPMType type);   // Specialization, Aggregation, Exhibition, Instantiation
bool IsRelationSymbol(OPMType type);    // the structure symbols and the fork
bool IsThingOrState(OPMType type);      // things and states: what a pipe joins to a symbol

// SQL text for statements: the stored number ("15"), and a list ("(4, 5, 6, 20)") of
// a group's types or of the given types, in stored order.
std::string Sql(OPMType type);
std::string SqlList(bool (*group)(OPMType));
std::string SqlList(std::initializer_list<OPMType> types);
// True when `type` is one of `types`.
bool OneOf(OPMType type, std::initializer_list<OPMType> types);

// Colour indexes of the shapes' LineColor cells.
constexpr int kBlackLine = 0;
constexpr int kWhiteLine = 1;
constexpr int kGreenLine = 3;
constexpr int kBlueLine = 4;

// The colour index of a thing's inner line, which shows its essence (physical objects
// green, physical processes blue, informatical things, Boolean objects among them, paper
// white); -1 for other types. The things' masters draw it so too.
int EssenceLineColour(OPMType type);

}  // namespace OpmTypes
