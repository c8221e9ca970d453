#pragma once
// CInstance: an instance (FigureType::Instance), a rounded rectangle inside its object, placed there by
// four percentages of the object's rectangle.
#include "editor/model/Figure.h"

#include <array>
#include <string>

namespace vyx {

class CVyxObj;

struct Placement {
    std::int32_t left = -1;  // -1: unplaced
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

class CInstance : public Figure {
public:
    CInstance() = default;  // loading: unplaced, no object
    CInstance(std::int32_t x, std::int32_t y, const std::string& name, const FigureParams& params,
              VyxDocument& doc);
    // Copy: the source's percentages, no object.
    CInstance(const CInstance& source, VyxDocument* doc);
    ~CInstance() override;  // leaves its object's list

    std::string_view ClassName() const override { return "CInstance"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
    int HitTestHandle(std::int32_t x, std::int32_t y) const override;
    void MoveResize(std::int32_t dx, std::int32_t dy, int handle) override;
    bool SetSizeFactor(std::int32_t factor) override;
    std::vector<Point> HandlePoints() const override;
    void PrepareForDraw(const VyxDocument& doc) override;  // pen width 2 once refined

    void SetParentObject(CVyxObj* object) { owner_ = object; }
    CVyxObj* GetParentObject() const { return owner_; }
    // 1 when it lies inside its object (placement stored) or has none; 0 otherwise, and 0
    // for an object of zero width or height.
    int FitsInParent();
    // The same test against a given object (the owner-to-be while instances are laid out).
    int FitsIn(const CVyxObj& object);
    void MarkUnplaced() { placement.left = -1; }

    std::array<std::string, 5> texts;  // stored, never shown
    Placement placement;               // not stored

private:
    CVyxObj* owner_ = nullptr;  // not owned, not stored
};

}  // namespace vyx
