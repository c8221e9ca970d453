#pragma once
// The systems as their rows hold them: their names, and the commands of the System menu that
// change every row of a system at once. Each command runs in one transaction, all or none,
// and answers true once its rows are stored (a failure has been reported).
#include "store/StatementChannel.h"

#include <string>
#include <vector>

namespace SystemRows {

// The systems whose first shape row is not marked deleted, in the order that row was stored.
std::vector<std::string> SystemsInOrderFirstStored();

// The systems or the patterns, by the tables that hold them.
enum class Kind { Systems, Patterns };
// Every name in use by a system (or pattern), from its shape rows and its link rows.
std::vector<std::string> NamesInUse(Kind kind);
// True when the system has rows and every one of them is marked deleted.
bool AllRowsMarkedDeleted(const std::string& system);

// Marks every row of the system deleted.
bool MarkSystemDeleted(const std::string& system);
// Deletes the rows of every system marked deleted.
bool PurgeMarkedSystems();
// Deletes the rows of every system.
bool PurgeAllSystems();
// Gives every row of system `from` the system name `to`.
bool RenameSystem(const std::string& from, const std::string& to);

}  // namespace SystemRows
