// Routing links around boxes: straight where the straight line meets no box and arrives
// square enough for its end marks to keep apart, else with right angles along an
// orthogonal visibility grid of the boxes near it, searched with A*. A long link first tries
// ways of a few bends along the lines of the boxes it meets, whose cost follows those boxes
// and its legs rather than the area between its ends.
#include "platform/drawing/Routing.h"

#include "platform/drawing/PageImpl.h"
#include "platform/drawing/RecentAnswers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <span>
#include <tuple>
#include <utility>

namespace drawing::detail {

// ---- the grid -----------------------------------------------------------------------------

namespace {

constexpr double kCell = 1.0;  // inches a grid cell spans

// The straight lines' grid: a line is held by the cells along it at the level where it
// crosses this many cells at most, and the levels stop at cells of kCell << kTopStraightLevel.
constexpr double kStraightCellsAlong = 16;
constexpr int kTopStraightLevel = 24;
// How much longer than the line a strip of it is, and how near an area a line counts as
// meeting it: a cell or an area the line only touches still holds it.
constexpr double kStraightHair = 1e-6;

// True when the straight line between the link's ends meets `area` (its edges included).
bool StraightLineMeets(const ShapeImpl& link, const PageRect& area) {
    // The part of the line within the area's slab along each axis, as fractions of it.
    double t0 = 0, t1 = 1;
    const double from[2] = {link.bx, link.by}, along[2] = {link.ex - link.bx, link.ey - link.by};
    const double low[2] = {area.left, area.bottom}, high[2] = {area.right, area.top};
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        double enter = (low[axis] - from[axis]) / along[axis];
        double leave = (high[axis] - from[axis]) / along[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    return true;
}

std::int64_t CellKey(std::int64_t ix, std::int64_t iy) { return (ix << 32) ^ (iy & 0xffffffff); }

// The side of a cell at `level`: each level's cells are twice as wide as the level's below.
double CellSizeAt(int level) { return kCell * static_cast<double>(std::int64_t{1} << level); }

// The columns and rows of the cells `r` meets at `level`.
struct CellRange {
    std::int64_t x0, x1, y0, y1;
    bool Meets(const CellRange& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

CellRange CellsOf(const PageRect& r, int level = 0) {
    const double size = CellSizeAt(level);
    return {static_cast<std::int64_t>(std::floor(r.left / size)), static_cast<std::int64_t>(std::floor(r.right / size)),
            static_cast<std::int64_t>(std::floor(r.bottom / size)), static_cast<std::int64_t>(std::floor(r.top / size))};
}

// The cells `r` meets at `level`; a level's keys are told apart from the others' by their top
// bits (level 0 keeps the plain keys).
template <class Fn>
void ForCells(const PageRect& r, Fn fn, int level = 0) {
    const std::int64_t tag = static_cast<std::int64_t>(level) << 58;
    const CellRange cells = CellsOf(r, level);
    for (auto ix = cells.x0; ix <= cells.x1; ++ix)
        for (auto iy = cells.y0; iy <= cells.y1; ++iy) fn(CellKey(ix, iy) ^ tag);
}

}  // namespace

namespace {

std::vector<GridPlace>& PlacesOf(ShapeImpl& s, GridPlaces kind) {
    return kind == GridPlaces::Area ? s.gridPlaces : s.straightPlaces;
}

}  // namespace

void SpatialGrid::Insert(ShapeImpl& s, const PageRect& area, int level) {
    // A link is inserted piece by piece: its places gather until Remove clears them.
    std::vector<GridPlace>& places = PlacesOf(s, places_);
    ++changes_;
    ForCells(
        area,
        [&](std::int64_t key) {
            auto& list = cells_[key];
            places.push_back({key, list.size()});
            list.push_back({&s, places.size() - 1});
        },
        level);
}

void SpatialGrid::Remove(ShapeImpl& s) {
    std::vector<GridPlace>& places = PlacesOf(s, places_);
    if (!places.empty()) ++changes_;
    for (const GridPlace& place : places) {
        std::vector<Entry>* found = cells_.Find(place.cell);
        if (!found) continue;
        auto& list = *found;
        // The last of the cell takes the leaving shape's slot, and is told so.
        const Entry last = list.back();
        list[place.slot] = last;
        PlacesOf(*last.shape, places_)[last.place].slot = place.slot;
        list.pop_back();
        if (list.empty()) cells_.Erase(place.cell);
    }
    places.clear();
}

template <class Visit>
void SpatialGrid::ForEachNear(const PageRect& area, std::uint64_t& mark, Visit visit, int level) const {
    const std::uint64_t now = ++mark;
    ForCells(
        area,
        [&](std::int64_t key) {
            const std::vector<Entry>* found = cells_.Find(key);
            if (!found) return;
            for (const Entry& entry : *found) {
                ShapeImpl* s = entry.shape;
                if (s->visitMark == now) continue;
                s->visitMark = now;
                visit(*s);
            }
        },
        level);
}

template <class Visit>
bool SpatialGrid::AllAlong(PagePoint a, PagePoint b, double pad, std::uint64_t& mark, Visit visit) const {
    const std::uint64_t now = ++mark;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const auto pieces = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(length / kCell)));
    const auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
    // The cells of the piece before, which neighbouring pieces share: asked once.
    std::int64_t lastX0 = 1, lastX1 = 0, lastY0 = 1, lastY1 = 0;
    const std::int64_t stepX = b.x < a.x ? -1 : 1, stepY = b.y < a.y ? -1 : 1;
    for (std::int64_t k = 0; k < pieces; ++k) {
        const double u0 = static_cast<double>(k) / static_cast<double>(pieces);
        const double u1 = static_cast<double>(k + 1) / static_cast<double>(pieces);
        PageRect piece{a.x + u0 * (b.x - a.x), a.y + u0 * (b.y - a.y), a.x + u0 * (b.x - a.x), a.y + u0 * (b.y - a.y)};
        piece.Include(PagePoint{a.x + u1 * (b.x - a.x), a.y + u1 * (b.y - a.y)});
        piece = piece.Grown(pad);
        const std::int64_t x0 = cell(piece.left), x1 = cell(piece.right);
        const std::int64_t y0 = cell(piece.bottom), y1 = cell(piece.top);
        // From the end nearer `a`, so that what lies near `a` is met first.
        for (std::int64_t ix = stepX > 0 ? x0 : x1; ix >= x0 && ix <= x1; ix += stepX)
            for (std::int64_t iy = stepY > 0 ? y0 : y1; iy >= y0 && iy <= y1; iy += stepY) {
                if (ix >= lastX0 && ix <= lastX1 && iy >= lastY0 && iy <= lastY1) continue;
                const std::vector<Entry>* found = cells_.Find(CellKey(ix, iy));
                if (!found) continue;
                for (const Entry& entry : *found) {
                    ShapeImpl* s = entry.shape;
                    if (s->visitMark == now) continue;
                    s->visitMark = now;
                    if (!visit(*s)) return false;
                }
            }
        lastX0 = x0;
        lastX1 = x1;
        lastY0 = y0;
        lastY1 = y1;
    }
    return true;
}

std::vector<ShapeImpl*> BoxesNear(PageImpl& page, const PageRect& area) {
    ++page.routes.boxLookUps;
    std::vector<ShapeImpl*> out;
    page.routes.boxes.ForEachNear(area, page.routes.visitMark, [&](ShapeImpl& s) {
        if (s.indexedArea.Overlaps(area.Grown(1e-9))) out.push_back(&s);
    });
    return out;
}

BoxesWithin::BoxesWithin(PageImpl& page, const PageRect& reach)
    : page_(page), changes_(page.routes.boxes.Changes()), boxes_(BoxesNear(page, reach)) {}

std::vector<ShapeImpl*> BoxesWithin::Near(const PageRect& area) const {
    if (page_.routes.boxes.Changes() != changes_) return BoxesNear(page_, area);
    // A box is held by the cells of its box alone: one in none of the area's cells is one
    // the grid would not have met, however near its edge comes.
    const CellRange cells = CellsOf(area);
    const PageRect touched = area.Grown(1e-9);
    std::vector<ShapeImpl*> out;
    for (ShapeImpl* s : boxes_)
        if (s->indexedArea.Overlaps(touched) && CellsOf(s->indexedArea).Meets(cells)) out.push_back(s);
    return out;
}

std::vector<ShapeImpl*> BoxesAlong(PageImpl& page, PagePoint a, PagePoint b, double pad) {
    ++page.routes.boxLookUps;
    std::vector<ShapeImpl*> out;
    PageRect band{a.x, a.y, a.x, a.y};
    band.Include(b);
    band = band.Grown(pad + 1e-9);
    // The cells along the line hold boxes well beside the band too: only a box the band
    // reaches is answered, or a long line would cost its callers that slop again.
    const double reach = pad + 1e-9;
    page.routes.boxes.AllAlong(a, b, pad, page.routes.visitMark, [&](ShapeImpl& s) {
        if (s.indexedArea.Overlaps(band) && SegmentEnters(a, b, {s.indexedArea.Grown(reach)}, 0))
            out.push_back(&s);
        return true;
    });
    return out;
}

std::vector<ShapeImpl*> LinksNear(PageImpl& page, const PageRect& area) {
    std::vector<ShapeImpl*> out;
    page.routes.links.ForEachNear(area, page.routes.visitMark, [&](ShapeImpl& s) {
        if (s.indexedArea.Overlaps(area.Grown(1e-9))) out.push_back(&s);
    });
    return out;
}

std::vector<ShapeImpl*> StraightLinesNear(PageImpl& page, const PageRect& area) {
    std::vector<ShapeImpl*> out;
    RouteIndex& index = page.routes;
    index.straight.ForEachNear(area, index.visitMark, [&](ShapeImpl& s) { out.push_back(&s); });
    // A coarse cell holds lines that pass far from the area: only those that meet it count.
    const PageRect touched = area.Grown(kStraightHair);
    for (int level = 1; level < index.straightLevels; ++level)
        index.straight.ForEachNear(
            area, index.visitMark,
            [&](ShapeImpl& s) {
                if (StraightLineMeets(s, touched)) out.push_back(&s);
            },
            level);
    return out;
}

// ---- what a line keeps clear of -----------------------------------------------------------

namespace {

double CellNumber(const ShapeImpl& s, std::string_view name, double fallback) {
    const CellValue* v = KeptCell(s, name);
    return v ? NumberOr(*v, fallback) : fallback;
}

bool IsEllipseOutline(const ShapeImpl& s) { return s.master && s.master->outline == Outline::Ellipse; }

}  // namespace

bool IsObstacle(const ShapeImpl& s) {
    return !s.is1D && !s.isSub && !s.isSheet && s.master && s.glues.empty() && s.width > 0 &&
           s.height > 0;
}

PageRect BoxOf(const ShapeImpl& s) {
    return {s.pinX - s.width / 2, s.pinY - s.height / 2, s.pinX + s.width / 2, s.pinY + s.height / 2};
}

Obstacle ObstacleOf(const ShapeImpl& s) { return {BoxOf(s), IsEllipseOutline(s)}; }

PageRect NameBoxOf(const ShapeImpl& s) {
    if (s.text.empty() || s.is1D) return {};
    const PageRect box = BoxOf(s);
    const PageRect inner{box.left + CellNumber(s, "LeftMargin", 0), box.bottom + CellNumber(s, "BottomMargin", 0),
                         box.right - CellNumber(s, "RightMargin", 0), box.top - CellNumber(s, "TopMargin", 0)};
    const PageRect room = inner.Empty() ? box : inner;
    const TextRoom text = RoomOfText(s.text, CellNumber(s, "Char.Size", 0.2), room.Width());
    double left = room.left + (room.Width() - text.width) / 2;
    const auto horizontal = std::lround(CellNumber(s, "Para.HorzAlign", 1));
    if (horizontal == 0) left = room.left;
    if (horizontal == 2) left = room.right - text.width;
    double bottom = room.bottom + (room.Height() - text.height) / 2;
    const auto vertical = std::lround(CellNumber(s, "VerticalAlign", 1));
    if (vertical == 0) bottom = room.top - text.height;
    if (vertical == 2) bottom = room.bottom;
    return {left, bottom, left + text.width, bottom + text.height};
}

// ---- keeping the index --------------------------------------------------------------------

namespace {

RouteIndex* IndexOf(ShapeImpl& s) { return s.page ? &s.page->routes : nullptr; }

void MarkStale(ShapeImpl& link) {
    if (!link.page || !link.is1D) return;
    link.routeStale = true;
    link.page->routes.stale.insert(&link);
    if (link.route.empty()) link.page->routes.neverRouted.insert(&link);
}

// How far from a changed box a route may run that the box shaped: a route keeps its
// clearance from the boxes it passes, and its grid cell may be the next one.
constexpr double kStaleReach = 0.5;
constexpr double kClearance = 0.12;   // how far a route runs from the boxes it passes

// Every link whose route, label or marks lie where `area` is, or nearer it than a route
// keeps from a box: a box come a hair beside a line leaves the line along its outline.
void StaleNear(RouteIndex& index, const PageRect& area) {
    index.links.ForEachNear(area.Grown(kStaleReach), index.visitMark, [&](ShapeImpl& link) {
        if (link.indexedArea.Overlaps(area.Grown(kClearance))) MarkStale(link);
    });
}

// How far below and left of the boxes that lie off the sheet the page is shown grown.
constexpr double kShownBeyondBoxes = 0.25;

// The lowest, leftmost point of the page a route may reach: the sheet's corner, or beyond it
// as far as the page is shown grown around boxes that lie off the sheet. A line beyond it is
// neither seen nor printed.
PagePoint ShownCorner(const RouteIndex& index) {
    if (index.lefts.empty()) return {0, 0};
    return {std::min(0.0, *index.lefts.begin() - kShownBeyondBoxes),
            std::min(0.0, *index.bottoms.begin() - kShownBeyondBoxes)};
}

void Unindex(RouteIndex& index, ShapeImpl& s) {
    if (!s.indexed) return;
    (s.is1D ? index.links : index.boxes).Remove(s);
    if (!s.is1D) {
        index.lefts.erase(index.lefts.find(s.indexedArea.left));
        index.bottoms.erase(index.bottoms.find(s.indexedArea.bottom));
    }
    s.indexed = false;
}

void Index(RouteIndex& index, ShapeImpl& s, const PageRect& area, const std::vector<PageRect>& pieces) {
    Unindex(index, s);
    // A long line takes many cells: its places are made room for at once.
    const auto cells = [](double low, double high) {
        return static_cast<std::size_t>(std::floor(high / kCell) - std::floor(low / kCell)) + 1;
    };
    std::size_t places = 0;
    for (const PageRect& piece : pieces) places += cells(piece.left, piece.right) * cells(piece.bottom, piece.top);
    s.gridPlaces.reserve(places);
    for (const PageRect& piece : pieces) (s.is1D ? index.links : index.boxes).Insert(s, piece);
    if (!s.is1D) {
        index.lefts.insert(area.left);
        index.bottoms.insert(area.bottom);
    }
    s.indexedArea = area;
    s.indexed = true;
}

// The level whose cells a straight line of this extent crosses in kStraightCellsAlong cells
// at most: the grid's own for a line as long as that, a coarser one for a longer line.
int StraightLevelOf(double extent) {
    int level = 0;
    while (level < kTopStraightLevel && extent > kStraightCellsAlong * CellSizeAt(level)) ++level;
    return level;
}

// The link under the straight line between its ends, one strip for each row of cells the
// line crosses, so that a long slanting line takes the cells along it, not those of its
// whole box. A strip lies in its row alone, and is a hair longer than the line there: a cell
// the line only touches still holds it. A long line takes the rows of a coarser level, so that
// its entry costs a few cells however long it is.
void IndexStraight(RouteIndex& index, ShapeImpl& link) {
    index.straight.Remove(link);
    const bool up = link.by <= link.ey;
    const PagePoint low = up ? PagePoint{link.bx, link.by} : PagePoint{link.ex, link.ey};
    const PagePoint high = up ? PagePoint{link.ex, link.ey} : PagePoint{link.bx, link.by};
    const double rise = high.y - low.y;
    const int level = StraightLevelOf(std::max(std::abs(high.x - low.x), rise));
    index.straightLevels = std::max(index.straightLevels, level + 1);
    const double cell = CellSizeAt(level);
    const auto xAt = [&](double y) { return low.x + (high.x - low.x) * (y - low.y) / rise; };
    for (double row = std::floor(low.y / cell) * cell; row <= high.y; row += cell) {
        const double x0 = rise > 0 ? xAt(std::max(low.y, row)) : low.x;
        const double x1 = rise > 0 ? xAt(std::min(high.y, row + cell)) : high.x;
        const double middle = row + cell / 2;
        index.straight.Insert(
            link, {std::min(x0, x1) - kStraightHair, middle, std::max(x0, x1) + kStraightHair, middle},
            level);
    }
}

// The page as shown shrinks when its lowest or leftmost box leaves or moves in: the links
// that ran in the room it gave, beyond where the page now ends, are made again on it.
void StaleBeyondShownCorner(RouteIndex& index, PagePoint before) {
    const PagePoint now = ShownCorner(index);
    if (!index.hasExtent || (now.x <= before.x && now.y <= before.y)) return;
    const PageRect all = index.extent.Grown(1.0);
    const auto staleWhere = [&](const PageRect& beyond, auto isBeyond) {
        index.links.ForEachNear(beyond, index.visitMark, [&](ShapeImpl& link) {
            if (isBeyond(link.indexedArea)) MarkStale(link);
        });
    };
    if (now.y > before.y)
        staleWhere(PageRect{all.left, std::min(all.bottom, before.y), all.right, now.y},
                   [&](const PageRect& area) { return area.bottom < now.y; });
    if (now.x > before.x)
        staleWhere(PageRect{std::min(all.left, before.x), all.bottom, now.x, all.top},
                   [&](const PageRect& area) { return area.left < now.x; });
}

}  // namespace

void GeometryChanged(ShapeImpl& s) {
    RouteIndex* index = IndexOf(s);
    if (!index || s.isSub || s.isSheet) return;
    if (s.is1D) {
        IndexStraight(*index, s);
        MarkStale(s);
        return;
    }
    // Links over the box where it was and where it is; its own links follow their ends.
    // A name's room changes with its box, so links whose labels lie there are made again.
    if (s.indexed) StaleNear(*index, s.indexedArea);
    for (ShapeImpl* link : s.incoming) MarkStale(*link);
    const PagePoint shownCorner = ShownCorner(*index);
    if (!IsObstacle(s)) {
        Unindex(*index, s);
        StaleBeyondShownCorner(*index, shownCorner);
        return;
    }
    const PageRect box = BoxOf(s);
    StaleNear(*index, box);
    Index(*index, s, box, {box});
    if (index->hasExtent) index->extent.Include(box);
    else index->extent = box;
    index->hasExtent = true;
    StaleBeyondShownCorner(*index, shownCorner);
}

void TextChanged(ShapeImpl& s) {
    RouteIndex* index = IndexOf(s);
    if (!index || s.isSub || s.isSheet) return;
    if (s.is1D) MarkStale(s);
    else if (s.indexed) StaleNear(*index, s.indexedArea);
}

void Unrouted(ShapeImpl& s) {
    RouteIndex* index = IndexOf(s);
    if (!index) return;
    for (ShapeImpl* link : s.incoming) MarkStale(*link);
    if (s.indexed && !s.is1D) StaleNear(*index, s.indexedArea);
    const PagePoint shownCorner = ShownCorner(*index);
    Unindex(*index, s);
    StaleBeyondShownCorner(*index, shownCorner);
    index->straight.Remove(s);
    index->stale.erase(&s);
    index->neverRouted.erase(&s);
}

// ---- making a route -----------------------------------------------------------------------

namespace {

// Less than the clearance by this much, a box grown by it leaves the grid's lines just clear of
// the box's edges free.
constexpr double kHairOfClearance = 1e-6;
constexpr double kStub = 0.25;        // a routed line leaves its box square for this long
constexpr double kBend = 0.4;         // a bend costs as much as this many inches of line
constexpr double kSquareEnough = 0.866;  // cos 30 degrees: a marked end arrives near square

PagePoint Unit(double x, double y) {
    const double len = std::hypot(x, y);
    return len > 0 ? PagePoint{x / len, y / len} : PagePoint{1, 0};
}

struct End {
    PagePoint at;
    ShapeImpl* box = nullptr;  // the 2D shape it is glued to, if any
    PagePoint normal;          // out of the box there
    PagePoint axis;            // the nearest of the four directions to `normal`
    double mark = 0;           // the length of its decoration, 0 for none
    // Where a routed line turns square: past the mark along the normal on a curved outline,
    // whose neighbouring points lie too close for marks side by side; else the end itself.
    PagePoint lead;
    double stub = 0;  // how far its stub reaches past its box, 0 for the usual length
    // Its box holds the other end's: the line reaches it from inside, so `normal`, `axis`,
    // `lead` and the stub point into the box.
    bool inward = false;
};

PagePoint AxisOf(PagePoint v) {
    if (std::abs(v.x) >= std::abs(v.y)) return {v.x >= 0 ? 1.0 : -1.0, 0};
    return {0, v.y >= 0 ? 1.0 : -1.0};
}

End EndOf(const ShapeImpl& link, int part) {
    End end;
    end.at = part == kBegin ? PagePoint{link.bx, link.by} : PagePoint{link.ex, link.ey};
    end.lead = end.at;
    const LineEnd look = link.master ? (part == kBegin ? link.master->look.begin : link.master->look.end)
                                     : LineEnd::None;
    if (look != LineEnd::None)
        end.mark = EndMarkLength(CellNumber(link, part == kBegin ? "BeginArrowSize" : "EndArrowSize", 0));
    for (const Glue& g : link.glues)
        if (g.fromPart == part && g.to && IsObstacle(*g.to)) end.box = g.to;
    if (!end.box) return end;
    const ShapeImpl& b = *end.box;
    const PageRect r = BoxOf(b);
    if (IsEllipseOutline(b)) {
        const double a = b.width / 2, c = b.height / 2;
        end.normal = Unit((end.at.x - b.pinX) / (a * a), (end.at.y - b.pinY) / (c * c));
    } else {
        const double d[4] = {std::abs(end.at.x - r.left), std::abs(r.right - end.at.x),
                             std::abs(end.at.y - r.bottom), std::abs(r.top - end.at.y)};
        const PagePoint dirs[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        end.normal = dirs[std::min_element(d, d + 4) - d];
    }
    end.axis = AxisOf(end.normal);
    end.lead = end.at;
    if (IsEllipseOutline(b) && end.mark > 0)
        end.lead = {end.at.x + end.normal.x * (end.mark + 0.02), end.at.y + end.normal.y * (end.mark + 0.02)};
    return end;
}

// The end on an ellipse whose frame holds the other end's box (a container and a thing
// inside it) faces into the ellipse: its point lies inside the frame, so a line that left it
// outward would step out of the frame and back in.
void FaceIntoHeldEnd(End& end, const End& other) {
    if (!end.box || !other.box || end.box == other.box || !IsEllipseOutline(*end.box) ||
        !BoxOf(*end.box).Holds(BoxOf(*other.box)))
        return;
    end.inward = true;
    end.normal = {-end.normal.x, -end.normal.y};
    end.axis = AxisOf(end.normal);
    if (end.mark > 0)
        end.lead = {end.at.x + end.normal.x * (end.mark + 0.02), end.at.y + end.normal.y * (end.mark + 0.02)};
}

// The link's two ends as its route leaves and reaches them.
std::pair<End, End> EndsOf(const ShapeImpl& link) {
    End b = EndOf(link, kBegin), e = EndOf(link, kEnd);
    FaceIntoHeldEnd(b, e);
    FaceIntoHeldEnd(e, b);
    return {b, e};
}

struct Blocks {
    std::vector<Obstacle> all;
};

// What a route of the link keeps clear of: every box but its ends and the boxes that hold
// an end; an end is kept clear of too unless it holds the other end.
PageRect EndBox(const End& end) { return end.box ? BoxOf(*end.box) : PageRect{}; }

// A line may cross a box that holds an end, but not the name written in it, nor pass so near
// it that the line reads as a stroke of its letters.
constexpr double kNameGap = 0.04;
void AddNameOf(const ShapeImpl& holder, const End& b, const End& e, std::vector<Obstacle>& out) {
    const PageRect name = NameBoxOf(holder);
    if (name.Empty() || (b.box && name.Overlaps(EndBox(b))) || (e.box && name.Overlaps(EndBox(e)))) return;
    out.push_back({name.Grown(kNameGap), false});
}

// What of `s`, a box other than the ends, the route keeps clear of.
void AddObstacle(const ShapeImpl& s, const End& b, const End& e, std::vector<Obstacle>& out) {
    const PageRect box = BoxOf(s);
    if ((b.box && box.Holds(EndBox(b))) || (e.box && box.Holds(EndBox(e)))) AddNameOf(s, b, e, out);
    else out.push_back(ObstacleOf(s));
}

// What of the ends' own boxes the route keeps clear of.
void AddEndObstacles(const End& b, const End& e, std::vector<Obstacle>& out) {
    if (!b.box || !e.box || b.box == e.box) {
        if (b.box && b.box != e.box) out.push_back(ObstacleOf(*b.box));
        if (e.box && b.box != e.box) out.push_back(ObstacleOf(*e.box));
        return;
    }
    const PageRect bBox = BoxOf(*b.box), eBox = BoxOf(*e.box);
    if (bBox.Holds(eBox)) AddNameOf(*b.box, b, e, out);
    if (eBox.Holds(bBox)) AddNameOf(*e.box, b, e, out);
    if (!bBox.Holds(eBox)) out.push_back(ObstacleOf(*b.box));
    if (!eBox.Holds(bBox)) out.push_back(ObstacleOf(*e.box));
}

// What the route keeps clear of within `window`.
std::vector<Obstacle> ObstaclesFor(PageImpl& page, const PageRect& window, const End& b, const End& e) {
    std::vector<Obstacle> out;
    RouteIndex& index = page.routes;
    index.boxes.ForEachNear(window, index.visitMark, [&](ShapeImpl& s) {
        if (&s == b.box || &s == e.box || !s.indexed || !s.indexedArea.Overlaps(window)) return;
        AddObstacle(s, b, e, out);
    });
    AddEndObstacles(b, e, out);
    return out;
}

// The boxes within `window` that hold an end of the route (an end's own box too, where it
// holds the other end): the route crosses each one's outline once at most.
std::vector<PageRect> FramesFor(PageImpl& page, const PageRect& window, const End& b, const End& e) {
    std::vector<PageRect> out;
    const auto holdsAnEnd = [&](const PageRect& box) {
        return (b.box && box.Holds(EndBox(b))) || (e.box && box.Holds(EndBox(e)));
    };
    RouteIndex& index = page.routes;
    index.boxes.ForEachNear(window, index.visitMark, [&](ShapeImpl& s) {
        if (&s == b.box || &s == e.box || !s.indexed || !s.indexedArea.Overlaps(window)) return;
        if (holdsAnEnd(BoxOf(s))) out.push_back(BoxOf(s));
    });
    if (b.box && e.box && b.box != e.box) {
        if (EndBox(b).Holds(EndBox(e))) out.push_back(EndBox(b));
        if (EndBox(e).Holds(EndBox(b))) out.push_back(EndBox(e));
    }
    return out;
}

// The first of what the route keeps clear of that `blocks` says the segment from `p` to `q`
// meets, looked for in the cells along the segment only; nothing when there is none.
// Boxes nearer the segment than `pad` are looked for too. `ends` holds what AddEndObstacles
// gives for b and e, for a caller that asks along many segments.
template <class Blocks>
std::optional<Obstacle> FirstBlockAlong(PageImpl& page, const std::vector<Obstacle>& ends, PagePoint p,
                                        PagePoint q, const End& b, const End& e, Blocks blocks,
                                        double pad = 0.01) {
    for (const Obstacle& o : ends)
        if (blocks(o)) return o;
    std::vector<Obstacle> near;
    std::optional<Obstacle> found;
    RouteIndex& index = page.routes;
    index.boxes.AllAlong(p, q, pad, index.visitMark, [&](ShapeImpl& s) {
        if (&s == b.box || &s == e.box || !s.indexed) return true;
        near.clear();
        AddObstacle(s, b, e, near);
        for (const Obstacle& o : near)
            if (blocks(o)) {
                found = o;
                return false;
            }
        return true;
    });
    return found;
}

template <class Blocks>
std::optional<Obstacle> FirstBlockAlong(PageImpl& page, PagePoint p, PagePoint q, const End& b, const End& e,
                                        Blocks blocks, double pad = 0.01) {
    std::vector<Obstacle> ends;
    AddEndObstacles(b, e, ends);
    return FirstBlockAlong(page, ends, p, q, b, e, blocks, pad);
}

// A line nearer a box's outline than this, for longer than kAlongOutlineAtMost, reads as that
// outline: whether it meets the box or enters it cannot be told.
constexpr double kNearOutline = 0.1;
constexpr double kAlongOutlineAtMost = 0.25;

// Whether the segment from `p` to `q` runs along the outline of a box that is no end of the
// route and holds none, looked for in the cells along the segment only.
bool RunsAlongAnOutline(PageImpl& page, PagePoint p, PagePoint q, const End& b, const End& e) {
    bool along = false;
    RouteIndex& index = page.routes;
    index.boxes.AllAlong(p, q, kNearOutline, index.visitMark, [&](ShapeImpl& s) {
        if (&s == b.box || &s == e.box || !s.indexed) return true;
        const PageRect box = BoxOf(s);
        if ((b.box && box.Holds(EndBox(b))) || (e.box && box.Holds(EndBox(e)))) return true;
        along = LengthNearOutline(p, q, ObstacleOf(s), kNearOutline) > kAlongOutlineAtMost;
        return !along;
    });
    return along;
}

// A marked end whose line arrives slanting puts its mark beside its neighbour's. An end with
// a lead has its mark square by the lead.
bool SquareEnough(const End& end, PagePoint towards) {
    if (!end.box || end.mark <= 0 || end.lead.x != end.at.x || end.lead.y != end.at.y) return true;
    const PagePoint d = Unit(towards.x - end.at.x, towards.y - end.at.y);
    return d.x * end.normal.x + d.y * end.normal.y >= kSquareEnough;
}

// ---- other links' lines -------------------------------------------------------------------

// A route keeps off the lines of other links: one running along another, on it or this close
// beside it, leaves the reader unable to tell which goes where. Crossing at right angles is
// as clear as ever.
constexpr double kBeside = 0.05;
// How far beside another link's line a route may run instead: clearly a line of its own.
constexpr double kApart = 0.1;
// An inch run along another link's line costs as much as this many inches of line: more than
// the bends of a way around it.
constexpr double kAlongCost = 20;
// However short, a stretch along another link's line costs at least this: a hair of it is as
// confusing as an inch.
constexpr double kAlongLeast = 2;

// A segment of another link's route.
struct Run {
    PagePoint a, b;
};

// Links of one kind leaving one connection point are a fan, and share their stem.
bool SameFan(const ShapeImpl& link, const ShapeImpl& other) {
    if (link.master != other.master) return false;
    for (const Glue& g : link.glues)
        for (const Glue& h : other.glues)
            if (g.to && g.to == h.to && g.toPoint > 0 && g.toPoint == h.toPoint) return true;
    return false;
}

// The segments of the routes made of the links near `area` but `link` and its fan, in the
// order the links were dropped: a stale route is not where its link will run.
std::vector<Run> OtherRunsNear(PageImpl& page, const ShapeImpl& link, const PageRect& area) {
    std::vector<ShapeImpl*> near = LinksNear(page, area.Grown(kBeside));
    std::sort(near.begin(), near.end(), [](const ShapeImpl* x, const ShapeImpl* y) { return x->id < y->id; });
    std::vector<Run> runs;
    for (const ShapeImpl* other : near) {
        if (other == &link || other->routeStale || !other->is1D || SameFan(link, *other)) continue;
        for (std::size_t i = 1; i < other->route.size(); ++i) runs.push_back({other->route[i - 1], other->route[i]});
    }
    return runs;
}

// How long segment c-d runs along segment a-b: parallel to it and no farther than kBeside
// from its line.
double LengthBeside(PagePoint a, PagePoint b, PagePoint c, PagePoint d) {
    const double len = std::hypot(b.x - a.x, b.y - a.y), other = std::hypot(d.x - c.x, d.y - c.y);
    if (len < 1e-9 || other < 1e-9) return 0;
    const PagePoint u{(b.x - a.x) / len, (b.y - a.y) / len};
    if (std::abs(u.x * (d.y - c.y) - u.y * (d.x - c.x)) > 0.01 * other) return 0;
    const auto along = [&](PagePoint p) { return (p.x - a.x) * u.x + (p.y - a.y) * u.y; };
    const auto across = [&](PagePoint p) { return (p.y - a.y) * u.x - (p.x - a.x) * u.y; };
    const double t0 = std::max(0.0, std::min(along(c), along(d)));
    const double t1 = std::min(len, std::max(along(c), along(d)));
    if (t1 <= t0) return 0;
    // c-d where the stretch they share begins and ends.
    const auto at = [&](double t) {
        const double v = (t - along(c)) / (along(d) - along(c));
        return PagePoint{c.x + v * (d.x - c.x), c.y + v * (d.y - c.y)};
    };
    if (std::abs(across(at(t0))) > kBeside || std::abs(across(at(t1))) > kBeside) return 0;
    return t1 - t0;
}

// Whether the path runs along any of the runs for more than a hair. A run beside a segment
// meets the segment's box grown by kBeside: the others are passed over unmeasured, since a long
// line's runs near it are those of much of the page.
bool RunsAlong(const std::vector<PagePoint>& path, const std::vector<Run>& runs) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        PageRect beside{path[i - 1].x, path[i - 1].y, path[i - 1].x, path[i - 1].y};
        beside.Include(path[i]);
        beside = beside.Grown(kBeside + 1e-6);
        for (const Run& r : runs) {
            if (std::max(r.a.x, r.b.x) < beside.left || std::min(r.a.x, r.b.x) > beside.right ||
                std::max(r.a.y, r.b.y) < beside.bottom || std::min(r.a.y, r.b.y) > beside.top)
                continue;
            if (LengthBeside(path[i - 1], path[i], r.a, r.b) > 0.02) return true;
        }
    }
    return false;
}

// ---- other links' end marks --------------------------------------------------------------

// A line through another link's end mark reads as ending in it: a route goes round the marks
// near it, this far off them. A mark whose tip is an end of the route is a fan's, which the
// line shares.
constexpr double kMarkGap = 0.04;

bool SameSpot(PagePoint p, PagePoint q) { return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6; }

// Each end mark of another link's made route that a segment of `path`, part of a route from
// `from` to `to`, runs through, looked for in the cells along the segments only (a long line's
// whole area holds much of the page), until `visit` answers false; false then. A stale route's
// marks are not where its link will put them.
template <class Visit>
bool ForEachMarkCrossed(PageImpl& page, const ShapeImpl& link, const std::vector<PagePoint>& path, PagePoint from,
                        PagePoint to, Visit visit) {
    RouteIndex& index = page.routes;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const std::vector<PagePoint> segment{path[i - 1], path[i]};
        const PageRect band = BoundsOf(segment).Grown(1e-9);
        const bool going = index.links.AllAlong(path[i - 1], path[i], 0, index.visitMark, [&](ShapeImpl& other) {
            if (&other == &link || other.routeStale || !other.is1D || !other.indexedArea.Overlaps(band)) return true;
            for (const EndMark& mark : other.marks)
                if (!mark.outline.empty() && !SameSpot(mark.tip, from) && !SameSpot(mark.tip, to) &&
                    ConvexOverlap(segment, mark.outline) && !visit(mark))
                    return false;
            return true;
        });
        if (!going) return false;
    }
    return true;
}

// Whether the path, part of a route from `from` to `to`, runs through an end mark of another
// link.
bool RouteCrossesMarks(PageImpl& page, const ShapeImpl& link, const std::vector<PagePoint>& path, PagePoint from,
                       PagePoint to) {
    return !ForEachMarkCrossed(page, link, path, from, to, [](const EndMark&) { return false; });
}

bool RouteCrossesMarks(PageImpl& page, const ShapeImpl& link, const std::vector<PagePoint>& route) {
    return RouteCrossesMarks(page, link, route, route.front(), route.back());
}

// How many times a grid search goes round the marks its way ran through.
constexpr int kMarkRounds = 3;
// A search that took more states than this goes round no marks: on a page packed tighter than
// a line's clearance each round costs as much again, and a drop there took seconds more.
constexpr std::size_t kMarkRoundsWithin = 5000;

// The boxes of the other links' end marks the route runs through.
std::vector<PageRect> MarksCrossed(PageImpl& page, const ShapeImpl& link, const std::vector<PagePoint>& route) {
    std::vector<PageRect> crossed;
    ForEachMarkCrossed(page, link, route, route.front(), route.back(), [&](const EndMark& mark) {
        crossed.push_back(BoundsOf(mark.outline));
        return true;
    });
    return crossed;
}

// Whether the path runs through one of the marks.
bool PathCrossesMarks(const std::vector<PagePoint>& path, const std::vector<const EndMark*>& marks) {
    for (const EndMark* mark : marks)
        for (std::size_t i = 1; i < path.size(); ++i)
            if (ConvexOverlap({path[i - 1], path[i]}, mark->outline)) return true;
    return false;
}

void SortUnique(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }), v.end());
}

