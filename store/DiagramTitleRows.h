#pragma once
// The rows a diagram's title is made from: the enlarged copy of the thing it zooms into.
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace DiagramTitleRows {

// A diagram's enlarged copy (its oldest row with ZoomStatus True): its diagram's id, its
// name, whether it holds things other than its own states (an in-zooming), and whether a
// pipe leaves it for a structure symbol (an unfolding).
struct EnlargedCopy {
    std::string diagramId, name;
    bool holdsThings = false, unfolded = false;
};
// The enlarged copies of the open system's diagrams, or of the diagram `diagramId` alone
// when given, from one statement: every test on a copy finds its rows by its identifier, so
// that a thousand diagrams cost one read.
std::vector<EnlargedCopy> EnlargedCopies(const SystemSession& session,
                                         const std::optional<std::string>& diagramId);

}  // namespace DiagramTitleRows
