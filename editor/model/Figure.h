#pragma once
// Figure: what every symbol of a scheme shares, and the operations through which the
// document, the file code and the view handle any symbol.
//
// For the file code: a symbol is created empty by its stored class name
// (CreateFigureByClassName in FigureFactory.h), its public fields are filled in the stored
// order, then CalcConnectionPoints() runs; links end with UpdateArrowGeometry(). The symbol
// is added to its scheme with VIEW_DATA::Append (ViewData.h), which takes ownership.
// Attached lists are filled by the binding after the whole scheme is read: a link's ends
// with SetAttachedAt(0 / 1, symbol) and the symbol's side with AddAttached(link).
//
// Painting is not here: the view paints from these fields. What painting changes in a
// symbol (end resolution, instance placement, the pen width of a refined thing) is
// PrepareForDraw, which the painter calls before drawing and the document calls before
// saving (VyxDocument::PrepareGeometry).
#include "editor/model/FigureType.h"
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

class VyxDocument;

// The values a new symbol takes from the application's defaults.
struct FigureParams {
    std::int32_t sizeFactor = 3;
    std::int32_t penWidth = 1;
    Color color = 0;
    LogFont font;
    Color textColor = 0;
    FigureType type = FigureType::AgentAtSource;
};

class Figure {
public:
    // Loading: point count 12, deletable, not selected, marker 0, everything else 0.
    Figure() = default;
    // A new symbol: with a document it takes the next id as its figure id.
    Figure(const FigureParams& params, VyxDocument* doc);
    // Copy: rectangle moved by (+5, +5), the application's default font, text position 4.
    // With a document a new figure id; without one the source's figure id and thing id.
    Figure(const Figure& source, VyxDocument* doc);
    Figure(const Figure&) = delete;  // copies go through the two-argument form
    Figure& operator=(const Figure&) = delete;
    virtual ~Figure();

    // The class name the file stores ("CVyxObj", "CLink", ...).
    virtual std::string_view ClassName() const = 0;
    // The copy this class makes for the clipboard and for sub-schemes (see each class).
    virtual std::unique_ptr<Figure> Clone(VyxDocument* doc) const = 0;

    // --- virtual operations ---
    // Rectangle inflated by 2 on every side.
    virtual HitRegion GetHitRegion() const;
    // Links only: end 1 start, 2 end; index -1 keeps the point index.
    virtual void MoveEnd(std::int32_t x, std::int32_t y, int end, std::int32_t index);
    // Moves the rectangle by (dx, dy) whatever the handle, then recomputes the points.
    virtual void MoveResize(std::int32_t dx, std::int32_t dy, int handle);
    virtual void SetEnds(std::int32_t startIndex, std::int32_t endIndex, std::int32_t startFloating,
                         std::int32_t endFloating);
    virtual void UpdateArrowGeometry();
    // The 12 rectangle points for every symbol but a link; nothing for links.
    virtual void CalcConnectionPoints();
    // Removes the first occurrence; 1 when found, else 0.
    virtual int RemoveAttached(const Figure* symbol);
    // Every attached symbol is selected and forgets this one, and this one forgets them: an
    // instance detached when its object goes lives on, and must not keep its links, which
    // go as they lose that end.
    virtual void DetachAll();
    // Moves the link ends that lie in the region to this symbol's points (start first,
    // the end only when the start was not in it).
    virtual void MoveLinkEndsInRegion(const HitRegion& oldRegion);
    virtual int HitTestHandle(std::int32_t x, std::int32_t y) const;
    virtual void SetRouting(std::int32_t routing);
    virtual std::int32_t GetRouting() const;
    // The resize part of the Size command; answers false when nothing changed (factor 5,
    // a link, or an instance that would leave its object and got its old size back).
    virtual bool SetSizeFactor(std::int32_t factor);
    // Where the selection handles are drawn.
    virtual std::vector<Point> HandlePoints() const;
    // What drawing changes before it paints (see the header comment); nothing here.
    virtual void PrepareForDraw(const VyxDocument& doc);

    // --- plain operations ---
    // Index 0 to 3 of the nearest side middle; the lower index on a tie.
    int NearestSidePoint(std::int32_t x, std::int32_t y) const;
    // The nearest of the first pointCount points closer than 10.0, else 12.
    int NearestConnectionPoint(std::int32_t x, std::int32_t y) const;
    void AddAttached(Figure* symbol);
    void SetAttachedAt(Figure* symbol, std::size_t index);  // grows the list with nulls
    const std::vector<Figure*>& GetAttachedArray() const { return attached_; }
    Color SetTextColor(Color c);  // answers the previous one
    void SetBounds(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
    Rect Bounds() const { return Rect{left, top, right, bottom}; }
    // The move of the bottom-right corner that gives the symbol its base size times the
    // factor, stopped where the stored range ends as a drag stops there.
    Point SizeStep(std::int32_t factor) const;
    // A symbol made or copied beyond the stored range is moved back inside it.
    void MoveIntoRange();
    Point ConnectionPoint(std::int32_t index) const;  // (0, 0) outside 0 to 11
    bool IsLink() const { return IsLinkType(type); }
    bool IsThing() const { return IsThingType(type); }
    bool IsTriangle() const { return IsTriangleType(type); }

    // --- fields, in the order the symbol declares them ---
    Color color = 0;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // a link: start x, y, end x, y
    std::int32_t penWidth = 0;
    FigureType type = FigureType::AgentAtSource;
    std::int32_t deletable = 1;
    std::int32_t baseWidth = 0, baseHeight = 0;
    std::string name;
    std::int32_t pointCount = 12;
    std::int32_t selected = 0;
    std::int32_t marker = 0;
    std::int32_t figureId = 0;
    std::int32_t thingId = 0;
    std::array<Point, 12> points{};
    std::int32_t sizeFactor = 0;
    std::int32_t textPosition = 0;
    LogFont font;
    Color textColor = 0;

protected:
    std::vector<Figure*> attached_;  // not owned; kept symmetric by the operations
};

}  // namespace vyx
