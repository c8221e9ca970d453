#include "diagram/PageLayout_LinkedPlace.h"

#include "diagram/PageLayout_Room.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "store/OpmTypes.h"
#include "store/StateGuards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace PageLayout {

namespace {

// Room a new shape keeps from shapes other than the one it links to, and from the page's
// edges (from its lines: kLineClear).
constexpr double kClear = 0.5;
constexpr double kPageEdge = 0.25;
// Less than any room kept: a box stored and read back from the page differs by so much.
constexpr double kHair = 1e-6;
// Room the way between two linked boxes keeps from other boxes.
constexpr double kWayClear = 0.35;
// The room kept from other shapes, and by ways from them, where the page is crowded.
constexpr double kCloseClear = 0.25;
// A symbol keeps this little room from other shapes: it sits between its whole and parts.
// From shapes that are neither, it keeps room for their links to leave their boxes with an
// end mark and turn where the page has it.
constexpr double kSymbolClear = 0.1;
constexpr double kSymbolRoom = 0.4;
// A symbol with no room between its whole and parts stands at least this far below the
// whole (to its centre, beyond the whole's bottom edge).
constexpr double kSymbolBelowWhole = 0.75;
// How far from its aim a place is looked for (as NearestPointWhere reaches).
constexpr double kReach = 6.0;

struct Segment {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

double CellOf(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

PageBox BoxOf(const drawing::Shape& s) {
    return PageBox::Around(CellOf(s, cellname::kPinX), CellOf(s, cellname::kPinY),
                           CellOf(s, cellname::kWidth), CellOf(s, cellname::kHeight));
}

PageBox Grown(const PageBox& b, double by) {
    return {b.left - by, b.right + by, b.bottom - by, b.top + by};
}

// The same box, stored or read from the page's cells.
bool SameBox(const PageBox& a, const PageBox& b) {
    return std::abs(a.left - b.left) < kHair && std::abs(a.right - b.right) < kHair &&
           std::abs(a.bottom - b.bottom) < kHair && std::abs(a.top - b.top) < kHair;
}

PagePoint Centre(const PageBox& b) { return {(b.left + b.right) / 2, (b.bottom + b.top) / 2}; }

// The stretch of the segment inside the box, as fractions of its length; empty when the
// segment misses the box's inside (an edge only grazed counts as missed).
bool Clip(const Segment& s, const PageBox& b, double& t0, double& t1) {
    return b.Clips({s.x0, s.y0}, {s.x1, s.y1}, t0, t1);
}

bool Crosses(const Segment& s, const PageBox& b) { return b.CrossedBy({s.x0, s.y0}, {s.x1, s.y1}); }

// The way a line takes between the centres of two boxes, outside both of them.
Segment WayBetween(const PageBox& from, const PageBox& to) {
    const PagePoint a = Centre(from), b = Centre(to);
    Segment s{a.X, a.Y, b.X, b.Y};
    double t0 = 0, t1 = 0, start = 0, end = 1;
    if (Clip(s, from, t0, t1)) start = t1;
    if (Clip(s, to, t0, t1)) end = t0;
    if (end < start) end = start;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    return {a.X + dx * start, a.Y + dy * start, a.X + dx * end, a.Y + dy * end};
}

// The lines of the page (links, pipes and legs) whose box meets `region` and that may cross
// a box tried within `tried`, but those glued to the shape row `except` (a symbol's own pipe
// and legs). Only the lines the page finds near `tried` are read: a line that misses it
// crosses none of the boxes tried.
std::vector<Segment> LinesNear(drawing::Page& page, const PageBox& region, const PageBox& tried,
                               RowId except = kNoRow) {
    std::vector<Segment> lines;
    for (const drawing::Shape& s :
         page.StraightLinesNear({tried.left, tried.bottom, tried.right, tried.top})) {
        if (!s.Exists() || !s.Is1D()) continue;
        if (except != kNoRow) {
            bool own = false;
            for (const drawing::Connect& c : s.Connects())
                own = own || pagelookup::RowIdOf(c.ToSheet()) == except;
            if (own) continue;
        }
        const Segment l{CellOf(s, cellname::kBeginX), CellOf(s, cellname::kBeginY),
                        CellOf(s, cellname::kEndX), CellOf(s, cellname::kEndY)};
        const PageBox around{std::min(l.x0, l.x1), std::max(l.x0, l.x1), std::min(l.y0, l.y1),
                             std::max(l.y0, l.y1)};
        if (around.left <= region.right && region.left <= around.right &&
            around.bottom <= region.top && region.bottom <= around.top)
            lines.push_back(l);
    }
    return lines;
}

bool CrossedByAny(const PageBox& box, const std::vector<Segment>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Segment& l) { return Crosses(l, box); });
}

// True when the way comes within kWayClear of a box of `boxes` that is none of `ends`, holds
// none of them (a line leaves a thing inside a container through the container's outline)
// and lies in none of them (an object's states). The room is kept because a link runs
// between connection points, not centres. An end read from the page may differ from its
// stored box by the rounding of the store.
bool WayCrossesOthers(const Segment& way, const std::vector<PageBox>& boxes,
                      const std::vector<PageBox>& ends, double clear = kWayClear) {
    for (const PageBox& b : boxes) {
        const bool own = std::any_of(ends.begin(), ends.end(), [&](const PageBox& e) {
            return Grown(b, kHair).Holds(e) || Grown(e, kHair).Holds(b);
        });
        if (!own && Crosses(way, Grown(b, clear))) return true;
    }
    return false;
}

// True when both right-angled ways from the centre of `from` to the centre of `to` (along,
// then across, or across, then along) come within `clear` of a box of `boxes` other than
// `to`'s own, as WayCrossesOthers counts them: a line routed round boxes then has no way
// there that is no longer than the right-angled one.
bool TurningWaysCrossOthers(const PageBox& from, const PageBox& to,
                            const std::vector<PageBox>& boxes, double clear) {
    const PagePoint a = Centre(from), b = Centre(to);
    for (const PagePoint corner : {PagePoint{b.X, a.Y}, PagePoint{a.X, b.Y}}) {
        if (!WayCrossesOthers({a.X, a.Y, corner.X, corner.Y}, boxes, {to}, clear) &&
            !WayCrossesOthers({corner.X, corner.Y, b.X, b.Y}, boxes, {to}, clear))
            return false;
    }
    return true;
}

// The page within its edges' room.
PageBox PageRoom(drawing::Page& page) {
    const drawing::Shape sheet = page.PageSheet();
    return {kPageEdge, CellOf(sheet, cellname::kPageWidth) - kPageEdge, kPageEdge,
            CellOf(sheet, cellname::kPageHeight) - kPageEdge};
}

// The region a search around `aim` for a box of the given size covers, with `also` in it.
PageBox SearchRegion(PagePoint aim, double width, double height, const std::vector<PageBox>& also) {
    PageBox region{aim.X - kReach - width, aim.X + kReach + width, aim.Y - kReach - height,
                   aim.Y + kReach + height};
    for (const PageBox& b : also)
        region = {std::min(region.left, b.left), std::max(region.right, b.right),
                  std::min(region.bottom, b.bottom), std::max(region.top, b.top)};
    return region;
}

// Every box of the given size a search around `aim` tries, as far as lines are kept from it.
PageBox Tried(PagePoint aim, double width, double height) {
    return Grown(PageBox::Around(aim.X, aim.Y, 2 * kReach + width, 2 * kReach + height), kLineClear);
}

PageBox Joined(const PageBox& a, const PageBox& b) {
    return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom),
            std::max(a.top, b.top)};
}

}  // namespace

