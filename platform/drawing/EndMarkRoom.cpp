#include "platform/drawing/EndMarkRoom.h"

#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace drawing {

using detail::ShapeImpl;

namespace {

// How far a straight line may slant from its box's normal and still be drawn straight (the
// router's own bound, 30 degrees), so how far its mark may turn.
constexpr double kSlant = 3.14159265358979 / 6;
// How far from a mark the box lies that holds the point of another: the longest mark.
constexpr double kReach = 0.3;
// What the line needs past its mark before it may turn, short of a box holding its other
// end: the router's shortest stub beyond a mark, and the room its tip keeps from an outline.
constexpr double kLinePastMark = 0.02 + 0.04;

// An end's mark: its kind and length; None and 0 for an end without one. All the room an end
// takes at a point follows from it.
struct Mark {
    LineEnd look = LineEnd::None;
    double length = 0;
    bool operator<(const Mark& o) const { return look != o.look ? look < o.look : length < o.length; }
};

Mark MarkOf(const ShapeImpl& link, int part) {
    if (!link.master) return {};
    const LineEnd look = part == detail::kBegin ? link.master->look.begin : link.master->look.end;
    if (look == LineEnd::None) return {};
    const detail::CellValue* size = detail::KeptCell(link, part == detail::kBegin ? "BeginArrowSize" : "EndArrowSize");
    const double length = EndMarkLength(size ? detail::NumberOr(*size, 0) : 0);
    if (length <= 0) return {};
    return {look, length};
}

// How far a line leaves its box square before it may turn: the router's usual stub.
constexpr double kStubLength = 0.25;
// How far past its mark a line leaves a curved outline along the normal before it turns square.
constexpr double kLeadPastMark = 0.02;

// The outward normal of the box's outline at point `point`: square to a curved outline, else
// out of the nearest side.
PagePoint NormalAt(const ShapeImpl& box, int point) {
    const PagePoint tip = detail::PointPosition(box, point);
    PagePoint normal;
    if (box.master && box.master->outline == Outline::Ellipse) {
        const double a = box.width / 2, b = box.height / 2;
        normal = {(tip.x - box.pinX) / (a * a), (tip.y - box.pinY) / (b * b)};
    } else {
        const PageRect r = detail::BoxOf(box);
        const double d[4] = {std::abs(tip.x - r.left), std::abs(r.right - tip.x), std::abs(tip.y - r.bottom),
                             std::abs(r.top - tip.y)};
        const PagePoint dirs[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        normal = dirs[std::min_element(d, d + 4) - d];
    }
    const double len = std::hypot(normal.x, normal.y);
    return len > 0 ? PagePoint{normal.x / len, normal.y / len} : PagePoint{};
}

// The smallest convex polygon holding all the points (monotone chain).
std::vector<PagePoint> Hull(std::vector<PagePoint> p) {
    std::sort(p.begin(), p.end(), [](PagePoint a, PagePoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    const auto cross = [](PagePoint o, PagePoint a, PagePoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<PagePoint> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// Every place the mark of the link's end `part` may take at point `point` of `box`: on a
// curved outline square to it (the route leaves along the normal for the mark's length),
// on a straight side turned up to kSlant either way. Empty for an end without a mark.
std::vector<PagePoint> MarkRoom(const Mark& mark, const ShapeImpl& box, int point) {
    const double length = mark.length;
    if (length <= 0 || point < 1 || point > box.PointCount()) return {};
    const PagePoint tip = detail::PointPosition(box, point);
    const bool ellipse = box.master && box.master->outline == Outline::Ellipse;
    const PagePoint normal = NormalAt(box, point);
    if (normal.x == 0 && normal.y == 0) return {};
    static constexpr double kTurns[] = {-kSlant, 0, kSlant};
    const std::span<const double> turns(ellipse ? kTurns + 1 : kTurns, ellipse ? 1 : 3);
    // An outline has eight points at most (a circle's octagon).
    std::vector<PagePoint> all;
    all.reserve(8 * turns.size());
    for (double turn : turns) {
        const double c = std::cos(turn), s = std::sin(turn);
        const PagePoint along{normal.x * c - normal.y * s, normal.x * s + normal.y * c};
        const PagePoint from{tip.x + along.x, tip.y + along.y};
        for (const PagePoint& p : detail::MarkOutline(mark.look, tip, from, length))
            all.push_back(p);
    }
    return Hull(std::move(all));
}

// The line's first stretch from point `point` of `box` as the router draws it: past its mark
// along the normal on a curved outline, then square out of the box (an ellipse's frame) for a
// stub's length.
std::vector<PagePoint> StubRoom(const Mark& endMark, const ShapeImpl& box, int point) {
    if (point < 1 || point > box.PointCount()) return {};
    const PagePoint tip = detail::PointPosition(box, point), normal = NormalAt(box, point);
    if (normal.x == 0 && normal.y == 0) return {};
    const double mark = endMark.length;
    const bool ellipse = box.master && box.master->outline == Outline::Ellipse;
    const double past = ellipse && mark > 0 ? mark + kLeadPastMark : 0;
    const PagePoint lead{tip.x + normal.x * past, tip.y + normal.y * past};
    const PageRect r = detail::BoxOf(box);
    PagePoint end = lead;
    if (std::abs(normal.x) >= std::abs(normal.y))
        end.x = normal.x >= 0 ? std::max(lead.x, r.right) + kStubLength : std::min(lead.x, r.left) - kStubLength;
    else
        end.y = normal.y >= 0 ? std::max(lead.y, r.top) + kStubLength : std::min(lead.y, r.bottom) - kStubLength;
    if (past == 0) return {tip, end};
    return {tip, lead, end};
}

// Whether a segment of the polyline runs through the convex polygon.
bool LineThrough(const std::vector<PagePoint>& line, const std::vector<PagePoint>& poly) {
    if (poly.empty()) return false;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (ConvexOverlap({line[i - 1], line[i]}, poly)) return true;
    return false;
}

// The room a link end takes at a point: its mark's, however its line may come to arrive, and
// its line's first stretch.
struct EndRoom {
    std::vector<PagePoint> mark;
    std::vector<PagePoint> stub;
};

EndRoom RoomAt(const Mark& mark, const ShapeImpl& box, int point) {
    return {MarkRoom(mark, box, point), StubRoom(mark, box, point)};
}

bool MarksOverlap(const EndRoom& a, const EndRoom& b) {
    return !a.mark.empty() && !b.mark.empty() && ConvexOverlap(a.mark, b.mark);
}

// A line through another end's mark reads as ending in it.
bool LineThroughMark(const EndRoom& a, const EndRoom& b) {
    return LineThrough(a.stub, b.mark) || LineThrough(b.stub, a.mark);
}

bool GluedTo(const ShapeImpl& link, const ShapeImpl* s) {
    return std::any_of(link.glues.begin(), link.glues.end(), [&](const detail::Glue& g) { return g.to == s; });
}

// The 2D shape glued at the link's other end than `part`, if any.
const ShapeImpl* OtherEnd(const ShapeImpl& link, int part) {
    for (const detail::Glue& g : link.glues)
        if (g.fromPart != part && g.to && !g.to->is1D) return g.to;
    return nullptr;
}

// Whether the mark's room reaches into the box at the link's other end, or into a box that
// holds that end but not the mark's own: the two stand closer than the mark is long, and the
// mark would lie over the other's outline, with the line's turn inside it. A box holding the
// other end is kept at the line's length past the mark too: its line, with no room to turn
// short of that outline, pokes in and runs along it.
bool ReachesOtherEnd(const std::vector<PagePoint>& room, const PageRect& area, const ShapeImpl& link, int part,
                     const ShapeImpl& own, const detail::BoxesWithin& around) {
    const ShapeImpl* other = OtherEnd(link, part);
    if (!other || other == &own || !own.page) return false;
    const PageRect ownBox = detail::BoxOf(own), otherBox = detail::BoxOf(*other);
    for (const ShapeImpl* near : around.Near(area.Grown(kLinePastMark))) {
        const PageRect box = detail::BoxOf(*near);
        const bool holdsOther = near == other || box.Holds(otherBox);
        if (near == &own || !holdsOther || box.Holds(ownBox)) continue;
        const PageRect kept = near == other ? box : box.Grown(kLinePastMark);
        if (ConvexOverlap(room, Corners(kept))) return true;
    }
    return false;
}

// The ends links have at a box, told apart only by their point and mark: ends alike take the
// same room, made and weighed once however many links share it (a thousand pipes at one
// whole).
struct AlikeEnds {
    int point;
    Mark mark;
    int count;  // how many ends are alike
    std::optional<EndRoom> room;
};

struct EndsAtBox {
    std::deque<AlikeEnds> ends;  // kept in place as kinds come: a choice holds them by address
    std::map<std::pair<int, Mark>, std::size_t> byKind;  // where in `ends` each kind is

    void Count(int point, const Mark& mark, int change) {
        const auto [at, fresh] = byKind.emplace(std::pair{point, mark}, ends.size());
        if (fresh) ends.push_back({point, mark, 0, std::nullopt});
        ends[at->second].count += change;
    }
};

EndsAtBox Gather(const ShapeImpl& box) {
    EndsAtBox out;
    for (const ShapeImpl* other : box.incoming) {
        if (!other->is1D || !other->Alive()) continue;
        for (const detail::Glue& g : other->glues)
            if (g.to == &box && g.toPoint >= 1) out.Count(g.toPoint, MarkOf(*other, g.fromPart), 1);
    }
    return out;
}

using KeptEnds = std::map<const ShapeImpl*, EndsAtBox>;

KeptEnds*& Kept() {
    static KeptEnds* kept = nullptr;
    return kept;
}

// The ends of links other than one at the boxes a choice asks about, each box's gathered
// once however many points of it the choice weighs, or once while EndRoomsKept lives.
class RoomsOfOthers {
public:
    explicit RoomsOfOthers(const ShapeImpl& link) : link_(link) {}

    const std::vector<AlikeEnds*>& At(const ShapeImpl& box) {
        auto it = others_.find(&box);
        if (it == others_.end()) it = others_.emplace(&box, Others(box)).first;
        return it->second;
    }
    static const EndRoom& RoomOf(AlikeEnds& ends, const ShapeImpl& box) {
        if (!ends.room) {
            ends.room = RoomAt(ends.mark, box, ends.point);
            if (box.page) ++box.page->endRoomsMade;
        }
        return *ends.room;
    }

private:
    EndsAtBox& Gathered(const ShapeImpl& box) {
        KeptEnds& store = Kept() ? *Kept() : own_;
        auto it = store.find(&box);
        if (it == store.end()) it = store.emplace(&box, Gather(box)).first;
        return it->second;
    }
    // The ends at the box but the link's own.
    std::vector<AlikeEnds*> Others(const ShapeImpl& box) {
        EndsAtBox& all = Gathered(box);
        std::map<std::pair<int, Mark>, int> own;
        for (const detail::Glue& g : link_.glues)
            if (g.to == &box && g.toPoint >= 1) ++own[{g.toPoint, MarkOf(link_, g.fromPart)}];
        std::vector<AlikeEnds*> out;
        for (AlikeEnds& ends : all.ends) {
            const auto mine = own.find({ends.point, ends.mark});
            if (ends.count > (mine == own.end() ? 0 : mine->second)) out.push_back(&ends);
        }
        return out;
    }

    const ShapeImpl& link_;
    KeptEnds own_;
    std::map<const ShapeImpl*, std::vector<AlikeEnds*>> others_;
};

// Whether the end's room meets that of another link's end at the boxes near it, this box or
// a neighbour, as `meet` tells, found by their boxes (a route drawn before this command may be
// out of date); one at the same point is the same end drawn again (a fan).
template <class Meet>
bool MeetsEndNear(const EndRoom& mine, const std::vector<ShapeImpl*>& boxes, const ShapeImpl& b, int point,
                  RoomsOfOthers& others, Meet meet) {
    for (const ShapeImpl* box : boxes)
        for (AlikeEnds* ends : others.At(*box)) {
            if (box == &b && ends->point == point) continue;
            if (meet(mine, RoomsOfOthers::RoomOf(*ends, *box))) return true;
        }
    return false;
}

// The area whose boxes tell whether the end has room: around its mark and its line's first
// stretch, as far as another mark may reach. Empty for an end that takes none.
PageRect ReachOf(const EndRoom& room) {
    if (room.stub.empty() && room.mark.empty()) return {};
    PageRect reach = BoundsOf(room.stub.empty() ? room.mark : room.stub);
    if (!room.mark.empty()) reach.Include(BoundsOf(room.mark));
    return reach.Grown(kReach);
}

bool MarkHasRoom(const ShapeImpl& l, int part, ShapeImpl& b, int point, const EndRoom& mine, RoomsOfOthers& others,
                 const detail::BoxesWithin& around) {
    const std::vector<PagePoint>& room = mine.mark;
    if (room.empty()) return true;
    const PageRect area = BoundsOf(room);
    if (ReachesOtherEnd(room, area, l, part, b, around)) return false;
    const std::vector<ShapeImpl*> boxes = around.Near(area.Grown(kReach));
    if (MeetsEndNear(mine, boxes, b, point, others, MarksOverlap)) return false;
    for (const ShapeImpl* near : boxes) {
        if (near == &b || GluedTo(l, near)) continue;
        const PageRect name = detail::NameBoxOf(*near);
        if (!name.Empty() && ConvexOverlap(room, Corners(name))) return false;
    }
    // A label placed before this end came: a mark over it hides its text.
    for (ShapeImpl* other : detail::LinksNear(*b.page, area)) {
        if (other == &l || !other->Alive()) continue;
        const PageRect label = detail::Routed(*other).labelBox;
        if (!label.Empty() && ConvexOverlap(room, Corners(label))) return false;
    }
    return true;
}

bool LineClearOfMarks(ShapeImpl& b, int point, const EndRoom& mine, RoomsOfOthers& others,
                      const detail::BoxesWithin& around) {
    if (mine.stub.empty()) return true;
    return !MeetsEndNear(mine, around.Near(ReachOf(mine)), b, point, others, LineThroughMark);
}

int PartOf(int end) { return end == 1 ? detail::kBegin : detail::kEnd; }

// The line's first stretch from its point straight towards `towards`, as long as its stub
// and the reach of a neighbour's mark: a line drawn straight leaves so, and one that leaves
// square and turns towards `towards` crosses about what lies across that stretch.
std::vector<PagePoint> StraightRoom(const std::vector<PagePoint>& stub, PagePoint towards) {
    if (stub.size() < 2) return {};
    const PagePoint tip = stub.front();
    const double length = std::hypot(stub.back().x - tip.x, stub.back().y - tip.y) + kReach;
    const double far = std::hypot(towards.x - tip.x, towards.y - tip.y);
    if (far <= 0) return {};
    const double share = std::min(1.0, length / far);
    return {tip, {tip.x + (towards.x - tip.x) * share, tip.y + (towards.y - tip.y) * share}};
}

}  // namespace

bool EndMarkHasRoom(const Shape& link, int end, const Shape& box, int point) {
    const ShapeImpl& l = detail::LiveOf(link);
    ShapeImpl& b = detail::LiveOf(box);
    if (!l.is1D || b.is1D || !b.page) return true;
    const int part = PartOf(end);
    RoomsOfOthers others(l);
    const EndRoom mine{MarkRoom(MarkOf(l, part), b, point), {}};
    if (mine.mark.empty()) return true;
    return MarkHasRoom(l, part, b, point, mine, others, detail::BoxesWithin(*b.page, ReachOf(mine)));
}

std::set<int> PointsWithoutRoomForEnd(const Shape& link, int end, const Shape& box, int lastPoint) {
    std::set<int> crowded;
    const ShapeImpl& l = detail::LiveOf(link);
    ShapeImpl& b = detail::LiveOf(box);
    if (!l.is1D || b.is1D || !b.page) return crowded;
    const int part = PartOf(end);
    RoomsOfOthers others(l);
    const Mark mark = MarkOf(l, part);
    // The boxes around every point weighed, read once for all of them.
    std::vector<EndRoom> rooms;
    rooms.reserve(static_cast<std::size_t>(std::max(lastPoint, 0)));
    PageRect reach;
    bool reaches = false;
    for (int k = 1; k <= lastPoint; ++k) {
        rooms.push_back(RoomAt(mark, b, k));
        const PageRect own = ReachOf(rooms.back());
        if (own.Empty()) continue;
        if (reaches) reach.Include(own);
        else reach = own;
        reaches = true;
    }
    if (!reaches) return crowded;
    const detail::BoxesWithin around(*b.page, reach);
    for (int k = 1; k <= lastPoint; ++k) {
        const EndRoom& mine = rooms[static_cast<std::size_t>(k - 1)];
        if (!MarkHasRoom(l, part, b, k, mine, others, around) || !LineClearOfMarks(b, k, mine, others, around))
            crowded.insert(k);
    }
    return crowded;
}

std::set<int> PointsWithLineThroughMarks(const Shape& link, int end, const Shape& box, const std::vector<int>& points,
                                         PagePoint towards) {
    std::set<int> through;
    const ShapeImpl& l = detail::LiveOf(link);
    ShapeImpl& b = detail::LiveOf(box);
    if (!l.is1D || b.is1D || !b.page) return through;
    const int part = PartOf(end);
    RoomsOfOthers others(l);
    const Mark mark = MarkOf(l, part);
    for (int k : points) {
        const EndRoom mine = RoomAt(mark, b, k);
        const EndRoom straight{mine.mark, StraightRoom(mine.stub, towards)};
        PageRect reach = ReachOf(mine);
        if (!straight.stub.empty()) reach.Include(ReachOf(straight));
        const detail::BoxesWithin around(*b.page, reach);
        if (!LineClearOfMarks(b, k, mine, others, around) || !LineClearOfMarks(b, k, straight, others, around))
            through.insert(k);
    }
    return through;
}

void detail::GlueOntoChanged(const ShapeImpl& box, const ShapeImpl& link, int part, int point, int change) {
    KeptEnds* kept = Kept();
    if (!kept || !link.is1D || point < 1) return;
    const auto it = kept->find(&box);
    if (it != kept->end()) it->second.Count(point, MarkOf(link, part), change);
}

EndRoomsKept::EndRoomsKept() : keeps_(Kept() == nullptr) {
    if (keeps_) Kept() = new KeptEnds;
}

EndRoomsKept::~EndRoomsKept() {
    if (!keeps_) return;
    delete Kept();
    Kept() = nullptr;
}

}  // namespace drawing
