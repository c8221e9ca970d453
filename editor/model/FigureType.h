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
    None = -1,  // no symbol: a missing link end, or a command that creates none
};

// The groups, each listed only here. They take any value, since a damaged file may hold
// a code outside the list.
constexpr bool IsLinkType(FigureType t) { return t >= FigureType::AgentAtSource && t <= FigureType::UniInterProcess; }
constexpr bool IsThingType(FigureType t) { return t >= FigureType::Object && t <= FigureType::Instance; }
constexpr bool IsTriangleType(FigureType t) {
    return t >= FigureType::Generalization && t <= FigureType::Characterization;
}
// The things that stand for objects: an object and its instances.
constexpr bool IsObjectOrInstance(FigureType t) { return t == FigureType::Object || t == FigureType::Instance; }
constexpr bool IsKnownType(FigureType t) { return t >= FigureType::AgentAtSource && t <= FigureType::Label; }
// The two effect links, the only ends an XOR arc takes.
constexpr bool IsEffectLink(FigureType t) { return t == FigureType::EffectAtSource || t == FigureType::Effect; }
// The invocation links, drawn as a zigzag with their name set above it.
constexpr bool IsInvocationLink(FigureType t) {
    return t == FigureType::InvocationAtSource || t == FigureType::Invocation;
}
// The links that carry a name, drawn solid with the decoration of their kind; the XOR arc
// and the inter-process links after them are drawn dashed and carry none.
constexpr bool IsNamedLink(FigureType t) { return t >= FigureType::AgentAtSource && t <= FigureType::Invocation; }

// The stored code of a type, and the type of a stored code.
constexpr std::int32_t Code(FigureType t) { return static_cast<std::int32_t>(t); }
constexpr FigureType TypeOfCode(std::int32_t code) { return static_cast<FigureType>(code); }

// The stored class name of the symbol class that holds a type ("CLink", "CVyxObj", ...);
// empty for a type outside the list.
std::string_view ClassNameOfType(FigureType type);

enum LinkRouting : std::int32_t { Direct = 0, Auto = 1 };

// 0 top-left ... 4 centre ... 8 bottom-right.
enum TextPosition : std::int32_t { TopCentre = 1, Centre = 4, BottomLeft = 6, BottomCentre = 7 };

enum ScalingKind : std::int32_t { BlowUp = 1, Explosion = 2, Unfold = 3 };

// Connection-point indexes 0 to 11; these two mean "none" and "show no mark".
constexpr std::int32_t kNoPoint = 12;
constexpr std::int32_t kNoMark = 13;

// Side codes of the link routing.
enum SideCode : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace vyx
