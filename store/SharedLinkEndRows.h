#pragma once
// The links that share an end point of a link: its alternatives (the xor and or of links).
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"

#include <cstddef>

namespace SharedLinkEndRows {

// How many links of kind `type` have their origin (`atOrigin`) or their end at the shape
// row `shape`, glued at the point `storedPoint` as stored (OriginConnectionsXY or
// EndConnectionsXY).
size_t LinksAtPoint(RowId shape, bool atOrigin, OPMType type, const db::Value& storedPoint);

}  // namespace SharedLinkEndRows
