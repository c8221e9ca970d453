/*
 * Maps each Symbol > Size command id to its size factor (1, 2, 3, 4 or 6), and any other id to 0.
 */
#include "editor/view/ViewCommands.h"

namespace vyx {

std::int32_t SizeFactorOfCommand(std::int32_t id) {
    switch (id) {
    case ID_SIZE_SMALL: return 1;
    case ID_SIZE_MEDIUM: return 2;
    case ID_SIZE_LARGE: return 3;
    case ID_SIZE_XLARGE: return 4;
    case ID_SIZE_GIANT: return 6;
    default: return 0;
    }
}

}  // namespace vyx
