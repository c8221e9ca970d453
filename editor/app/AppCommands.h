#pragma once
// The status-bar prompts and tooltips of the commands.
#include "editor/model/CommandIds.h"

#include <cstdint>

namespace vyx {

// The status-bar prompt and tooltip of a command ("" when it has none).
const char* CommandPrompt(std::int32_t id);

}  // namespace vyx
