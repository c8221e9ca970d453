#pragma once
// CLink: a link (the IsLinkType group) between two symbols of a scheme, or an XOR arc between
// two effect links. Its rectangle fields hold the start point (left, top) and the end point
// (right, bottom). Attached list: [0] start symbol, [1] end symbol, then the XOR arcs that
// end at this link. The two end slots keep their places: a symbol that forgets the link
// leaves a null there (HasBothEnds() then answers false) instead of shifting the arcs.
#include "editor/model/Figure.h"

#include <array>

namespace vyx {

class CLink : public Figure {
public:
    CLink() = default;  // loading
    // A pick of 12 makes that end floating. With a document the link takes the next id as
    // its figure id, so that an XOR arc can name it.
    CLink(Point start, Point end, std::int32_t startIndex, std::int32_t endIndex,
          std::int32_t startPick, std::int32_t endPick, std::int32_t routing,
          const FigureParams& params, VyxDocument* doc);

    std::string_view ClassName() const override { return "CLink"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;  // links are not copied: null
    HitRegion GetHitRegion() const override;
    void MoveEnd(std::int32_t x, std::int32_t y, int end, std::int32_t index) override;
    void SetEnds(std::int32_t startIndex, std::int32_t endIndex, std::int32_t startFloating,
                 std::int32_t endFloating) override;
    void UpdateArrowGeometry() override;
    void CalcConnectionPoints() override {}
    int RemoveAttached(const Figure* symbol) override;
    // Its ends and XOR arcs forget it; nothing is selected; the own list stays.
    void DetachAll() override;
    void MoveLinkEndsInRegion(const HitRegion&) override {}
    int HitTestHandle(std::int32_t x, std::int32_t y) const override;
    void SetRouting(std::int32_t r) override { routing = r; }
    std::int32_t GetRouting() const override { return routing; }
    bool SetSizeFactor(std::int32_t) override { return false; }
    std::vector<Point> HandlePoints() const override;
    // End resolution and geometry (see ResolveEnds); nothing without both ends.
    void PrepareForDraw(const VyxDocument& doc) override;

    // Puts the ends on their symbols' connection points, re-picking floating ends among the
    // side middles, then recomputes the geometry. An XOR arc's ends lie at the anchor point
    // of the links it joins (XorAnchor). Answers false, changing nothing, when an end is
    // missing.
    bool ResolveEnds();
    // Where an XOR arc meets this link: the middle of its end points.
    Point XorAnchor() const;
    bool HasBothEnds() const;
    Figure* StartSymbol() const { return attached_.size() > 0 ? attached_[0] : nullptr; }
    Figure* EndSymbol() const { return attached_.size() > 1 ? attached_[1] : nullptr; }
    // Attaches both ends symmetrically (the new link's side and the symbols' side).
    void AttachEnds(Figure* start, Figure* end);
    // The figure ids of the ends, for the file: the bound symbols' ids when bound, else
    // the ids read from the file.
    std::array<std::int32_t, 2> GetEndIds() const;
    Point StartPoint() const { return Point{left, top}; }
    Point EndPoint() const { return Point{right, bottom}; }
    std::vector<Point> Route() const;  // the route points in use

    // --- fields of its own, in declaration order ---
    std::int32_t routing = Direct;
    std::array<std::int32_t, 2> endIds{0, 0};  // as read from a file; used to bind
    std::int32_t startIndex = 0;
    std::int32_t endIndex = 0;
    std::int32_t startFloating = 0;
    std::int32_t endFloating = 0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::array<Point, 3> startArrow{};  // two base corners, then the tip
    std::array<Point, 3> endArrow{};
    std::array<Point, 2> startDiscBox{};
    std::array<Point, 2> endDiscBox{};
    std::array<Point, 10> route{};  // the file stores entries 0 to 3
    std::int32_t routeCount = 0;
};

}  // namespace vyx
