/*
 * Maps a tool command id to the figure type it creates, with one table for the link tools and one
 * for the symbol tools. Each table answers None for any id it does not hold, and that None is what
 * IsLinkTool and IsSymbolTool test.
 */
#include "editor/model/Commands.h"

namespace vyx {

// No tool gives a code named ...AtSource or BiInterProcess, so none of these is ever drawn
// straight from a tool.
FigureType LinkTypeOfTool(std::int32_t tool) {
    switch (tool) {
    case ID_TOOL_AGENT: return FigureType::Agent;
    case ID_TOOL_INSTRUMENT: return FigureType::Instrument;
    case ID_TOOL_EXCEPTION: return FigureType::Exception;
    case ID_TOOL_CONDITION: return FigureType::Condition;
    case ID_TOOL_EVENT: return FigureType::Event;
    case ID_TOOL_LINK: return FigureType::RelationLink;
    case ID_TOOL_EFFECT: return FigureType::Effect;
    case ID_TOOL_UNISTRUCTURAL: return FigureType::UniStructural;
    case ID_TOOL_BISTRUCTURAL: return FigureType::BiStructural;
    case ID_TOOL_INVOCATION: return FigureType::Invocation;
    case ID_TOOL_XOR_ARC: return FigureType::XorArc;
    case ID_TOOL_UNI_INTER_PROCESS: return FigureType::UniInterProcess;
    default: return FigureType::None;
    }
}

// Every code from Object (19) to Label (27) has a tool here: the three things, the five triangle
// relations and the label.
FigureType SymbolTypeOfTool(std::int32_t tool) {
    switch (tool) {
    case ID_TOOL_OBJECT: return FigureType::Object;
    case ID_TOOL_PROCESS: return FigureType::Process;
    case ID_TOOL_INSTANCE: return FigureType::Instance;
    case ID_TOOL_GENERALIZATION: return FigureType::Generalization;
    case ID_TOOL_AGGREGATION: return FigureType::Aggregation;
    case ID_TOOL_FRACTALIZATION: return FigureType::Fractalization;
    case ID_TOOL_SELECTIVE_INHERITANCE: return FigureType::SelectiveInheritance;
    case ID_TOOL_CHARACTERIZATION: return FigureType::Characterization;
    case ID_TOOL_LABEL: return FigureType::Label;
    default: return FigureType::None;
    }
}

}  // namespace vyx
