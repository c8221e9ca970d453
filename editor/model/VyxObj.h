#pragma once
// CVyxObj: an object (FigureType::Object), a rectangle that places its instances by percentages.
#include "editor/model/Figure.h"

#include <array>
#include <string>
#include <vector>

namespace vyx {

class CInstance;

class CVyxObj : public Figure {
public:
    CVyxObj() = default;  // loading
    // Rectangle (x, y) to (x + 50 f, y + 20 f); a new thing id and thing record in doc.
    CVyxObj(std::int32_t x, std::int32_t y, const std::string& name, const FigureParams& params,
            VyxDocument& doc);
    // Copy: no instances; with a document a new thing, without one the same thing.
    CVyxObj(const CVyxObj& source, VyxDocument* doc);
    ~CVyxObj() override;  // its instances lose their object

    std::string_view ClassName() const override { return "CVyxObj"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
    int HitTestHandle(std::int32_t x, std::int32_t y) const override;
    void MoveResize(std::int32_t dx, std::int32_t dy, int handle) override;
    void CalcConnectionPoints() override;  // normalises the rectangle first
    bool SetSizeFactor(std::int32_t factor) override;
    std::vector<Point> HandlePoints() const override;
    // Pen width 2 once the thing has a sub-scheme; then PlaceInstances.
    void PrepareForDraw(const VyxDocument& doc) override;

    void NormalizeRect();
    // Makes this object the owner of every instance of its list (after reading).
    void RelinkInstances();
    // With an instance: removes every occurrence. With none: releases all instances, each
    // detached from its links and without object afterwards.
    void RemoveInstance(CInstance* instance);
    void AddInstance(CInstance* instance);  // appends and makes this object the owner
    // Lays out the unplaced instances in equal slots in the lower part of the object.
    void DistributeInstances();
    // Puts every instance at its percentages of this rectangle and carries its link ends.
    void PlaceInstances();
    const std::vector<CInstance*>& Instances() const { return instances_; }

    std::array<std::string, 5> texts;  // stored, never shown

private:
    std::vector<CInstance*> instances_;  // not owned
};

}  // namespace vyx
