#pragma once
// The link rows the layers above ask for by what they join.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LinkRows {

// A link row's identifier, its two ends and its kind.
struct LinkEnds {
    RowId id = kNoRow, origin = kNoRow, end = kNoRow;
    OPMType type = OPMType::None;
};

// Whether a list of links holds the pipes from a whole to its structure symbols.
enum class Pipes { Included, Left };

// The links of the diagram `diagramId` of the open system leaving `origin`, oldest first.
std::vector<LinkEnds> LinksFrom(const SystemSession& session, const std::string& diagramId,
                                RowId origin, Pipes pipes);
// The links of the diagram `diagramId` of the open system other than pipes entering `end`,
// oldest first.
std::vector<LinkEnds> LinksInto(const SystemSession& session, const std::string& diagramId,
                                RowId end);
// The origin of the oldest link entering `end`; `whenNone` when none does.
RowId FirstOriginOfLinkInto(RowId end, RowId whenNone = kNoRow);
// Which end of a link.
enum class End { Origin, End };
// The oldest link of kind `type` whose `sharedEnd` is `shared` and whose other end is a shape
// named `name` (with a state name: the state of that name inside a shape named `name`), with
// its glue point at `shared` (0 for none); nullopt when there is none.
std::optional<std::pair<RowId, int>> OldestLinkToNamed(RowId shared, End sharedEnd,
                                                       const std::string& name,
                                                       const std::string& state, OPMType type);
// True when a link of kind `type` of the current diagram runs from `origin` to `end`.
bool LinkOfKindJoinsInCurrentDiagram(const SystemSession& session, RowId origin, RowId end,
                                     OPMType type);
// True when a link of kind `type` runs from `origin` to `end`.
bool LinkOfKindJoins(RowId origin, RowId end, OPMType type);

// The origin of the link row `link`; nullopt when there is no such row.
std::optional<RowId> OriginOf(RowId link);
// The tag (ConnectorText) and the origin's glue point (OriginConnectionsXY) of the link row
// `link`, as stored; nullopt when there is no such row.
std::optional<std::pair<db::Value, db::Value>> TagAndOriginPoint(RowId link);
// The links of the open system's diagram of index `diagramIndex`, oldest first.
std::vector<LinkEnds> LinksOfDiagramIndex(const SystemSession& session, int diagramIndex);
// The oldest link from `origin` to `end` (its id and type); nullopt when there is none.
std::optional<LinkEnds> OldestLinkFromTo(RowId origin, RowId end);
// True when a link runs from `origin` to `end`.
bool AnyLinkFromTo(RowId origin, RowId end);
// True when a link of the current diagram begins or ends at one of `shapes`.
bool AnyLinkTouchesInCurrentDiagram(const SystemSession& session, const std::vector<RowId>& shapes);

// Makes the link an effect link ("affects"). False when it failed (reported).
bool MakeEffect(RowId link);
// Deletes the link row. False when it failed (reported).
bool DeleteLink(RowId link);

}  // namespace LinkRows
