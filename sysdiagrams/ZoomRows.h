#pragma once
// What the zoom routines read of a shape row, in one statement.
#include "store/RowId.h"
#include "store/OpmTypes.h"

#include <string>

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

