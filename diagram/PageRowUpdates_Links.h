#pragma once
// The row updates that read link shapes: completing a new link row from its shape, and
// carrying a link's tag, probability and cardinalities to every copy of the link.
#include "platform/db/Value.h"
#include "store/LinkRowWrites.h"
#include "store/RowId.h"

#include <string>
#include <vector>

namespace drawing { class Page; class Shape; }
struct SystemSession;

namespace PageRowUpdates {

// The update that completes link row K from the link shape L: type, texts, tag or
// probability, cardinalities, glue points, end coordinates, arrow sizes, character size
// and the Non-Comprehensive flag of a pipe (LinkRowWrites::CompleteLinkRow stores it).
struct ConnectorUpdate {
    RowId link = kNoRow;
    LinkRowWrites::LinkRowFields fields;
};
ConnectorUpdate BuildConnectorUpdate(const drawing::Shape& L, RowId K);

// Stores the data texts of the link shape in every link row of the session's system of its type
// between rows named like its two ends, in every diagram, and shows them on the pages of
// the diagrams that have a window.
void ApplyConnectorDataToCopies(const SystemSession& session, const drawing::Shape& link);

// Glues both ends of the link of row `link` to fixed connection points, the origin's end
// at `originPoint` and the end's at `endPoint` (0 keeps that end's stored point, or takes
// point 1 where none is stored), and stores the row again. Nothing is asked: the link keeps its two shapes.
void GlueLinkAtPoints(drawing::Page& page, RowId link, int originPoint, int endPoint);

}  // namespace PageRowUpdates
