#pragma once
// What deleting shapes and links reads and removes of the rows, asked for by what it is.
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SameThing.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace DeletionRows {

// The number of link rows that start or end at the shape row `shape`.
int LinksAt(RowId shape);
// The link rows that start or end at the shape row `shape`, oldest first.
std::vector<RowId> LinksAtShape(RowId shape);
// Deletes the link rows that start or end at the shape row `shape`. False when it failed
// (reported).
bool DeleteLinksAt(RowId shape);
// The diagram ids (one column, SD) of the open system's shape rows named `name` in a diagram
// whose id starts with `prefix`, read through the index on names.
StatementChannel::Rows DiagramsWithShapeNamed(const SystemSession& session,
                                              const std::string& name,
                                              const std::string& prefix);
// The link rows (ID, iSD) of kind `type` from a shape row of `origin` to one of `end`, in the
// open system's diagrams whose id starts with `prefix`, by diagram index and then oldest
// first.
StatementChannel::Rows LinksBetweenThingsBelow(const SystemSession& session,
                                               const samething::Identity& origin,
                                               const samething::Identity& end, OPMType type,
                                               const std::string& prefix);
// The other ends of the pipes at the shape row `shape`: their end rows where the pipes start
// at it (`side` 1), their origin rows where they end at it (`side` 2), oldest pipe first;
// none for another side.
std::vector<RowId> PipeNeighbours(RowId shape, int side);

}  // namespace DeletionRows
