#pragma once
// Whether a link end's decoration has room at a connection point of a box, asked before the
// end is glued there: the mark, however its line may come to arrive (square out of the
// outline, or slanting as far as a straight line may), covers no name of another box, no
// label of another link and no mark another link end has or may come to have at another
// point of the same box, and reaches neither into the box at the link's other end nor into
// a box holding that end alone.
#include "platform/drawing/Shape.h"

#include <set>
#include <vector>

namespace drawing {

// `end` 1 for the link's begin, 2 for its end; true also for an end drawn without a mark.
bool EndMarkHasRoom(const Shape& link, int end, const Shape& box, int point);

// The points 1 to `lastPoint` of `box` where the end's mark has no room (as above), or where
// its line, leaving the point as the router draws it (past its mark on a curved outline, then
// square out of the box), runs through a mark another link end has or may come to have at
// another point near it, or another end's line runs so through this end's mark: a reader
// takes a line through a mark as ending in it. The other ends' room is made once for all.
std::set<int> PointsWithoutRoomForEnd(const Shape& link, int end, const Shape& box, int lastPoint);

// Those of `points` of `box` whose line, leaving as the router draws it or straight towards
// `towards`, runs through a mark another link end has or may come to have at another point
// near it.
std::set<int> PointsWithLineThroughMarks(const Shape& link, int end, const Shape& box, const std::vector<int>& points,
                                         PagePoint towards);

// While one lives, the ends other links have at a box, and the room each kind of end takes at
// each point, are gathered once for all the questions above and kept, following the glues
// made onto the box and taken off it: a pass that moves the ends of a thousand links at one
// thing asks at it for each. Boxes must not move or go nor links change their marks
// meanwhile. Only one keeps ends at a time: one made inside another leaves them to it.
class EndRoomsKept {
public:
    EndRoomsKept();
    ~EndRoomsKept();
    EndRoomsKept(const EndRoomsKept&) = delete;
    EndRoomsKept& operator=(const EndRoomsKept&) = delete;

private:
    bool keeps_ = false;
};

}  // namespace drawing
