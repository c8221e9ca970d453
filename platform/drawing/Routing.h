#pragma once
// Routes of links around the boxes of their page, with their labels and end marks. A route
// is made again on its first read after a change that can touch it: a box added, moved,
// resized, renamed or deleted where the route, its label or its marks lie, or an end of the
// link moved. A grid of the page's boxes and of the links' areas finds those without a walk
// of the page, so that a change costs the links near it.
#include "platform/drawing/CellTable.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/MasterLook.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace drawing::detail {

struct ShapeImpl;
struct PageImpl;

// The decoration of a link end: where its tip is, and the outline it covers.
struct EndMark {
    PagePoint tip;
    std::vector<PagePoint> outline;
};

// Where a shape stands in one cell of the grid that holds it: the cell and its place in
// the cell's list.
struct GridPlace {
    std::int64_t cell = 0;
    std::size_t slot = 0;
};

// Which of a shape's lists of places a grid keeps: a link stands in the grid of routes and in
// the grid of straight lines at once.
enum class GridPlaces { Area, StraightLine };

// Shapes by the square inches their area covers. A shape is held by one grid of a kind at a
// time and knows its place in each of its cells, so that leaving costs its own cells, however
// many shapes share them (shapes stored without a place of their own all lie in one cell).
class SpatialGrid {
public:
    SpatialGrid() = default;
    explicit SpatialGrid(GridPlaces places) : places_(places) {}
    // At `level` the cells are 2^level times as wide (a long straight line takes few of them);
    // a shape is asked for at the level it was inserted at.
    void Insert(ShapeImpl& s, const PageRect& area, int level = 0);
    void Remove(ShapeImpl& s);
    // Each shape whose cells meet `area` once (the caller tests the area itself).
    template <class Visit>
    void ForEachNear(const PageRect& area, std::uint64_t& mark, Visit visit, int level = 0) const;
    // Each shape whose cells meet the band `pad` wide around the segment from `a` to `b`
    // once, those near `a` first, until `visit` answers false; false then. A long line
    // costs the cells along it, not those of the rectangle it spans.
    template <class Visit>
    bool AllAlong(PagePoint a, PagePoint b, double pad, std::uint64_t& mark, Visit visit) const;
    // How many times a shape entered or left the grid: what was read from it holds while
    // this stays.
    std::uint64_t Changes() const { return changes_; }

private:
    // A shape in a cell, and which of its places names this cell.
    struct Entry {
        ShapeImpl* shape = nullptr;
        std::size_t place = 0;
    };
    CellTable<std::vector<Entry>> cells_;
    GridPlaces places_ = GridPlaces::Area;
    std::uint64_t changes_ = 0;
};

struct RouteIndex {
    SpatialGrid boxes;  // what links keep clear of, by their box
    SpatialGrid links;  // links by the area their route, label and marks take
    // Links by the straight line between their ends, kept as the ends move, stale or not.
    SpatialGrid straight{GridPlaces::StraightLine};
    int straightLevels = 1;  // the levels of `straight` that hold lines (see IndexStraight)
    std::unordered_set<ShapeImpl*> stale;  // links whose route is to be made again
    std::unordered_set<ShapeImpl*> neverRouted;  // those of them whose route was never made
    PageRect extent;    // every box ever indexed lies inside
    bool hasExtent = false;
    // The left and bottom edges of the boxes indexed now: how far the page is shown grown.
    std::multiset<double> lefts, bottoms;
    std::size_t gridSearches = 0;  // searches of a grid of lines between a link's ends
    std::size_t gridStatesTaken = 0;  // states those searches took from their queues
    std::size_t routesMade = 0;
    std::size_t boxLookUps = 0;  // look-ups of the boxes near an area or along a line
    std::uint64_t visitMark = 0;
};

// A shape's geometry changed (dropped, moved, resized, an end or glue moved).
void GeometryChanged(ShapeImpl& s);
// A shape's text changed: its name or label takes other room.
void TextChanged(ShapeImpl& s);
// A shape is leaving its page.
void Unrouted(ShapeImpl& s);
// The link with its route, label and marks made for the page as it is.
ShapeImpl& Routed(ShapeImpl& link);
// Every stale route of the page made again.
void RouteStale(PageImpl& page);
// Where the link's route may lie, made now for the page's boxes as they are: a route made
// stale that cannot reach an area need not be made to tell what runs there. Follows the
// windows MakeRoute searches.
PageRect StrayBound(const ShapeImpl& link);
// The stale routes that may reach `area` made again; the others stay stale. While routes are
// held (RouteHold.h), only those never made yet, and the page is noted to make the rest when
// the hold ends.
void RouteStaleNear(PageImpl& page, const PageRect& area);
// The link's route as a question about where lines run reads it: made first when stale, but
// while routes are held, a stale one is read where it was last made.
const std::vector<PagePoint>& RouteAsAsked(ShapeImpl& link);
// Whether a RouteHold lasts; the pages asked while one did, noted and forgotten
// (RouteHold.cpp).
bool RoutesHeld();
void NoteAskedWhileHeld(PageImpl& page);
void ForgetHeldPage(PageImpl& page);
// The point half way along the link's route (made first when stale): where a shape glued to
// the link's middle sits.
PagePoint MiddleOfRoute(ShapeImpl& link);
// The routes of the links `s` is glued to the middle of, made now if stale, so that its
// place is read where the route puts it.
void RouteWhatHolds(const ShapeImpl& s);

// The boxes (obstacles) and the links whose indexed areas meet `area`.
std::vector<ShapeImpl*> BoxesNear(PageImpl& page, const PageRect& area);
// The boxes near any area within `reach`, read from the grid once: many questions about one
// neighbourhood cost one look-up of its cells. Each answer holds what BoxesNear answers for
// that area (asked of the grid again once a box moved meanwhile).
class BoxesWithin {
public:
    BoxesWithin(PageImpl& page, const PageRect& reach);
    std::vector<ShapeImpl*> Near(const PageRect& area) const;

private:
    PageImpl& page_;
    std::uint64_t changes_;
    std::vector<ShapeImpl*> boxes_;
};
std::vector<ShapeImpl*> BoxesAlong(PageImpl& page, PagePoint a, PagePoint b, double pad);
std::vector<ShapeImpl*> LinksNear(PageImpl& page, const PageRect& area);
// The links whose straight line between their ends runs through the grid's cells that
// `area` meets (the caller tests the line itself); of the long lines, only those that meet it.
std::vector<ShapeImpl*> StraightLinesNear(PageImpl& page, const PageRect& area);

// The outline of a link end's decoration as the painter draws it: a head is a triangle
// from the tip, a circle (an octagon around it) sits on the line just inside the tip; the
// line arrives at `tip` from `from`.
std::vector<PagePoint> MarkOutline(LineEnd kind, PagePoint tip, PagePoint from, double length);

// What a line keeps clear of: a whole 2D shape with an area, glued onto nothing.
bool IsObstacle(const ShapeImpl& s);
PageRect BoxOf(const ShapeImpl& s);
Obstacle ObstacleOf(const ShapeImpl& s);
// Where a 2D shape's text sits in its box; empty when it has none.
PageRect NameBoxOf(const ShapeImpl& s);

}  // namespace drawing::detail
