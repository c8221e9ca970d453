#pragma once
// The link rows at the current diagram's shapes, read once for one generation, so that the
// many per-thing look-ups of link groups are answered from memory. Each answer is the one
// the statement it stands for would give; nullopt means "not read: ask the database".
#include "oplgen/ViewHiddenLinks.h"
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OPLRead::LinkRows {

using Rows = StatementChannel::Rows;

// Reads the links with an origin or end among `shapeTypes` (the diagram's shape rows: ID
// and Type, each ID once, ascending), the rows `shapeCondition` (a diagram's, by its SD and
// Project) selects from tblShape; Clear forgets them.
void Load(const std::vector<std::pair<RowId, db::Value>>& shapeTypes,
          const std::string& shapeCondition);
void Clear();

// As LinkGroup: the `columns` (plain column names) of the links whose `sideColumn` is `id`
// with that verb and tag, no pipes, no forks, both ends existing, by ID.
std::optional<Rows> Group(const std::string& columns, const std::string& sideColumn, RowId id,
                          const std::string& name, const std::string& connectorText);
// How many links Group gives for that side, thing, verb and tag.
std::optional<size_t> GroupSize(const std::string& sideColumn, RowId id, const std::string& name,
                                const std::string& connectorText);
// A link's verb and tag, each "" for empty.
using Kind = std::pair<std::string, std::string>;
// The distinct (verb, tag) pairs of the links at `id` by `sideColumn`, no pipes, no forks,
// none the view hides, in the order of their first link; kept until Clear.
std::optional<std::vector<const Kind*>> Kinds(std::string_view sideColumn, RowId id,
                                              const ViewHiddenLinks& view);
// How many links leave `origin` with that verb and tag, no forks, both ends existing.
std::optional<size_t> KindCount(RowId origin, const std::string& name,
                                const std::string& connectorText);
// EndID and Type of the links leaving `origin` with that type (any when none) that the view
// does not hide, by ID.
std::optional<Rows> From(RowId origin, std::optional<OPMType> type,
                         const ViewHiddenLinks& view = std::nullopt);
// EndID, Name and EndCardinality of the links leaving `origin` whose end row exists, by ID.
std::optional<Rows> WithExistingEnd(RowId origin);
// The end of the first pipe (lowest ID) leaving `origin`, of one whose end row exists and
// has `endType` when one is given; kNoRow when none.
std::optional<RowId> FirstPipeEnd(RowId origin, std::optional<OPMType> endType);

// The first whole (lowest ID) that holds `part` through an aggregation or exhibition
// symbol: a pipe from the symbol to the part, and one from the whole to the symbol;
// kNoRow when none.
std::optional<RowId> WholeOf(RowId part);

}  // namespace OPLRead::LinkRows
