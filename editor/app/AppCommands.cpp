/*
 * Maps a command id to its status-bar prompt and tooltip text. Program tools, file and help
 * commands come first, then the framework's standard commands. Ids not listed get an empty string,
 * which callers read as no prompt.
 */
#include "editor/app/AppCommands.h"

namespace vyx {

// Every result is a string literal, so the pointer stays valid for the program's whole run and
// needs no freeing.
const char* CommandPrompt(std::int32_t id) {
    switch (id) {
        // The program's own prompts.
        case ID_TOOL_PROCESS: return "Add process";
        case ID_TOOL_OBJECT: return "Add Object";
        case ID_TOOL_FRACTALIZATION: return "Add Incomplete Aggregation";
        case ID_TOOL_CHARACTERIZATION: return "Add Characterization Link";
        case ID_TOOL_AGENT: return "Add Agent link";
        case ID_TOOL_INSTRUMENT: return "Add Instrument Link";
        case ID_TOOL_EFFECT: return "Add Effect Link";
        case ID_TOOL_INSTANCE: return "Add Instance";
        case ID_TOOL_AGGREGATION: return "Add Agregation Link";  // the text's own spelling
        case ID_TOOL_UNISTRUCTURAL: return "Add Structural Link";
        case ID_VIEW_REFRESH: return "Refresh the current window";
        case ID_SIZE_SMALL: return "Draw a small size figure";
        case ID_TOOL_LABEL: return "Add label";
        case ID_TOOL_INVOCATION: return "Add Invocation Link";
        case ID_TOOL_EXCEPTION: return "Add Exception Link";
        case ID_TOOL_CONDITION: return "Add Condition Link";
        case ID_TOOL_EVENT: return "Add Event Link";
        // The texts keep their own capitalisation, as "open" here and "Add process" above, and are
        // shown exactly as written.
        case ID_FILE_OPEN15: return "open an existing document in 1.5 version";
        case ID_HELP_TOPICS: return "Display Help topics";
        case ID_FILE_SAVE_BITMAP: return "Save the focused view as a bitmap";
        // The framework's standard prompts.
        case ID_FILE_NEW: return "Create a new document";
        case ID_FILE_OPEN: return "Open an existing document";
        case ID_FILE_CLOSE: return "Close the active document";
        case ID_FILE_SAVE: return "Save the active document";
        case ID_FILE_SAVE_AS: return "Save the active document with a new name";
        case ID_FILE_PRINT: return "Print the active document";
        case ID_FILE_PRINT_PREVIEW: return "Display full pages";
        case ID_FILE_PRINT_SETUP: return "Change the printer and printing options";
        case ID_APP_ABOUT: return "Display program information, version number and copyright";
        case ID_APP_EXIT: return "Quit the application; prompts to save documents";
        case ID_EDIT_COPY: return "Copy the selection and put it on the Clipboard";
        case ID_EDIT_CUT: return "Cut the selection and put it on the Clipboard";
        case ID_EDIT_PASTE: return "Insert Clipboard contents";
        case ID_CONTEXT_HELP: return "Display help for clicked on buttons, menus and windows";
        case ID_HELP_USING: return "Display instructions about how to use help";
        case ID_VIEW_TOOLBAR: return "Show or hide the toolbar";
        case ID_VIEW_STATUS_BAR: return "Show or hide the status bar";
        case ID_WINDOW_CASCADE: return "Arrange windows so they overlap";
        case ID_WINDOW_TILE: return "Arrange windows as non-overlapping tiles";
        case ID_WINDOW_ARRANGE: return "Arrange icons at the bottom of the window";
        // Any other id, including valid commands without a prompt, returns "", never null.
        default: return "";
    }
}

}  // namespace vyx
