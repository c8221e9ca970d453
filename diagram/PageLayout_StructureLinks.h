#pragma once
// The pipes and legs of a structure on the page: they leave their whole and parts on the
// sides that face the relation symbol, also after a thing or the symbol moved, and they lie
// beneath the shapes they join, so that they never cover a name and a press on a thing
// takes the thing.
#include "platform/drawing/Shape.h"

namespace PageLayout {

// A pipe, or a leg that leaves a fork.
bool IsStructureLink(const drawing::Shape& link);

// After `moved` (a thing, state or relation symbol) moved or was resized: each structure
// link between it and a symbol, or between the symbol and a thing, leaves its thing at the
// point FacingPoint chooses now; a changed point is stored in the link's row. The symbol
// points from its whole again first.
void FaceStructureLinks(const drawing::Shape& moved);

// A pipe from a whole into its relation symbol turns the symbol so that its apex, where the
// pipe ends, faces the whole: up, down, left or right, whichever way the whole lies furthest
// off the symbol's box, or, for a symbol inside its whole, whichever way the whole's outline
// lies nearest. Any other link leaves its ends as they are.
void PointSymbolFromWhole(const drawing::Shape& link);

// The lower of the two shapes the link is glued to in the page order; nothing for a link
// not glued at both ends.
drawing::Shape LowerEnd(const drawing::Shape& link);

// Puts the link just beneath the lower of the two shapes it is glued to in the page order.
void LowerBeneathEnds(const drawing::Shape& link);

}  // namespace PageLayout
