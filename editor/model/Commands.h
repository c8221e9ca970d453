#pragma once
// Command identifiers of the menus and toolbars that the model needs: the drawing tools
// (the current tool holds one of them) and the edit commands.
#include "editor/model/FigureType.h"

#include <cstdint>

namespace vyx {

enum : std::int32_t {
    ID_TOOL_PROCESS = 32770,
    ID_TOOL_OBJECT = 32772,
    ID_TOOL_GENERALIZATION = 32788,
    ID_TOOL_FRACTALIZATION = 32790,
    ID_TOOL_CHARACTERIZATION = 32791,
    ID_TOOL_SELECTIVE_INHERITANCE = 32792,
    ID_TOOL_AGENT = 32794,
    ID_TOOL_INSTRUMENT = 32795,
    ID_TOOL_EFFECT = 32796,
    ID_TOOL_NONE = 32797,  // no menu item; creates nothing
    ID_TOOL_BISTRUCTURAL = 32798,
    ID_TOOL_INSTANCE = 32799,
    ID_TOOL_ARROW = 32802,
    ID_TOOL_LINK = 32803,
    ID_TOOL_AGGREGATION = 32804,
    ID_LINKSTYLE_DIRECT = 32810,
    ID_LINKSTYLE_AUTO = 32812,
    ID_TOOL_UNI_INTER_PROCESS = 32815,
    ID_TOOL_UNISTRUCTURAL = 32818,
    ID_TOOL_XOR_ARC = 32819,
    ID_TOOL_LABEL = 32833,
    ID_TOOL_INVOCATION = 32842,
    ID_TOOL_EXCEPTION = 32887,
    ID_TOOL_CONDITION = 32889,
    ID_TOOL_EVENT = 32892,
    ID_FILE_OPEN15 = 32894,
    ID_FILE_SAVE_BITMAP = 32901,
    ID_EDIT_DELETE_ALL = 32769,
    ID_EDIT_DELETE = 32834,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_REMOVE_LAST = 57643,
};

// The link type a link tool draws; None for any other command.
FigureType LinkTypeOfTool(std::int32_t tool);
// The symbol type a thing, relation or label tool creates; None for any other command.
FigureType SymbolTypeOfTool(std::int32_t tool);
inline bool IsLinkTool(std::int32_t tool) { return LinkTypeOfTool(tool) != FigureType::None; }
inline bool IsSymbolTool(std::int32_t tool) { return SymbolTypeOfTool(tool) != FigureType::None; }

}  // namespace vyx
