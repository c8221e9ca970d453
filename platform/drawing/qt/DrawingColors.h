#pragma once
// Colour indexes of the drawing cells (LineColor, Char.Color) as screen colours.
#include <QColor>

namespace drawing::qt::DrawingColors {

// 0 black, 1 white, 2 red, 3 green, 4 blue, 5 yellow, 6 magenta, 7 cyan; unknown indexes
// draw grey.
QColor FromIndex(int index);

}  // namespace drawing::qt::DrawingColors
