#pragma once
// What the system-diagram table reads of the shape rows, asked for by what it is.
#include "platform/db/Value.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>

namespace DiagramTableRows {

// The open system's diagrams, [0] SD and [1] iSD; false when they cannot be read (reported).
// The pairs are found by seeking the index of diagrams from one to the next, never by reading
// every row of the system: a thousand refined diagrams cost a thousand steps. Rows marked
// deleted wait for Purge; a diagram of none but such rows is not listed.
bool StoredDiagrams(const SystemSession& session, StatementChannel::Rows& rows);
// The highest diagram index (iSD) of the system `system` among rows not marked deleted; a
// null value (or nullopt) when there is none.
std::optional<db::Value> HighestDiagramIndex(const db::Value& system);
// True when a row of the system `system`, not marked deleted, is in the diagram named `id`.
bool DiagramIdInUse(const db::Value& system, const std::string& id);

}  // namespace DiagramTableRows
