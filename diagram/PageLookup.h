#pragma once
// Finding shapes on a page by their rows or names, and taking a link's origin and end from
// the selection. The diagram window's public look-ups run these on its own page; the
// loaders and the layout code run them on the page they work on.
#include "diagram/DiagramWindow.h"
#include "store/OpmTypes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace pagelookup {

// The type of a shape (User.Type); None when it cannot be read.
OPMType TypeOf(const drawing::Shape& shape);
// The row identifier of a shape (User.ID); -1 when it cannot be read.
RowId RowIdOf(const drawing::Shape& shape);
// The shape's text; empty for a shape that has gone.
std::string TextOf(const drawing::Shape& shape);
// The row of the shape's container (User.Parent); -1 when it has none or it cannot be read.
RowId ParentOf(const drawing::Shape& shape);

// The first shape in page order whose row is `id` of that table; nothing when none.
drawing::Shape ShapeByRow(drawing::Page& page, RowId id, RowKind kind);
// The first shape named `name` (see DiagramWindow::FindShape); nothing when none.
drawing::Shape ShapeByName(drawing::Page& page, const std::string& name,
                           const std::string& parentName);
// The shape's row with its table; a shape of no table reads as a shape row.
RowRef RowOf(const drawing::Shape& shape);
// A shape as a drop request names it by name: ShapeByName's name and container.
struct NamedShape {
    std::string name;
    std::string parentName;
};
// The rows of the shapes ShapeByName finds, in the order named (the shapes a drop request
// goes on); a name that no shape answers adds nothing.
std::vector<RowRef> RowsByName(drawing::Page& page, const std::vector<NamedShape>& names);
// Adds the shape found by ShapeByRow / ShapeByName to the page's selection.
void SelectByRow(drawing::Page& page, RowId id, RowKind kind);
void SelectByName(drawing::Page& page, const std::string& name, const std::string& parentName);

// The shapes of one table's rows on a page, read in one walk, for callers that look up
// many rows while the page only grows (the loaders). Find answers what ShapeByRow answers:
// a shape that has gone or now carries another row, and a row not seen in the walk, are
// looked up on the page again.
class ShapeIndex {
public:
    ShapeIndex(drawing::Page& page, RowKind kind);
    drawing::Shape Find(RowId id) const;
    // A shape dropped after the walk, once its row is set; a row already known keeps its
    // first shape.
    void Add(const drawing::Shape& shape);
    // True when the walk or an Add saw a shape of that row.
    bool Knows(RowId id) const { return shapes_.count(id) > 0; }

private:
    drawing::Page& page_;
    RowKind kind_;
    std::unordered_map<RowId, drawing::Shape> shapes_;  // the first shape of each row
};

// The shapes of the page's selection, first selected first.
std::vector<drawing::Shape> SelectedShapes(drawing::Page& page);

// How a link of kind `kind` joins the shapes picked (first picked first): origin and end
// from the first two, the process put on the side the kind requires (a result link picked
// from the object turns to a consumption, in `kind`); `rows` the picked shapes the kind may
// join, the first one first. With fewer than two picked the ends are nothing and `rows` is
// left alone. True when `rows` holds two or more.
struct LinkEnds {
    drawing::Shape origin;
    drawing::Shape end;
    std::vector<RowRef> rows;
};
bool OrderLinkEnds(const std::vector<drawing::Shape>& picked, OPMType& kind, LinkEnds& ends);

}  // namespace pagelookup
