#pragma once
// The enlarged copies of a thing (its rows with ZoomStatus True), by which a diagram refines
// it.
#include "store/SameThing.h"
#include "store/SystemSession.h"

#include <optional>

namespace EnlargedCopyRows {

// The diagram index of the oldest enlarged copy of `thing` in the open system; nullopt when
// it has none.
std::optional<int> DiagramOfOldestCopy(const SystemSession& session,
                                       const samething::Identity& thing);
// True when the diagram of index `diagramIndex` holds an enlarged copy of `thing`.
bool CopyInDiagram(const SystemSession& session, int diagramIndex,
                   const samething::Identity& thing);

}  // namespace EnlargedCopyRows