std::size_t IndexOfValue(const std::vector<double>& v, double x) {
    return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), x - 1e-9) - v.begin());
}

// The fewest bends of a line of horizontal and vertical segments that leaves along `dir`
// (0 +x, 1 -x, 2 +y, 3 -y) for a point lying at the signs (sx, sy) from it and arrives there
// along `arrive`, arriving otherwise costing one bend more, boxes aside. A search guided by
// the length alone takes every path with fewer bends than the best for a way to a shorter
// one, and so covers the whole rectangle between the ends.
int FewestBends(int dir, int sx, int sy, int arrive) {
    // By the directions and the signs of the far point along x and y, each 0..2 for -1..1.
    using Table = std::array<std::array<std::array<std::array<int, 4>, 3>, 3>, 4>;
    static const Table table = [] {
        Table out{};
        for (int d0 = 0; d0 < 4; ++d0)
            for (int x0 = 0; x0 < 3; ++x0)
                for (int y0 = 0; y0 < 3; ++y0) {
                    // Bends to each state (direction, sign x, sign y), by repeated relaxing:
                    // the states are few.
                    int bends[4][3][3];
                    for (auto& a : bends) for (auto& b : a) for (int& c : b) c = 99;
                    bends[d0][x0][y0] = 0;
                    int best[4] = {99, 99, 99, 99};
                    for (bool changed = true; changed;) {
                        changed = false;
                        for (int d = 0; d < 4; ++d)
                            for (int x = 0; x < 3; ++x)
                                for (int y = 0; y < 3; ++y) {
                                    if (bends[d][x][y] >= 99) continue;
                                    for (int nd = 0; nd < 4; ++nd) {
                                        if ((nd ^ 1) == d) continue;
                                        const int cost = bends[d][x][y] + (nd == d ? 0 : 1);
                                        // Moving along nd: the sign along its axis, as seen
                                        // from where the move can stop.
                                        const int along = nd < 2 ? x - 1 : y - 1;
                                        const int sense = nd % 2 == 0 ? 1 : -1;
                                        std::vector<int> after;
                                        if (along * sense > 0) after = {along, 0, -along};
                                        else after = {-sense};
                                        for (int a : after) {
                                            const int nx = nd < 2 ? a + 1 : x, ny = nd < 2 ? y : a + 1;
                                            if (cost < bends[nd][nx][ny]) {
                                                bends[nd][nx][ny] = cost;
                                                changed = true;
                                            }
                                        }
                                    }
                                }
                    }
                    for (int d = 0; d < 4; ++d)
                        for (int a = 0; a < 4; ++a) best[a] = std::min(best[a], bends[d][1][1] + (d == a ? 0 : 1));
                    for (int a = 0; a < 4; ++a) out[d0][x0][y0][a] = x0 == 1 && y0 == 1 ? 0 : best[a];
                }
        return out;
    }();
    return table[dir][sx + 1][sy + 1][arrive];
}

