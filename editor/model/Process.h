#pragma once
// CProcess: a process (FigureType::Process), an ellipse whose quarter connection points lie on it.
#include "editor/model/Figure.h"

#include <array>
#include <string>

namespace vyx {

class CProcess : public Figure {
public:
    CProcess() = default;  // loading
    CProcess(std::int32_t x, std::int32_t y, const std::string& name, const FigureParams& params,
             VyxDocument& doc);
    CProcess(const CProcess& source, VyxDocument* doc);

    std::string_view ClassName() const override { return "CProcess"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;
    HitRegion GetHitRegion() const override;  // the ellipse grown by 2
    int HitTestHandle(std::int32_t x, std::int32_t y) const override;  // side middles 1..4
    void MoveResize(std::int32_t dx, std::int32_t dy, int handle) override;
    void CalcConnectionPoints() override;
    bool SetSizeFactor(std::int32_t factor) override;
    std::vector<Point> HandlePoints() const override;
    void PrepareForDraw(const VyxDocument& doc) override;  // pen width 2 once refined

    std::array<std::string, 5> texts;  // stored, never shown
};

}  // namespace vyx
