#pragma once
// Command identifiers a scheme window answers itself (CVyxView::OnCommand).
#include <cstdint>

namespace vyx {

enum : std::int32_t {
    ID_VIEW_ZOOMIN = 32835,
    ID_VIEW_ZOOMOUT = 32785,
    ID_VIEW_REFRESH = 32820,
    ID_SIZE_SMALL = 32822,
    ID_SIZE_MEDIUM = 32827,
    ID_SIZE_LARGE = 32828,
    ID_SIZE_XLARGE = 32829,
    ID_SIZE_GIANT = 32830,
    ID_SYMBOL_FONT = 32782,
    ID_EDIT_SELECT_ALL = 32793,
    ID_FILE_CLOSE = 57602,
    ID_OLE_INSERT_NEW = 57856,
};

// The size factor a Symbol > Size command sets; 0 for any other command.
std::int32_t SizeFactorOfCommand(std::int32_t id);

}  // namespace vyx
