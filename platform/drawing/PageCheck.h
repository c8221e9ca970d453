#pragma once
// The geometry of a page checked as a reader sees it: no line through a box but its ends and
// the boxes that hold an end, no two link ends of different kinds at one connection point,
// no label or end mark over a name, another label or another link's end mark, and every
// inner shape inside its container's outline. Answers the faults as sentences, in page
// order; an empty list for a sound page.
#include "platform/drawing/Page.h"

#include <functional>
#include <string>
#include <vector>

namespace drawing {

struct PageCheckRules {
    // The shape whose outline holds `s` (nothing for a shape held by none). Left empty, no
    // shape has a container.
    std::function<Shape(const Shape&)> containerOf;
    // How a fault names a shape; its text, or its drawing name without one, when left empty.
    std::function<std::string(const Shape&)> nameOf;
};

std::vector<std::string> CheckPage(const Page& page, const PageCheckRules& rules = {});

}  // namespace drawing