// Marks kept from one search to the next, cleared by a new stamp rather than a walk of the
// grid: a search that reaches a few nodes of a large window costs those nodes, not the window.
class StampedMarks {
public:
    void Start(std::size_t size) {
        if (stamps_.size() < size) stamps_.resize(size, 0);
        if (++now_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0);
            now_ = 1;
        }
    }
    void Set(std::size_t k) { stamps_[k] = now_; }
    bool Has(std::size_t k) const { return stamps_[k] == now_; }

private:
    std::vector<std::uint32_t> stamps_;
    std::uint32_t now_ = 0;
};

// Directions: 0 +x, 1 -x, 2 +y, 3 -y.
int DirectionOf(PagePoint d) { return std::abs(d.x) >= std::abs(d.y) ? (d.x >= 0 ? 0 : 1) : (d.y >= 0 ? 2 : 3); }

// The grid nodes above which a search counts the bends still to come (see SearchedPath).
constexpr std::size_t kGuidedFrom = 2048;

struct GridScratch {
    StampedMarks blocked, hBlocked, vBlocked, reached, hAlongSet, vAlongSet;
    std::vector<double> cost;  // read only where reached
    std::vector<std::size_t> from;
    // How far the grid's segment to the next node along x (along y) runs along other links'
    // lines; read only where set.
    std::vector<double> hAlong, vAlong;
};

bool IsLevel(const Run& r) { return std::abs(r.a.y - r.b.y) < 1e-9 && std::abs(r.a.x - r.b.x) >= 1e-9; }
bool IsUpright(const Run& r) { return std::abs(r.a.x - r.b.x) < 1e-9 && std::abs(r.a.y - r.b.y) >= 1e-9; }

// Sets, for each grid segment along the lines of `across` within kBeside of `level` and
// between the lines of `along`, how far it runs along [low, high]; `segment(i, j)` is the
// slot of the segment from line i of `along` to line i + 1 on line j of `across`.
template <class Segment>
void MarkRunAlong(double level, double low, double high, const std::vector<double>& along,
                  const std::vector<double>& across, Segment segment, StampedMarks& set,
                  std::vector<double>& length) {
    const auto j0 = static_cast<std::size_t>(std::lower_bound(across.begin(), across.end(), level - kBeside) - across.begin());
    const auto j1 = static_cast<std::size_t>(std::upper_bound(across.begin(), across.end(), level + kBeside) - across.begin());
    auto i0 = static_cast<std::size_t>(std::upper_bound(along.begin(), along.end(), low) - along.begin());
    if (i0 > 0) --i0;
    for (std::size_t j = j0; j < j1; ++j)
        for (std::size_t i = i0; i + 1 < along.size() && along[i] < high; ++i) {
            const double shared = std::min(along[i + 1], high) - std::max(along[i], low);
            if (shared <= 1e-6) continue;
            const std::size_t k = segment(i, j);
            if (!set.Has(k)) {
                set.Set(k);
                length[k] = 0;
            }
            length[k] += shared;
        }
}

// True when `p` lies inside `r`, not on its outline.
bool StrictlyInside(const PageRect& r, PagePoint p) {
    return p.x > r.left && p.x < r.right && p.y > r.bottom && p.y < r.top;
}

// The cheapest path of horizontal and vertical lines from s (leaving along sDir) to t
// (arriving along tDir) that comes no nearer than `keep` to any of the boxes, over the grid of
// lines just clear of their edges and beside other links' lines, running along those only at
// a cost; empty when there is none within the window, or none that costs no more than
// `bound`. The outline of each of `frames` (a box holding an end) is crossed only towards t's
// side of it, so that the path enters the frame t lies in once and never steps out of it and
// back. Adds to `statesTaken` the states it took from its queue.
std::vector<PagePoint> SearchedPath(PagePoint s, PagePoint sDir, PagePoint t, PagePoint tDir,
                                    const std::vector<PageRect>& boxes, const PageRect& window,
                                    double keep, const std::vector<Run>& others,
                                    const std::vector<PageRect>& frames, const std::vector<PageRect>& marks,
                                    double bound, std::size_t& statesTaken) {
    std::vector<double> xs{s.x, t.x, window.left, window.right};
    std::vector<double> ys{s.y, t.y, window.bottom, window.top};
    for (const PageRect& r : boxes) {
        xs.push_back(r.left - kClearance);
        xs.push_back(r.right + kClearance);
        ys.push_back(r.bottom - kClearance);
        ys.push_back(r.top + kClearance);
    }
    for (const PageRect& r : marks) {
        xs.push_back(r.left - kMarkGap);
        xs.push_back(r.right + kMarkGap);
        ys.push_back(r.bottom - kMarkGap);
        ys.push_back(r.top + kMarkGap);
    }
    for (const Run& r : others) {
        if (IsUpright(r)) {
            xs.push_back(r.a.x - kApart);
            xs.push_back(r.a.x + kApart);
        } else if (IsLevel(r)) {
            ys.push_back(r.a.y - kApart);
            ys.push_back(r.a.y + kApart);
        }
    }
    // Only the window's boxes are known: a line of the grid beyond it (the edge of a box
    // reaching out of it) could run through boxes nobody looked at.
    const auto outside = [](std::vector<double>& v, double low, double high) {
        v.erase(std::remove_if(v.begin(), v.end(), [&](double x) { return x < low - 1e-9 || x > high + 1e-9; }), v.end());
    };
    outside(xs, window.left, window.right);
    outside(ys, window.bottom, window.top);
    SortUnique(xs);
    SortUnique(ys);
    const std::size_t nx = xs.size(), ny = ys.size(), nodes = nx * ny;
    const auto node = [ny](std::size_t i, std::size_t j) { return i * ny + j; };
    // The grid's arrays are kept from one search to the next: a page routes its links one
    // after another, and fresh arrays for each large window cost as many page faults.
    thread_local GridScratch scratch;
    StampedMarks& blocked = scratch.blocked;
    StampedMarks& hBlocked = scratch.hBlocked;
    StampedMarks& vBlocked = scratch.vBlocked;
    blocked.Start(nodes);
    hBlocked.Start(nodes);
    vBlocked.Start(nodes);
    const auto block = [&](const PageRect& r) {
        const std::size_t i0 = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), r.left) - xs.begin());
        const std::size_t i1 = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), r.right) - xs.begin());
        const std::size_t j0 = static_cast<std::size_t>(std::upper_bound(ys.begin(), ys.end(), r.bottom) - ys.begin());
        const std::size_t j1 = static_cast<std::size_t>(std::lower_bound(ys.begin(), ys.end(), r.top) - ys.begin());
        for (std::size_t i = i0; i < i1; ++i)
            for (std::size_t j = j0; j < j1; ++j) blocked.Set(node(i, j));
        // Lines along rows inside the box, and along columns inside it.
        for (std::size_t j = j0; j < j1; ++j)
            for (std::size_t i = i0 > 0 ? i0 - 1 : 0; i < i1 && i + 1 < nx; ++i) hBlocked.Set(node(i, j));
        for (std::size_t i = i0; i < i1; ++i)
            for (std::size_t j = j0 > 0 ? j0 - 1 : 0; j < j1 && j + 1 < ny; ++j) vBlocked.Set(node(i, j));
    };
    for (const PageRect& box : boxes) {
        // A box an end's stub stops beside is kept clear of by its outline alone: the line
        // must leave the stub there.
        const PageRect grown = box.Grown(keep);
        block(StrictlyInside(grown, s) || StrictlyInside(grown, t) ? box : grown);
    }
    for (const PageRect& mark : marks) {
        // So is a mark: a line leaving the stub may pass it closer than the gap.
        const PageRect grown = mark.Grown(kMarkGap - kHairOfClearance);
        block(StrictlyInside(grown, s) || StrictlyInside(grown, t) ? mark : grown);
    }
    StampedMarks& hAlongSet = scratch.hAlongSet;
    StampedMarks& vAlongSet = scratch.vAlongSet;
    hAlongSet.Start(nodes);
    vAlongSet.Start(nodes);
    if (scratch.hAlong.size() < nodes) {
        scratch.hAlong.resize(nodes);
        scratch.vAlong.resize(nodes);
    }
    for (const Run& r : others) {
        if (IsLevel(r))
            MarkRunAlong(r.a.y, std::min(r.a.x, r.b.x), std::max(r.a.x, r.b.x), xs, ys, node, hAlongSet,
                         scratch.hAlong);
        else if (IsUpright(r))
            MarkRunAlong(r.a.x, std::min(r.a.y, r.b.y), std::max(r.a.y, r.b.y), ys, xs,
                         [&](std::size_t j, std::size_t i) { return node(i, j); }, vAlongSet, scratch.vAlong);
    }
    const auto alongCost = [&](int d, std::size_t i, std::size_t j) {
        const std::size_t k = d == 0 ? node(i, j) : d == 1 ? node(i - 1, j) : d == 2 ? node(i, j) : node(i, j - 1);
        StampedMarks& set = d < 2 ? hAlongSet : vAlongSet;
        if (!set.Has(k)) return 0.0;
        return std::max(kAlongLeast, kAlongCost * (d < 2 ? scratch.hAlong[k] : scratch.vAlong[k]));
    };
    const std::size_t si = IndexOfValue(xs, s.x), sj = IndexOfValue(ys, s.y);
    const std::size_t ti = IndexOfValue(xs, t.x), tj = IndexOfValue(ys, t.y);
    const std::size_t start = node(si, sj), goal = node(ti, tj);
    if (start == goal) return {s};

    const int startDir = DirectionOf(sDir), goalDir = DirectionOf(tDir);
    const std::size_t states = nodes * 4;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    StampedMarks& reached = scratch.reached;
    std::vector<double>& cost = scratch.cost;
    std::vector<std::size_t>& from = scratch.from;
    reached.Start(states);
    if (cost.size() < states) {
        cost.resize(states);
        from.resize(states);
    }
    // A small window is searched by the length alone, as its pictures have been drawn. In a
    // large one that floods the window: every path with fewer bends than the best is tried
    // for a way to a shorter one. There the bends still to come count in the estimate, equal
    // costs are compared to a millionth of an inch (sums of the same lengths in another
    // order differ in the last bits) and of equal ones the deepest is searched first, so that
    // the search follows one path instead of every path of that cost.
    const bool guided = nodes > kGuidedFrom;
    struct Item {
        double f, g;
        std::size_t state;
    };
    const auto later = [guided](const Item& a, const Item& b) {
        if (!guided) return a.f > b.f || (a.f == b.f && a.state > b.state);
        const auto rank = [](double f) { return static_cast<std::int64_t>(f * 1e6 + 0.5); };
        if (rank(a.f) != rank(b.f)) return rank(a.f) > rank(b.f);
        if (a.g != b.g) return a.g < b.g;
        return a.state > b.state;
    };
    std::priority_queue<Item, std::vector<Item>, decltype(later)> open(later);
    const auto sign = [](double v) { return v > 1e-9 ? 1 : (v < -1e-9 ? -1 : 0); };
    const auto guess = [&](std::size_t state) {
        const double dx = t.x - xs[state / 4 / ny], dy = t.y - ys[state / 4 % ny];
        const double length = std::abs(dx) + std::abs(dy);
        if (!guided) return length;
        return length + kBend * FewestBends(static_cast<int>(state % 4), sign(dx), sign(dy), goalDir);
    };
    const std::size_t first = start * 4 + static_cast<std::size_t>(startDir);
    reached.Set(first);
    cost[first] = 0;
    from[first] = states;
    open.push({guess(first), 0, first});
    double best = kNone;
    std::size_t bestState = states;
    while (!open.empty()) {
        const double f = open.top().f;
        const std::size_t state = open.top().state;
        open.pop();
        ++statesTaken;
        // A bound cuts the search off where only dearer paths remain: all the cheaper ones
        // were tried, and the search costs the states within it rather than the window.
        if (f >= best || f > bound) break;
        const double g = cost[state];
        if (f > g + guess(state) + 1e-9) continue;  // an older, dearer entry
        const std::size_t n = state / 4;
        const int dir = static_cast<int>(state % 4);
        if (n == goal) {
            const double total = g + (dir == goalDir ? 0 : kBend);
            if (total < best) { best = total; bestState = state; }
            continue;
        }
        const std::size_t i = n / ny, j = n % ny;
        for (int d = 0; d < 4; ++d) {
            if ((d ^ 1) == dir) continue;  // no turning back on itself
            std::size_t m;
            if (d == 0) { if (i + 1 >= nx || hBlocked.Has(node(i, j))) continue; m = node(i + 1, j); }
            else if (d == 1) { if (i == 0 || hBlocked.Has(node(i - 1, j))) continue; m = node(i - 1, j); }
            else if (d == 2) { if (j + 1 >= ny || vBlocked.Has(node(i, j))) continue; m = node(i, j + 1); }
            else { if (j == 0 || vBlocked.Has(node(i, j - 1))) continue; m = node(i, j - 1); }
            if (blocked.Has(m) && m != goal) continue;
            if (!frames.empty()) {
                const PagePoint here{xs[i], ys[j]}, there{xs[m / ny], ys[m % ny]};
                const bool leavesTSide = std::any_of(frames.begin(), frames.end(), [&](const PageRect& f) {
                    const bool tIn = StrictlyInside(f, t);
                    return StrictlyInside(f, here) == tIn && StrictlyInside(f, there) != tIn;
                });
                if (leavesTSide) continue;
            }
            const double step = std::abs(xs[m / ny] - xs[i]) + std::abs(ys[m % ny] - ys[j]);
            const double ng = g + step + (d == dir ? 0 : kBend) + alongCost(d, i, j);
            const std::size_t next = m * 4 + static_cast<std::size_t>(d);
            if (reached.Has(next) && ng + 1e-12 >= cost[next]) continue;
            reached.Set(next);
            cost[next] = ng;
            from[next] = state;
            open.push({ng + guess(next), ng, next});
        }
    }
    if (bestState == states || best > bound) return {};
    std::vector<PagePoint> path;
    for (std::size_t st = bestState; st != states; st = from[st])
        path.push_back({xs[st / 4 / ny], ys[st / 4 % ny]});
    std::reverse(path.begin(), path.end());
    return path;
}

