#pragma once
// A hold on making routes again, for a long command that places shape after shape (an
// import): while one lasts, a page asked where its lines run (Page::RouteCrosses,
// Page::LinksThrough) reads a route a change left stale where it was last made, rather than
// making it again, and makes only the routes never made yet. Each shape placed near a long
// line would otherwise make that line again, at the cost of a search along its whole length.
// When the outermost hold ends, every page asked while it lasted makes its stale routes, once
// each. Reading a link's route itself (a view painting it) makes it as ever.
namespace drawing {

class RouteHold {
public:
    RouteHold();
    ~RouteHold();
    RouteHold(const RouteHold&) = delete;
    RouteHold& operator=(const RouteHold&) = delete;
};

}  // namespace drawing
