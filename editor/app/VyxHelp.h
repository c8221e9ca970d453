#pragma once
// The program's built-in help: one page in a window of its own, opened at the section
// that fits the command that asked for it.
#include <cstdint>

class QDialog;
class QWidget;

namespace vyx {

enum class HelpSection { Topics, UsingHelp, Windows, Drawing, Links, Editing, Bitmaps };

// Help Topics: the contents; Using Help: how to read the help; F1: the windows, or the
// drawing once a scheme window is open; Shift+F1: the section of the current tool.
HelpSection HelpSectionFor(std::int32_t command, bool schemeWindowOpen, std::int32_t currentTool);
// The anchor of a section in the help page.
const char* HelpAnchor(HelpSection section);
// Opens the help window at the section; it closes itself and answers the window.
QDialog* ShowHelp(QWidget* parent, HelpSection section);

}  // namespace vyx