std::optional<PagePoint> FreePlaceLinkedTo(const SystemSession& session, drawing::Page& page,
                                           const drawing::Shape& anchor, double width,
                                           double height, double room) {
    const PageBox to = BoxOf(anchor);
    const PagePoint centre = Centre(to);
    const PageBox onPage = PageRoom(page);
    // A thing off the page has no room beside it there.
    if (!Grown(onPage, kReach).Holds(to)) return std::nullopt;

    const PageBox region = SearchRegion(centre, width, height, {});
    const std::vector<PageBox> boxes = StoredBoxesOver(session, region);
    // The places straight below, beside and above it first, then those at its corners (as
    // the parts of a structure stand below their whole), so that the ways to the things
    // linked later stay open between them; else the nearest place that fits.
    const double dx = (to.right - to.left + width) / 2 + room;
    const double dy = (to.top - to.bottom + height) / 2 + room;
    const PagePoint below{centre.X, centre.Y - dy};
    const PageBox tried =
        Joined(Grown(PageBox::Around(centre.X, centre.Y, 2 * dx + width, 2 * dy + height), kLineClear),
               Tried(below, width, height));
    std::optional<std::vector<Segment>> lines;  // read once a place gets that far
    // Roomy first; where the things about it stand close, with less room to them.
    double clear = kClear, wayClear = kWayClear;
    const auto fits = [&](const PagePoint& p) {
        const PageBox box = PageBox::Around(p.X, p.Y, width, height);
        if (!onPage.Holds(box) || Grown(box, room).Overlaps(to)) return false;
        if (!IsFree(Grown(box, clear), boxes)) return false;
        if (WayCrossesOthers(WayBetween(to, box), boxes, {to}, wayClear)) return false;
        if (!lines) lines = LinesNear(page, region, tried, kNoRow);
        return !CrossedByAny(Grown(box, kLineClear), *lines);
    };
    static constexpr int kSpokes[][2] = {{0, -1}, {1, 0}, {-1, 0}, {0, 1},
                                         {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& [sx, sy] : kSpokes) {
        const PagePoint p{centre.X + sx * dx, centre.Y + sy * dy};
        if (fits(p)) return p;
    }
    if (const auto p = NearestPointWhere(below, fits)) return p;
    clear = kCloseClear;
    wayClear = kCloseClear;
    return NearestPointWhere(below, fits);
}

namespace {

// The place `p` for the new thing `moved` when its box there is on the page's width, not
// above its top (the page grows downwards, not sideways or up), and clear of every other
// shape and line.
std::optional<PagePoint> FreeForMoved(const SystemSession& session, drawing::Page& page,
                                      const drawing::Shape& moved, const PageBox& at, PagePoint p) {
    const PageBox box = PageBox::Around(p.X, p.Y, at.right - at.left, at.top - at.bottom);
    const PageBox onPage = PageRoom(page);
    if (box.left < onPage.left || box.right > onPage.right || box.top > onPage.top)
        return std::nullopt;
    const RowId id = pagelookup::RowIdOf(moved);
    if (!IsFree(Grown(box, kCloseClear), StoredBoxesOver(session, Grown(box, kCloseClear), id)))
        return std::nullopt;
    if (LineNear(page, box)) return std::nullopt;
    return p;
}

}  // namespace

std::optional<PagePoint> PlaceApartWithRoomForSymbol(const SystemSession& session,
                                                     drawing::Page& page,
                                                     const drawing::Shape& moved,
                                                     const drawing::Shape& other) {
    const PageBox from = BoxOf(other), at = BoxOf(moved);
    const PagePoint movedCentre = Centre(at);
    // The way from the other to the moved one, and the room between them along it. Only a
    // thing in the same column moves: one beside the other end in the walk's row, moved
    // along the row, broke the row's rhythm, and a long text's lines then found no way
    // between its things but long searches.
    const bool sameColumn = at.left < from.right && from.left < at.right;
    PagePoint away;
    double gap = 0;
    if (sameColumn && at.top <= from.bottom) {
        away = {0, -1};
        gap = from.bottom - at.top;
    } else if (sameColumn && at.bottom >= from.top) {
        away = {0, 1};
        gap = at.bottom - from.top;
    } else {
        return std::nullopt;
    }
    const double wanting = kStructureGap - gap;
    if (wanting <= kHair) return std::nullopt;
    return FreeForMoved(session, page, moved, at,
                        {movedCentre.X + away.X * wanting, movedCentre.Y + away.Y * wanting});
}

std::optional<PagePoint> PlaceWholeAbovePart(const SystemSession& session, drawing::Page& page,
                                             const drawing::Shape& whole,
                                             const drawing::Shape& part) {
    const PageBox at = BoxOf(whole), to = BoxOf(part);
    if (at.left < to.right && to.left < at.right) return std::nullopt;
    return FreeForMoved(session, page, whole, at,
                        {Centre(to).X, to.top + kStructureGap + (at.top - at.bottom) / 2});
}

namespace {

// The stretch of the axis from a whole to its parts that lies between them, measured from
// the whole's centre: a symbol whose centre lies past `from` and short of `to` stands
// between them.
struct Between {
    PagePoint origin, axis;
    double from = 0, to = 0;
    bool Holds(PagePoint p, double reach) const {
        const double at = (p.X - origin.X) * axis.X + (p.Y - origin.Y) * axis.Y;
        return at - reach > from && at + reach < to;
    }
};

double ReachAlong(const PageBox& b, PagePoint axis) {
    return std::abs(axis.X) * (b.right - b.left) / 2 + std::abs(axis.Y) * (b.top - b.bottom) / 2;
}

// Nothing when there are no parts or they leave no stretch between them and the whole.
std::optional<Between> BetweenWholeAndParts(const std::vector<PageBox>& boxes) {
    if (boxes.size() < 2) return std::nullopt;
    const PagePoint from = Centre(boxes.front());
    PagePoint parts;
    for (size_t i = 1; i < boxes.size(); ++i) {
        parts.X += Centre(boxes[i]).X / static_cast<double>(boxes.size() - 1);
        parts.Y += Centre(boxes[i]).Y / static_cast<double>(boxes.size() - 1);
    }
    const double length = std::hypot(parts.X - from.X, parts.Y - from.Y);
    if (length < kHair) return std::nullopt;
    Between b{from, {(parts.X - from.X) / length, (parts.Y - from.Y) / length}, 0, 0};
    b.from = ReachAlong(boxes.front(), b.axis);
    b.to = length;
    for (size_t i = 1; i < boxes.size(); ++i) {
        const PagePoint c = Centre(boxes[i]);
        const double at = (c.X - from.X) * b.axis.X + (c.Y - from.Y) * b.axis.Y;
        b.to = std::min(b.to, at - ReachAlong(boxes[i], b.axis));
    }
    if (b.to <= b.from) return std::nullopt;
    return b;
}

// A symbol's ends as its place is looked for: the boxes of those on the page (its whole
// first), the stretch between the whole and the parts when all are there, and where the
// symbol aims to stand (below the whole when there is no stretch).
struct SymbolEndsOnPage {
    std::vector<PageBox> boxes;
    std::optional<Between> between;
    PagePoint aim;
};

SymbolEndsOnPage EndsAt(std::vector<PageBox> boxes, bool wholeThere, bool allThere) {
    SymbolEndsOnPage ends{std::move(boxes), std::nullopt, {}};
    if (allThere) ends.between = BetweenWholeAndParts(ends.boxes);
    if (ends.between) {
        const double at = (ends.between->from + ends.between->to) / 2;
        ends.aim = {ends.between->origin.X + ends.between->axis.X * at,
                    ends.between->origin.Y + ends.between->axis.Y * at};
    } else if (wholeThere) {
        ends.aim = {Centre(ends.boxes.front()).X, ends.boxes.front().bottom - kSymbolBelowWhole};
    }
    return ends;
}

SymbolEndsOnPage EndsOnPage(const std::vector<drawing::Shape>& ends) {
    std::vector<PageBox> boxes;
    for (const drawing::Shape& s : ends)
        if (s.Exists()) boxes.push_back(BoxOf(s));
    const bool wholeThere = !ends.empty() && ends.front().Exists();
    const bool allThere = boxes.size() == ends.size();
    return EndsAt(std::move(boxes), wholeThere, allThere);
}

// How a symbol's place is looked for: for its box between the whole and the parts, then for
// its centre between them, then for any place (`Box` stops after the first). With
// `BoxWithTurningWays`, the box between may also be one whose straight ways to its ends meet
// other boxes where a way that turns once meets none.
enum class SymbolBetween { Box, BoxThenAny, BoxWithTurningWays };

std::optional<PagePoint> SymbolPlace(const SystemSession& session, drawing::Page& page,
                                     double width, double height, RowId id,
                                     const SymbolEndsOnPage& ends, SymbolBetween how,
                                     const std::vector<PageBox>& stale = {}) {
    const std::vector<PageBox>& endBoxes = ends.boxes;
    const PagePoint aim = ends.aim;
    // The page goes on below its sheet, where things are laid out in rows further down when
    // the sheet is full: where the sheet has no room near the ends (or is out of the search's
    // reach, where a long import goes on), the symbol goes below it too rather than hard by
    // the boxes about it.
    const PageBox onSheet = PageRoom(page);
    PageBox sheetAndBelow = onSheet;
    sheetAndBelow.bottom = -std::numeric_limits<double>::max();
    const PageBox aimed = PageBox::Around(aim.X, aim.Y, width, height);
    std::vector<PageBox> areas;
    for (const PageBox& area : {onSheet, sheetAndBelow})
        if (Grown(area, kReach).Holds(aimed)) areas.push_back(area);
    if (areas.empty()) return std::nullopt;
    const PageBox region = SearchRegion(aim, width, height, endBoxes);
    std::vector<PageBox> boxes;
    for (const PageBox& b : StoredBoxesOver(session, region, id))
        if (std::none_of(stale.begin(), stale.end(), [&](const PageBox& s) { return SameBox(b, s); }))
            boxes.push_back(b);
    // An end tried where its row does not say is in the way there.
    for (const PageBox& e : endBoxes)
        if (std::none_of(boxes.begin(), boxes.end(), [&](const PageBox& b) { return SameBox(b, e); }))
            boxes.push_back(e);
    std::vector<PageBox> others;
    for (const PageBox& b : boxes)
        if (std::none_of(endBoxes.begin(), endBoxes.end(), [&](const PageBox& e) { return SameBox(b, e); }))
            others.push_back(b);
    std::optional<std::vector<Segment>> lines;  // read once a place gets that far
    const std::optional<Between>& between = ends.between;
    // The symbol's box between the whole and the parts first; where they stand close, its
    // centre at least.
    double betweenReach = 0;
    double othersClear = kSymbolRoom, wayClear = kWayClear;
    bool waysTurn = false;
    PageBox within = areas.front();
    const auto fits = [&](const PagePoint& p) {
        if (between && !between->Holds(p, betweenReach)) return false;
        const PageBox box = PageBox::Around(p.X, p.Y, width, height);
        if (!within.Holds(box) || !IsFree(Grown(box, kSymbolClear), boxes) ||
            !IsFree(Grown(box, othersClear), others))
            return false;
        for (const PageBox& end : endBoxes)
            if (WayCrossesOthers(WayBetween(box, end), boxes, {end}, wayClear) &&
                (!waysTurn || TurningWaysCrossOthers(box, end, boxes, wayClear)))
                return false;
        if (!lines) lines = LinesNear(page, region, Tried(aim, width, height), id);
        return !CrossedByAny(Grown(box, kLineClear), *lines);
    };
    const auto nearest = [&]() -> std::optional<PagePoint> {
        for (const PageBox& area : areas) {
            within = area;
            othersClear = kSymbolRoom;
            wayClear = kWayClear;
            waysTurn = false;
            if (const auto p = NearestPointWhere(aim, fits)) return p;
            // Where the things about it stand close, with less room to them.
            othersClear = kSymbolClear;
            if (const auto p = NearestPointWhere(aim, fits)) return p;
            wayClear = kLineClear;
            if (const auto p = NearestPointWhere(aim, fits)) return p;
            waysTurn = how == SymbolBetween::BoxWithTurningWays;
            if (waysTurn)
                if (const auto p = NearestPointWhere(aim, fits)) return p;
        }
        return std::nullopt;
    };
    if (between) {
        betweenReach = ReachAlong(PageBox::Around(0, 0, width, height), between->axis) + kSymbolClear;
        if (const auto p = nearest()) return p;
        betweenReach = 0;
    }
    if (how != SymbolBetween::BoxThenAny) return std::nullopt;
    return nearest();
}

}  // namespace

PagePoint SymbolAim(const std::vector<drawing::Shape>& ends) { return EndsOnPage(ends).aim; }

std::optional<PagePoint> FreePlaceForSymbol(const SystemSession& session, drawing::Page& page,
                                            double width, double height, RowId id,
                                            const std::vector<drawing::Shape>& ends) {
    return SymbolPlace(session, page, width, height, id, EndsOnPage(ends), SymbolBetween::BoxThenAny);
}

std::optional<WholeAndSymbolPlace> PlaceNewWholeBesideStandingParts(
    const SystemSession& session, drawing::Page& page, const drawing::Shape& whole,
    const std::vector<drawing::Shape>& parts, const drawing::Shape& symbol) {
    if (parts.empty() || !whole.Exists() || !symbol.Exists()) return std::nullopt;
    std::vector<drawing::Shape> ends{whole};
    ends.insert(ends.end(), parts.begin(), parts.end());
    const SymbolEndsOnPage today = EndsOnPage(ends);
    if (today.boxes.size() != ends.size()) return std::nullopt;
    const PageBox at = today.boxes.front(), symbolBox = BoxOf(symbol);
    const double width = symbolBox.right - symbolBox.left, height = symbolBox.top - symbolBox.bottom;
    const RowId symbolId = pagelookup::RowIdOf(symbol);
    // Where it stands, the symbol has its place between already.
    if (SymbolPlace(session, page, width, height, symbolId, today, SymbolBetween::Box))
        return std::nullopt;

    PageBox group = today.boxes[1];
    for (size_t i = 2; i < today.boxes.size(); ++i) group = Joined(group, today.boxes[i]);
    const double halfWidth = (at.right - at.left) / 2, halfHeight = (at.top - at.bottom) / 2;
    const PagePoint middle = Centre(group);
    // Each side of the parts' group: how far a box stands beyond it, and where a whole
    // centred on that side a gap from it stands.
    struct Side {
        double (*beyond)(const PageBox& box, const PageBox& group);
        PagePoint aim;
    };
    const Side sides[] = {
        {[](const PageBox& b, const PageBox& g) { return b.bottom - g.top; },
         {middle.X, group.top + kStructureGap + halfHeight}},
        {[](const PageBox& b, const PageBox& g) { return g.left - b.right; },
         {group.left - kStructureGap - halfWidth, middle.Y}},
        {[](const PageBox& b, const PageBox& g) { return b.left - g.right; },
         {group.right + kStructureGap + halfWidth, middle.Y}},
        {[](const PageBox& b, const PageBox& g) { return g.bottom - b.top; },
         {middle.X, group.bottom - kStructureGap - halfHeight}}};
    // Where it stands first, where the symbol may have a place whose ways turn.
    const PagePoint now = Centre(at);
    std::vector<PagePoint> tried{now};
    for (const Side& side : sides) {
        const auto free = [&](const PagePoint& p) {
            const PageBox box = PageBox::Around(p.X, p.Y, 2 * halfWidth, 2 * halfHeight);
            return side.beyond(box, group) >= kStructureGap - kHair &&
                   FreeForMoved(session, page, whole, at, p).has_value();
        };
        if (const auto p = NearestPointWhere(side.aim, free)) tried.push_back(*p);
    }
    // Where the walk would put a new thing of its size, below the lowest thing when the page
    // is full.
    const PagePoint walked =
        FindFreePosition(session, CellOf(page.PageSheet(), cellname::kPageWidth), 2 * halfWidth,
                         2 * halfHeight, &page);
    if (FreeForMoved(session, page, whole, at, walked)) tried.push_back(walked);

    // Of the places where the symbol then has its place between, the nearest to where the
    // whole stands.
    std::optional<WholeAndSymbolPlace> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const PagePoint& p : tried) {
        const double distance = std::hypot(p.X - now.X, p.Y - now.Y);
        if (distance >= bestDistance) continue;
        std::vector<PageBox> boxes = today.boxes;
        boxes.front() = PageBox::Around(p.X, p.Y, 2 * halfWidth, 2 * halfHeight);
        if (const auto s = SymbolPlace(session, page, width, height, symbolId,
                                       EndsAt(boxes, true, true), SymbolBetween::BoxWithTurningWays,
                                       {at})) {
            best = WholeAndSymbolPlace{p, *s};
            bestDistance = distance;
        }
    }
    return best;
}