// How many grid searches are remembered with their paths.
constexpr std::size_t kRecentSearches = 64;

// The path SearchedPath finds, remembered: a link is made again whenever a box near it
// changes, and on a long page a long link's window holds hundreds of boxes and lines, most
// often as they were when it was last made.
std::vector<PagePoint> OrthogonalPath(PagePoint s, PagePoint sDir, PagePoint t, PagePoint tDir,
                                      const std::vector<PageRect>& boxes, const PageRect& window,
                                      double keep, const std::vector<Run>& others,
                                      const std::vector<PageRect>& frames, const std::vector<PageRect>& marks,
                                      double bound, std::size_t& statesTaken) {
    Question question{s.x, s.y, sDir.x, sDir.y, t.x, t.y, tDir.x, tDir.y, keep, window.left, window.bottom,
                      window.right, window.top, static_cast<double>(boxes.size()),
                      static_cast<double>(others.size()), static_cast<double>(frames.size()), bound};
    question.reserve(question.size() + 4 * (boxes.size() + others.size() + frames.size() + marks.size()));
    for (const PageRect& r : boxes) question.insert(question.end(), {r.left, r.bottom, r.right, r.top});
    for (const Run& r : others) question.insert(question.end(), {r.a.x, r.a.y, r.b.x, r.b.y});
    for (const PageRect& r : frames) question.insert(question.end(), {r.left, r.bottom, r.right, r.top});
    for (const PageRect& r : marks) question.insert(question.end(), {r.left, r.bottom, r.right, r.top});
    thread_local RecentAnswers<std::vector<PagePoint>> recent(kRecentSearches);
    if (const std::vector<PagePoint>* known = recent.Find(question)) return *known;
    std::vector<PagePoint> path =
        SearchedPath(s, sDir, t, tDir, boxes, window, keep, others, frames, marks, bound, statesTaken);
    recent.Keep(std::move(question), path);
    return path;
}

// Drops repeated points and the middle of three in a line.
std::vector<PagePoint> Simplified(const std::vector<PagePoint>& in) {
    std::vector<PagePoint> out;
    for (const PagePoint& p : in) {
        if (!out.empty() && std::abs(out.back().x - p.x) < 1e-9 && std::abs(out.back().y - p.y) < 1e-9) continue;
        if (out.size() >= 2) {
            const PagePoint a = out[out.size() - 2], b = out.back();
            const double cross = (b.x - a.x) * (p.y - b.y) - (b.y - a.y) * (p.x - b.x);
            const double dot = (b.x - a.x) * (p.x - b.x) + (b.y - a.y) * (p.y - b.y);
            if (std::abs(cross) < 1e-9 && dot >= 0) out.pop_back();
        }
        out.push_back(p);
    }
    return out;
}

// The route without a stretch that runs out and back over its own line, which no reader can
// follow: the turning point goes, as long as the line still leaves its first point and
// reaches its last one the way it did (square to their boxes).
std::vector<PagePoint> WithoutDoublingBack(std::vector<PagePoint> route) {
    for (bool changed = true; changed && route.size() >= 3;) {
        changed = false;
        for (std::size_t i = 1; i + 1 < route.size(); ++i) {
            const PagePoint a = route[i - 1], b = route[i], c = route[i + 1];
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
            if (std::abs(cross) > 1e-9 || dot >= 0) continue;
            // c between a and b: a to c runs as a to b did; else as b to c did.
            const bool keepsOutward = (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y) > 0;
            if (i == 1 && !keepsOutward) continue;
            if (i + 2 == route.size() && keepsOutward) continue;
            route.erase(route.begin() + static_cast<std::ptrdiff_t>(i));
            route = Simplified(route);
            changed = true;
            break;
        }
    }
    return route;
}

// How far a stub reaches past its box (an ellipse's frame) when nothing holds it in.
double UsualStub(const End& end) { return std::max(kStub, end.mark + 0.06); }

// Where the end's box (an ellipse's frame) ends along `axis`, as the lead stands: the stub
// starts there; one into its box starts at the lead.
double StubBase(const End& end, PagePoint axis) {
    const PageRect r = BoxOf(*end.box);
    const PagePoint p = end.lead;
    if (end.inward) return axis.x != 0 ? p.x : p.y;
    if (axis.x > 0) return std::max(p.x, r.right);
    if (axis.x < 0) return std::min(p.x, r.left);
    if (axis.y > 0) return std::max(p.y, r.top);
    return std::min(p.y, r.bottom);
}

// Where a stub along `axis` ends: past the end's box by its length.
PagePoint StubTip(const End& end, PagePoint axis) {
    if (!end.box) return end.at;
    const double len = end.stub > 0 ? end.stub : UsualStub(end);
    const double base = StubBase(end, axis);
    const PagePoint p = end.lead;
    if (axis.x != 0) return PagePoint{base + axis.x * len, p.y};
    return PagePoint{p.x, base + axis.y * len};
}

// How near a stub's tip may come to the outline of a box holding its end, or of a box in
// its way: a line any nearer reads as running along that outline.
constexpr double kStubTipRoom = 0.04;

// How long the end's stub along `axis` is. A stub that ends on or near the outline of a box
// holding its end runs the line along it, or out of that box and back in; one that leaves a
// box holding both ends does so for nothing; one that pokes into a box holding the other end
// enters it before the line does; one past the page's shown edge is not seen. Where the
// usual length comes nearer any of them than the clearance, the stub stops half way, or just
// past the mark where that is farther and keeps the clearance from a box in the way. None
// where even that leaves no room inside the boxes it stays in or on the page.
std::optional<double> StubLength(PageImpl& page, const End& end, const End& other, PagePoint axis) {
    const double usual = UsualStub(end);
    const double base = StubBase(end, axis);
    const PageRect own = BoxOf(*end.box);
    const PageRect otherBox = other.box ? BoxOf(*other.box) : PageRect{other.at.x, other.at.y, other.at.x, other.at.y};
    End usualEnd = end;
    usualEnd.stub = 0;
    PageRect reach{end.lead.x, end.lead.y, end.lead.x, end.lead.y};
    reach.Include(StubTip(usualEnd, axis));
    reach = reach.Grown(kClearance);
    const double sense = axis.x != 0 ? axis.x : axis.y;
    // The distance along the axis from the stub's base to the near edge of `r`, or its far one.
    const auto ahead = [&](const PageRect& r, bool farSide) {
        const bool high = (sense > 0) == farSide;
        const double edge = axis.x != 0 ? (high ? r.right : r.left) : (high ? r.top : r.bottom);
        return (edge - base) * sense;
    };
    const double line = axis.x != 0 ? end.lead.y : end.lead.x;
    const auto across = [&](const PageRect& r) {
        return axis.x != 0 ? line > r.bottom && line < r.top : line > r.left && line < r.right;
    };
    // Within the boxes it stays in and the page's shown edge; short of the outlines of the
    // boxes holding the other end alone.
    double toBound = std::numeric_limits<double>::infinity(), toBlock = toBound;
    const auto blockedAt = [&](double d) {
        if (d >= 0) toBlock = std::min(toBlock, d);
    };
    // A stub into its own box stays in it.
    if (end.inward) toBound = ahead(own, true);
    RouteIndex& index = page.routes;
    index.boxes.ForEachNear(reach, index.visitMark, [&](ShapeImpl& s) {
        if (&s == end.box || !s.indexed) return;
        const PageRect frame = BoxOf(s);
        const bool holdsOther = frame.Holds(otherBox);
        if (frame.Holds(own)) {
            // A box holding this end alone is left clearly past its outline, or not at all.
            const double d = ahead(frame, true);
            if (holdsOther || usual - d < kStubTipRoom) toBound = std::min(toBound, d);
            // Nor does the stub run into the name written in it.
            const PageRect written = NameBoxOf(s);
            const PageRect name = written.Grown(kNameGap);
            if (!written.Empty() && across(name) && ahead(name, true) > 0)
                toBound = std::min(toBound, std::max(0.0, ahead(name, false)));
        } else if (holdsOther && across(frame)) {
            blockedAt(ahead(frame, false));
        } else if (!frame.Holds(own) && across(frame)) {
            // A box just short of where the usual stub ends, or past it nearer than the
            // clearance by more than a tip's room: the line would turn there along its
            // outline, and read as that outline.
            const double d = ahead(frame, false);
            if (d >= 0 && usual - d < kStubTipRoom && d - usual < kClearance - kStubTipRoom) blockedAt(d);
        } else if (!frame.Holds(own) && across(frame.Grown(kClearance))) {
            // A box a hair beside the line, ahead within the clearance of where the usual
            // stub ends: the line leaving the tip would run along its outline.
            const double d = ahead(frame, false);
            if (d >= 0 && d < usual + kClearance) blockedAt(d);
        }
    });
    const PagePoint corner = ShownCorner(index);
    if (axis.x < 0) toBound = std::min(toBound, base - corner.x);
    if (axis.y < 0) toBound = std::min(toBound, base - corner.y);
    const double room = std::min(toBound, toBlock);
    if (room - usual >= kClearance) return 0.0;
    double len = std::max(room / 2, end.mark + 0.02);
    // Just past the mark, the line would turn along the box ahead nearer than the clearance
    // and read as its outline: it turns as far from that box as the gap lets, within the
    // mark, where the mark itself stops short of the box.
    if (toBlock <= toBound && room - len < kClearance && room - end.mark >= kStubTipRoom)
        len = std::max(room / 2, room - kClearance);
    if (room - len >= kStubTipRoom) return len;
    // No room short of a box in the way: the stub is judged at its usual length.
    if (toBound - usual >= kStubTipRoom) return 0.0;
    return std::nullopt;
}

// The end's stub leaves square out of its box; where a neighbour lies right there, or the
// stub finds no room clear of the outlines around it (see StubLength), it leaves along the
// box's edge to one side instead. False when neighbours lie on all three sides: the end is
// hemmed in, and its stub ends inside one of them.
bool ChooseStub(PageImpl& page, const ShapeImpl& link, End& end, const End& b, const End& e) {
    if (!end.box) return true;
    const PagePoint square = end.axis;
    // Where no stub finds room clear of the outlines, the first one clear of neighbours; where
    // every stub with room runs through another link's end mark, the first of those.
    std::optional<PagePoint> withoutRoom;
    std::optional<std::pair<PagePoint, double>> overMark;
    for (PagePoint axis : {square, PagePoint{-square.y, square.x}, PagePoint{square.y, -square.x}}) {
        const std::optional<double> within = StubLength(page, end, &end == &b ? e : b, axis);
        End tried = end;
        tried.stub = within.value_or(0);
        const PagePoint tip = StubTip(tried, axis);
        PageRect r{end.lead.x, end.lead.y, end.lead.x, end.lead.y};
        r.Include(tip);
        const auto blocks = ObstaclesFor(page, r.Grown(0.01), b, e);
        const bool clear = std::none_of(blocks.begin(), blocks.end(), [&](const Obstacle& o) {
            const PageRect in = o.box;
            const bool tipInside = tip.x > in.left && tip.x < in.right && tip.y > in.bottom && tip.y < in.top;
            return tipInside || SegmentEnters(end.lead, tip, o);
        });
        if (!clear) continue;
        if (!within) {
            if (!withoutRoom) withoutRoom = axis;
            continue;
        }
        if (RouteCrossesMarks(page, link, Simplified({end.at, end.lead, tip}), b.at, e.at)) {
            if (!overMark) overMark = {axis, *within};
            continue;
        }
        end.axis = axis;
        end.stub = *within;
        return true;
    }
    if (overMark) {
        std::tie(end.axis, end.stub) = *overMark;
        return true;
    }
    if (!withoutRoom) return false;
    end.axis = *withoutRoom;
    return true;
}

