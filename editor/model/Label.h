#pragma once
// CLabel: free text (FigureType::Label); no thing, no links, figure id 0.
#include "editor/model/Figure.h"

#include <string>

namespace vyx {

class CLabel : public Figure {
public:
    CLabel() = default;  // loading
    CLabel(std::int32_t x, std::int32_t y, const std::string& text, const FigureParams& params);
    // Copy: the same ids, size factor and exact rectangle.
    explicit CLabel(const CLabel& source);

    std::string_view ClassName() const override { return "CLabel"; }
    std::unique_ptr<Figure> Clone(VyxDocument* doc) const override;  // doc is not used
    int HitTestHandle(std::int32_t x, std::int32_t y) const override;  // corners 1..4
    void MoveResize(std::int32_t dx, std::int32_t dy, int handle) override;
    bool SetSizeFactor(std::int32_t factor) override;
    std::vector<Point> HandlePoints() const override;
};

}  // namespace vyx