void PlaceRelationSymbol(const SystemSession& session, drawing::Page& page,
                         const drawing::Shape& symbol, RowId id, const drawing::Shape& whole,
                         const std::vector<drawing::Shape>& parts) {
    const PageBox at = BoxOf(symbol);
    std::vector<drawing::Shape> ends{whole};
    ends.insert(ends.end(), parts.begin(), parts.end());
    const std::optional<PagePoint> p = FreePlaceForSymbol(
        session, page, at.right - at.left, at.top - at.bottom, id, ends);
    if (!p) {
        MoveClearOfOthers(session, symbol, id);
        return;
    }
    const PageEventsSuppressed shown;
    symbol.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
}

namespace {

// A symbol's ends as FreePlaceForSymbol takes them: the whole its pipe comes from, then the
// parts its legs go to.
std::vector<drawing::Shape> SymbolEnds(const drawing::Shape& symbol) {
    std::vector<drawing::Shape> whole, parts;
    for (const drawing::Connect& c : symbol.FromConnects()) {
        const drawing::Shape line = c.FromSheet();
        for (const drawing::Connect& end : line.Connects()) {
            if (end.ToSheet() == symbol) continue;
            // The pipe ends at the symbol; a leg begins there.
            (end.FromCell().Name() == cellname::kBeginX ? whole : parts).push_back(end.ToSheet());
        }
    }
    whole.insert(whole.end(), parts.begin(), parts.end());
    return whole;
}

// True when `box` (the symbol of row `id`) comes closer than a symbol keeps to a stored box
// that does not hold it.
bool Crowded(const SystemSession& session, const PageBox& box, RowId id) {
    const PageBox near = Grown(box, kSymbolClear);
    for (const PageBox& b : StoredBoxesOver(session, near, id))
        if (!b.HoldsAsStored(box) && b.Overlaps(near)) return true;
    return false;
}

}  // namespace

void ClearCarriedSymbols(const SystemSession& session, drawing::Page& page, RowId whole) {
    const drawing::Shape carrier = pagelookup::ShapeByRow(page, whole, RowKind::Shape);
    if (carrier.IsNothing()) return;
    const PageBox wholeBox = BoxOf(carrier);
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        try {
            if (!s.Exists() || s.Is1D() || !OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s)) ||
                pagelookup::ParentOf(s) != whole)
                continue;
            const PageBox box = BoxOf(s);
            const RowId id = pagelookup::RowIdOf(s);
            if (wholeBox.HoldsAsStored(box) || !Crowded(session, box, id)) continue;
            std::optional<PagePoint> p = FreePlaceForSymbol(
                session, page, box.right - box.left, box.top - box.bottom, id, SymbolEnds(s));
            if (!p) p = PlaceClearOfOthers(session, s, id);
            if (p) s.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier move: nothing left to place.
        }
    }
}

}  // namespace PageLayout
