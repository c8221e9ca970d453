#pragma once
// The application object's commands that need no window: tool selection, the link style,
// and the Open 1.5 wrapper around an open. Its settings are vyx::App() (model/AppSettings.h);
// the main window connects the two hooks to its toolbar and its error dialog.
#include "editor/model/AppSettings.h"
#include "editor/model/FigureType.h"

#include <array>
#include <cstdint>
#include <functional>

namespace vyx {

class VyxApplication {
public:
    // The link buttons of the symbol toolbar, in the order they are released.
    static constexpr std::array<std::int32_t, 12> kLinkButtons{
        ID_TOOL_AGENT,         ID_TOOL_INSTRUMENT,        ID_TOOL_EFFECT,
        ID_TOOL_BISTRUCTURAL,  ID_TOOL_LINK,              ID_TOOL_UNI_INTER_PROCESS,
        ID_TOOL_XOR_ARC,       ID_TOOL_UNISTRUCTURAL,     ID_TOOL_INVOCATION,
        ID_TOOL_EXCEPTION,     ID_TOOL_CONDITION,         ID_TOOL_EVENT};

    explicit VyxApplication(AppSettings& settings = App());

    AppSettings& settings() const { return settings_; }

    // A tool command (Object, Process, the relation and link tools, Label, Arrow, 32797,
    // Save As Bitmap). False for a command that is no tool.
    bool OnToolCommand(std::int32_t command);
    void OnLinkStyleAuto();
    void OnLinkStyleDirect();
    bool IsLinkStyleAuto() const { return settings_.linkStyle == Auto; }
    bool IsLinkStyleDirect() const { return settings_.linkStyle == Direct; }
    void ReleaseLinkButtons();
    // Open 1.5: FormatFlag 0 while the open runs, 1 afterwards whatever it did (an
    // exception included). Answers what the open answered.
    bool OpenAs15(const std::function<bool()>& open);

    // Sets the pressed state of a toolbar button; none while there is no toolbar.
    std::function<void(std::int32_t command, bool pressed)> setButtonPressed;
    // Shows the XOR-in-Auto error; by default a message through the prompt layer.
    std::function<void()> showXorInAutoError;

private:
    AppSettings& settings_;
};

}  // namespace vyx
