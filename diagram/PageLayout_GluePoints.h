#pragma once
// The connection points a link uses at its two ends: which point an end sits on now, which
// pair a new link should take, whether a stored link already uses a point, and the point
// stored for an end. Things and states have 20 points, five per side (1-5 top, 6-10 right,
// 11-15 bottom, 16-20 left); relation symbols and forks take pipes from the whole at point
// 1 and send legs from point 2. Drawing failures (an end not glued, a missing point cell)
// are thrown as drawing::Error to the caller, which goes on without the answer.
#include "store/RowId.h"

#include <set>
#include <vector>

namespace drawing { class Page; class Shape; }

namespace PageLayout {

// The point 1 to 20 of its shape on which the link's begin (end 1) or end (end 2) sits,
// both coordinates compared after rounding to 4 decimal places; 0 when it sits on none or
// `end` is neither 1 nor 2.
int FindGluedConnectionPoint(int end, const drawing::Shape& link);

// The pair of points a link should use: at a relation symbol or fork its fixed point there
// and the thing's FacingPoint (the first free of the middle points of the whole's bottom or
// the part's top where no side faces the symbol), else the
// nearest pair of points over the sides that face each other, kept off the points links of
// the same kind already use at either shape (links at one point are told as alternatives)
// and off those where the link's end mark would cover another link's mark or a name or
// where a neighbour standing a hair beyond the side leaves the link no way out, while a free
// pair exists; where none has that room, still off the points other links use, while such a
// pair exists. A thing inside the other faces it from within: its side and the same side
// of its container face each other. When no sides face each other (overlapping boxes)
// both points keep the values passed in.
void ChooseConnectionPoints(int& originPoint, int& endPoint, const drawing::Shape& link);
// The same for a link one end of which sits at a point, passed in (the other passed as 0):
// that end keeps its point, and the other takes the nearest one on its sides that face it,
// a free one while there is one. Links that meet a relation symbol are chosen as above.
void ChoosePointBesideKeptEnd(int& originPoint, int& endPoint, const drawing::Shape& link);

// After `moved` (a thing or state) moved or was resized: each link between it and another
// thing or state takes the pair of points ChooseConnectionPoints gives now, an end that
// shares its point with a link of the same kind (a fan the modeller made) keeping it. A
// changed point is stored in the link's row. Structure links are left to their own rule.
void FaceLinksOf(const drawing::Shape& moved);

// Every link end on the page at a point of a thing or state where an end of a link of
// another kind sits too takes a point of its own, as a new link's end would: the kind with
// the most ends there (a fan the modeller made), else the kind of the oldest link, keeps the
// point. Then every end whose mark has no room at its point (it lies over the mark at the
// next point or across a narrow gap, a label or a name) takes a point where it has, facing
// its other end, the later link first; one that finds none stays, and so does one in a fan
// of its kind. A changed point is stored in the link's row. For a page whose links were
// copied from other shapes with the points they had there.
void SeparateKindsAtPoints(drawing::Page& page);
// The same where the command drew only the things `changedThings` (shape rows) at a new
// size or place, with the links it lifted onto them: only the marks at those things, at the
// boxes near them and of the links the first step moved are asked for room.
void SeparateKindsAtPoints(drawing::Page& page, const std::vector<RowId>& changedThings);

// The point of `thing` for the structure link `link` that joins it to `symbol` (a relation
// symbol or fork) at the symbol's point `symbolPoint`: among the points on the sides of the
// thing that face the symbol's point (every point, where the symbol's point lies inside the
// thing), the nearest whose line to it passes through no other box and leaves through no
// other link's end mark, a point no other link uses before one in use; `fallback` when no
// side faces it.
int FacingPoint(const drawing::Shape& link, const drawing::Shape& thing,
                const drawing::Shape& symbol, int symbolPoint, int fallback);

// The nearest pair between points g..g+4 of `a` and h..h+4 of `b`, when nearer than `best`:
// best, i and j are then replaced (equal distances keep the pair found first). Points in
// `skipAtA` and `skipAtB` are passed over.
void FindNearestPointPair(const drawing::Shape& a, const drawing::Shape& b, int g, int h,
                          double& best, int& i, int& j, const std::set<int>& skipAtA = {},
                          const std::set<int>& skipAtB = {});

// True when no stored link uses point k of the shape row `id`: as its origin (side 1) or as
// its end (any other side). Links of every system are searched; a failed query answers True.
bool IsConnectionPointFree(RowId id, int k, int side);

// The stored point of the link row joining the link's two glued shapes in that direction:
// OriginConnectionsXY (end 1) or EndConnectionsXY (end 2); 1 when there is no row or the
// stored value is not a number.
int GetStoredGluePoint(int end, const drawing::Shape& link);

// The points stored in the link row `linkId` for its origin (end 1) or end (end 2); 0 when
// the row has none.
int StoredGluePointOfRow(RowId linkId, int end);

// Glues each end of a stored link to the point its own row names (where it names one),
// with page events held back: the page then shows the link as the diagram drawn again from
// its rows does, instead of at the shape's edge where the drop happened to glue it.
void GlueAtStoredPoints(const drawing::Shape& link);

}  // namespace PageLayout
