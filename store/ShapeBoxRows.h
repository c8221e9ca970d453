#pragma once
// The stored boxes of shapes that a container's outline and a consolidated thing are laid
// out against.
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <map>
#include <optional>
#include <vector>

namespace ShapeBoxRows {

// A stored box by its centre and size.
struct StoredBox {
    double pinX = 0, pinY = 0, width = 0, height = 0;
};
// Page edges.
struct Edges {
    double left = 0, right = 0, bottom = 0, top = 0;
};

// The stored boxes of the current diagram that reach into `area`, but the row `id` and the
// shapes inside it (at any depth).
std::vector<StoredBox> BoxesReachingInto(const SystemSession& session, const Edges& area,
                                         RowId id);
// The edges around the stored boxes of the shapes whose parent is `parent`; nullopt when
// it has none.
std::optional<Edges> AroundInnerShapes(RowId parent);
// The same for the things whose parent is `parent`, its states left out.
std::optional<Edges> AroundInnerThings(RowId parent);

// The stored box of the shape row `id`; nullopt when it could not be read (reported), there
// is no such row or a value is missing.
std::optional<StoredBox> StoredBoxOf(RowId id);
// The parent of every shape row of the current diagram, by row.
std::map<RowId, RowId> ParentsInCurrentDiagram(const SystemSession& session);

}  // namespace ShapeBoxRows
