#pragma once
// The shape rows the layers above ask for by what they are.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace ShapeRows {

// The shape rows named exactly `name` in every diagram of the open system, oldest first.
std::vector<RowId> ShapesNamedInOpenSystem(const SystemSession& session, const std::string& name);
// The container (ParentID) of the shape row `id`: kNoRow for none; nullopt when there is no
// such row.
std::optional<RowId> ContainerOf(RowId id);
// The states inside the shape row `parent`, oldest first.
std::vector<RowId> StatesInside(RowId parent);
// The shape rows of the current diagram named `name`, oldest first.
std::vector<RowId> ShapesNamedInCurrentDiagram(const SystemSession& session,
                                               const std::string& name);
// The oldest shape row of the current diagram named `name` of kind `type`; kNoRow for none.
RowId ShapeNamedOfKindInCurrentDiagram(const SystemSession& session, const std::string& name,
                                       OPMType type);
// True when a shape row of the open system, in any diagram, is named `name` of kind `type`.
bool AnyShapeNamedOfKindInOpenSystem(const SystemSession& session, const std::string& name,
                                     OPMType type);
// True when a shape row of the current diagram is named `name`.
bool AnyShapeNamedInCurrentDiagram(const SystemSession& session, const std::string& name);
// The kind of the oldest thing (object, process or Boolean object) of the current diagram
// named `name`; None for none.
OPMType KindOfThingNamedInCurrentDiagram(const SystemSession& session, const std::string& name);
// The newest shape row of the current diagram; kNoRow when it has none (or the look-up failed,
// reported).
RowId NewestShapeOfCurrentDiagram(const SystemSession& session);

// The shape rows of the current diagram inside one of `containers` (unordered).
std::vector<RowId> ShapesInsideInCurrentDiagram(const SystemSession& session,
                                                const std::vector<RowId>& containers);
// Deletes the shape rows. False when it failed (reported).
bool DeleteShapes(const std::vector<RowId>& shapes);

// Puts the shape row `id` inside the shape row `container`. False when it failed (reported).
bool SetContainer(RowId id, RowId container);
// Writes the shape row's pin and size, each a number to bind for a column of reals
// (StatementChannel::RealAsWritten). False when it failed (reported).
bool SetPinAndSize(RowId id, db::Value pinX, db::Value pinY, db::Value width, db::Value height);

// The shape rows of the diagram of index `diagramIndex` with the columns ID, ParentID, PinX,
// PinY, Width, Height in that order.
StatementChannel::Rows BoxesOfDiagram(const SystemSession& session, int diagramIndex);
// Moves the shape row `id` and every row inside it, at any depth, by `dx`, `dy`. False when
// it failed (reported).
bool MoveWithInnerShapes(RowId id, double dx, double dy);
// Sets the shape row's pin. False when it failed (reported).
bool SetPin(RowId id, db::Value pinX, db::Value pinY);
// Moves the shape rows `ids` by `dx`, `dy`. False when it failed (reported).
bool MoveShapesBy(const std::vector<RowId>& ids, db::Value dx, db::Value dy);
// The pin and size of the shape row `id`; false when there is no such row.
bool ReadPinAndSize(RowId id, double& pinX, double& pinY, double& width, double& height);
// The columns PinX, PinY, Width, Height, CharSize of the shape row `id`, into `row`; false
// when the read failed (not reported: the caller goes on without it).
bool TryReadGeometry(RowId id, StatementChannel::Rows& row);
// The states inside the object row `object`, nested states too, scaled by `fx`, `fy` about
// the point (`x`, `y`), in place and size. False when it failed (reported).
bool ScaleInnerStates(RowId object, double x, double y, double fx, double fy);

}  // namespace ShapeRows
