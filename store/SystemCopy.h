#pragma once
// Copying every shape row and link row of a system, of all its diagrams, under a new name:
// into the system tables (Save As) or into the pattern tables (a pattern). The copies keep
// their diagram, place, size and zoom columns; their containers and link ends name the
// copies of the originals.
#include "store/RowId.h"

#include <map>
#include <string>

namespace SystemCopy {

struct Copied {
    bool ok = false;
    std::map<RowId, RowId> shapes;  // source shape row -> its copy
    std::map<RowId, RowId> links;   // source link row -> its copy
};

// Copies system `oldName` as `newName`, all rows or none (a failed write or commit has been
// reported).
Copied CopySystem(const std::string& oldName, const std::string& newName, bool toPattern);

}  // namespace SystemCopy
