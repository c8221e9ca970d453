#pragma once
// Layout of a thing's inner shapes on its page: the states of an object in one row inside
// it, and inner shapes kept in front of their containers. (The child-row queries of this
// module live with the store.)
#include "diagram/PageLookup.h"
#include "store/RowId.h"

#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

namespace drawing {
class Document;
class Page;
class Shape;
}  // namespace drawing
struct SystemSession;

namespace PageLayout {

// Spreads the object's states evenly over its width, in its lower half (text at the top or
// in the middle) or its upper half (text at the bottom), each 0.9 of a slice wide and a
// third of the object high; an object that holds things has them in a strip by its name,
// no higher nor wider than an ordinary object's where their names allow. An object without
// states gets its text back to the middle at size 0.25 (stored in its row's Vertical).
void ArrangeStates(const drawing::Shape& object);
// ArrangeStates for the shape of row `id` on the page of the session's current diagram
// window, or on `page`.
void ArrangeStatesByID(const SystemSession& session, RowId id);
void ArrangeStatesByID(RowId id, drawing::Page& page);

// Every state of the page (of object `onlyOf` alone, when given) whose row holds another
// place or size than the page lays it out at gets the drawn one: a diagram drawn from rows a
// zoom or a consolidation copied lays its states out in their objects' frames, which the
// copied rows need not match. The links of each state so stored then take the points facing
// their other ends (FaceLinksOf), which their rows say too: the points they were stored with
// were chosen for where the state stood before. Rows that already agree are not written.
void StoreStatesAsLaidOut(drawing::Page& page, RowId onlyOf = kNoRow);

// The states of object `id` once the last thing it held has left it (deleted or moved out)
// are laid out as an ordinary object's, and stored so: they no longer keep to the strip by
// its name, which is not where a drawing from its rows would put them.
void ArrangeStatesOfEmptiedContainer(RowId id, drawing::Page& page);

// Brings every shape whose User.Parent is `id` to the front, each followed by its own inner
// shapes, so that every inner shape ends above its container.
void RaiseInnerShapes(RowId id, drawing::Document& document);

// The shapes a diagram being drawn has received, by row and by container, so that arranging
// states and raising inner shapes after each drop find their shapes without walking the
// page. Each answers exactly as its page-walking counterpart above; while the page holds a
// shape the loader did not add, raising walks the page as before.
class DrawnShapes {
public:
    explicit DrawnShapes(drawing::Page& page);
    // A shape just dropped, once its User.ID and User.Parent are set.
    void Add(const drawing::Shape& shape);
    void ArrangeStatesByID(RowId id);  // as ArrangeStatesByID(id, page)
    void RaiseInnerShapes(RowId id);   // as RaiseInnerShapes(id, the page's document)

private:
    void AddInner(const drawing::Shape& shape);
    void RaiseInner(RowId id, std::set<RowId>& visited);

    drawing::Page& page_;
    pagelookup::ShapeIndex rows_;
    int added_ = 0;
    // Inner shapes by the container their User.Parent names, in page order.
    std::unordered_map<RowId, std::vector<drawing::Shape>> inner_;
    // The container raised last, the rows that raise visited, and the shapes added since,
    // while all of them are that container's own. Raising it again then only needs to raise
    // those: the others are on top already, in the order a raise gives them. A container
    // filled one shape at a time is thus not raised whole again for every shape.
    RowId lastRaised_ = kNoRow;
    std::set<RowId> lastVisited_;
    std::vector<drawing::Shape> addedSinceRaise_;
};

}  // namespace PageLayout
