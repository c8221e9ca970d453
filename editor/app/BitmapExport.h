#pragma once
// Saving a dragged rectangle of a scheme as a 16-colour bitmap file. Qt writes no 4-bit
// bitmaps, so the file is built here byte by byte from the page drawn into an image.
#include "editor/model/Geometry.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace vyx {

class SchemeWindow;

// One export: the page drawn from its origin to the rectangle's lower-right corner, the
// rectangle in page units, the target path and the background colour (0x00BBGGRR).
struct BitmapExport {
    QImage page;
    Rect rect;
    std::string path;
    Color background = 0xFFFFFF;

    // The whole file. Each side is the largest multiple of 8 below the rectangle's
    // (1 when that is 0); the palette holds the background, black (white on a black
    // background) and up to fourteen further colours in the order the scan meets them.
    std::vector<std::uint8_t> Encode() const;
    // Replaces the file all at once; false, reported, when it cannot be written.
    bool Write() const;
};

// The file name proposed for a window caption (UTF-8): outer characters other than the
// letters a-z and A-Z, digits and '_' dropped, each inner one turned into one '_', however
// many bytes it takes, "default" when nothing is left.
std::string ProposedBitmapName(const std::string& caption);

// The band tool's end: asks for a file and writes the band of the view's scheme, clipped
// to the page and its border line, drawn at zoom 100 with the border and selection handles. The tool returns to Arrow.
// False when nothing was written (empty band, Cancel, a write failure, reported).
bool SaveRectAsBitmap(SchemeWindow& view, const Rect& band);

}  // namespace vyx
