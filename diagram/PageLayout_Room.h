#pragma once
// Room on the page for new shapes: a new relation symbol moved clear of the shapes it
// would cover, a new inner thing given a free place inside its container (the container
// grown when it is full), and the shapes a grown thing came to cover moved out of it.
#include "diagram/PageLayout_Placement.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"

#include <optional>
#include <vector>

struct SystemSession;

namespace drawing { class Page; class Shape; }

namespace PageLayout {

// Moves the just-dropped `shape` (row `id`), before its geometry is stored, to the nearest
// point where it keeps kRouteRoom from every other shape of the diagram, else where it
// covers none; page events are held back.
void MoveClearOfOthers(const SystemSession& session, const drawing::Shape& shape, RowId id);
// The point MoveClearOfOthers moves `shape` to; nothing when there is none.
std::optional<PagePoint> PlaceClearOfOthers(const SystemSession& session, const drawing::Shape& shape,
                                            RowId id);

// Gives the new inner thing `inner` (row `id`) a place of its own inside `container`,
// growing the container (to the right within the page's width, to the left while it is too
// narrow for the thing, then downwards) while no place is free, and each container around
// it in turn while it no longer holds the grown one, and then moves the shapes the outermost
// grown container covers to free places. The moves raise the page's
// events, so every row is stored as the modeller's moves store it.
void PlaceInsideContainer(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& container, const drawing::Shape& inner, RowId id);

// Sizes `container` to the smallest frame that holds `inner` (the box around its inner
// shapes) with the room a container grown for a new inner thing keeps, about the middle of
// `inner`, and stores it.
void FrameAround(const drawing::Shape& container, const PageBox& inner);

// The box a container of `type` standing in `box` grows to so as to hold `inner` with the
// room an inner thing keeps (a gap on every side and the name band at the top) inside its
// outline: its edges move out as far as `inner` needs, and an ellipse that still does not
// hold it grows about its centre. Nothing when `box` holds it already.
std::optional<PageBox> GrownToHold(OPMType type, const PageBox& box, const PageBox& inner);

// After `grown` (a thing) grew: each container around it grows in turn while it no longer
// holds what it holds, and the shapes the outermost grown one (or `grown`) covers on the open
// page move to free places.
void GrowContainersAround(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& grown);

// True when `box`, beside `grown`, overlaps it or stands closer to it than kRouteRoom: it
// leaves a line no way between them, and steps aside.
bool TooNearForALine(const PageBox& grown, const PageBox& box);

// The place nearest to where `box` stands (its centre) at which it keeps kRouteRoom from
// every box of `others`, wholly inside `within` when that is given; nothing when there is
// none.
std::optional<PagePoint> NearestRoomyPlace(const PageBox& box, const std::vector<PageBox>& others,
                                           const PageBox* within = nullptr);

// The shapes on the open page that `grown` has come to cover (none of its containers) go to
// free places, and those standing closer to it than kRouteRoom step aside to the nearest
// place that keeps that room, each carrying its own inner shapes. The moves raise the
// page's events.
void MoveCoveredShapesOut(const SystemSession& session, drawing::Page& page,
                          const drawing::Shape& grown);

}  // namespace PageLayout
