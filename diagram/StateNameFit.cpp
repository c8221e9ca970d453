#include "diagram/StateNameFit.h"

#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/qt/PageFont.h"

#include <algorithm>
#include <cmath>

namespace PageLayout {

namespace {

// A state is 0.9 of its slice of the object's width.
constexpr double kStateShare = 0.9;
// The smallest type a state's name is drawn in before its object grows instead, inches.
constexpr double kSmallestType = 0.14;
// The steps the type is lowered in, inches.
constexpr double kTypeStep = 0.01;
// Room on both sides of a name together, clear of the state's rounded outline and inner line.
constexpr double kClearance = 0.1;
// Room for rounding in the comparisons.
constexpr double kSlack = 1e-9;

double CellOf(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

// The width the widest name needs at `type`, its margins and clearance included.
double NeededWidth(const std::vector<drawing::Shape>& states, double type) {
    double widest = 0;
    for (const drawing::Shape& s : states)
        widest = std::max(widest, drawing::qt::TextWidth(s.Text(), type) +
                                      CellOf(s, "LeftMargin") + CellOf(s, "RightMargin") +
                                      kClearance);
    return widest;
}

}  // namespace

double WidestStateName(const std::vector<drawing::Shape>& states) {
    double widest = 0;
    for (const drawing::Shape& s : states)
        widest = std::max(widest, NeededWidth({s}, CellOf(s, cellname::kCharSize)));
    return widest;
}

void FitStateNames(const drawing::Shape& object, const std::vector<drawing::Shape>& states,
                   int count) {
    if (states.empty() || count <= 0) return;
    const double width = CellOf(object, cellname::kWidth);
    const double stateWidth = kStateShare * width / count;
    bool fits = true;
    double type = 0;
    for (const drawing::Shape& s : states) {
        const double own = CellOf(s, cellname::kCharSize);
        // A state added beside lowered ones comes in the default type: it takes theirs.
        if (type != 0 && std::abs(own - type) > kSlack) fits = false;
        type = type == 0 ? own : std::min(type, own);
        if (NeededWidth({s}, own) > stateWidth + kSlack) fits = false;
    }
    if (fits) return;
    // One type for all the object's states: the largest that fits, or the smallest readable.
    while (type - kTypeStep >= kSmallestType - kSlack && NeededWidth(states, type) > stateWidth + kSlack)
        type -= kTypeStep;
    type = std::max(type, kSmallestType);
    for (const drawing::Shape& s : states)
        if (CellOf(s, cellname::kCharSize) > type + kSlack) s.Cells(cellname::kCharSize).SetResultIU(type);
    const double needed = NeededWidth(states, type) * count / kStateShare;
    if (needed <= width + kSlack) return;
    // The left edge stays while the page has room on the right; else the right edge is the
    // page's, as far as the left edge can go.
    const double pageWidth =
        object.ContainingPage().PageSheet().Cells(cellname::kPageWidth).ResultIU();
    const double left = CellOf(object, cellname::kPinX) - width / 2;
    const double newLeft = std::max(0.0, std::min(left, pageWidth - needed));
    object.SetCells({{cellname::kWidth, needed}, {cellname::kPinX, newLeft + needed / 2}});
}

}  // namespace PageLayout
