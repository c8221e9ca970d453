#pragma once
// Type codes of the symbols and the small enumerations the symbols and the file share.
#include <cstdint>
#include <string_view>

namespace vyx {

enum class FigureType : std::int32_t {
    AgentAtSource = 0,
    Agent = 1,
    InstrumentAtSource = 2,
    Instrument = 3,
    Exception = 4,
    Condition = 5,
    Event = 6,
    RelationLink = 7,
    EffectAtSource = 8,
    Effect = 9,
    UniStructuralAtSource = 10,
    UniStructural = 11,
    BiStructural = 12,
    InvocationAtSource = 13,
    Invocation = 14,
    XorArc = 15,
    BiInterProcess = 16,
    UniInterProcessAtSource = 17,
    UniInterProcess = 18,
    Object = 19,
    Process = 20,
    Instance = 21,
    Generalization = 22,
    Aggregation = 23,
    Fractalization = 24,
    SelectiveInheritance = 25,
    Characterization = 26,
    Label = 27,
};

// The groups work on raw codes, since a file may hold any value.
constexpr bool IsLinkType(std::int32_t t) { return t >= 0 && t < 19; }
constexpr bool IsThingType(std::int32_t t) { return t >= 19 && t <= 21; }
constexpr bool IsTriangleType(std::int32_t t) { return t >= 22 && t <= 26; }
constexpr bool IsKnownType(std::int32_t t) { return t >= 0 && t <= 27; }
constexpr std::int32_t Code(FigureType t) { return static_cast<std::int32_t>(t); }

// The stored class name of the symbol class that holds a type ("CLink", "CVyxObj", ...);
// empty for a code outside 0 to 27.
std::string_view ClassNameOfType(std::int32_t type);

enum LinkRouting : std::int32_t { Direct = 0, Auto = 1 };

// 0 top-left ... 4 centre ... 8 bottom-right.
enum TextPosition : std::int32_t { TopCentre = 1, Centre = 4 };

enum ScalingKind : std::int32_t { BlowUp = 1, Explosion = 2, Unfold = 3 };

// Connection-point indexes 0 to 11; these two mean "none" and "show no mark".
constexpr std::int32_t kNoPoint = 12;
constexpr std::int32_t kNoMark = 13;

// Side codes of the link routing.
enum SideCode : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace vyx
