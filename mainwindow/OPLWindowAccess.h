#pragma once
// The OPL window docked in the main window, on top of its place and text box
// (diagram/OplWindowPlace.h).
#include "diagram/OplWindowPlace.h"

namespace oplwindow {

// OplWindow.Resize: docked at the main window's left edge, a quarter of its width and as high
// as its client area (less the strip of tiled windows while the main window has one); the text box
// fills the window less 100 twips across and 400 down.
void Resize();

}  // namespace oplwindow
