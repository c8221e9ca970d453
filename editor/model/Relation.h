#pragma once
// Relation triangles (the IsTriangleType group): four connection points (apex, bottom-right,
// bottom middle, bottom-left), no thing, no handles. The five classes differ only in how
// the view fills them.
#include "editor/model/Figure.h"

namespace vyx {

class CRelation : public Figure {
public:
    CRelation() = default;  // loading
    // Rectangle (x, y) to (x + 16 f, y + 16 f); the next id of doc as its figure id.
    CRelation(std::int32_t x, std::int32_t y, const FigureParams& params, VyxDocument& doc);
    // Copy: same ids, size factor and exact rectangle.
    explicit CRelation(const CRelation& source);

    std::string_view ClassName() const override { return "CRelation"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;  // doc is not used
    HitRegion GetHitRegion() const override;
    void MoveResize(std::int32_t dx, std::int32_t dy, int handle) override;
    void CalcConnectionPoints() override;
    // Tests both ends of every link, not only the start.
    void MoveLinkEndsInRegion(const HitRegion& oldRegion) override;
    int HitTestHandle(std::int32_t, std::int32_t) const override { return 0; }
    bool SetSizeFactor(std::int32_t factor) override;
    std::vector<Point> HandlePoints() const override;
    // The three corners: apex, bottom-right, bottom-left.
    std::array<Point, 3> Corners() const;
};

// The aggregation repeats the generalization's behaviour; only its fill differs.
class CRelaAgre : public CRelation {
public:
    using CRelation::CRelation;
    std::string_view ClassName() const override { return "CRelaAgre"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
};

class CRelaFrac : public CRelation {
public:
    using CRelation::CRelation;
    std::string_view ClassName() const override { return "CRelaFrac"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
};

class CRelaMultIn : public CRelation {
public:
    using CRelation::CRelation;
    std::string_view ClassName() const override { return "CRelaMultIn"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
};

class CRelaChar : public CRelation {
public:
    using CRelation::CRelation;
    std::string_view ClassName() const override { return "CRelaChar"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
};

// Inner shapes the view fills, as model geometry: fractalization's left half, selective
// inheritance's inverted triangle, characterization's small triangle.
std::array<Point, 3> FractalizationHalf(const Rect& r);
std::array<Point, 3> SelectiveInheritanceInner(const Rect& r);
std::array<Point, 3> CharacterizationInner(const Rect& r);

}  // namespace vyx