// A stub that pokes into a box holding the other end alone, where the other end's stub
// leaves that box, makes the line enter it twice: it stops short of that box instead, however
// little room that leaves.
void StopShortOfFrameTheOtherLeaves(PageImpl& page, End& end, const End& other) {
    if (!end.box || !other.box) return;
    const PagePoint tip = StubTip(end, end.axis), otherTip = StubTip(other, other.axis);
    const PageRect own = BoxOf(*end.box), otherBox = BoxOf(*other.box);
    PageRect reach{end.lead.x, end.lead.y, end.lead.x, end.lead.y};
    reach.Include(tip);
    RouteIndex& index = page.routes;
    const double base = StubBase(end, end.axis);
    const double sense = end.axis.x != 0 ? end.axis.x : end.axis.y;
    double room = std::numeric_limits<double>::infinity();
    index.boxes.ForEachNear(reach.Grown(0.01), index.visitMark, [&](ShapeImpl& s) {
        if (&s == end.box || &s == other.box || !s.indexed) return;
        const PageRect frame = BoxOf(s);
        if (!frame.Holds(otherBox) || frame.Holds(own) || !StrictlyInside(frame, tip) ||
            StrictlyInside(frame, otherTip))
            return;
        const bool high = sense < 0;
        const double edge = end.axis.x != 0 ? (high ? frame.right : frame.left) : (high ? frame.top : frame.bottom);
        const double d = (edge - base) * sense;
        if (d > 0) room = std::min(room, d);
    });
    if (room == std::numeric_limits<double>::infinity()) return;
    end.stub = room > 2 * kStubTipRoom ? room - kStubTipRoom : room / 2;
}

// Stub to stub, a link longer than this along x and y together is first tried along a few
// bends: the grid search would gather the boxes and lines of the whole rectangle between
// its ends, and a long link across a page of them spans most of the page.
constexpr double kFewBendsFrom = 20;
// The ways of a few bends tried before the grid search takes over.
constexpr int kFewBendsTries = 160;

// The cost of a path as the grid search counts it: its length, and a bend for each turn,
// for leaving other than along `startDir` and for arriving other than along `goalDir`;
// infinite where it turns back on itself.
double PathCost(const std::vector<PagePoint>& path, int startDir, int goalDir) {
    double cost = 0;
    int dir = startDir;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const PagePoint d{path[i].x - path[i - 1].x, path[i].y - path[i - 1].y};
        const double length = std::abs(d.x) + std::abs(d.y);
        if (length < 1e-9) continue;
        const int next = DirectionOf(d);
        if ((next ^ 1) == dir) return std::numeric_limits<double>::infinity();
        if (next != dir) cost += kBend;
        dir = next;
        cost += length;
    }
    return cost + (dir == goalDir ? 0 : kBend);
}

// A path of horizontal and vertical legs told by the lines it runs along, x and y in turn:
// s's two coordinates, the lines between, t's two. Leg k runs along line k + 1 from line k
// to line k + 2. Three legs turn around one line, four around two.
struct LineWay {
    double cost = 0;
    bool xFirst = true;  // lines 0, 2, 4 are x coordinates (the first leg horizontal)
    std::size_t count = 0;
    std::array<double, 6> lines{};

    bool IsX(std::size_t k) const { return (k % 2 == 0) == xFirst; }
    bool IsFree(std::size_t k) const { return k >= 2 && k + 2 < count; }
    std::vector<PagePoint> Points() const {
        std::vector<PagePoint> out;
        for (std::size_t k = 0; k + 1 < count; ++k)
            out.push_back(IsX(k) ? PagePoint{lines[k], lines[k + 1]} : PagePoint{lines[k + 1], lines[k]});
        return out;
    }
    bool Same(const LineWay& o) const {
        if (xFirst != o.xFirst || count != o.count) return false;
        for (std::size_t k = 0; k < count; ++k)
            if (std::abs(lines[k] - o.lines[k]) > 1e-9) return false;
        return true;
    }
};

LineWay WayThrough(PagePoint s, PagePoint t, bool xFirst, std::initializer_list<double> between) {
    LineWay way;
    way.xFirst = xFirst;
    const auto add = [&way](double v) { way.lines[way.count++] = v; };
    add(xFirst ? s.x : s.y);
    add(xFirst ? s.y : s.x);
    for (double v : between) add(v);
    // t's coordinates in the turn the lines take.
    const bool nextX = way.IsX(way.count);
    add(nextX ? t.x : t.y);
    add(nextX ? t.y : t.x);
    return way;
}

// The part of segment p-q strictly inside `r`, as fractions of it; none where it only
// touches the outline or passes by.
std::optional<std::pair<double, double>> PartStrictlyInside(PagePoint p, PagePoint q, const PageRect& r) {
    double from = 0, to = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double low[2] = {r.left - p.x, r.bottom - p.y}, high[2] = {r.right - p.x, r.top - p.y};
    for (int k = 0; k < 2; ++k) {
        if (std::abs(d[k]) < 1e-12) {
            if (!(low[k] < 0 && high[k] > 0)) return std::nullopt;
            continue;
        }
        const double a = low[k] / d[k], c = high[k] / d[k];
        from = std::max(from, std::min(a, c));
        to = std::min(to, std::max(a, c));
    }
    if (to - from <= 1e-9) return std::nullopt;
    return std::make_pair(from, to);
}

// Whether the path keeps to each frame (a box holding an end) as the grid search does: it
// lies inside one only in one stretch, from s or to t where those lie inside, and not at all
// where neither does. A way that steps out of a frame and back in reads as two links.
bool EntersFramesOnce(const std::vector<PagePoint>& path, const std::vector<PageRect>& frames) {
    for (const PageRect& frame : frames) {
        const int allowed = StrictlyInside(frame, path.front()) || StrictlyInside(frame, path.back()) ? 1 : 0;
        int stretches = 0;
        bool inside = false;  // where the last segment ended
        for (std::size_t i = 1; i < path.size(); ++i) {
            const auto part = PartStrictlyInside(path[i - 1], path[i], frame);
            if (!part) {
                inside = false;
                continue;
            }
            if (!(inside && part->first <= 1e-9)) ++stretches;
            inside = part->second >= 1 - 1e-9;
        }
        if (stretches > allowed) return false;
    }
    return true;
}

// A path from s (leaving along sDir) to t (arriving along tDir) of four legs at most,
// entering none of what the link's route keeps clear of but the boxes that hold s or t, and
// through no other link's end mark where such a path is found; empty when none is found.
// The lines tried between are those of the ends and of the edges of the boxes the legs
// meet, cheapest first, so that the search costs the boxes it meets and the cells along its
// legs, not the rectangle between the ends.
std::vector<PagePoint> FewBendsPath(PageImpl& page, const ShapeImpl& link, const End& b, const End& e, PagePoint s,
                                    PagePoint sDir, PagePoint t, PagePoint tDir, const PageRect& reach) {
    std::optional<std::vector<PagePoint>> throughMarks;
    const int startDir = DirectionOf(sDir), goalDir = DirectionOf(tDir);
    const auto dearer = [](const LineWay& x, const LineWay& y) {
        if (x.cost != y.cost) return x.cost > y.cost;
        if (x.count != y.count) return x.count > y.count;
        if (x.xFirst != y.xFirst) return y.xFirst;
        return x.lines > y.lines;
    };
    std::priority_queue<LineWay, std::vector<LineWay>, decltype(dearer)> open(dearer);
    std::vector<LineWay> tried;
    // The ways tried by their first line between the ends: a way offered again is looked for
    // among the few that share that line, not among every way tried.
    std::multimap<double, std::size_t> triedByLine;
    // The ends' boxes as every leg keeps clear of them.
    std::vector<Obstacle> ends;
    AddEndObstacles(b, e, ends);
    // A way moved past box after box stays within the reach of the last grid window, which
    // is also how far a route is known to stray when the page asks what may cross a box.
    const auto withinReach = [&reach](const LineWay& way) {
        for (std::size_t k = 0; k < way.count; ++k) {
            const double v = way.lines[k];
            if (way.IsX(k) ? (v < reach.left || v > reach.right) : (v < reach.bottom || v > reach.top))
                return false;
        }
        return true;
    };
    const auto offer = [&](LineWay way) {
        if (!withinReach(way)) return;
        const double line = way.lines[2];
        const auto last = triedByLine.upper_bound(line + 2e-9);
        for (auto it = triedByLine.lower_bound(line - 2e-9); it != last; ++it)
            if (tried[it->second].Same(way)) return;
        triedByLine.emplace(line, tried.size());
        tried.push_back(way);
        way.cost = PathCost(way.Points(), startDir, goalDir);
        if (std::isfinite(way.cost)) open.push(way);
    };
    offer(WayThrough(s, t, true, {s.x}));
    offer(WayThrough(s, t, true, {t.x}));
    offer(WayThrough(s, t, false, {s.y}));
    offer(WayThrough(s, t, false, {t.y}));
    for (int tries = 0; tries < kFewBendsTries && !open.empty(); ++tries) {
        const LineWay way = open.top();
        open.pop();
        const std::vector<PagePoint> path = way.Points();
        const std::size_t legCount = path.size() - 1;
        const auto length = [&](std::size_t k) {
            return std::abs(path[k + 1].x - path[k].x) + std::abs(path[k + 1].y - path[k].y);
        };
        // The short legs first: a way blocked near an end is told at the cost of a few cells.
        // (Legs of equal length keep their order.)
        std::array<std::size_t, LineWay{}.lines.size()> legs{};
        for (std::size_t k = 0; k < legCount; ++k) {
            std::size_t at = k;
            for (; at > 0 && length(legs[at - 1]) > length(k); --at) legs[at] = legs[at - 1];
            legs[at] = k;
        }
        std::optional<Obstacle> block;
        std::size_t blocked = 0;
        for (std::size_t k : std::span(legs.data(), legCount)) {
            if (length(k) < 1e-9) continue;
            // A leg ending at t is walked from t, so that the box met is the one nearest t
            // and the line moved past it is clear of the boxes between.
            const bool fromEnd = k + 2 >= way.count - 2 && k > 0;
            const PagePoint p = fromEnd ? path[k + 1] : path[k], q = fromEnd ? path[k] : path[k + 1];
            // As the grid search counts them: by their frames, a box crossed that a stub
            // ends inside.
            block = FirstBlockAlong(page, ends, p, q, b, e, [&](const Obstacle& o) {
                return !StrictlyInside(o.box, s) && !StrictlyInside(o.box, t) && SegmentEnters(p, q, Obstacle{o.box, false}, 0);
            });
            blocked = k;
            if (block) break;
        }
        std::optional<PageRect> markCrossed;
        if (!block) {
            // The frames are crossed once, or the way is left to the grid search, which
            // crosses them so. A frame holds an end's box: it is looked for there, not over
            // the whole area the way spans.
            std::vector<PageRect> frames;
            for (const End* end : {&b, &e})
                if (end->box) {
                    const std::vector<PageRect> near = FramesFor(page, EndBox(*end).Grown(0.01), b, e);
                    frames.insert(frames.end(), near.begin(), near.end());
                }
            if (!EntersFramesOnce(path, frames)) continue;
            // A way through another link's end mark is passed by as a box is, where a way
            // of a few bends goes round it; else the first way clear of the boxes stands.
            for (std::size_t k = 0; k < legCount && !markCrossed; ++k) {
                ForEachMarkCrossed(page, link, {path[k], path[k + 1]}, b.at, e.at, [&](const EndMark& mark) {
                    markCrossed = BoundsOf(mark.outline);
                    return false;
                });
                blocked = k;
            }
            if (!markCrossed) return path;
            if (!throughMarks) throughMarks = path;
        }
        const PageRect r = block ? block->box : *markCrossed;
        // The line of kind x (or y) just before the box, seen from `from`, and its sides.
        const auto low = [&](bool x) { return (x ? r.left : r.bottom) - kClearance; };
        const auto high = [&](bool x) { return (x ? r.right : r.top) + kClearance; };
        const auto before = [&](bool x, double from) { return from < low(x) + kClearance ? low(x) : high(x); };
        const auto moved = [&](std::size_t k, double v) {
            LineWay out = way;
            out.lines[k] = v;
            return out;
        };
        const std::size_t along = blocked + 1, from = blocked, to = blocked + 2;
        // The leg's own line moves off the box to either side.
        if (way.IsFree(along)) {
            offer(moved(along, low(way.IsX(along))));
            offer(moved(along, high(way.IsX(along))));
        }
        // The leg stops short of the box at the line it turns on.
        if (way.IsFree(from)) offer(moved(from, before(way.IsX(from), way.lines[to])));
        if (way.IsFree(to)) offer(moved(to, before(way.IsX(to), way.lines[from])));
        if (way.count == 5 && blocked == 1) {
            // A middle line blocked: the lines of the other kind pass the box, or the middle
            // leg turns short of it, towards t or from s.
            const bool x = way.IsX(2);
            offer(WayThrough(s, t, !x, {low(!x)}));
            offer(WayThrough(s, t, !x, {high(!x)}));
            offer(WayThrough(s, t, x, {way.lines[2], before(!x, way.lines[1])}));
            offer(WayThrough(s, t, !x, {before(!x, way.lines[3]), way.lines[2]}));
        }
    }
    return throughMarks ? *throughMarks : std::vector<PagePoint>{};
}

bool SamePoint(PagePoint p, PagePoint q) { return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9; }

// A grid search that takes any path, however dear.
constexpr double kAnyCost = std::numeric_limits<double>::infinity();

// How much dearer than its way across other links' lines a long link's way off them may be.
// Through a crowded page a way off them winds to and fro beside line after line, no easier
// to follow than one along them, and the search for it costs the whole area between the
// ends, for each such link of the page.
constexpr double kWayOffLinesAtMost = 4 * kBend;

// A long link's way among other links' lines, and whether it runs across (and along) them.
struct LongWay {
    std::vector<PagePoint> path;
    bool acrossLines = false;
};

// The way of a long link among `others`, the lines near it: the way across them where it
// runs along none of them, else a way off them no more than kWayOffLinesAtMost dearer, else
// the way across them after all. The way across them is searched first, on a grid of the
// boxes alone, and bounds the search among the lines. None where no way is found;
// `search(runs, bound)` searches the grid of the boxes and of `runs`, `joined` makes a route
// of a path.
template <class Search, class Join>
std::optional<LongWay> LongWayAmongLines(const Search& search, const Join& joined, const std::vector<Run>& others,
                                         int startDir, int goalDir) {
    std::vector<PagePoint> across = search(std::vector<Run>{}, kAnyCost);
    if (across.empty()) return std::nullopt;
    if (!RunsAlong(joined(across), others)) return LongWay{std::move(across), false};
    std::vector<PagePoint> off = search(others, PathCost(across, startDir, goalDir) + kWayOffLinesAtMost);
    if (!off.empty() && !RunsAlong(joined(off), others)) return LongWay{std::move(off), false};
    return LongWay{std::move(across), true};
}

// A way from a search too dear for rounds round the marks it met, or from rounds that met a
// mark again or too many, may run on through them. The stretch of it about those marks is
// searched again round them, in a window this far about the marks alone, then a little
// farther: that costs the cells about them, not the window of the whole way.
constexpr double kStretchReaches[] = {1.0, 2.0};

// The boxes of the end marks of other links' made routes within `area`, but those at `from`
// or `to`, the ends of the route: a fan's, which the route shares.
std::vector<PageRect> MarksNear(PageImpl& page, const ShapeImpl& link, const PageRect& area, PagePoint from,
                                PagePoint to) {
    std::vector<PageRect> marks;
    for (ShapeImpl* other : LinksNear(page, area)) {
        if (other == &link || other->routeStale || !other->is1D) continue;
        for (const EndMark& mark : other->marks)
            if (!mark.outline.empty() && !SameSpot(mark.tip, from) && !SameSpot(mark.tip, to) &&
                BoundsOf(mark.outline).Overlaps(area))
                marks.push_back(BoundsOf(mark.outline));
    }
    return marks;
}

