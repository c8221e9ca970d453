/*
 * Maps the eight drawing colour indexes to fixed screen colours through one static table,
 * answering grey for any index outside 0 to 7.
 */
#include "platform/drawing/qt/DrawingColors.h"

#include <array>

namespace drawing::qt::DrawingColors {

QColor FromIndex(int index) {
    static const std::array<QColor, 8> kPalette = {
        QColor(0, 0, 0),      // 0 black
        QColor(255, 255, 255),// 1 white
        QColor(255, 0, 0),    // 2 red
        QColor(0, 150, 0),    // 3 green
        QColor(0, 0, 255),    // 4 blue
        QColor(255, 255, 0),  // 5 yellow
        QColor(255, 0, 255),  // 6 magenta
        QColor(0, 255, 255),  // 7 cyan
    };
    // Negative and too-large indexes both give grey (128,128,128) instead of reading past the
    // table.
    if (index < 0 || index >= static_cast<int>(kPalette.size())) return QColor(128, 128, 128);
    return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace drawing::qt::DrawingColors
