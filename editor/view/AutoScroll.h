#pragma once
// AutoScroller: scrolls a view while a drag rests near its edge: one second of waiting,
// then ten lines a second in each direction that applies.
#include <array>
#include <cstdint>

namespace vyx {

class SchemeWindow;

class AutoScroller {
public:
    enum Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };
    static constexpr int kWaitTimer = 1, kRepeatTimer = 2;

    // The directions for a logical point, from the view's scroll position and client size.
    void CheckEdges(std::int32_t x, std::int32_t y, const SchemeWindow& view);
    void Update(std::int32_t x, std::int32_t y, SchemeWindow& view);
    void Start(SchemeWindow& view);
    void Stop(SchemeWindow& view);
    // One tick of either timer (the view forwards its timer events here).
    void OnTimer(SchemeWindow& view);

    int directionCount = 0;
    std::array<int, 2> directions{0, 0};
    bool waiting = false;
    bool repeating = false;
    int waitTimerId = 0;    // the window's id of the one-second timer, 0 when not running
    int repeatTimerId = 0;  // the 100 ms timer
};

}  // namespace vyx
