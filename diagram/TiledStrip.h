#pragma once
// The strip of tiled diagram windows under the OPL window. The main window owns it and hands
// it to the code that lists the strip's diagrams and lays it out.
#include <vector>

struct TiledStrip {
    bool tiled = false;             // a strip exists (once a list of its diagrams was not empty)
    bool oplShrunk = false;         // laying out the strip shortened the OPL window
    std::vector<int> openDiagrams;  // indexes of loaded diagrams whose windows are tiled
};
