#pragma once
// Row deletion. (The deletions that go through a diagram page live with the diagram.)
#include "store/RowId.h"

#include <string>

namespace RowDeletion {

// Deletes the row with that ID; an ID that names no row changes nothing. False only when
// the statement failed (and was reported).
bool DeleteRecordByID(const std::string& table, RowId id);

}  // namespace RowDeletion
