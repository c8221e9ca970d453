/*
 * Scrolls the view during a drag. Update sorts the pointer against 5 % margins of the visible
 * logical area, then either starts a one-second wait or stops both timers. When the wait fires,
 * OnTimer switches to a 100 ms repeat that scrolls one line per direction and replays the last
 * mouse move.
 */
#include "editor/view/AutoScroll.h"

#include "editor/view/SchemeWindow.h"

namespace vyx {

void AutoScroller::CheckEdges(std::int32_t x, std::int32_t y, const SchemeWindow& view) {
    directionCount = 0;
    // The visible area in page units, so that the 5 % margins hold at every zoom.
    const Rect v = view.VisibleLogicalRect();
    const std::int32_t mx = static_cast<std::int32_t>((v.right - v.left) * 0.05);
    const std::int32_t my = static_cast<std::int32_t>((v.bottom - v.top) * 0.05);
    // At most one horizontal and one vertical direction are recorded, so two slots suffice. With
    // the visible area running 0 to 1000 across, mx is 50 and x 960 gives Right.
    if (x >= v.right - mx) directions[directionCount++] = Right;
    else if (x <= v.left + mx) directions[directionCount++] = Left;
    if (y >= v.bottom - my) directions[directionCount++] = Down;
    else if (y <= v.top + my) directions[directionCount++] = Up;
}

void AutoScroller::Update(std::int32_t x, std::int32_t y, SchemeWindow& view) {
    CheckEdges(x, y, view);
    if (directionCount > 0) Start(view);
    else Stop(view);
}

void AutoScroller::Start(SchemeWindow& view) {
    // A running wait or repeat is left alone, so moving within the margin does not restart it.
    if (waiting || repeating) return;
    view.SetAutoScrollTimer(kWaitTimer, 1000);
    waiting = waitTimerId != 0;
}

void AutoScroller::Stop(SchemeWindow& view) {
    if (waiting) view.KillAutoScrollTimer(kWaitTimer);
    if (repeating) view.KillAutoScrollTimer(kRepeatTimer);
    waiting = repeating = false;
}

void AutoScroller::OnTimer(SchemeWindow& view) {
    if (waiting) {
        view.KillAutoScrollTimer(kWaitTimer);
        waiting = false;
        view.SetAutoScrollTimer(kRepeatTimer, 100);
        repeating = repeatTimerId != 0;
        return;
    }
    if (!repeating) return;
    for (int i = 0; i < directionCount; ++i) view.ScrollLine(directions[static_cast<std::size_t>(i)]);
    view.OnMouseMove(view.lastKeys_, view.lastDevice_);
}

}  // namespace vyx
