#include "editor/model/Commands.h"

namespace vyx {

std::int32_t LinkTypeOfTool(std::int32_t tool) {
    switch (tool) {
    case ID_TOOL_AGENT: return 1;
    case ID_TOOL_INSTRUMENT: return 3;
    case ID_TOOL_EXCEPTION: return 4;
    case ID_TOOL_CONDITION: return 5;
    case ID_TOOL_EVENT: return 6;
    case ID_TOOL_LINK: return 7;
    case ID_TOOL_EFFECT: return 9;
    case ID_TOOL_UNISTRUCTURAL: return 11;
    case ID_TOOL_BISTRUCTURAL: return 12;
    case ID_TOOL_INVOCATION: return 14;
    case ID_TOOL_XOR_ARC: return 15;
    case ID_TOOL_UNI_INTER_PROCESS: return 18;
    default: return -1;
    }
}

std::int32_t SymbolTypeOfTool(std::int32_t tool) {
    switch (tool) {
    case ID_TOOL_OBJECT: return 19;
    case ID_TOOL_PROCESS: return 20;
    case ID_TOOL_INSTANCE: return 21;
    case ID_TOOL_GENERALIZATION: return 22;
    case ID_TOOL_AGGREGATION: return 23;
    case ID_TOOL_FRACTALIZATION: return 24;
    case ID_TOOL_SELECTIVE_INHERITANCE: return 25;
    case ID_TOOL_CHARACTERIZATION: return 26;
    case ID_TOOL_LABEL: return 27;
    default: return -1;
    }
}

}  // namespace vyx
