#pragma once
// Places for shapes a sentence adds, chosen with their links in mind: a new thing goes next
// to the thing it links to, and a new relation symbol between its whole and its part, where
// the lines to them run through no other box and no line already drawn runs through the new
// shape.
#include "diagram/PageLayout_Placement.h"

#include <optional>
#include <vector>

struct SystemSession;

namespace drawing { class Page; class Shape; }

namespace PageLayout {

// Room kept between a new thing and the thing it links to: enough for a link's arrow, or
// for a relation symbol with its pipe and leg.
constexpr double kLinkRoom = 1.0;
constexpr double kStructureRoom = 1.75;
// Room between a new thing and the other end of its structure where the walk puts it next to
// that end: the doubled relation symbol, with a short pipe to it and legs that run straight.
constexpr double kStructureGap = 1.5;

// A free place next to `anchor` for a new thing of the given size, `room` away from it,
// clear of every other shape, within the page, crossed by no line of the page and with the
// straight way from `anchor` to it crossing no other box: straight below, beside or above
// it first, then at its corners, then the nearest such place, with less room to the other
// shapes where they stand close; nothing when the page has no such room.
std::optional<PagePoint> FreePlaceLinkedTo(const SystemSession& session, drawing::Page& page,
                                           const drawing::Shape& anchor, double width,
                                           double height, double room);

// Where the new thing `moved`, a whole or a part dropped below or above `other`, the other
// end of its structure, goes so that a relation symbol with its pipe and legs fits between
// them: further the same way, kStructureGap from `other`, when its box there is on the
// page's width, not above its top, and clear of every other shape and line; nothing when it
// stands elsewhere (beside it or at a corner), has that room already, or the place is taken.
std::optional<PagePoint> PlaceApartWithRoomForSymbol(const SystemSession& session,
                                                     drawing::Page& page,
                                                     const drawing::Shape& moved,
                                                     const drawing::Shape& other);

// Where the new whole `whole` goes when the walk put its new part `part` beside it, not in
// its column: straight above the part, kStructureGap over it, so that the symbol stands
// between them pointing up to the whole and the walk's row keeps the part where the walk
// goes on; nothing when it stands so already or its box there is off the page's width or
// not clear of every other shape and line.
std::optional<PagePoint> PlaceWholeAbovePart(const SystemSession& session, drawing::Page& page,
                                             const drawing::Shape& whole,
                                             const drawing::Shape& part);

// Where a relation symbol aims to stand: along the axis from the centre of
// `ends`' first (its whole) to the centre of the others (its parts), halfway between the
// whole's edge and the parts' near edge; below the whole when the parts leave no room
// between (or there are none).
PagePoint SymbolAim(const std::vector<drawing::Shape>& ends);

// The place nearest to the aim for the relation symbol of row `id`, of the given size, that
// covers no other shape, is crossed by no line of the page, from which the ways to `ends`
// (its whole, then its parts) cross no other box, and that lies between the whole and the
// parts along their axis, the symbol's box where there is room, else its centre: on the
// page's sheet, else below it; nothing when there is none.
std::optional<PagePoint> FreePlaceForSymbol(const SystemSession& session, drawing::Page& page,
                                            double width, double height, RowId id,
                                            const std::vector<drawing::Shape>& ends);

// Where the new whole `whole` and its relation symbol `symbol` go when its parts `parts` stood
// apart already and the symbol finds no place between them and the whole where the whole
// stands: the whole where it stands, beyond one side of the parts' group (a gap from it) or
// where the walk would put it, nearest to where it stands, with the symbol's box between it
// and every part along their axis, clear of every other shape and line, its ways to its ends
// meeting no other box straight or turning once; nothing when the symbol has its place
// already or no such place is found. Nothing is moved.
struct WholeAndSymbolPlace {
    PagePoint whole, symbol;
};
std::optional<WholeAndSymbolPlace> PlaceNewWholeBesideStandingParts(
    const SystemSession& session, drawing::Page& page, const drawing::Shape& whole,
    const std::vector<drawing::Shape>& parts, const drawing::Shape& symbol);

// Moves the just-dropped relation symbol `symbol` (row `id`), before its geometry is stored,
// to the place FreePlaceForSymbol finds between `whole` and `parts`; failing that, to the
// nearest place that only covers no other shape. Page events are held back.
void PlaceRelationSymbol(const SystemSession& session, drawing::Page& page,
                         const drawing::Shape& symbol, RowId id, const drawing::Shape& whole,
                         const std::vector<drawing::Shape>& parts);

// After the thing of row `whole` moved and carried its inner shapes along: each relation
// symbol among them that stands beside it, not inside it, and has come to cover another
// shape or to stand closer to one than a symbol keeps, goes to the place FreePlaceForSymbol
// finds between the whole and its parts (failing that, to the nearest place clear of other
// shapes). The moves raise the page's events, so the symbol's row follows.
void ClearCarriedSymbols(const SystemSession& session, drawing::Page& page, RowId whole);

}  // namespace PageLayout
