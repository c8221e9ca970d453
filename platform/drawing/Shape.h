#pragma once
// A shape on a page, a sub-shape of a group, or the page sheet "ThePage".
// Shape is a handle with shared ownership of the shape's record: copying it is cheap, and
// every call on a shape that was deleted (or on an empty handle) throws drawing::Error, so a
// handler that deleted the shape it was given can test for that instead of dangling.
#include "platform/drawing/Cell.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/MasterLook.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

class Page;
class Connects;

// Answer bits of Shape::SpatialRelation; any non-zero answer means "related".
enum SpatialRelationBits : int {
    kSpatialOverlaps = 1,
    kSpatialContains = 2,
    kSpatialContainedIn = 4,
    kSpatialTouching = 8,  // apart, but the gap is at most the tolerance
};

class Shape {
public:
    Shape() = default;

    // False for an empty handle and for a shape that was deleted (or whose page closed).
    bool Exists() const;
    bool IsNothing() const { return !impl_; }
    bool operator==(const Shape& other) const { return impl_ == other.impl_; }
    bool operator!=(const Shape& other) const { return impl_ != other.impl_; }

    // Unique drawing name on the page; setting a name another shape holds (or an empty name)
    // fails and keeps the old one. NameU is the same name.
    std::string Name() const;
    void SetName(const std::string& name) const;
    std::string NameU() const { return Name(); }
    void SetNameU(const std::string& name) const { SetName(name); }

    std::string Text() const;
    // A link's line from its begin to its end around the boxes of its page (its two ends
    // when it runs straight), and the box its text is drawn in (empty without a text);
    // nothing for a 2D shape. Made again after a change near it, on the first read.
    std::vector<PagePoint> Route() const;
    PageRect LabelBox() const;
    // Whether Route() is ready without routing: a paint can then leave a link it would not
    // show unrouted, so a large page costs what its visible part costs.
    bool RouteIsCurrent() const;
    // Where a 2D shape's text is written in its box, as lines keep clear of it; empty for a
    // link or a shape without a text.
    PageRect NameBox() const;
    // The box its PinX, PinY, Width and Height give, read without a cell handle each: a
    // question about the boxes along a line reads many.
    PageRect Box() const;
    void SetText(const std::string& text) const;
    std::string Data1() const;
    std::string Data2() const;
    std::string Data3() const;
    void SetData1(const std::string& v) const;
    void SetData2(const std::string& v) const;
    void SetData3(const std::string& v) const;

    // Cells by name; a cell the shape does not have fails.
    Cell Cells(std::string_view name) const;
    Cell CellsU(std::string_view name) const { return Cells(name); }
    bool CellExists(std::string_view name) const;
    // Reads for callers that expect a cell to be missing at times: the fallback answers for an
    // empty or deleted handle, a cell the shape lacks, and (CellOr) a text that is no number.
    double CellOr(std::string_view name, double fallback) const;
    std::string CellTextOr(std::string_view name, const std::string& fallback = {}) const;
    // Writes the cell when the shape exists and has it; false (nothing written) otherwise.
    bool SetCellIfPresent(std::string_view name, double value) const;
    // Writes several cells at once: all are set first, then CellChanged runs for PinX, PinY,
    // Width, Height (those present) and then the others in the order given.
    void SetCells(const std::vector<std::pair<std::string, double>>& values) const;

    // Name of the master it was dropped from ("" for the page sheet); the same for sub-shapes.
    std::string MasterName() const;
    bool Is1D() const;          // a link: BeginX..EndY, points 1 (begin), 2 (end), 3 (middle)
    bool IsSubShape() const;
    bool IsPageSheet() const;
    const MasterLook& Look() const;  // its master's; the default look for the page sheet
    std::uint64_t ID() const;   // unique on its page, never reused
    int Index() const;          // 1-based page order (drawing order)
    Page& ContainingPage() const;
    int ConnectionPointCount() const;

    // Sub-shapes of a group, 1-based; an index out of range fails like a deleted handle.
    int SubShapeCount() const;
    Shape Shapes(int index) const;
    Shape Parent() const;  // the group of a sub-shape; nothing for a top-level shape

    // Connections this shape made (a link: item 1 its begin's target, item 2 its end's;
    // a 2D shape glued onto a link: that link), and the connections other shapes made onto it.
    drawing::Connects Connects() const;
    drawing::Connects FromConnects() const;

    // Non-zero when the two boxes overlap, one contains the other, or their gap is at most
    // tolerance (inches).
    int SpatialRelation(const Shape& other, double tolerance) const;

    void BringToFront() const;
    // Moves the shape to just beneath `other` in the page order; a shape already beneath it
    // stays where it is. Both are top-level shapes of one page.
    void SendBehind(const Shape& other) const;
    // Sets PinX and PinY together (CellChanged for PinX, then PinY).
    void CenterOn(double x, double y) const;
    // The program's deletion: BeforeShapeDelete, then the shape goes. No query is raised.
    // Deleting a shape whose deletion is already under way does nothing.
    void Delete() const;

private:
    friend struct ShapeAccess;
    explicit Shape(std::shared_ptr<detail::ShapeImpl> impl) : impl_(std::move(impl)) {}
    detail::ShapeImpl& Live() const;  // throws for nothing or deleted
    std::shared_ptr<detail::ShapeImpl> impl_;
};

// One glue: FromSheet made it from its FromCell onto ToSheet's ToCell.
class Connect {
public:
    Shape FromSheet() const { return from_; }
    Shape ToSheet() const { return to_; }
    Cell FromCell() const;  // "BeginX", "EndX" or "Connections.X<n>"
    Cell ToCell() const;    // "PinX" (dynamic) or "Connections.X<k>" (static)
    bool IsDynamic() const { return toPoint_ == 0; }
    int ToPoint() const { return toPoint_; }  // 0 for dynamic glue

private:
    friend struct ConnectAccess;
    Shape from_, to_;
    std::string fromCell_;
    int toPoint_ = 0;
};

// An ordered list of connections (a snapshot; items hold handles that may later fail).
class Connects {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // 1-based; an item past the count fails.
    const Connect& Item(int index) const;
    // Of the first item: the event argument's link and shape.
    Shape FromSheet() const { return Item(1).FromSheet(); }
    Shape ToSheet() const { return Item(1).ToSheet(); }
    std::vector<Connect>::const_iterator begin() const { return items_.begin(); }
    std::vector<Connect>::const_iterator end() const { return items_.end(); }

private:
    friend struct ConnectAccess;
    std::vector<Connect> items_;
};

}  // namespace drawing
