#pragma once
// The counts of live rows the open pages are compared with.
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <set>
#include <string>

namespace ShownRowCounts {

// True when `ids` are exactly the live rows of `table` (tblShape or tblConnector) in the
// diagram `diagram` of the system `system`: none of them gone, and none stored there that
// `ids` lack.
bool LiveRowsAre(const std::string& system, const char* table, const std::set<RowId>& ids,
                 const DiagramTableRow& diagram);
// True when the system `system` has shape rows and every one is marked deleted.
bool SystemMarkedDeleted(const std::string& system);

}  // namespace ShownRowCounts
