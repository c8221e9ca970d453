#pragma once
// What the zoom routines read of a shape row, in one statement.
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SameThing.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <string>
#include <utility>
#include <vector>

struct ZoomShapeRow {
    RowId id = kNoRow;
    std::string name;  // as stored
    OPMType type = OPMType::None;
    RowId parent = kNoRow;
    int diagramIndex = 0;
    int zoomedDiagram = 0;
    bool zoomStatus = false;
};

// False when tblShape has no row `id`.
bool ReadZoomShapeRow(RowId id, ZoomShapeRow& row);

namespace ZoomRows {

// Sets the shape row's zoomed diagram (the diagram index `zoomDiagram`) and its zoom status.
// False when it failed (reported).
bool SetZoomedDiagram(RowId id, int zoomDiagram, bool status);
// Sets the shape row's zoomed diagram alone. False when it failed (reported).
bool SetZoomedDiagramIndex(RowId id, int zoomDiagram);
// The rows of the open system's diagram of index `diagramIndex` but `except`, oldest first,
// with the columns ID, Type, ParentID, ZoomStatus, iZoomedSD in that order.
StatementChannel::Rows ZoomColumnsOfDiagram(const SystemSession& session, int diagramIndex,
                                            RowId except);
// Makes the shape row's default size (1.5 by 0.75) a quarter larger, as an enclosing copy
// frames its diagram. False when it failed (reported).
bool EnlargeDefaultSize(RowId id);
// Sets the zoomed diagram `zoomDiagram` and clears the zoom status of every row of the open
// system standing for `thing` but `except`. False when it failed (reported).
bool UnzoomOtherCopies(const SystemSession& session, const samething::Identity& thing,
                       int zoomDiagram, RowId except);
// The rows of the open system standing for `thing` in the diagram `diagramId`, oldest first.
std::vector<RowId> CopiesInDiagram(const SystemSession& session, const samething::Identity& thing,
                                   const std::string& diagramId);
// For every shape row of the open system's diagram of index `diagramIndex` named `name`
// (as stored), oldest first: its container row and the container's stored name ("" for
// none).
std::vector<std::pair<RowId, std::string>> ContainersOfNamedShapes(const SystemSession& session,
                                                                   int diagramIndex,
                                                                   const std::string& name);

}  // namespace ZoomRows

