#pragma once
// Colour indexes of the drawing cells (LineColor, Char.Color) as screen colours.
#include <QColor>

namespace drawing::qt::DrawingColors {

// 0 black, 1 white, 2 red, 3 the inner line of a physical object, 4 that of a physical
// process; further indexes follow a fixed palette, and unknown ones draw grey.
QColor FromIndex(int index);

}  // namespace drawing::qt::DrawingColors
