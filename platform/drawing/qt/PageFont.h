#pragma once
// The type a page draws its texts in, so that whatever measures a text measures it as the
// page draws it.
#include <QFont>

#include <string>

namespace drawing::qt {

// The type of a text `charSize` inches high on a page drawn at `pixelsPerInch`.
QFont PageFont(double charSize, double pixelsPerInch);

// The width in inches of `text` on one line at `charSize`, the widest it comes out at the
// scales a page is usually shown or printed at (small type is rounded to whole pixels);
// 0 in a program without windows, where nothing is drawn.
double TextWidth(const std::string& text, double charSize);

// The room in inches `text` takes at `charSize` when its lines are broken between words to
// `wrapWidth` inches, as a shape's text is drawn: the widest and the highest it comes out at
// the scales a page is usually shown or printed at (a word wider than the width keeps its
// line); nothing in a program without windows.
struct WrappedText {
    double width = 0, height = 0;
};
WrappedText WrappedTextRoom(const std::string& text, double charSize, double wrapWidth);

}  // namespace drawing::qt
