#pragma once
// The rows the OPL sentence builders ask for by what they tell: children, states, links and
// their groups, pipes to structure symbols. Each statement is written here once; all run
// through the statement channel.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace OplRows {

using Rows = StatementChannel::Rows;
// Links a view leaves out of the text (none when unset).
using HiddenLinks = std::optional<std::vector<RowId>>;
// How a query runs: by default through the statement channel; a caller may hand a runner that
// keeps its answers for a while.
using Runner = Rows (*)(const std::string& sql, std::vector<db::Value> values);
Rows RunQuery(const std::string& sql, std::vector<db::Value> values);

// Which end of a link a look-up starts from.
enum class Side { Origin, End };

// Pieces of statements the builders share: links other than those a view leaves out, links
// touching no fork, and a link whose `column` names an existing shape.
std::string ExclusionClause(const HiddenLinks& view);
std::string NoForkClause();
std::string ExistingRowClause(const std::string& column);

// ID, Name and Type of the current diagram's children of `parent` whose type `kind` holds,
// oldest first.
Rows ChildrenInCurrentDiagram(const SystemSession& session, RowId parent,
                              bool (*kind)(OPMType));
// ID, Name and Type of the current diagram's states (plain, initial, ultimate) of `thing`,
// left to right as drawn.
Rows StatesInCurrentDiagram(const SystemSession& session, RowId thing);
// Names of the current diagram's shapes of kind `type`, top to bottom, left to right.
Rows NamesOfKindInCurrentDiagram(const SystemSession& session, OPMType type);
// The distinct verb and tag pairs (IFNULL'd) of the links at `thing` on `side`, pipes, forks
// and hidden links left out, in the order of their first link.
Rows LinkKindsAt(Side side, RowId thing, const HiddenLinks& view);

// The end of the first pipe from `origin`, to a row of `endType` when one is given; kNoRow
// when none.
RowId FirstPipeEnd(RowId origin, std::optional<OPMType> endType);
// Names of the children of `parent`, oldest first.
Rows ChildNames(RowId parent);
// ID and Name of the children of `parent`, oldest first.
Rows ChildIdsAndNames(RowId parent);
// The count of links from `origin` of verb `name` and tag `connectorText` between existing
// rows, forks left out (one row, one column).
Rows CountOfLinkKindFrom(RowId origin, const std::string& name,
                         const std::string& connectorText, Runner run = RunQuery);
// iSD and iZoomedSD of the open system's shape `id` when it is zoomed.
Rows ZoomDiagramsOf(const SystemSession& session, RowId id);

// EndID and Type of the links from `origin`, of kind `type` when one is given, oldest first.
Rows LinkEndsAndTypesFrom(RowId origin, std::optional<OPMType> type);
// EndID of the links of kind `type` from `origin`, oldest first (bound kind).
Rows LinkEndsOfKindFrom(RowId origin, OPMType type);
// OriginID, verb and tag (IFNULL'd) of the instrument links into `end`, forks left out,
// oldest first.
Rows InstrumentLinksInto(RowId end);

// The first whole holding `shape` through an aggregation or exhibition symbol; kNoRow when
// none.
RowId FirstWholeOf(RowId shape);
// The origin of the first pipe of the current diagram into `end`; kNoRow when none.
RowId PipeOriginInCurrentDiagram(const SystemSession& session, RowId end);
// EndID of the pipes from `head` to structure symbols of kind `symbolType`, oldest first.
Rows RelationSymbolsOf(RowId head, OPMType symbolType);

// EndID, Name and EndCardinality of the legs of the relation symbol `symbol` to existing
// rows, a measurement unit excepted, oldest first.
Rows SymbolLegs(RowId symbol);
// EndID of the pipes from `head`, hidden links left out, oldest first.
Rows PipeEndsFrom(RowId head, const HiddenLinks& view);
// Names of the current diagram's states of `thing`, left to right as drawn.
Rows StateNamesInCurrentDiagram(const SystemSession& session, RowId thing);
// The count of the current diagram's children of `thing` (one row, one column).
Rows ChildCountInCurrentDiagram(const SystemSession& session, RowId thing);

// The shape `id`'s `column` and Type, bound by ID.
Rows ShapeColumnAndType(RowId id, const std::string& column);
// Name, ParentID and Type of the shape `id`.
Rows NameParentAndType(RowId id);
// Type of the shape `id`.
Rows TypeOfShape(RowId id);
// Rows one after another, `width` values each.
struct RowTable {
    std::vector<db::Value> values;
    size_t width = 0;
};
// ID, the `columns`, PinY and PinX of the current diagram's shapes, in no set order, with
// room made for about `expectedRows`; nullopt when the read failed (reported).
std::optional<RowTable> ShapesOfCurrentDiagram(const SystemSession& session,
                                               const std::vector<std::string>& columns,
                                               size_t expectedRows);
// The `columns` (a select list of plain names) of the links whose `sideColumn` (OriginID or
// EndID) is `id`, with verb `name` and tag `connectorText`, no pipes, no forks, both ends
// existing, oldest first.
Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText);

// The `columns` (plain names, "ID" among them) of the links with an end among the shapes that
// `diagramCondition` selects from tblShape, and of those stored in that diagram, in ID order;
// nullopt when a read failed (reported). A link with both ends in the diagram is read once;
// one of the diagram with no end there is read too. `shapeIds` are the IDs of those shapes,
// ascending.
std::optional<RowTable> DiagramLinks(const std::vector<std::string>& columns,
                                      const std::string& diagramCondition,
                                      const std::vector<RowId>& shapeIds);

}  // namespace OplRows
