#pragma once
// The structure symbols and their far ends, found through the pipes that join a whole to
// its symbols.
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <string>
#include <utility>
#include <vector>

namespace StructureRows {

// The shapes that pipes from `whole` lead to (its structure symbols), oldest first.
std::vector<RowId> SymbolsPipedFrom(RowId whole);
// The wholes of `part`: the origins of the links entering the symbols from which a pipe
// leads to `part`, oldest first.
std::vector<RowId> WholesOfSymbolsPipedTo(RowId part);
// The structural parts of `thing`: the ends of the pipes from the shapes it links into (its
// symbols), every whole's parts; none when there is no shape row `thing`.
std::vector<RowId> PartsOf(RowId thing);
// True when, in the current diagram, a pipe leads to a shape named `partName` from a
// structure symbol of kind `structureKind` that a shape named `wholeName` links into.
bool StructureLegJoins(const SystemSession& session, const std::string& wholeName,
                       const std::string& partName, OPMType structureKind);
// The oldest such pipe; kNoRow for none.
RowId LegToPart(const SystemSession& session, const std::string& wholeName,
                const std::string& partName, OPMType structureKind);
// The oldest pipe of the current diagram, not marked not comprehensive, from a shape named
// `wholeName` there to a structure symbol of kind `structureKind`; kNoRow for none.
RowId ComprehensivePipeOf(const SystemSession& session, const std::string& wholeName,
                          OPMType structureKind);
// Each shape a pipe from `whole` leads to, with its label (VisioName), in the pipes' order.
std::vector<std::pair<RowId, std::string>> PipedShapesWithLabels(RowId whole);
// The name and label (VisioName) of every shape a pipe from one of `wholes` leads to,
// each pair once, in the order of their first pipe.
std::vector<std::pair<std::string, std::string>> NamesAndLabelsPipedFrom(
    const std::vector<RowId>& wholes);

}  // namespace StructureRows
