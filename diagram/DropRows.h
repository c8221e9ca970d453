#pragma once
// Rows for what lands on a diagram page: a dropped thing, state, relation symbol or fork
// becomes a tblShape row, a link glued at both ends a tblConnector row. Both answer the new
// row's identifier, which the page events write into the shape's User.ID.
#include "store/RowId.h"

#include <string>

namespace drawing { class Shape; }
struct SystemSession;

namespace DropRows {

// Stores the newly dropped shape S of the session's current diagram. Its parent is the shape
// `origin` it was dropped on when S touches it (within 0.25 inch); a relation symbol or fork
// drawn from an inner thing or state `origin` lives at that thing's level. Answers the new ID;
// -1 when S duplicates a row (name, parent, diagram, type, system) or the insert failed; 0
// when S lies on a container that has no row. In both refusals S has been deleted from the
// page.
RowId InsertShape(const SystemSession& session, drawing::Shape& S, const drawing::Shape& origin);

// Stores the link L glued from the shape row `origin` to the shape row `end`, with its
// verb, texts, cardinalities and glue points, whole or not at all. Answers the new ID, or
// -1 when nothing was stored; `duplicate` tells a link that repeats a stored one (same
// verb, origin and end in the current diagram), which is recognised before any insert.
RowId InsertConnector(const SystemSession& session, RowId origin, RowId end, drawing::Shape& L,
                      bool* duplicate = nullptr);

// Inserts the first six columns of a link row (origin, end, verb, diagram, system) and
// answers its ID; -1 when the insert failed or an end's row is gone (both reported).
RowId InsertConnectorRow(const SystemSession& session, const std::string& verb, RowId origin,
                         RowId end);

}  // namespace DropRows
