#include "diagram/ProcessNameFit.h"

#include "platform/drawing/qt/PageFont.h"

namespace PageLayout {

namespace {

// The masters' margins on each side of a thing's text.
constexpr double kMargin = 0.01;
// Room kept between the name and the outline, on each side, clear of the outline's pen.
constexpr double kClearance = 0.05;
constexpr double kWidthStep = 0.05;
// No name makes a process wider than a page.
constexpr double kWidest = 11.0;

// True when the name's lines, centred in a box of that size, lie inside its ellipse: each
// corner of their rectangle within the ellipse.
bool FitsInEllipse(const std::string& name, double charSize, BoxSize box) {
    const drawing::qt::WrappedText text =
        drawing::qt::WrappedTextRoom(name, charSize, box.width - 2 * kMargin);
    const double x = (text.width + 2 * kClearance) / box.width;
    const double y = (text.height + 2 * kClearance) / box.height;
    return x * x + y * y <= 1;
}

}  // namespace

BoxSize ProcessSizeForName(const std::string& name, double charSize, BoxSize usual) {
    if (name.empty() || usual.width <= 0 || usual.height <= 0) return usual;
    // Grown in both directions alike: a name broken into lines needs height as well.
    BoxSize fitted = usual;
    const double aspect = usual.height / usual.width;
    while (fitted.width < kWidest && !FitsInEllipse(name, charSize, fitted)) {
        fitted.width += kWidthStep;
        fitted.height = fitted.width * aspect;
    }
    return fitted;
}

}  // namespace PageLayout
