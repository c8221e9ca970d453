#pragma once
// The tiling of the diagram windows, which the main window does when the diagram layers
// tell it (MainWindowEvents::ArrangeDiagramWindows).

struct SystemSession;
struct TiledStrip;

namespace ZoomingIn {

// Lays out the strip of the session's tiled diagram windows under the OPL window from the
// strip's openDiagrams (listed by the caller just before): at most six windows, 1000 twips
// high; more than six candidates keep six around the current diagram and unload the others
// (their diagrams count as not loaded). The first call after a system opens shortens the OPL
// window.
void ArrangeDiagramWindows(SystemSession& session, TiledStrip& strip);

}  // namespace ZoomingIn
