#pragma once
// What a drop under way tells the page handlers it raises, which are given no arguments: the
// text a new thing or state takes (empty: the modeller is asked) and the shape it is dropped
// on or drawn from (the container of a thing or state, the whole of a relation symbol;
// nothing: none). The window that drops holds it for the drop's time.
#include "platform/drawing/Drawing.h"

#include <string>

struct PendingDrop {
    std::string name;
    drawing::Shape origin;
};
