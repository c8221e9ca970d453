#pragma once
// Room for the names of an object's states: a name wider than its state is drawn in smaller
// type, and where even the smallest readable type does not fit, the object grows so that
// each state is wide enough for its name.
#include <vector>

namespace drawing { class Shape; }

namespace PageLayout {

// Before the states of `object` are laid out in `count` equal slices of its width (each 0.9
// of a slice wide): lowers the type of `states` as far as their names need, and widens the
// object (its left edge staying, within the page's width) when that is not enough. Names
// that already fit change nothing.
void FitStateNames(const drawing::Shape& object, const std::vector<drawing::Shape>& states,
                   int count);

// The width the widest of `states` needs for its name in the type it is drawn in, margins and
// clearance included.
double WidestStateName(const std::vector<drawing::Shape>& states);

}  // namespace PageLayout
