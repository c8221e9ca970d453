#pragma once
// A diagram's page checked as its reader sees it (platform/drawing/PageCheck.h: no line
// through a box, no shared point of two link kinds, no label over a name, label or mark,
// every inner thing and state inside its container's outline, containers as the rows hold
// them) and against the rows it is drawn from: every thing, state and relation symbol drawn
// at the place and size its row holds. Answers the faults as sentences; empty for a sound
// page.
#include "platform/drawing/Drawing.h"

#include <string>
#include <vector>

namespace PageAgainstRows {

std::vector<std::string> Check(drawing::Page& page);

}  // namespace PageAgainstRows