// The path with its stretch within `area` (from where it enters the area to where it last
// leaves it) replaced by `search(in, inDir, out, outDir)`'s way; the path as it was where
// that finds none.
template <class Search>
std::vector<PagePoint> WithStretchSearchedAgain(const std::vector<PagePoint>& path, const PageRect& area,
                                                const Search& search) {
    std::optional<std::size_t> first;
    std::size_t last = 0;
    PagePoint in, out;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const auto part = PartStrictlyInside(path[i], path[i + 1], area);
        if (!part) continue;
        const auto at = [&](double f) {
            return PagePoint{path[i].x + (path[i + 1].x - path[i].x) * f, path[i].y + (path[i + 1].y - path[i].y) * f};
        };
        if (!first) {
            first = i;
            in = at(part->first);
        }
        last = i;
        out = at(part->second);
    }
    if (!first) return path;
    const auto along = [&](std::size_t i) { return AxisOf(Unit(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y)); };
    const std::vector<PagePoint> stretch = search(in, along(*first), out, along(last));
    if (stretch.empty()) return path;
    std::vector<PagePoint> mended(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(*first + 1));
    mended.insert(mended.end(), stretch.begin(), stretch.end());
    mended.insert(mended.end(), path.begin() + static_cast<std::ptrdiff_t>(last + 1), path.end());
    return Simplified(mended);
}

// Whether the way the grid search last found for `link` still leads from stub to stub as the
// search takes them, keeping its clearance from every box (the outline alone of one a stub
// stops beside, none of one a stub ends inside) and off other links' lines. Boxes come and
// go near one end of a long link far more often than along all of it: a way still clear is
// kept, judged in the cells along its legs at the cost of its length, rather than searched
// for again over the whole area between the ends.
bool SearchedWayHolds(PageImpl& page, const ShapeImpl& link, const End& b, const End& e, PagePoint s,
                      PagePoint sDir, PagePoint t, PagePoint tDir) {
    const std::vector<PagePoint>& way = link.searchedWay;
    if (way.size() < 2 || !SamePoint(way.front(), s) || !SamePoint(way.back(), t) ||
        !SamePoint(link.searchedFrom, sDir) || !SamePoint(link.searchedTo, tDir))
        return false;
    const double keep = kClearance - kHairOfClearance;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const PagePoint p = way[i - 1], q = way[i];
        const auto blocks = [&](const Obstacle& o) {
            if (StrictlyInside(o.box, s) || StrictlyInside(o.box, t)) return false;
            const PageRect grown = o.box.Grown(keep);
            const PageRect r = StrictlyInside(grown, s) || StrictlyInside(grown, t) ? o.box : grown;
            return SegmentEnters(p, q, Obstacle{r, false}, 0);
        };
        if (FirstBlockAlong(page, p, q, b, e, blocks, kClearance)) return false;
        PageRect leg{p.x, p.y, p.x, p.y};
        leg.Include(q);
        if (!link.searchedAcrossLines && RunsAlong({p, q}, OtherRunsNear(page, link, leg))) return false;
    }
    return true;
}

// Whether a line from the end's lead past its outline (an ellipse's, beyond its mark) to `to`
// turns back across the end's own box: it reads as leaving the box and entering it again.
bool TurnsBackAcross(const End& end, PagePoint to) {
    if (!end.box || SamePoint(end.lead, end.at)) return false;
    const PageRect box = BoxOf(*end.box);
    return !StrictlyInside(box, end.lead) && SegmentEnters(end.lead, to, Obstacle{box, false}, 0);
}

// ---- legs moved off marks -----------------------------------------------------------------

// A way that went round no marks (a long link's few bends, a search over its bound) or round
// too few may still run through another link's end mark. A leg through one is moved aside,
// square to itself, just clear of the marks it crosses, where the legs it joins stay square
// and the moved legs keep clear of boxes, other marks and other lines: that costs the three
// legs, not another search.
constexpr int kLegMovesAtMost = 4;
// The places tried on each side of a mark, a line's apartness from each other.
constexpr int kLegPlacesBeyondMark = 4;
// How far a leg moves at most: farther, it is another way, which the search would have found.
constexpr double kLegReach = 1.0;
// The nearest places tried for a leg: a long leg across a crowded page passes the marks and
// boxes of many, and trying each cost an import of a long text many times its routing.
constexpr std::size_t kLegPlacesTried = 12;

// Whether the leg from `p` to `q` keeps `keep` from every box but its ends (the outline
// alone of one it starts or stops beside).
bool LegKeepsClear(PageImpl& page, PagePoint p, PagePoint q, const End& b, const End& e, double keep) {
    const auto blocks = [&](const Obstacle& o) {
        const PageRect grown = o.box.Grown(keep);
        const PageRect r = StrictlyInside(grown, p) || StrictlyInside(grown, q) ? o.box : grown;
        return SegmentEnters(p, q, Obstacle{r, o.ellipse}, 0);
    };
    return !FirstBlockAlong(page, p, q, b, e, blocks, keep);
}

// The route with leg `k` (from route[k - 1] to route[k]) moved by `by` square to itself, or
// nothing where a leg it joins would turn back or leave its end shorter than the end's mark
// needs.
std::optional<std::vector<PagePoint>> LegMoved(const std::vector<PagePoint>& route, std::size_t k, PagePoint by,
                                               const End& b, const End& e) {
    std::vector<PagePoint> moved = route;
    moved[k - 1] = {moved[k - 1].x + by.x, moved[k - 1].y + by.y};
    moved[k] = {moved[k].x + by.x, moved[k].y + by.y};
    for (const auto& [from, to] : {std::pair{k - 2, k - 1}, std::pair{k + 1, k}}) {
        const PagePoint was{route[to].x - route[from].x, route[to].y - route[from].y};
        const PagePoint now{moved[to].x - moved[from].x, moved[to].y - moved[from].y};
        const double length = std::hypot(now.x, now.y);
        const End* end = from == 0 ? &b : from + 1 == route.size() ? &e : nullptr;
        const double least = end ? UsualStub(*end) : kMarkGap;
        if (now.x * was.x + now.y * was.y <= 0 || length < least) return std::nullopt;
    }
    return moved;
}

// The stretches of the three legs `after` (a leg moved square to itself between the two it
// joins) not drawn in `before`: the moved leg, and what each joined leg gained where it grew.
// A joined leg that only got shorter passes nothing it did not pass before.
std::vector<std::pair<PagePoint, PagePoint>> NewlyDrawn(const std::vector<PagePoint>& before,
                                                        const std::vector<PagePoint>& after) {
    std::vector<std::pair<PagePoint, PagePoint>> drawn{{after[1], after[2]}};
    for (const auto& [far, joint] : {std::pair{0, 1}, std::pair{3, 2}}) {
        const PagePoint was{before[joint].x - before[far].x, before[joint].y - before[far].y};
        const PagePoint now{after[joint].x - after[far].x, after[joint].y - after[far].y};
        if (now.x * was.x + now.y * was.y > was.x * was.x + was.y * was.y)
            drawn.push_back({before[joint], after[joint]});
    }
    return drawn;
}

std::vector<PagePoint> NudgedOffMarks(PageImpl& page, const ShapeImpl& link, const std::vector<PagePoint>& route,
                                      const End& b, const End& e) {
    if (route.size() < 4) return route;
    std::vector<PagePoint> way = route;
    for (int move = 0; move < kLegMovesAtMost; ++move) {
        // The first leg through a mark, and the marks it runs through.
        std::size_t k = 0;
        std::vector<PageRect> marks;
        for (std::size_t i = 1; i < way.size() && marks.empty(); ++i) {
            ForEachMarkCrossed(page, link, {way[i - 1], way[i]}, way.front(), way.back(), [&](const EndMark& mark) {
                marks.push_back(BoundsOf(mark.outline));
                return true;
            });
            k = i;
        }
        if (marks.empty()) return way;
        // The end legs hold the marks of the link's own ends; the legs beside the moved one
        // must be square to it.
        if (k < 2 || k + 2 > way.size()) return route;
        const PagePoint p = way[k - 1], q = way[k];
        const bool level = std::abs(p.y - q.y) < 1e-9, upright = std::abs(p.x - q.x) < 1e-9;
        if (level == upright) return route;
        const auto square = [&](PagePoint x, PagePoint y) {
            return level ? std::abs(x.x - y.x) < 1e-9 : std::abs(x.y - y.y) < 1e-9;
        };
        if (!square(way[k - 2], p) || !square(q, way[k + 1])) return route;
        // The places tried: just clear of each mark crossed, or a little farther where a line
        // or box lies there; beside the other marks and the boxes the leg may meet as it moves.
        const double at = level ? p.y : p.x;
        std::vector<double> shifts;
        const auto besides = [&](const PageRect& r, double gap) {
            shifts.push_back((level ? r.top : r.right) + gap - at);
            shifts.push_back((level ? r.bottom : r.left) - gap - at);
        };
        for (const PageRect& m : marks)
            for (int farther = 0; farther < kLegPlacesBeyondMark; ++farther) besides(m, kMarkGap + farther * kApart);
        const PageRect reach = BoundsOf({p, q}).Grown(kLegReach);
        const auto across = [&](const PageRect& r) {
            return level ? r.right > std::min(p.x, q.x) && r.left < std::max(p.x, q.x)
                         : r.top > std::min(p.y, q.y) && r.bottom < std::max(p.y, q.y);
        };
        for (ShapeImpl* other : LinksNear(page, reach)) {
            if (other == &link || other->routeStale) continue;
            for (const EndMark& mark : other->marks)
                if (!mark.outline.empty() && across(BoundsOf(mark.outline))) besides(BoundsOf(mark.outline), kMarkGap);
        }
        for (ShapeImpl* box : BoxesNear(page, reach))
            if (box->indexed && across(BoxOf(*box))) {
                besides(BoxOf(*box), kClearance);
                besides(BoxOf(*box), kMarkGap);
            }
        std::erase_if(shifts, [](double shift) { return std::abs(shift) > kLegReach; });
        std::sort(shifts.begin(), shifts.end(), [](double x, double y) { return std::abs(x) < std::abs(y); });
        if (shifts.size() > kLegPlacesTried) shifts.resize(kLegPlacesTried);
        const std::vector<PagePoint> before(way.begin() + static_cast<std::ptrdiff_t>(k - 2),
                                            way.begin() + static_cast<std::ptrdiff_t>(k + 2));
        // Legs that ran along other lines (no way kept off them) may do so still. The lines
        // are gathered once, for the first place clear of boxes and marks.
        std::optional<std::vector<Run>> runs;
        std::optional<bool> alongBefore;
        const auto runsAlongMore = [&](const std::vector<PagePoint>& legs) {
            if (!runs) {
                PageRect moves = BoundsOf(before);
                moves.Include(reach);
                runs = OtherRunsNear(page, link, moves);
                alongBefore = RunsAlong(before, *runs);
            }
            return !*alongBefore && RunsAlong(legs, *runs);
        };
        const PagePoint corner = ShownCorner(page.routes);
        // The route with the leg moved by `shift`, where what it newly draws keeps `keep` from
        // the boxes and the legs stay clear of marks and lines. A shift that came too near a
        // box is kept in `tooNear`: nothing else of it depends on how near.
        std::vector<double> tooNear;
        const auto movedClear = [&](double shift, double keep) -> std::optional<std::vector<PagePoint>> {
            std::optional<std::vector<PagePoint>> moved =
                LegMoved(way, k, level ? PagePoint{0, shift} : PagePoint{shift, 0}, b, e);
            if (!moved) return std::nullopt;
            const std::vector<PagePoint> legs(moved->begin() + static_cast<std::ptrdiff_t>(k - 2),
                                              moved->begin() + static_cast<std::ptrdiff_t>(k + 2));
            // Nor does a moved leg leave the page as shown, where it lay on it.
            const double movedTo = level ? legs[1].y : legs[1].x, shown = level ? corner.y : corner.x;
            if (movedTo < shown && movedTo < at) return std::nullopt;
            for (const auto& [from, to] : NewlyDrawn(before, legs))
                if (!LegKeepsClear(page, from, to, b, e, keep)) {
                    tooNear.push_back(shift);
                    return std::nullopt;
                }
            if (RouteCrossesMarks(page, link, legs, way.front(), way.back()) || runsAlongMore(legs)) return std::nullopt;
            return moved;
        };
        // Clear of the boxes by the clearance first, and only where that leaves no place by a
        // mark's gap, as a line between crowded neighbours passes them.
        std::optional<std::vector<PagePoint>> found;
        for (std::size_t i = 0; i < shifts.size() && !found; ++i)
            found = movedClear(shifts[i], kClearance - kHairOfClearance);
        const std::vector<double> tight = std::move(tooNear);
        for (std::size_t i = 0; i < tight.size() && !found; ++i) found = movedClear(tight[i], kMarkGap);
        if (!found) return route;
        way = std::move(*found);
    }
    return RouteCrossesMarks(page, link, way) ? route : way;
}

