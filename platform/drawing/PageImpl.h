#pragma once
// Internal records of the drawing model. Shapes are owned by shared pointers (the page's
// order and every handle); raw pointers between records (glue, groups) are cleared before a
// record leaves its page, so no record ever points at a shape that is gone.
#include "platform/drawing/CellMap.h"
#include "platform/drawing/Document.h"
#include "platform/drawing/MasterTable.h"
#include "platform/drawing/Routing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace drawing::detail {

struct PageImpl;

// Glue from a part of a shape: kBegin/kEnd of a link, or connection point n (> 0).
constexpr int kBegin = -1;
constexpr int kEnd = -2;
// A link's connection points: 1 its begin, 2 its end, 3 half way along its route.
constexpr int kMiddlePoint = 3;

struct ShapeImpl;

struct Glue {
    int fromPart = 0;
    ShapeImpl* to = nullptr;
    int toPoint = 0;  // 0: dynamic, to the shape as a whole
};

struct ShapeImpl : std::enable_shared_from_this<ShapeImpl> {
    PageImpl* page = nullptr;  // null once deleted or closed
    std::shared_ptr<const MasterData> master;  // null for the page sheet
    std::uint64_t id = 0;
    bool is1D = false;
    bool isSheet = false;
    bool isSub = false;
    ShapeImpl* group = nullptr;  // a sub-shape's group; cleared when the group leaves its page
    std::string name, text, data1, data2, data3;
    double pinX = 0, pinY = 0, width = 0, height = 0;  // 2D frame
    double bx = 0, by = 0, ex = 0, ey = 0;              // 1D ends
    // 2D connection points, fractions: a shape reads its master's (the master outlives it)
    // until one is written on it.
    using Points = std::vector<std::pair<double, double>>;
    const Points* presetPoints = nullptr;
    Points ownPoints;
    double txtFx = 0.5, txtFy = 0.5;
    CellMap cells;
    std::vector<std::shared_ptr<ShapeImpl>> subs;
    std::vector<Glue> glues;             // glues this shape made
    std::vector<ShapeImpl*> incoming;    // one entry per glue made onto this shape
    std::size_t slot = 0;
    bool selected = false;
    std::uint64_t selSeq = 0;
    bool deleting = false;
    bool deleted = false;
    std::uint64_t reflowMark = 0;
    // A link's route from its begin to its end, its label's box and the outlines of its end
    // marks (Routing.cpp), made again on the first read after routeStale was set.
    std::vector<PagePoint> route;
    PageRect labelBox;
    std::vector<EndMark> marks;
    bool routeStale = true;
    // A long link's way between its stubs as the grid search found it, and the directions it
    // left and arrived in: kept while it stays clear, for searching again costs the whole
    // span between the ends, and a box added near one end goes by most of it.
    // A way found as though other links' lines were not there (none kept off them) is not
    // judged by them either.
    mutable std::vector<PagePoint> searchedWay;
    mutable PagePoint searchedFrom, searchedTo;
    mutable bool searchedAcrossLines = false;
    // Whether other links' lines had a say in the route: one found among the boxes alone is
    // found again however many lines come to run along it.
    mutable bool routeHeedsLines = true;
    // The area under which the route index holds the shape (a box's box, a link's route,
    // label and marks), and the mark of the last look-up that met it.
    PageRect indexedArea;
    bool indexed = false;
    // The grid holds a box under its box, a link under its segments, label and marks one by
    // one (so a long line takes the cells along it, not those of its whole area): one place
    // per cell of each piece.
    std::vector<GridPlace> gridPlaces;
    // A link's places in the grid of straight lines between link ends.
    std::vector<GridPlace> straightPlaces;
    std::uint64_t visitMark = 0;

    bool Alive() const { return page != nullptr && !deleted; }
    int PointCount() const { return is1D ? 3 : static_cast<int>(ConnectionPoints().size()); }
    const Points& ConnectionPoints() const { return presetPoints ? *presetPoints : ownPoints; }
    Points& WritablePoints() {
        if (presetPoints) ownPoints = *presetPoints;
        presetPoints = nullptr;
        return ownPoints;
    }
};

// Shapes of the page order by the number one of their cells reads (for the cells asked for)
// and by their text: built on the first look-up, then kept by every drop, write and removal
// (PageIndex.cpp), so that a look-up costs the shapes it finds, not a walk of the page.
struct ValueIndex {
    using Shapes = std::unordered_set<ShapeImpl*>;
    std::unordered_map<std::string, std::unordered_map<double, Shapes>> byCell;
    bool textBuilt = false;
    std::unordered_map<std::string, Shapes> byText;
};

struct PageImpl {
    Page* owner = nullptr;
    Document* document = nullptr;
    std::shared_ptr<ShapeImpl> sheet;
    std::vector<std::shared_ptr<ShapeImpl>> order;  // page order with holes (null)
    std::size_t live = 0;
    std::unordered_map<std::string, ShapeImpl*> names;
    std::uint64_t nextId = 1;
    std::uint64_t nextSubId = std::uint64_t{1} << 40;
    std::vector<std::pair<std::shared_ptr<ShapeImpl>, std::uint64_t>> selection;
    std::size_t selectionStale = 0;
    std::uint64_t selectionSeq = 0;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextListener = 1;
    std::uint64_t reflowEpoch = 0;
    ValueIndex index;
    RouteIndex routes;
    std::size_t endRoomsMade = 0;  // see Page::EndRoomsMadeCount

