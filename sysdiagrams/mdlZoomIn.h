#pragma once
// Titles and captions of system diagrams, and the tiling of their windows (which lives with
// the main window).
#include "store/RowId.h"

#include <string>

namespace mdlZoomIn {

// The index of the diagram that refines the thing named `strName` (with iShapeID -1) or
// the thing of row iShapeID: the diagram holding its enclosing copy; gCurrentSD when no
// diagram refines it. Names are matched as stored.
int GetZoomedSD(RowId iShapeID, const std::string& strName);

// The title of the current diagram (gCurrentSD): "Zooming into " or "Unfolding " and the
// name of the thing it refines, or "" for a diagram that refines nothing.
std::string GetSDTitle();

// A diagram id in the short form captions show: the leading "0." dropped, the top
// diagram's lone "0" too ("0" -> "", "0.1.10" -> "1.10", "0.10" -> "10"). No other zero
// is removed.
std::string ShortSDId(const std::string& id);

// The caption of diagram iSD, for its window and its Window-menu item: "SD", its short id,
// a blank and its title (taken with gCurrentSD set to iSD for the moment).
std::string SDCaption(int iSD);

// Lays out the strip of tiled diagram windows under the OPL window from gOpenSDList
// (built by the caller just before): at most six windows, 1000 twips high; more than six
// candidates keep six around the current diagram and unload the others (their diagrams
// count as not loaded). The first call after a system opens shortens the OPL window.
void ArrangeSDWindows();

}  // namespace mdlZoomIn
