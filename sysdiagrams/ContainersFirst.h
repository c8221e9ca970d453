#pragma once
// Rows of shapes put in an order in which every container comes before the shapes it holds:
// a shape drawn or copied before its container would lose it.
#include "store/StatementChannel.h"

#include <cstddef>

// `rows` is [column][row]; idColumn and parentColumn say where ID and ParentID are. Rows keep
// their order otherwise; a container loop in damaged rows keeps its read order.
StatementChannel::Rows ContainersFirst(const StatementChannel::Rows& rows, size_t idColumn,
                                   size_t parentColumn);
