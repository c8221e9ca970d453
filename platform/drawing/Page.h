#pragma once
// A drawing page: shapes in page (drawing) order, the page sheet, an ordered selection and
// the page events. Events run synchronously inside the call that causes them; handlers may
// re-enter the page to any depth (drop, glue, move, delete, the raising shape included).
#include "platform/drawing/Shape.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drawing {

class Document;
class Master;
namespace detail { struct PageImpl; }

// A snapshot of a selection, in selection order (item 1 is the first selected).
class Selection {
public:
    Selection() = default;
    explicit Selection(std::vector<Shape> items) : items_(std::move(items)) {}
    int Count() const { return static_cast<int>(items_.size()); }
    Shape Item(int index) const;  // 1-based; past the count fails
    // By value: safe in a range-for over page.Selection().Items().
    std::vector<Shape> Items() const { return items_; }

private:
    std::vector<Shape> items_;
};

// Handler slots. A slot left empty is skipped. A slot may be replaced from inside a handler.
struct PageEvents {
    std::function<void(const Cell&)> CellChanged;
    std::function<void(const Connects&)> ConnectionsAdded;
    std::function<void(const Connects&)> ConnectionsDeleted;
    std::function<void(const Shape&)> BeforeShapeDelete;
    // Answer true to cancel the deletion of the whole selection.
    std::function<bool(const Selection&)> QueryCancelSelectionDelete;
    // Brackets each gesture of the modeller on the page view (true before its operations,
    // false after them), so that everything one gesture raises can count as one command.
    std::function<void(bool)> Gesture;
};

enum class DeleteBy { Program, Modeller };

class Page {
public:
    explicit Page(Document& document);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    PageEvents Events;

    Document& ContainingDocument() const;
    // The page sheet "ThePage" (cells PageWidth, PageHeight); not among Shapes().
    Shape PageSheet() const;

    // Drops a master with its centre at (x, y): appended at the end of the page order, named,
    // made the only selected shape; then the document's ShapeAdded runs. No CellChanged.
    Shape Drop(const Master& master, double x, double y);

    int ShapeCount() const;
    Shape Shapes(int index) const;          // 1-based; past the count fails
    std::vector<Shape> ShapesInOrder() const;  // a snapshot, safe to iterate while handlers edit
    Shape ShapeByName(std::string_view name) const;  // nothing when no shape has that name
    // The shapes whose named cell `cell` reads `value` (as Cell::ResultIU reads it), and the
    // shapes whose text is `text`, in page order: what a walk of ShapesInOrder would pick.
    // The first look-up of a cell (or of a text) walks the page once; the page then keeps
    // the answer current through drops, writes and deletions, so a look-up costs the shapes
    // it finds. A cell that follows from the geometry (PinX, BeginX, ...) fails.
    std::vector<Shape> ShapesWithCellValue(std::string_view cell, double value) const;
    std::vector<Shape> ShapesWithText(std::string_view text) const;
    // The ID (Shape::ID) the next dropped shape gets: every shape dropped from now on has an
    // ID at least this.
    std::uint64_t NextShapeID() const;
    // Topmost shape (last in page order) under the point: links within `lineTolerance` of
    // their line, other shapes inside their box; but a link above the topmost box there is
    // picked only when it is drawn within that box (both its ends inside), so that a click
    // on a box a link merely crosses picks the box. `except` is skipped. Nothing when none.
    Shape ShapeAt(double x, double y, double lineTolerance = 0.05,
                  const Shape& except = Shape()) const;

    // Each first shape just beneath its second in the page order, as Shape::SendBehind moves
    // them pair after pair, in one pass over the page order: a page drawn from many rows
    // lowers each of its links, and one move at a time would shift the page order for each.
    void SendEachBehind(const std::vector<std::pair<Shape, Shape>>& moves);

    // Ordered selection of this page.
    drawing::Selection GetSelection() const;
    drawing::Selection Selection() const { return GetSelection(); }
    // Adds at the end; a shape already selected keeps its place. Sub-shapes and the page
    // sheet cannot be selected.
    void Select(const Shape& shape);
    void Deselect(const Shape& shape);
    void DeselectAll();
    void SelectAll();  // in page order
    // Deletes the selected shapes in selection order. As the modeller: the query runs first
    // and can cancel (answer false); the program's deletion raises no query.
    bool DeleteSelection(DeleteBy who = DeleteBy::Program);

    // Raises the document's BeforeShapeTextEdit and nothing else (there is no in-place edit).
    void RequestTextEdit(const Shape& shape);

    // Coarse change notice for views: runs after anything on the page changed (shapes, cells,
    // glue, order, selection, texts). Listeners must not edit the page; they schedule a repaint.
    int AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(int id);

    // Makes again the routes of the links a change left stale (those near it): what a view
    // does before it paints. Reading a link's route makes that one by itself.
    void UpdateRoutes() const;
    // How many links wait for their routes to be made again.
    std::size_t StaleRouteCount() const;
    // How many times a route was looked for over a grid of lines between its ends, the
    // costly way a link takes where a way of few bends is blocked.
    std::size_t RouteGridSearchCount() const;
    // How many states (a node of the grid and a direction) those searches took up: what they
    // cost, which a search flooding a large window of the page makes grow with the page.
    std::size_t RouteGridStateCount() const;
    // How many times a link's route was made, the first time included.
    std::size_t RouteMadeCount() const;
    // How many times the room another link's end takes at its point (its mark, its first
    // stretch of line) was made for a choice of points weighing an end against it.
    std::size_t EndRoomsMadeCount() const;
    // True when a link's route (as made for the page now) passes through the inside of
    // `box`: where a new shape would lie on a line. Reads only the links near the box, and
    // makes again only the stale routes that can reach it.
    bool RouteCrosses(const PageRect& box) const;
    // The links whose routes (as made for the page now) pass through the inside of `box`, in
    // no set order: the lines a shape put there would lie on. Reads as RouteCrosses does.
    std::vector<Shape> LinksThrough(const PageRect& box) const;
    // The boxes links keep clear of (2D shapes with an area, glued onto nothing) that meet
    // `area` or touch it, in no set order. Reads only the boxes near the area.
    std::vector<Shape> BoxesNear(const PageRect& area) const;
    // The boxes BoxesNear answers for the band `pad` wide on each side of the segment from
    // `a` to `b`: every box within it, with a few by its corners that only lie near (the
    // caller tests the box), and none beyond. A long diagonal costs the cells along it, not
    // those of the rectangle it spans.
    std::vector<Shape> BoxesAlong(PagePoint a, PagePoint b, double pad) const;
    // The links whose straight line between their ends may meet `area`: every one that does,
    // with a few that only pass near (the caller tests the line), in no set order. Reads only
    // the lines near the area, and makes no route.
    std::vector<Shape> StraightLinesNear(const PageRect& area) const;

    // Drops every shape without any event (closing a window deletes nothing of the model).
    void Close();

    detail::PageImpl& Impl() const { return *impl_; }

private:
    std::unique_ptr<detail::PageImpl> impl_;
};

}  // namespace drawing
