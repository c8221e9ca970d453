#pragma once
// Where a link's decorations and name go: plain integer geometry, kept apart from the
// painting so that the numbers can be checked without a window.
#include "editor/model/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vyx {

class CLink;

namespace decor {

// The three segments of a Direct invocation link: start, two bends, end.
std::array<Point, 4> ZigZag(Point start, Point end);

// The segment the name follows: the straight line (Direct), or the first longest
// horizontal segment of the route (Auto); none when the route has no horizontal segment.
std::optional<std::pair<Point, Point>> NameSegment(const CLink& link);

struct NamePlacement {
    std::int32_t escapement = 0;  // the font's, in tenths of a degree counter-clockwise
    std::int32_t charWidth = 0;   // w; the font is 2 w high
    Point origin;                 // top-left corner of the text
};
// The name of n characters along the segment p-q; none when the characters would be
// narrower than 5 units. raised: 5 units more room (invocation links).
std::optional<NamePlacement> PlaceName(Point p, Point q, std::int32_t n, bool raised);

// The cross-bar of an exception link; none for a Direct link of zero length, which has
// no direction to cross.
std::optional<std::pair<Point, Point>> CrossBar(const CLink& link);

}  // namespace decor
}  // namespace vyx
