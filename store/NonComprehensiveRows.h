#pragma once
// What marking a structure as not comprehensive reads and writes of the rows, asked for by
// what it is.
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>

namespace NonComprehensiveRows {

// The oldest zoomed shape row named `name` in the diagram `diagramIndex` of the open system
// that refines into the diagram `zoomedDiagram`; nullopt for none.
std::optional<RowId> ZoomedShapeNamed(const SystemSession& session, int diagramIndex,
                                      const std::string& name, int zoomedDiagram);
// The oldest pipe (ID, EndID) named `kind` from the shape row `whole` of the open system not
// yet marked not comprehensive.
StatementChannel::Rows UnmarkedPipeFrom(const SystemSession& session, RowId whole,
                                        const std::string& kind);
// Marks the link row `pipe` as not comprehensive. False when it failed (reported).
bool MarkPipe(RowId pipe);
// Marks the shape row `symbol` as not comprehensive. False when it failed (reported).
bool MarkSymbol(RowId symbol);

}  // namespace NonComprehensiveRows
