#pragma once
// The reads and writes of deleting shapes with the diagrams that refine them.
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <cstdint>
#include <optional>
#include <string>

namespace DiagramDeletionRows {

// Where the shape row stands and which diagram it was zoomed into.
struct ZoomOfShape {
    int64_t zoomedDiagram = 0;  // iZoomedSD
    int64_t diagramIndex = 0;   // iSD
    std::string diagramId;      // SD
};
// The zoom of the shape row `id`; nullopt when there is no such row or it holds no zoom.
std::optional<ZoomOfShape> ZoomOf(RowId id);

// True when a shape of the open system outside the diagram `diagramId` (of index `refining`)
// and the diagrams below it is zoomed into it.
bool RefinedFromOutside(const SystemSession& session, int refining, const std::string& diagramId);
// Deletes the link and shape rows of the diagram `diagramId` and of the diagrams below it.
void DeleteRowsOfDiagramAndBelow(const SystemSession& session, const std::string& diagramId);

// True when the model database can be read now (a failure is reported).
bool DatabaseReadable();

}  // namespace DiagramDeletionRows
