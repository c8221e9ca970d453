#pragma once
// The reads and writes of a shape or link dropped on a page: the rows it is checked against
// and the rows it is written to.
#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>

namespace DropRowWrites {

// The stored parent of the shape row `shape`; nullopt when there is no such row.
std::optional<RowId> StoredParentOf(RowId shape);

// True when the current diagram of the open system holds a shape row of kind `type` named
// `name` with the parent `parent` (kNoRow for none).
bool SameShapeInCurrentDiagram(const SystemSession& session, const std::string& name,
                               RowId parent, OPMType type);

// What a dropped shape gives its new row; the reals are bound as their statement text would
// write them.
struct NewShapeRow {
    OPMType type = OPMType::None;
    std::string name, visioName;
    RowId parent = kNoRow;
    int zoomedDiagram = 0;
    db::Value pinX, pinY, width, height, charSize;
};
// Inserts the shape row in the current diagram of the open system; its id, or -1 when it
// failed (reported).
RowId InsertShapeRow(const SystemSession& session, NewShapeRow row);

// Inserts a link row of verb `verb` from `origin` to `end` in the current diagram of the
// open system; its id, or -1 when it failed (reported).
RowId InsertLinkRow(const SystemSession& session, const std::string& verb, RowId origin,
                    RowId end);
// How many of the shape rows `origin` and `end` exist; nullopt when they could not be read
// (reported).
std::optional<int64_t> ShapeRowsAmong(RowId origin, RowId end);
// True when the current diagram holds a link of verb `verb` from `origin` to `end`.
bool LinkOfVerbInCurrentDiagram(const SystemSession& session, const std::string& verb,
                                RowId origin, RowId end);

}  // namespace DropRowWrites
