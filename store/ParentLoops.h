#pragma once
// Containment that runs in a loop (a thing inside a thing it holds), as damaged rows may
// store it: every walk up the parents of such rows would never end.
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace ParentLoops {

// Breaks every loop of ParentID among the open system's shape rows where a walk up from the
// oldest rows first enters it: that row (the loop's oldest, unless the walk came in from a
// row hanging off the loop) is freed, ParentID -1. Answers the names of the rows
// freed, in the order the loops were found; none when there was no loop.
std::vector<std::string> BreakParentLoops(const SystemSession& session);

}  // namespace ParentLoops
