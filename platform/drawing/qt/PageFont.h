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

}  // namespace drawing::qt
