#pragma once
// What the model knows of the commands: the figure type each tool makes.
#include "editor/model/CommandIds.h"
#include "editor/model/FigureType.h"

#include <cstdint>

namespace vyx {

// The link type a link tool draws; None for any other command.
FigureType LinkTypeOfTool(std::int32_t tool);
// The symbol type a thing, relation or label tool creates; None for any other command.
FigureType SymbolTypeOfTool(std::int32_t tool);
inline bool IsLinkTool(std::int32_t tool) { return LinkTypeOfTool(tool) != FigureType::None; }
inline bool IsSymbolTool(std::int32_t tool) { return SymbolTypeOfTool(tool) != FigureType::None; }

}  // namespace vyx
