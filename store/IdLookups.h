#pragma once
// Look-ups that answer a row identifier: the highest of a table, a row of the current
// diagram by name or by its link ends, and the copies of a row made by Save As,
// refinement and patterns. All but GetMaxID search the current diagram of the open system.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <string>

namespace IdLookups {

// The highest ID of the table over all rows; the empty value for an empty table or a
// failed statement (callers take both as 0).
db::Value GetMaxID(const std::string& table);

// A tblShape row of that name; with a parent name, only under the row that this same
// look-up finds for the parent name (-1 when that has none).
RowId GetShapeIDByName(const SystemSession& session, const std::string& name,
                       const std::string& parentName);
// The same in the diagram `diagramId` of the open system, current or not.
RowId GetShapeIDByNameIn(const SystemSession& session, const std::string& diagramId,
                         const std::string& name, const std::string& parentName);
// A link from origin to end (the direction counts).
RowId GetConnectorID(const SystemSession& session, RowId origin, RowId end);
// The end of the link from origin whose verb is `linkName`.
RowId GetEndIDByLinkName(const SystemSession& session, RowId origin, const std::string& linkName);
// The structure symbol of that type a pipe leads to from the whole, in the current diagram,
// whatever words the pipe was stored with.
RowId GetSymbolIDFrom(const SystemSession& session, RowId whole, OPMType symbolType);

// The newest copy in `table` of the tblShape row `id` (same Name, VisioName and Type,
// parent the copy of its parent; newer than the source when `table` is tblShape).
// VisioName is compared with trailing blanks trimmed on both sides.
RowId FindCopyID(const SystemSession& session, const std::string& table, RowId id);
// The newest tblShape row made from the pattern row `id` of tblAlgorithmShape.
RowId FindPatternShapeCopyID(const SystemSession& session, RowId id);
// The newest newer copy of the link row `id` (same texts, type, glue points and ends'
// coordinates).
RowId FindConnectorCopyID(const SystemSession& session, RowId id);

}  // namespace IdLookups
