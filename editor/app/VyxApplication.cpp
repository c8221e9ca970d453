/*
 * Carries out the tool and link-style commands on the shared settings and reports through two
 * optional hooks: setButtonPressed sets the toolbar's pressed state, and showXorInAutoError
 * refuses the XOR arc under Auto routing. Each hook is tested before it is called, so the object
 * also works with no window attached.
 */
#include "editor/app/VyxApplication.h"

#include "editor/model/SchemeView.h"
#include "platform/ui/Prompt.h"

namespace vyx {

namespace {
void DefaultXorInAutoError() {
    ui::MsgBox("The XOR ARC is not available in \nAUTO mode.", ui::Buttons::OK,
               ui::Icon::Exclamation, "Vyx Error!!");
}

bool IsToolCommand(std::int32_t c) {
    return IsLinkTool(c) || IsSymbolTool(c) || c == ID_TOOL_ARROW ||
           c == ID_TOOL_NONE || c == ID_FILE_SAVE_BITMAP;
}
}  // namespace

VyxApplication::VyxApplication(AppSettings& settings) : showXorInAutoError(DefaultXorInAutoError), settings_(settings) {}

void VyxApplication::ReleaseLinkButtons() {
    if (!setButtonPressed) return;
    for (std::int32_t c : kLinkButtons) setButtonPressed(c, false);
}

// Link buttons are released before the new tool is pressed, so at most one stays down. Choosing
// the XOR arc under Auto still releases them all, but currentTool keeps its previous value.
bool VyxApplication::OnToolCommand(std::int32_t command) {
    if (!IsToolCommand(command)) return false;
    // The band tool of the bitmap export leaves the link buttons as they are.
    if (command != ID_FILE_SAVE_BITMAP) ReleaseLinkButtons();
    if (command == ID_TOOL_XOR_ARC && settings_.linkStyle == Auto) {
        if (showXorInAutoError) showXorInAutoError();
        return true;
    }
    settings_.currentTool = command;
    if (IsLinkTool(command) && setButtonPressed) setButtonPressed(command, true);
    return true;
}

// When the invocation or XOR tool is active, the tool becomes the XOR arc, the error shows and
// linkStyle keeps its value. The selection has already been switched to Auto by then.
void VyxApplication::OnLinkStyleAuto() {
    if (settings_.currentView) settings_.currentView->SetLinkStyleOfSelection(Auto);
    if (settings_.currentTool == ID_TOOL_INVOCATION || settings_.currentTool == ID_TOOL_XOR_ARC) {
        settings_.currentTool = ID_TOOL_XOR_ARC;
        if (showXorInAutoError) showXorInAutoError();
        return;
    }
    settings_.linkStyle = Auto;
}

void VyxApplication::OnLinkStyleDirect() {
    if (settings_.currentView) settings_.currentView->SetLinkStyleOfSelection(Direct);
    settings_.linkStyle = Direct;
}

bool VyxApplication::OpenAs15(const std::function<bool()>& open) {
    // A local guard's destructor does the reset, so the flag returns to 1 both on return and while
    // an exception from open unwinds.
    struct Restore {
        AppSettings& s;
        ~Restore() { s.formatFlag = 1; }
    } restore{settings_};
    settings_.formatFlag = 0;
    return open();
}

}  // namespace vyx
