#pragma once
// OPMType codes: the one numbering of the shapes and links the modeller draws, with the
// conversions between code and name (the name is also the master's name) and the groups
// of codes the program tests.
#include <string>

namespace OPMType {
inline constexpr int None = 0;
inline constexpr int Object = 1;
inline constexpr int BooleanObject = 2;
inline constexpr int Process = 3;
inline constexpr int State = 4;
inline constexpr int InitialState = 5;
inline constexpr int UltimateState = 6;
inline constexpr int Yielder = 7;
inline constexpr int Consumer = 8;
inline constexpr int Effect = 9;
inline constexpr int Instrument = 10;
inline constexpr int Agent = 11;
inline constexpr int MutualRelation = 12;
inline constexpr int Invocation = 13;
inline constexpr int Relation = 14;
inline constexpr int Pipe = 15;
inline constexpr int Specialization = 16;
inline constexpr int Aggregation = 17;
inline constexpr int Exhibition = 18;
inline constexpr int Instantiation = 19;
inline constexpr int BooleanState = 20;
inline constexpr int PhysicalObject = 21;
inline constexpr int PhysicalProcess = 22;
inline constexpr int NonComprehensive = 23;
inline constexpr int Fork = 24;
}  // namespace OPMType

namespace mdlOPMHelpers {

// The code whose name equals `name` exactly (case-sensitive); 0 for any other text.
int TypeCodeFromName(const std::string& name);
// The name of codes 1 to 24; "" for any other code.
std::string TypeNameFromCode(int code);

// Groups of codes.
bool IsThing(int code);             // 1, 2, 3, 21, 22
bool IsObject(int code);            // 1, 2, 21
bool IsProcess(int code);           // 3, 22
bool IsState(int code);             // 4, 5, 6, 20
bool IsLink(int code);              // 7 to 15
bool IsProceduralLink(int code);    // 7, 8, 9, 10, 11, 13
bool IsTaggedRelation(int code);    // 12, 14
bool IsRelationSymbol(int code);    // 16, 17, 18, 19 and the fork 24

// The colour index of a thing's inner line, which shows its essence (physical objects
// green, physical processes blue, informatical things paper white); -1 for other codes.
int EssenceLineColour(int code);

}  // namespace mdlOPMHelpers
