#include "store/RowDeletion.h"

#include "store/Globals.h"
#include "store/StatementChannel.h"

namespace RowDeletion {

bool DeleteRecordByID(const std::string& table, RowId id) {
    // A connection that had been closed is opened again rather than losing the delete.
    if (!gConnection.isOpen() && !gConnection.connectionString().empty()) {
        gConnection.open(false);
    }
    return StatementChannel::Execute("DELETE FROM " + table + " WHERE ID = " + std::to_string(id));
}

}  // namespace RowDeletion
