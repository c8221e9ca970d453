#pragma once
// The glue points of link rows (OriginConnectionsXY, EndConnectionsXY), asked for by what
// they are.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <optional>

namespace GluePointRows {

// The points (one column) of the shape row `thing` at which links other than `link` start or
// end: of kind `type` when given, or with `otherKinds` of any kind but `type`.
StatementChannel::Rows PointsUsedByOtherLinks(RowId thing, RowId link,
                                              std::optional<OPMType> type, bool otherKinds);
// Every end of a link row at the shape row `thing`, one row each: the link's ID, its Type, the
// point stored for that end, and 1 where it is the link's origin, 0 where its end.
StatementChannel::Rows LinkEndsAt(RowId thing);
// Writes the link row's glue points and the page position of its ends, each position a
// number to bind for a column of reals (StatementChannel::RealAsWritten). False when it failed
// (reported).
bool SetGluePointsAndEnds(RowId link, int originPoint, int endPoint, db::Value beginX,
                          db::Value beginY, db::Value endX, db::Value endY);
// True when a link row starts (`side` 1) or ends (`side` 2) at the point `k` of the shape row
// `thing`.
bool AnyLinkAtPoint(RowId thing, int k, int side);
// The glue point at the origin (`end` 1) or end (`end` 2) of the oldest link row from `origin`
// to `target`; nullopt when there is none.
std::optional<db::Value> GluePointOfOldestLinkBetween(RowId origin, RowId target, int end);
// The glue point at the origin (`end` 1) or end (`end` 2) of the link row `link`; nullopt
// when there is no such row.
std::optional<db::Value> GluePointOfLink(RowId link, int end);

}  // namespace GluePointRows
