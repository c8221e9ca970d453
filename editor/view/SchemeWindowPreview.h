#pragma once
// The editing feedback of a scheme window, painted over the scheme: drag outlines and the
// band inverted, the link preview inverted (or red over a target), and the connection
// points of the marked symbol.
#include "editor/model/Geometry.h"
#include "editor/view/SchemeWindow.h"

class QPainter;

namespace vyx {

struct SchemeWindow::Preview {
    bool outlines = false;  // the selection's drag outlines at (dx, dy)
    std::int32_t dx = 0, dy = 0;
    int handle = 0;
    bool line = false;  // the link preview from a to b
    Point a, b;
    bool red = false;
    bool band = false;
    Rect bandRect;

    void Clear() { *this = Preview{}; }
    void Paint(QPainter& p, SchemeWindow& view) const;
};

}  // namespace vyx