    // A Fenwick tree over the order's slots counts live shapes, so that an index and a slot
    // convert in logarithmic time although deletions leave holes in the order.
    std::vector<int> fenwick;  // 1-based; size capacity + 1
    std::size_t capacity = 0;
    void Appended(std::size_t slot);   // order[slot] was just filled at the end
    void Vacated(std::size_t slot);    // order[slot] was just emptied
    std::size_t SlotOfIndex(int index) const;  // 1-based index of a live shape
    int IndexOfSlot(std::size_t slot) const;
    void RebuildCounts();

    void Compact();
    void Changed();
    bool IsSelectionEntryLive(const std::pair<std::shared_ptr<ShapeImpl>, std::uint64_t>& e) const;
    void CompactSelection();
    void Unselect(ShapeImpl& s);
    void RemoveShape(ShapeImpl& s);  // no events

    // Keeping the value index (PageIndex.cpp): a shape that joined or left the page order,
    // a named cell of a shape in the order about to change from `before` to `after`, a
    // text about to change.
    void Indexed(ShapeImpl& s);
    void Unindexed(ShapeImpl& s);
    void CellWriting(ShapeImpl& s, const std::string& name, const CellValue& before,
                     const CellValue& after);
    void TextWriting(ShapeImpl& s, const std::string& before, const std::string& after);
    // The shapes of the order whose cell reads `value`, or whose text is `text`, in page order.
    std::vector<std::shared_ptr<ShapeImpl>> WithCellValue(const std::string& name, double value);
    std::vector<std::shared_ptr<ShapeImpl>> WithText(const std::string& text);
    void DetachAll();                // closing: no events
};

// Handles from records.
Shape MakeShape(std::shared_ptr<ShapeImpl> impl);
Cell MakeCell(std::shared_ptr<ShapeImpl> impl, std::string name);
Connect MakeConnect(const ShapeImpl& from, const Glue& glue);
Connects MakeConnects(std::vector<Connect> items);
std::shared_ptr<ShapeImpl> ImplOf(const Shape& shape);
std::shared_ptr<ShapeImpl> ImplOf(const Cell& cell);
ShapeImpl& LiveOf(const Shape& shape);  // throws for nothing or deleted

// Cells (CellStore.cpp).
bool HasCell(const ShapeImpl& s, std::string_view name);
// A cell kept in the shape's table of named cells (not one of its frame, ends, text pin or
// connection points, which follow from its geometry).
bool IsNamedCell(std::string_view name);
// A number as a cell's text holds it (blanks and a leading plus allowed).
bool ParseNumber(std::string_view text, double& out);
CellValue ReadCell(const ShapeImpl& s, std::string_view name);  // throws
// The value of a named cell a whole shape keeps (see IsNamedCell), found with one search;
// null for another cell, for a sub-shape's or the page sheet's, and for one it lacks.
const CellValue* KeptCell(const ShapeImpl& s, std::string_view name);
// The cell's value as a number; `fallback` for a text that is none.
double NumberOr(const CellValue& value, double fallback);
// Writes several cells, then re-places what is glued, then raises CellChanged in the order
// PinX, PinY, Width, Height, others. Fails before writing anything when a cell is missing.
void WriteCells(ShapeImpl& s, const std::vector<std::pair<std::string, CellValue>>& values);
// The same for one cell.
void WriteCell(ShapeImpl& s, const std::string& name, const CellValue& value);
// The quarter turns its FigureTurn cell gives a 2D shape's figure (0 without the cell).
int QuarterTurnsOf(const ShapeImpl& s);
// Connection point cell names: "Connections.X7" -> 7, else 0.
int PointOfCellName(std::string_view name);
std::string FormatNumber(double v);

// Geometry and glue (Glue.cpp).
using Point = PagePoint;
Point PointPosition(const ShapeImpl& s, int k);  // page position of connection point k
Point Centre(const ShapeImpl& s);
void PlaceGlues(ShapeImpl& s);    // puts the glued parts of s where their glue says
void Reflow(ShapeImpl& moved);    // s changed its frame: everything glued onto it follows
void GlueCell(ShapeImpl& from, std::string_view fromCell, ShapeImpl& to, std::string_view toCell);
void ReleaseEnd(ShapeImpl& link, int part, double x, double y);
void DeleteShape(ShapeImpl& s);

// Events.
void RaiseCellChanged(ShapeImpl& s, const std::string& name);
void RaiseConnections(PageImpl& page, bool added, ShapeImpl& from, const Glue& glue);

// A glue of `link`'s `part` onto point `point` of `box` was made (`change` 1) or taken off
// (-1): the ends kept while an EndRoomsKept lives follow it (see EndMarkRoom.h).
void GlueOntoChanged(const ShapeImpl& box, const ShapeImpl& link, int part, int point, int change);

}  // namespace drawing::detail
