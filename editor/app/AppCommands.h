#pragma once
// Command identifiers of the menus, toolbars and accelerators that the shell handles
// itself (the tools and edit commands are in model/Commands.h, the view's own in
// view/ViewCommands.h).
#include <cstdint>

namespace vyx {

enum : std::int32_t {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_USING = 57668,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_TOOLS = 32800,
    ID_VIEW_GRID = 32775,
    ID_HELP_TOPICS = 32899,
    ID_SCALING_EXPLOSION = 32837,
    ID_SCALING_BLOWUP = 32809,
    ID_SCALING_UNFOLDING = 32805,
    ID_SCALING_DOWN = 32840,
    ID_CODE_GENERATE = 32784,
    ID_CODE_NEW_TYPE = 32813,
    ID_CODE_TYPE_LIST = 32814,
    ID_COLOR_BLACK = 32773,
    ID_COLOR_BLUE = 32786,
    ID_SIZE_CUSTOM = 32839,
};

// The status-bar prompt and tooltip of a command ("" when it has none).
const char* CommandPrompt(std::int32_t id);

}  // namespace vyx