// `clearOfMarks` is set where the way is known to run through no other link's end mark.
std::vector<PagePoint> MakeRoute(PageImpl& page, const ShapeImpl& link, End b, End e, bool& clearOfMarks) {
    clearOfMarks = false;
    const std::vector<PagePoint> straight{b.at, e.at};
    link.routeHeedsLines = b.box || e.box;
    if (!link.routeHeedsLines) return straight;
    const bool square = SquareEnough(b, e.lead) && SquareEnough(e, b.lead);
    const bool onward = !TurnsBackAcross(b, e.lead) && !TurnsBackAcross(e, b.lead);
    const auto entered = [&](const Obstacle& o) { return SegmentEnters(b.lead, e.lead, o); };
    // A straight line that meets no box but runs along another link's line is drawn so only
    // where no way round it keeps off that line; one through another link's end mark, never.
    std::optional<std::vector<PagePoint>> straightAlong;
    if (square && onward && !FirstBlockAlong(page, b.lead, e.lead, b, e, entered) &&
        !RunsAlongAnOutline(page, b.lead, e.lead, b, e)) {
        std::vector<PagePoint> line = Simplified({b.at, b.lead, e.lead, e.at});
        PageRect area{b.at.x, b.at.y, b.at.x, b.at.y};
        area.Include(e.at);
        if (!RouteCrossesMarks(page, link, line)) {
            if (!RunsAlong(line, OtherRunsNear(page, link, area))) {
                clearOfMarks = true;
                return line;
            }
            straightAlong = std::move(line);
        }
    }

    // Ends that meet where two things touch leave no room for a way between them: any way
    // round would run back across one of the things and what it holds.
    if (b.box && e.box && std::hypot(e.at.x - b.at.x, e.at.y - b.at.y) < kStubTipRoom) return straight;

    // A stub leaves the end's box square, past its edge (an ellipse's frame), so that the
    // mark sits on a square line and the rest of the route starts clear of the box.
    const bool bFree = ChooseStub(page, link, b, b, e);
    const bool eFree = ChooseStub(page, link, e, b, e);
    const bool hemmedIn = !bFree || !eFree;
    StopShortOfFrameTheOtherLeaves(page, b, e);
    StopShortOfFrameTheOtherLeaves(page, e, b);
    const PagePoint bStub = StubTip(b, b.axis), eStub = StubTip(e, e.axis);
    const PagePoint towards = Unit(eStub.x - bStub.x, eStub.y - bStub.y);
    const PagePoint bDir = b.box ? b.axis : AxisOf(towards);
    const PagePoint eDir = e.box ? PagePoint{-e.axis.x, -e.axis.y} : AxisOf(towards);
    PageRect span{bStub.x, bStub.y, bStub.x, bStub.y};
    span.Include(eStub);
    const auto joined = [&](const std::vector<PagePoint>& path) {
        std::vector<PagePoint> route{b.at, b.lead};
        route.insert(route.end(), path.begin(), path.end());
        route.push_back(e.lead);
        route.push_back(e.at);
        return WithoutDoublingBack(Simplified(route));
    };
    // The windows' margins are an inch, or twice the ends' shapes where those are smaller:
    // small shapes stand close, and an inch of a page of them holds the boxes of many.
    double largest = 0;
    for (const End* end : {&b, &e})
        if (end->box) largest = std::max({largest, end->box->width, end->box->height});
    const double margin = largest > 0 ? std::min(1.0, 2 * largest) : 1.0;
    // As far from the ends as they lie apart (and ten margins): a longer way round is no
    // clearer than a line across, and the search for it would cost the whole page for each
    // such link of a crowded page.
    const PageRect reach = span.Grown(std::max({span.Width(), span.Height(), 10 * margin}));
    const bool longLink = span.Width() + span.Height() > kFewBendsFrom;
    if (longLink) {
        const std::vector<PagePoint> path =
            FewBendsPath(page, link, b, e, bStub, bDir, eStub, eDir, reach.Grown(kClearance));
        // Found among the boxes alone: the lines had a say only in leaving the straight one.
        // Other links' marks are gone round only by another way of few bends: a grid search
        // round them, for a line this long, costs much of the page, for each such link of a
        // long imported text.
        if (!path.empty()) {
            link.routeHeedsLines = straightAlong.has_value();
            return joined(path);
        }
        if (SearchedWayHolds(page, link, b, e, bStub, bDir, eStub, eDir))
            return joined(link.searchedWay);
    }
    link.searchedWay.clear();
    RouteIndex& index = page.routes;
    // A way through marks that fill every gap of a window (two arrowheads between close
    // boxes) is drawn only where no wider window goes round them.
    std::optional<std::vector<PagePoint>> throughMarks;
    for (double grow : {1.0, 3.0, -1.0}) {
        // An end hemmed in by its neighbours has its line cross one of them in any window:
        // a search of the whole page would only send it around the page's margin, at the
        // cost of the whole page for each such link of a crowded page.
        if (grow < 0 && hemmedIn) break;
        PageRect window = span.Grown((grow > 0 ? grow : 1.0) * margin);
        // The last window is the page within the reach.
        if (grow < 0 && index.hasExtent) {
            const PageRect page = index.extent.Grown(1.0);
            const PageRect within{std::max(page.left, reach.left), std::max(page.bottom, reach.bottom),
                                  std::min(page.right, reach.right), std::min(page.top, reach.top)};
            if (!within.Empty()) window.Include(within);
        }
        // The path may use the window's margin, so the boxes there are kept clear of too.
        window = window.Grown(kClearance);
        // Nor does it leave the page as shown, where the stubs let it.
        const PagePoint corner = ShownCorner(index);
        window.left = std::max(window.left, std::min({corner.x, bStub.x, eStub.x}));
        window.bottom = std::max(window.bottom, std::min({corner.y, bStub.y, eStub.y}));
        std::vector<PageRect> boxes;
        for (const Obstacle& o : ObstaclesFor(page, window, b, e)) {
            // A stub that ends inside a crowded neighbour cannot leave it: that one is
            // crossed rather than the link left unrouted.
            if (!StrictlyInside(o.box, bStub) && !StrictlyInside(o.box, eStub)) boxes.push_back(o.box);
        }
        // A line along an end's stub may pass a box closer than the clearance and read as
        // its edge: the boxes are first kept clear of by the clearance, and only where that
        // leaves no way (a stub among crowded neighbours) by their outlines alone.
        const auto searchWithin = [&](const std::vector<Run>& others, const std::vector<PageRect>& kept,
                                      const std::vector<PageRect>& marks, double bound) {
            std::vector<PagePoint> path = OrthogonalPath(bStub, bDir, eStub, eDir, boxes, window,
                                                         kClearance - kHairOfClearance, others, kept, marks,
                                                         bound, index.gridStatesTaken);
            // A way off other lines that passes boxes closer than the clearance is no clearer
            // than the way across them.
            if (path.empty() && bound == kAnyCost)
                path = OrthogonalPath(bStub, bDir, eStub, eDir, boxes, window, 0, others, kept, marks, bound,
                                      index.gridStatesTaken);
            return path;
        };
        // The frames holding an end are crossed once where a way in any window does so, else
        // as they come: a way round a frame may lie beyond the nearer windows.
        const std::vector<PageRect> frames = FramesFor(page, window, b, e);
        const bool widest = grow < 0 || (hemmedIn && grow > 1);
        const auto searchFramed = [&](const std::vector<Run>& others, const std::vector<PageRect>& marks,
                                      double bound) {
            std::vector<PagePoint> path = searchWithin(others, frames, marks, bound);
            if (path.empty() && !frames.empty() && widest) path = searchWithin(others, {}, marks, bound);
            return path;
        };
        // The marks a way runs through are gone round in a search again, a few times at most:
        // only the marks near the way cost the search, not those of the whole window. Where
        // they leave no way, the way through them stands. The rounds are one search for a way,
        // whose states all count. `searchedClear` tells whether the last way found went round
        // every mark it met, `hemmedByMarks` whether the marks it met left it no way round.
        bool searchedClear = false, hemmedByMarks = false;
        const auto search = [&](const std::vector<Run>& others, double bound = kAnyCost) {
            searchedClear = false;
            hemmedByMarks = false;
            ++index.gridSearches;
            const std::size_t statesBefore = index.gridStatesTaken;
            std::vector<PagePoint> path = searchFramed(others, {}, bound);
            const int rounds = index.gridStatesTaken - statesBefore > kMarkRoundsWithin ? 0 : kMarkRounds;
            std::vector<PageRect> marks;
            for (int round = 0; round < rounds && !path.empty(); ++round) {
                const std::size_t before = marks.size();
                const std::vector<PageRect> crossed = MarksCrossed(page, link, joined(path));
                for (const PageRect& mark : crossed)
                    // One a stub ends in cannot be gone round: the line must leave the stub.
                    if (!StrictlyInside(mark, bStub) && !StrictlyInside(mark, eStub)) marks.push_back(mark);
                if (marks.size() == before) {
                    searchedClear = crossed.empty();
                    break;
                }
                std::vector<PagePoint> roundWay = searchFramed(others, marks, bound);
                if (roundWay.empty()) {
                    hemmedByMarks = true;
                    break;
                }
                path = std::move(roundWay);
            }
            // A way too dear for rounds, or one they left running through marks, has only its
            // stretch about those marks searched again, round every mark near them.
            if (!searchedClear && !path.empty() && RouteCrossesMarks(page, link, joined(path))) {
                const std::vector<PageRect> crossed = MarksCrossed(page, link, joined(path));
                PageRect about = crossed.front();
                for (const PageRect& mark : crossed) about.Include(mark);
                for (double reach : kStretchReaches) {
                    // Within the window, whose boxes alone the search was given.
                    const PageRect grown = about.Grown(reach);
                    const PageRect near{std::max(grown.left, window.left), std::max(grown.bottom, window.bottom),
                                        std::min(grown.right, window.right), std::min(grown.top, window.top)};
                    if (near.Empty()) break;
                    std::vector<PageRect> marks;
                    for (const PageRect& mark : MarksNear(page, link, near, b.at, e.at))
                        if (!StrictlyInside(mark, bStub) && !StrictlyInside(mark, eStub)) marks.push_back(mark);
                    std::vector<PagePoint> mended = WithStretchSearchedAgain(
                        path, near, [&](PagePoint s, PagePoint sDir, PagePoint t, PagePoint tDir) {
                            PageRect stretchWindow = near;
                            stretchWindow.Include(s);
                            stretchWindow.Include(t);
                            return OrthogonalPath(s, sDir, t, tDir, boxes, stretchWindow,
                                                  kClearance - kHairOfClearance, others, frames, marks, kAnyCost,
                                                  index.gridStatesTaken);
                        });
                    if (!RouteCrossesMarks(page, link, joined(mended))) {
                        path = std::move(mended);
                        searchedClear = true;
                        hemmedByMarks = false;
                        break;
                    }
                }
            }
            return path;
        };
        const std::vector<Run> others = OtherRunsNear(page, link, window);
        const auto keep = [&](const std::vector<PagePoint>& way, bool acrossLines) {
            if (!longLink || way.empty()) return;
            link.searchedWay = way;
            link.searchedFrom = bDir;
            link.searchedTo = eDir;
            link.searchedAcrossLines = acrossLines;
        };
        if (longLink && !others.empty()) {
            if (std::optional<LongWay> way =
                    LongWayAmongLines(search, joined, others, DirectionOf(bDir), DirectionOf(eDir))) {
                if (way->acrossLines && straightAlong) return *straightAlong;
                keep(way->path, way->acrossLines);
                return joined(way->path);
            }
        }
        const std::vector<PagePoint> path = search(others);
        if (path.empty()) continue;
        std::vector<PagePoint> route = joined(path);
        const bool widerWindowLeft = grow > 0 && !(grow > 1 && hemmedIn);
        // A way the rounds and the mending left running through marks waits for a wider
        // window too, as one the marks hemmed in.
        const bool leftThroughMarks = !searchedClear && RouteCrossesMarks(page, link, route);
        if ((hemmedByMarks || leftThroughMarks) && widerWindowLeft) {
            if (!throughMarks) throughMarks = std::move(route);
            continue;
        }
        if (others.empty() || !RunsAlong(route, others)) {
            keep(path, false);
            clearOfMarks = searchedClear;
            return route;
        }
        // No way keeps off the other lines: the line is drawn as though they were not there,
        // rather than turning to and fro beside them.
        if (straightAlong) return *straightAlong;
        const std::vector<PagePoint> acrossLines = search({});
        keep(acrossLines, true);
        clearOfMarks = searchedClear;
        return joined(acrossLines);
    }
    if (throughMarks) return *throughMarks;
    return straightAlong ? *straightAlong : straight;
}

// ---- labels and marks ---------------------------------------------------------------------

}  // namespace

PageRect StrayBound(const ShapeImpl& link) {
    const auto [b, e] = EndsOf(link);
    PageRect ends{b.at.x, b.at.y, b.at.x, b.at.y};
    ends.Include(e.at);
    for (const End* end : {&b, &e})
        if (end->box) ends.Include(BoxOf(*end->box));
    // A lead and a stub reach past the end's box by the stub's length at most; the span of
    // the stubs grows by a margin of an inch at most, three in the second window, and in the
    // last by as far as the stubs lie apart or ten margins; the path keeps its clearance
    // within the window.
    const double stub = std::max({kStub, b.mark + 0.06, e.mark + 0.06});
    const double spanSide = std::max(ends.Width(), ends.Height()) + 2 * stub;
    return ends.Grown(stub + std::max(spanSide, 10.0) + kClearance);
}

std::vector<PagePoint> MarkOutline(LineEnd kind, PagePoint tip, PagePoint from, double length) {
    const PagePoint d = Unit(tip.x - from.x, tip.y - from.y), n{-d.y, d.x};
    const double w = length * 0.4;
    const PagePoint back{tip.x - d.x * length, tip.y - d.y * length};
    switch (kind) {
    case LineEnd::FilledCircle:
    case LineEnd::HollowCircle: {
        const PagePoint c{tip.x - d.x * w, tip.y - d.y * w};
        std::vector<PagePoint> octagon;
        octagon.reserve(8);
        const double r = w / std::cos(3.14159265358979 / 8);
        for (int k = 0; k < 8; ++k) {
            const double a = (k + 0.5) * 3.14159265358979 / 4;
            octagon.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        return octagon;
    }
    case LineEnd::Harpoon:
        return {tip, {back.x + n.x * w, back.y + n.y * w}, back};
    case LineEnd::Arrow:
    case LineEnd::OpenArrow:
    case LineEnd::None: break;
    }
    return {tip, {back.x + n.x * w, back.y + n.y * w}, {back.x - n.x * w, back.y - n.y * w}};
}

namespace {

double RouteLength(const std::vector<PagePoint>& route) {
    double len = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        len += std::hypot(route[i].x - route[i - 1].x, route[i].y - route[i - 1].y);
    return len;
}

// The point `at` inches along the route, and the direction of the line there.
std::pair<PagePoint, PagePoint> AlongRoute(const std::vector<PagePoint>& route, double at) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const PagePoint a = route[i - 1], b = route[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (at <= len || i + 1 == route.size()) {
            const double u = len > 0 ? std::clamp(at / len, 0.0, 1.0) : 0;
            return {{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)}, Unit(b.x - a.x, b.y - a.y)};
        }
        at -= len;
    }
    return {route.front(), {1, 0}};
}

constexpr double kNameReach = 1.0;  // how far a name may stand out of its box
constexpr double kLabelGap = 0.04;      // between a label beside its line and the line
constexpr double kLabelFarther = 0.12;  // how much farther off a label may stand
constexpr double kLabelSlideStep = 0.02;  // between the places tried along an edge
constexpr double kLabelOutlineReach = 1.5;  // how far round its end's box a label may slide

// Whether `p` lies on the route.
bool OnRoute(const std::vector<PagePoint>& route, PagePoint p) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const PagePoint a = route[i - 1], b = route[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 1e-9) continue;
        const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len;
        const double across = ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) / len;
        if (std::abs(across) < 1e-6 && along > -1e-6 && along < len + 1e-6) return true;
    }
    return false;
}

// Whether the segment a-b of `other`'s line runs through the label box `r` of `link`. The
// stem a fan shares lies on the link's own line, and is its own.
bool SegmentOverLabel(const ShapeImpl& link, const ShapeImpl& other, PagePoint a, PagePoint b, const PageRect& r) {
    if (!SegmentEnters(a, b, Obstacle{r, false}, 0)) return false;
    return !(SameFan(link, other) && OnRoute(link.route, a) && OnRoute(link.route, b));
}

// Whether a line of `other` runs through the label box `r` of `link`.
bool LineOverLabel(const ShapeImpl& link, const ShapeImpl& other, const PageRect& r) {
    for (std::size_t i = 1; i < other.route.size(); ++i)
        if (SegmentOverLabel(link, other, other.route[i - 1], other.route[i], r)) return true;
    return false;
}

// What a label's place keeps clear of beyond names, other labels and other end marks: a
// line or a box's outline running through the text makes it hard to read, but a place that
// only keeps clear of what it must is better than none.
enum class LabelRoom { OffLinesAndOutlines, OffLines, OffNamesLabelsAndMarks };

// Where the segment c-d crosses the segment a-b, as a fraction of a-b; none where they do
// not cross or run side by side.
std::optional<double> CrossingOf(PagePoint a, PagePoint b, PagePoint c, PagePoint d) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double across = rx * sy - ry * sx;
    if (std::abs(across) < 1e-12) return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / across;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / across;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return t;
}

// The distances along the link's route at which its label, `w` by `h`, stands just clear
// of a line crossing the route on either side of it, nearest the middle first: a gap
// between crossing lines that holds the label may lie between the places tried first.
std::vector<double> PlacesBesideCrossings(PageImpl& page, const ShapeImpl& link, double w, double h) {
    RouteIndex& index = page.routes;
    const std::vector<PagePoint>& route = link.route;
    const double length = RouteLength(route);
    std::vector<double> places;
    double start = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const PagePoint a = route[i - 1], b = route[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 1e-9) continue;
        // Half the label's reach along this segment, and the gap it keeps from the line.
        const double reach = (std::abs(b.x - a.x) * w + std::abs(b.y - a.y) * h) / len / 2 + kLabelGap;
        index.links.AllAlong(a, b, 0, index.visitMark, [&](ShapeImpl& other) {
            if (&other == &link || other.routeStale || !other.is1D) return true;
            for (std::size_t k = 1; k < other.route.size(); ++k)
                if (const std::optional<double> t = CrossingOf(a, b, other.route[k - 1], other.route[k]))
                    // A place beyond an end of the route is taken at that end: farther still
                    // from the crossing, and the only room on a short line between two.
                    for (const double at : {start + *t * len - reach, start + *t * len + reach})
                        places.push_back(std::clamp(at, 0.0, length));
            return true;
        });
        start += len;
    }
    std::sort(places.begin(), places.end(), [&](double x, double y) {
        return std::abs(x - length / 2) < std::abs(y - length / 2);
    });
    return places;
}

// The point `s` inches along the outline of `r`, counterclockwise from its bottom left corner.
PagePoint AlongOutline(const PageRect& r, double s) {
    const double w = r.Width(), h = r.Height(), around = 2 * (w + h);
    s = std::fmod(std::fmod(s, around) + around, around);
    if (s < w) return {r.left + s, r.bottom};
    if ((s -= w) < h) return {r.right, r.bottom + s};
    if ((s -= h) < w) return {r.right - s, r.top};
    return {r.left, r.top - (s - w)};
}

// How far along the outline of `r`, as AlongOutline counts, lies the point of the side facing
// `axis` nearest `p`.
double OutlineDistance(const PageRect& r, PagePoint p, PagePoint axis) {
    const double w = r.Width(), h = r.Height();
    if (axis.y < 0) return std::clamp(p.x - r.left, 0.0, w);
    if (axis.x > 0) return w + std::clamp(p.y - r.bottom, 0.0, h);
    if (axis.y > 0) return w + h + std::clamp(r.right - p.x, 0.0, w);
    return 2 * w + h + std::clamp(r.top - p.y, 0.0, h);
}

