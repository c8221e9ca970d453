#pragma once
// The size factors of the Symbol > Size commands a scheme window answers itself.
#include "editor/model/CommandIds.h"

#include <cstdint>

namespace vyx {

// The size factor a Symbol > Size command sets; 0 for any other command.
std::int32_t SizeFactorOfCommand(std::int32_t id);

}  // namespace vyx
