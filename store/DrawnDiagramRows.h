#pragma once
// The rows a diagram is drawn from, every column of the table description, asked for by what
// they are.
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <string>

namespace DrawnDiagramRows {

// The shape rows of the diagram `diagramId` of the open system not marked deleted, containers
// first, then from the top of the page down and left to right; false when they cannot be read
// (reported).
bool ShapesToDraw(const SystemSession& session, const std::string& diagramId,
                  StatementChannel::Rows& rows);
// The link rows of the diagram `diagramId` of the open system not marked deleted, whose
// origin is a shape row of that diagram, oldest first; false when they cannot be read
// (reported).
bool LinksToDraw(const SystemSession& session, const std::string& diagramId,
                 StatementChannel::Rows& rows);

}  // namespace DrawnDiagramRows