// The label's box: on its line, at the middle where that is clear, else the nearest place
// along the line or beside it that covers no name, no other label and no other end mark, and
// that no other link's line nor a box's outline runs through; where every place has such a
// line or outline, the nearest place that has no line, then the nearest clear of the rest.
// A few places spread along the line are tried first, then those just beside the lines
// that cross it, then just inside a box at an end, then just outside one.
PageRect PlaceLabel(PageImpl& page, ShapeImpl& link) {
    if (link.text.empty() || link.route.empty()) return {};
    // A label keeps the room it was always placed in: measured wider, it finds no place on a
    // crowded page and stands over lines.
    const TextRoom room = RoomOfText(link.text, CellNumber(link, "Char.Size", 0.2), 0, Advances::Average);
    const double w = room.width + 0.04, h = room.height;
    // Each place tried asks only what lies near it: a long line's whole area holds much of
    // the page. A name is looked for as far from its box as the page check looks.
    RouteIndex& index = page.routes;
    const auto clear = [&](const PageRect& r, LabelRoom keep) {
        bool free = true;
        index.boxes.ForEachNear(r.Grown(kNameReach), index.visitMark, [&](ShapeImpl& s) {
            if (!free) return;
            const PageRect name = NameBoxOf(s);
            if (!name.Empty() && r.Overlaps(name)) free = false;
            // A label wholly inside a box, as within a container, meets no outline.
            const PageRect box = BoxOf(s);
            if (keep == LabelRoom::OffLinesAndOutlines && box.Overlaps(r) && !box.Holds(r)) free = false;
        });
        if (!free) return false;
        const bool offLines = keep != LabelRoom::OffNamesLabelsAndMarks;
        const std::vector<PagePoint> corners = Corners(r);
        index.links.ForEachNear(r, index.visitMark, [&](ShapeImpl& other) {
            if (!free || &other == &link || other.routeStale) return;
            if (!other.labelBox.Empty() && ConvexOverlap(corners, Corners(other.labelBox))) free = false;
            for (const EndMark& mark : other.marks)
                if (free && ConvexOverlap(corners, mark.outline)) free = false;
            if (free && offLines && other.is1D && LineOverLabel(link, other, r)) free = false;
        });
        return free;
    };
    const double length = RouteLength(link.route);
    const PageRect middle = PageRect::Around(AlongRoute(link.route, length / 2).first, w, h);
    const auto placeAt = [&](double along, LabelRoom keep) -> std::optional<PageRect> {
        const auto [at, dir] = AlongRoute(link.route, along);
        // Beside the line a hair off it, else as far again as a mark is wide: a mark or
        // another line may lie close beside a short line.
        const auto side = [&](double gap) { return PagePoint{-dir.y * (w / 2 + gap), dir.x * (h / 2 + gap)}; };
        const PagePoint near = side(kLabelGap), far = side(kLabelGap + kLabelFarther);
        const PagePoint spots[5] = {at, {at.x + near.x, at.y + near.y}, {at.x - near.x, at.y - near.y},
                                    {at.x + far.x, at.y + far.y}, {at.x - far.x, at.y - far.y}};
        for (const PagePoint& c : spots) {
            const PageRect r = PageRect::Around(c, w, h);
            if (clear(r, keep)) return r;
        }
        return std::nullopt;
    };
    const auto overOwnMarks = [&](const PageRect& r) {
        return std::any_of(link.marks.begin(), link.marks.end(),
                           [&](const EndMark& mark) { return ConvexOverlap(Corners(r), mark.outline); });
    };
    // Just inside the box the line meets at that end, on the line or either side of it; else
    // just inside the edge it meets, slid along that edge no farther than keeps the end over
    // the label: beside a name the box may leave a stripe barely as wide as the label.
    const auto placeAtEnd = [&](double along, LabelRoom keep) -> std::optional<PageRect> {
        const auto [at, dir] = AlongRoute(link.route, along);
        const double inward = along > 0 ? 1 : -1;
        const double reach = (std::abs(dir.x) * w + std::abs(dir.y) * h) / 2 + kLabelGap;
        const PagePoint c{at.x + inward * dir.x * reach, at.y + inward * dir.y * reach};
        const PagePoint side{-dir.y * (w / 2 + kLabelGap), dir.x * (h / 2 + kLabelGap)};
        std::vector<PagePoint> spots{c, {c.x + side.x, c.y + side.y}, {c.x - side.x, c.y - side.y}};
        const bool acrossLevelEdge = std::abs(dir.y) >= std::abs(dir.x);
        const double into = (acrossLevelEdge ? dir.y : dir.x) * inward > 0 ? 1 : -1;
        const PagePoint inside = acrossLevelEdge ? PagePoint{at.x, at.y + into * (h / 2 + kLabelGap)}
                                                 : PagePoint{at.x + into * (w / 2 + kLabelGap), at.y};
        const double slideMost = (acrossLevelEdge ? w : h) / 2 - kLabelGap;
        spots.push_back(inside);
        for (int k = 1; k * kLabelSlideStep <= slideMost; ++k)
            for (const double u : {k * kLabelSlideStep, -k * kLabelSlideStep})
                spots.push_back(acrossLevelEdge ? PagePoint{inside.x + u, inside.y} : PagePoint{inside.x, inside.y + u});
        for (const PagePoint& p : spots) {
            const PageRect r = PageRect::Around(p, w, h);
            if (!overOwnMarks(r) && clear(r, keep)) return r;
        }
        return std::nullopt;
    };
    // Just outside the box at that end, touching it, slid from the end along its outline both
    // ways, nearest first: where the box has no room beside its name and lines fill the gap.
    const auto placeOutsideEnd = [&](const End& end, LabelRoom keep) -> std::optional<PageRect> {
        if (end.box == nullptr || end.inward) return std::nullopt;
        const PageRect box = BoxOf(*end.box);
        const PageRect around{box.left - w / 2 - kLabelGap, box.bottom - h / 2 - kLabelGap,
                              box.right + w / 2 + kLabelGap, box.top + h / 2 + kLabelGap};
        const double start = OutlineDistance(around, end.at, end.axis);
        for (int k = 0; k * kLabelSlideStep <= kLabelOutlineReach; ++k)
            for (const double u : {k * kLabelSlideStep, -k * kLabelSlideStep}) {
                const PageRect r = PageRect::Around(AlongOutline(around, start + u), w, h);
                if (!overOwnMarks(r) && clear(r, keep)) return r;
            }
        return std::nullopt;
    };
    std::optional<std::vector<double>> besideCrossings;  // looked for when first needed
    for (LabelRoom keep : {LabelRoom::OffLinesAndOutlines, LabelRoom::OffLines, LabelRoom::OffNamesLabelsAndMarks}) {
        for (double f : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9})
            if (const std::optional<PageRect> r = placeAt(length * f, keep)) return *r;
        if (!besideCrossings) besideCrossings = PlacesBesideCrossings(page, link, w, h);
        for (const double along : *besideCrossings)
            if (const std::optional<PageRect> r = placeAt(along, keep)) return *r;
        // A short line across a narrow gap that other lines run along: just inside the box
        // at either end, where the line meets it, off its name and the link's own marks.
        if (keep == LabelRoom::OffLines)
            for (const double along : {0.0, length})
                if (const std::optional<PageRect> r = placeAtEnd(along, keep)) return *r;
        if (keep == LabelRoom::OffLines) {
            const auto [b, e] = EndsOf(link);
            for (const End& end : {b, e})
                if (const std::optional<PageRect> r = placeOutsideEnd(end, keep)) return *r;
        }
    }
    return middle;
}

bool GluedToMiddle(const ShapeImpl& s, const ShapeImpl& link) {
    return std::any_of(s.glues.begin(), s.glues.end(),
                       [&](const Glue& g) { return g.to == &link && g.toPoint == kMiddlePoint; });
}

void MakeMarks(ShapeImpl& link, const End& b, const End& e) {
    link.marks.clear();
    const auto& r = link.route;
    if (r.size() < 2) return;
    if (b.mark > 0) link.marks.push_back({r.front(), MarkOutline(link.master->look.begin, r.front(), r[1], b.mark)});
    if (e.mark > 0) link.marks.push_back({r.back(), MarkOutline(link.master->look.end, r.back(), r[r.size() - 2], e.mark)});
}

}  // namespace

namespace {

PageRect PointRect(PagePoint p) { return PageRect{p.x, p.y, p.x, p.y}; }

// The link indexed under its route, label and marks.
void IndexRouted(PageImpl& page, ShapeImpl& link) {
    const auto around = PointRect;
    std::vector<PageRect> pieces;
    if (link.route.size() == 1) pieces.push_back(around(link.route.front()));
    for (std::size_t i = 1; i < link.route.size(); ++i) {
        PageRect segment = around(link.route[i - 1]);
        segment.Include(link.route[i]);
        pieces.push_back(segment);
    }
    if (!link.labelBox.Empty()) pieces.push_back(link.labelBox);
    for (const EndMark& mark : link.marks) {
        if (mark.outline.empty()) continue;
        PageRect outline = around(mark.outline.front());
        for (const PagePoint& p : mark.outline) outline.Include(p);
        pieces.push_back(outline);
    }
    PageRect area = pieces.front();
    for (const PageRect& piece : pieces) area.Include(piece);
    Index(page.routes, link, area, pieces);
}

// A label placed while this link was not yet routed took no account of its marks and its
// line: one that lies under a mark, or that the line runs through, moves to a place clear of
// them.
void MoveLabelsFromLineAndMarks(PageImpl& page, const ShapeImpl& link) {
    RouteIndex& index = page.routes;
    std::vector<ShapeImpl*> under;
    const auto hasPlacedLabel = [&](ShapeImpl& other) {
        return &other != &link && !other.routeStale && !other.labelBox.Empty();
    };
    for (const EndMark& mark : link.marks) {
        if (mark.outline.empty()) continue;
        PageRect outline = PointRect(mark.outline.front());
        for (const PagePoint& p : mark.outline) outline.Include(p);
        index.links.ForEachNear(outline, index.visitMark, [&](ShapeImpl& other) {
            if (hasPlacedLabel(other) && ConvexOverlap(mark.outline, Corners(other.labelBox))) under.push_back(&other);
        });
    }
    for (std::size_t i = 1; i < link.route.size(); ++i) {
        const PagePoint a = link.route[i - 1], b = link.route[i];
        index.links.AllAlong(a, b, 0, index.visitMark, [&](ShapeImpl& other) {
            if (hasPlacedLabel(other) && SegmentOverLabel(other, link, a, b, other.labelBox)) under.push_back(&other);
            return true;
        });
    }
    std::sort(under.begin(), under.end(), [](const ShapeImpl* a, const ShapeImpl* b) { return a->id < b->id; });
    under.erase(std::unique(under.begin(), under.end()), under.end());
    for (ShapeImpl* other : under) {
        other->labelBox = PlaceLabel(page, *other);
        IndexRouted(page, *other);
    }
}

void RouteOne(ShapeImpl& link) {
    PageImpl& page = *link.page;
    const auto [b, e] = EndsOf(link);
    bool clearOfMarks = false;
    std::vector<PagePoint> route = MakeRoute(page, link, b, e, clearOfMarks);
    link.route = clearOfMarks ? std::move(route) : NudgedOffMarks(page, link, route, b, e);
    MakeMarks(link, b, e);
    link.labelBox = PlaceLabel(page, link);
    link.routeStale = false;
    page.routes.stale.erase(&link);
    page.routes.neverRouted.erase(&link);
    ++page.routes.routesMade;
    IndexRouted(page, link);
    MoveLabelsFromLineAndMarks(page, link);
    // What sits on the link's middle follows the route, not the straight line it skips.
    const std::vector<ShapeImpl*> onIt(link.incoming.begin(), link.incoming.end());
    for (ShapeImpl* s : onIt)
        if (!s->is1D && s->Alive() && GluedToMiddle(*s, link)) {
            PlaceGlues(*s);
            Reflow(*s);
        }
}

// The links whose made routes run along the route of `link` and heed it, in the order they
// were dropped.
std::vector<ShapeImpl*> LinksAlong(PageImpl& page, const ShapeImpl& link) {
    std::vector<ShapeImpl*> along;
    if (link.route.size() < 2) return along;
    for (ShapeImpl* other : LinksNear(page, link.indexedArea.Grown(kBeside))) {
        if (other == &link || other->routeStale || !other->is1D || !other->routeHeedsLines ||
            SameFan(link, *other))
            continue;
        std::vector<Run> runs;
        for (std::size_t i = 1; i < other->route.size(); ++i) runs.push_back({other->route[i - 1], other->route[i]});
        if (RunsAlong(link.route, runs)) along.push_back(other);
    }
    std::sort(along.begin(), along.end(), [](const ShapeImpl* x, const ShapeImpl* y) { return x->id < y->id; });
    return along;
}

// The links whose made routes run through an end mark of `link`, in the order they were
// dropped: routed before the mark came there, they took no account of it.
std::vector<ShapeImpl*> LinksThroughMarksOf(PageImpl& page, const ShapeImpl& link) {
    std::vector<ShapeImpl*> through;
    for (const EndMark& mark : link.marks) {
        if (mark.outline.empty()) continue;
        for (ShapeImpl* other : LinksNear(page, BoundsOf(mark.outline))) {
            if (other == &link || other->routeStale || !other->is1D || other->route.size() < 2 ||
                SameSpot(mark.tip, other->route.front()) || SameSpot(mark.tip, other->route.back()) ||
                std::find(through.begin(), through.end(), other) != through.end())
                continue;
            if (PathCrossesMarks(other->route, {&mark})) through.push_back(other);
        }
    }
    return through;
}

}  // namespace

ShapeImpl& Routed(ShapeImpl& link) {
    if (!link.is1D || !link.routeStale || !link.page) return link;
    RouteOne(link);
    // A link this one found no way off, or one whose line its marks now lie on, was routed
    // before it knew of this one: it is made again now, and keeps off this one's line and
    // marks where a way does. A view that drew it already draws it again.
    std::vector<ShapeImpl*> along = LinksAlong(*link.page, link);
    for (ShapeImpl* other : LinksThroughMarksOf(*link.page, link))
        if (std::find(along.begin(), along.end(), other) == along.end()) along.push_back(other);
    std::sort(along.begin(), along.end(), [](const ShapeImpl* x, const ShapeImpl* y) { return x->id < y->id; });
    for (ShapeImpl* other : along) {
        MarkStale(*other);
        RouteOne(*other);
    }
    if (!along.empty()) link.page->Changed();
    return link;
}

PagePoint MiddleOfRoute(ShapeImpl& link) {
    const std::vector<PagePoint>& route = Routed(link).route;
    if (route.size() < 2) return Centre(link);
    return AlongRoute(route, RouteLength(route) / 2).first;
}

void RouteWhatHolds(const ShapeImpl& s) {
    for (const Glue& g : s.glues)
        if (g.to && g.to->is1D && g.to->routeStale && g.toPoint == kMiddlePoint) Routed(*g.to);
}

namespace {

// Whether the link's route was made once: a stale one is still indexed where it lay.
bool WasRouted(const ShapeImpl& link) { return !link.route.empty(); }

// In the order the links were dropped, so that the labels of a page drawn from the same rows
// take the same places.
void RouteInDropOrder(std::vector<ShapeImpl*> links) {
    std::sort(links.begin(), links.end(), [](const ShapeImpl* a, const ShapeImpl* b) { return a->id < b->id; });
    for (ShapeImpl* link : links) Routed(*link);
}

}  // namespace

void RouteStale(PageImpl& page) {
    RouteInDropOrder({page.routes.stale.begin(), page.routes.stale.end()});
}

void RouteStaleNear(PageImpl& page, const PageRect& area) {
    const bool held = RoutesHeld();
    if (held) NoteAskedWhileHeld(page);
    std::vector<ShapeImpl*> links;
    for (ShapeImpl* link : held ? page.routes.neverRouted : page.routes.stale)
        if (StrayBound(*link).Overlaps(area)) links.push_back(link);
    RouteInDropOrder(std::move(links));
}

const std::vector<PagePoint>& RouteAsAsked(ShapeImpl& link) {
    if (RoutesHeld() && WasRouted(link)) return link.route;
    return Routed(link).route;
}

}  // namespace drawing::detail
