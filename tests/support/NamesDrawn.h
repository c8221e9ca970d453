#pragma once
// The names of the page's boxes where the page draws them, measured in the type it draws them
// in: what a line must not run through for the name to stay readable.
#include "platform/drawing/qt/PageFont.h"
#include "tests/support/PagePicture.h"

#include <string>
#include <vector>

namespace testsupport {

// The rectangle the name of `s` is drawn in: as wide as the page font draws it, centred across
// the box, at its top where the box writes its name there (a thing with states), else
// centred in the box.
inline PictureBox DrawnNameOf(const drawing::Shape& s) {
    const PictureBox box = PictureBoxOf(s);
    const auto cell = [&](const char* name) { return s.CellExists(name) ? s.Cells(name).ResultIU() : 0.0; };
    const double left = box.left + cell("LeftMargin"), right = box.right - cell("RightMargin");
    const drawing::qt::WrappedText room = drawing::qt::WrappedTextRoom(s.Text(), cell("Char.Size"), right - left);
    const double centreX = (left + right) / 2;
    const bool atTop = s.CellExists("VerticalAlign") && cell("VerticalAlign") == 0;
    const double top = atTop ? box.top - cell("TopMargin") : (box.bottom + box.top) / 2 + room.height / 2;
    return {s.Text(), centreX - room.width / 2, centreX + room.width / 2, top - room.height, top};
}

// Every line of the page that runs through the drawn name of a box, told as
// "line through the name of box".
inline std::vector<std::string> LinesThroughNames(drawing::Page& page) {
    std::vector<std::string> found;
    const std::vector<drawing::Shape> boxes = ModelBoxes(page);
    for (const PictureLine& line : PictureLines(page)) {
        for (const drawing::Shape& b : boxes) {
            if (b.Text().empty()) continue;
            const PictureBox name = DrawnNameOf(b);
            for (size_t k = 1; k < line.route.size(); ++k) {
                if (!SegmentCrosses(line.route[k - 1].x, line.route[k - 1].y, line.route[k].x,
                                    line.route[k].y, name, 0))
                    continue;
                found.push_back(line.name + " through the name of " + b.Text());
                break;
            }
        }
    }
    return found;
}

}  // namespace testsupport
