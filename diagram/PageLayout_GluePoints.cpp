#include "diagram/PageLayout_GluePoints.h"

#include "diagram/PageLayout_Placement.h"
#include "diagram/PageLayout_PointsInUse.h"
#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/EndMarkRoom.h"
#include "store/Globals.h"
#include "store/GluePointRows.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace PageLayout {

namespace {

// The shape glued at the link's begin (end 1) or end (end 2).
drawing::Shape GluedShapeAt(const drawing::Shape& link, int end) {
    const char* fromCell = end == 1 ? cellname::kBeginX : cellname::kEndX;
    for (const drawing::Connect& c : link.Connects())
        if (c.FromCell().Name() == fromCell) return c.ToSheet();
    throw drawing::Error("the link is not glued at its " + std::string(end == 1 ? "begin" : "end"));
}

struct Point {
    double x, y;
};

// Page position of connection point k, taking the pin at the centre and no rotation.
Point PointOnPage(const drawing::Shape& s, int k) {
    const std::string n = std::to_string(k);
    return {s.Cells(cellname::kPinX).ResultIU() - s.Cells(cellname::kWidth).ResultIU() / 2 +
                s.Cells("Connections.X" + n).ResultIU(),
            s.Cells(cellname::kPinY).ResultIU() - s.Cells(cellname::kHeight).ResultIU() / 2 +
                s.Cells("Connections.Y" + n).ResultIU()};
}

// To 4 decimal places, a half going to the even digit (the default rounding mode).
double Round4(double v) { return std::nearbyint(v * 10000.0); }

struct Box {
    double left, right, bottom, top;
};

Box BoxOf(const drawing::Shape& s) {
    const drawing::PageRect r = s.Box();
    return {r.left, r.right, r.bottom, r.top};
}

// A side of the origin may carry the link when the end lies beyond it.
bool OriginMayUse(int group, const Box& a, const Box& b) {
    switch (group) {
    case 1: return a.top < b.top;
    case 6: return a.right < b.left;
    case 11: return a.bottom > b.bottom;
    default: return a.left > b.right;
    }
}

// A side of the end may carry the link when the origin lies beyond it.
bool EndMayUse(int group, const Box& a, const Box& b) {
    switch (group) {
    case 1: return a.top > b.top;
    case 6: return a.left > b.right;
    case 11: return a.bottom < b.bottom;
    default: return a.right < b.left;
    }
}

// The points of `thing` where the mark of the link's `end` (1 its begin, 2 its end) would
// cover another link's mark or a name, or its line run through another link's mark: taken,
// like a point another link uses.
std::set<int> PointsWithoutRoomForMark(const drawing::Shape& link, int end, const drawing::Shape& thing) {
    return drawing::PointsWithoutRoomForEnd(link, end, thing, std::min(thing.ConnectionPointCount(), 20));
}

std::set<int> PointsWithoutWayOut(const drawing::Shape& thing, const drawing::Shape& other);
bool Holds(const Box& outer, const Box& inner);

}  // namespace

int FindGluedConnectionPoint(int end, const drawing::Shape& link) {
    if (end != 1 && end != 2) return 0;
    const drawing::Shape s = GluedShapeAt(link, end);
    const double x = Round4(link.Cells(end == 1 ? cellname::kBeginX : cellname::kEndX).ResultIU());
    const double y = Round4(link.Cells(end == 1 ? cellname::kBeginY : cellname::kEndY).ResultIU());
    for (int k = 1; k <= 20; ++k) {
        const Point p = PointOnPage(s, k);
        if (x == Round4(p.x) && y == Round4(p.y)) return k;
    }
    return 0;
}

namespace {

// The side (its first point: 1, 6, 11 or 16) that holds point k.
int SideOf(int k) { return (k - 1) / 5 * 5 + 1; }

// The first free point of `order` at the shape row: for a thing its symbol lies over, which
// no side of it faces.
int FirstFreePoint(RowId id, std::initializer_list<int> order, int side, int none) {
    for (int k : order)
        if (IsConnectionPointFree(id, k, side)) return k;
    return none;
}

// A relation symbol at either end: its fixed points there, and the thing's point on a side
// that faces the symbol; false for any other link.
bool ChooseAtSymbol(int& originPoint, int& endPoint, const drawing::Shape& link,
                    const drawing::Shape& a, const drawing::Shape& b) {
    if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(a))) {
        originPoint = 2;
        const int old = FirstFreePoint(pagelookup::RowIdOf(b), {3, 4, 2, 5}, 2, 1);
        endPoint = FacingPoint(link, b, a, originPoint, old);
        return true;
    }
    if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(b))) {
        endPoint = 1;
        const int old = FirstFreePoint(pagelookup::RowIdOf(a), {13, 14, 12, 15}, 1, 11);
        originPoint = FacingPoint(link, a, b, endPoint, old);
        return true;
    }
    return false;
}

// A shape's connection points on the page, each read when first asked for and then kept:
// a choice weighs each of them many times over.
class ShapePoints {
public:
    explicit ShapePoints(const drawing::Shape& shape) : shape_(shape) {}
    Point At(int k) const {
        std::optional<Point>& kept = points_[static_cast<size_t>(k - 1)];
        if (!kept) kept = PointOnPage(shape_, k);
        return *kept;
    }

private:
    const drawing::Shape& shape_;
    mutable std::array<std::optional<Point>, 20> points_;
};

// FindNearestPointPair over points read before.
void NearestPairOf(const ShapePoints& a, const ShapePoints& b, int g, int h, double& best, int& i,
                   int& j, const std::set<int>& skipAtA, const std::set<int>& skipAtB) {
    for (int p = g; p <= g + 4; ++p) {
        if (skipAtA.count(p)) continue;
        const Point pa = a.At(p);
        for (int q = h; q <= h + 4; ++q) {
            if (skipAtB.count(q)) continue;
            const Point pb = b.At(q);
            const double d = std::hypot(pa.x - pb.x, pa.y - pb.y);
            if (d < best) {
                best = d;
                i = p;
                j = q;
            }
        }
    }
}

// The nearest pair over the sides that face each other, kept off the points other links
// use while a free pair exists: links that share a point are told as alternatives, and
// links of two kinds never share one (then a free pair on sides that do not face is taken).
// A kept end (1 the origin, 2 the end; 0 none) keeps the point passed in, whichever side it
// lies on: only the other end is chosen.
void ChooseNearestPair(int& originPoint, int& endPoint, const drawing::Shape& link,
                       const drawing::Shape& a, const drawing::Shape& b, int keptEnd) {
    const Box boxA = BoxOf(a), boxB = BoxOf(b);
    const RowId self = pagelookup::RowIdOf(link);
    // Every point but the kept one is passed over at the kept end.
    std::set<int> notKept;
    const int kept = keptEnd == 1 ? originPoint : endPoint;
    if (keptEnd != 0)
        for (int k = 1; k <= 20; ++k)
            if (k != kept) notKept.insert(k);
    const std::set<int> none;
    const std::set<int>& nearSkipAtA = keptEnd == 1 ? notKept : none;
    const std::set<int>& nearSkipAtB = keptEnd == 2 ? notKept : none;
    const std::set<int> takenAtA =
        keptEnd == 1 ? notKept : PointsUsedByOthers(pagelookup::RowIdOf(a), self);
    const std::set<int> takenAtB =
        keptEnd == 2 ? notKept : PointsUsedByOthers(pagelookup::RowIdOf(b), self);
    std::set<int> usedAtA = takenAtA, usedAtB = takenAtB;
    if (keptEnd != 1) {
        usedAtA.merge(PointsWithoutRoomForMark(link, 1, a));
        usedAtA.merge(PointsWithoutWayOut(a, b));
    }
    if (keptEnd != 2) {
        usedAtB.merge(PointsWithoutRoomForMark(link, 2, b));
        usedAtB.merge(PointsWithoutWayOut(b, a));
    }
    const ShapePoints pointsA(a), pointsB(b);
    double best = 1000000, bestFree = 1000000;
    int nearOrigin = originPoint, nearEnd = endPoint, freeOrigin = 0, freeEnd = 0;
    bool facing = false;
    // A thing inside the other faces its outline from within: a side of the one and the same
    // side of the other, so that the link stays inside.
    const bool nested = Holds(boxA, boxB) || Holds(boxB, boxA);
    for (int g : {1, 6, 11, 16}) {
        if (keptEnd == 1 ? g != SideOf(kept) : !nested && !OriginMayUse(g, boxA, boxB)) continue;
        for (int h : {1, 6, 11, 16}) {
            if (keptEnd == 2 ? h != SideOf(kept) : !nested && !EndMayUse(h, boxA, boxB)) continue;
            if (nested && g != h) continue;
            facing = true;
            NearestPairOf(pointsA, pointsB, g, h, best, nearOrigin, nearEnd, nearSkipAtA, nearSkipAtB);
            NearestPairOf(pointsA, pointsB, g, h, bestFree, freeOrigin, freeEnd, usedAtA, usedAtB);
        }
    }
    // Every facing point taken: the nearest free pair on any side.
    if (facing && freeOrigin == 0)
        for (int g : {1, 6, 11, 16})
            for (int h : {1, 6, 11, 16})
                NearestPairOf(pointsA, pointsB, g, h, bestFree, freeOrigin, freeEnd, usedAtA, usedAtB);
    // No point with room left (a shape crowded by its neighbours): the nearest pair that
    // another link does not use, since an end on another link's point joins it in a fan of
    // two kinds, or in one the modeller did not make.
    if (facing && freeOrigin == 0)
        for (int g : {1, 6, 11, 16})
            for (int h : {1, 6, 11, 16})
                NearestPairOf(pointsA, pointsB, g, h, bestFree, freeOrigin, freeEnd, takenAtA, takenAtB);
    originPoint = nearOrigin;
    endPoint = nearEnd;
    if (freeOrigin != 0) {
        originPoint = freeOrigin;
        endPoint = freeEnd;
    }
}

}  // namespace

void ChooseConnectionPoints(int& originPoint, int& endPoint, const drawing::Shape& link) {
    const drawing::Shape a = GluedShapeAt(link, 1);
    const drawing::Shape b = GluedShapeAt(link, 2);
    if (!ChooseAtSymbol(originPoint, endPoint, link, a, b))
        ChooseNearestPair(originPoint, endPoint, link, a, b, 0);
}

void ChoosePointBesideKeptEnd(int& originPoint, int& endPoint, const drawing::Shape& link) {
    const drawing::Shape a = GluedShapeAt(link, 1);
    const drawing::Shape b = GluedShapeAt(link, 2);
    if (!ChooseAtSymbol(originPoint, endPoint, link, a, b))
        ChooseNearestPair(originPoint, endPoint, link, a, b, originPoint != 0 ? 1 : 2);
}

namespace {

// The glues of the link's begin and end; false when it is not glued at both.
bool GluedAtBothEnds(const drawing::Shape& link, drawing::Connect& atOrigin, drawing::Connect& atEnd) {
    int found = 0;
    for (const drawing::Connect& c : link.Connects()) {
        if (c.FromCell().Name() == cellname::kBeginX) {
            atOrigin = c;
            found |= 1;
        } else if (c.FromCell().Name() == cellname::kEndX) {
            atEnd = c;
            found |= 2;
        }
    }
    return found == 3;
}

// Glues the link's ends at the two points and stores them in its row with the ends' page
// positions.
void StoreEndsAt(const drawing::Shape& link, const drawing::Shape& a, const drawing::Shape& b,
                 int originPoint, int endPoint) {
    const std::string originCell = "Connections.X" + std::to_string(originPoint);
    const std::string endCell = "Connections.X" + std::to_string(endPoint);
    if (!a.CellExists(originCell) || !b.CellExists(endCell)) return;
    {
        const PageEventsSuppressed regluing;
        link.Cells(cellname::kBeginX).GlueTo(a.Cells(originCell));
        link.Cells(cellname::kEndX).GlueTo(b.Cells(endCell));
    }
    const RowId id = pagelookup::RowIdOf(link);
    if (GluePointRows::SetGluePointsAndEnds(
            id, originPoint, endPoint,
            StatementChannel::RealAsWritten(link.Cells(cellname::kBeginX).ResultIU()),
            StatementChannel::RealAsWritten(link.Cells(cellname::kBeginY).ResultIU()),
            StatementChannel::RealAsWritten(link.Cells(cellname::kEndX).ResultIU()),
            StatementChannel::RealAsWritten(link.Cells(cellname::kEndY).ResultIU())))
        NoteGluePointsStored(id, originPoint, endPoint);
}

// The link's ends take the points facing each other, a fan's end keeping its point.
void FaceEachOther(const drawing::Shape& link) {
    if (!link.Exists() || !link.Is1D()) return;
    const RowId id = pagelookup::RowIdOf(link);
    if (id < 1) return;
    drawing::Connect atOrigin, atEnd;
    if (!GluedAtBothEnds(link, atOrigin, atEnd)) return;
    const drawing::Shape a = atOrigin.ToSheet(), b = atEnd.ToSheet();
    if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(a)) ||
        OpmTypes::IsRelationSymbol(pagelookup::TypeOf(b)))
        return;
    const int wasOrigin = atOrigin.ToPoint(), wasEnd = atEnd.ToPoint();
    // A dynamic glue has no point to move.
    if (wasOrigin < 1 || wasEnd < 1) return;
    const OPMType type = pagelookup::TypeOf(link);
    const bool fanAtOrigin = PointsUsedByOthers(pagelookup::RowIdOf(a), id, type).count(wasOrigin);
    const bool fanAtEnd = PointsUsedByOthers(pagelookup::RowIdOf(b), id, type).count(wasEnd);
    if (fanAtOrigin && fanAtEnd) return;
    int originPoint = wasOrigin, endPoint = wasEnd;
    ChooseNearestPair(originPoint, endPoint, link, a, b, fanAtOrigin ? 1 : fanAtEnd ? 2 : 0);
    if (originPoint == wasOrigin && endPoint == wasEnd) return;
    StoreEndsAt(link, a, b, originPoint, endPoint);
}

}  // namespace

void FaceLinksOf(const drawing::Shape& moved) {
    for (const drawing::Connect& c : moved.FromConnects()) {
        try {
            FaceEachOther(c.FromSheet());
        } catch (const drawing::Error&) {
            // A link or thing that went meanwhile keeps no point to face.
        }
    }
}

namespace {

// A link end on the page: the link, its end (1 its begin, 2 its end), row and kind.
struct EndAtPoint {
    drawing::Shape link;
    int end;
    RowId id;
    OPMType type;
};

// The kind that keeps a point where ends of several kinds meet: the one with the most ends
// there (a fan the modeller made), else the one whose oldest link came first.
OPMType KindThatKeeps(const std::vector<EndAtPoint>& ends) {
    std::map<OPMType, std::pair<int, RowId>> kinds;  // its ends there, its oldest link
    for (const EndAtPoint& e : ends) {
        auto& [count, oldest] = kinds[e.type];
        if (count++ == 0 || e.id < oldest) oldest = e.id;
    }
    auto keeps = kinds.begin();
    for (auto k = kinds.begin(); k != kinds.end(); ++k)
        if (k->second.first > keeps->second.first ||
            (k->second.first == keeps->second.first && k->second.second < keeps->second.second))
            keeps = k;
    return keeps->first;
}

// Whether the link's mark at `end` (1 its begin, 2 its end), glued by `at`, has room at its
// point: it covers no other link's mark, no label and no name. An end glued to no point of a
// thing or state (a relation symbol's fixed point, a dynamic glue) is left where it is.
bool MarkHasRoomWhereGlued(const drawing::Shape& link, int end, const drawing::Connect& at) {
    const drawing::Shape thing = at.ToSheet();
    if (at.ToPoint() < 1 || thing.Is1D() || OpmTypes::IsRelationSymbol(pagelookup::TypeOf(thing)))
        return true;
    return drawing::EndMarkHasRoom(link, end, thing, at.ToPoint());
}

// True when another link of the link's kind meets `thing` at `point`: the two ends are a fan
// the modeller made, told as alternatives ("Either ..."), and stay together.
bool InFan(const drawing::Shape& link, const drawing::Shape& thing, int point) {
    return PointsUsedByOthers(pagelookup::RowIdOf(thing), pagelookup::RowIdOf(link),
                              pagelookup::TypeOf(link))
               .count(point) > 0;
}

// How an end that leaves its point may land: anywhere a new link's end would, or only where
// its mark has room (a move that leaves it crowded still is no better than staying).
enum class Landing { AsANewEnd, OnlyWithRoom };

// The link's ends in `leaving` (bit 1 its origin, bit 2 its end) take new points, as a new
// link's would: facing each other, off every point another link uses; an end that stays
// keeps its point only in a fan of its kind. The row says so.
void MoveEndsOffSharedPoints(const drawing::Shape& link, int leaving,
                             Landing landing = Landing::AsANewEnd) {
    drawing::Connect atOrigin, atEnd;
    if (!link.Exists() || !GluedAtBothEnds(link, atOrigin, atEnd)) return;
    const drawing::Shape a = atOrigin.ToSheet(), b = atEnd.ToSheet();
    int originPoint = atOrigin.ToPoint(), endPoint = atEnd.ToPoint();
    const int wasOrigin = originPoint, wasEnd = endPoint;
    if (!ChooseAtSymbol(originPoint, endPoint, link, a, b)) {
        const int kept = !(leaving & 1) && InFan(link, a, originPoint) ? 1
                         : !(leaving & 2) && InFan(link, b, endPoint)  ? 2
                                                                       : 0;
        ChooseNearestPair(originPoint, endPoint, link, a, b, kept);
    }
    if (originPoint == wasOrigin && endPoint == wasEnd) return;
    if (landing == Landing::OnlyWithRoom &&
        (((leaving & 1) && !drawing::EndMarkHasRoom(link, 1, a, originPoint)) ||
         ((leaving & 2) && !drawing::EndMarkHasRoom(link, 2, b, endPoint))))
        return;
    StoreEndsAt(link, a, b, originPoint, endPoint);
}

// How near a box must stand to a thing the command drew anew for a mark at the one to meet a
// mark, name or label at the other: two of the longest marks.
constexpr double kMarksMeetWithin = 0.6;

// The link ends whose marks may have lost their room: those at the things a command drew at
// a new size or place (the ends it lifted onto them with them) or at boxes near them, and
// those of links whose points it moved. Everything on the page when nothing narrows it.
class EndsToCheck {
public:
    EndsToCheck() = default;
    EndsToCheck(drawing::Page& page, const std::vector<RowId>& changedThings) : wholePage_(false) {
        for (const RowId id : changedThings) {
            const drawing::Shape thing = pagelookup::ShapeByRow(page, id, RowKind::Shape);
            if (thing.IsNothing()) continue;
            const Box b = BoxOf(thing);
            near_.push_back({b.left - kMarksMeetWithin, b.right + kMarksMeetWithin,
                             b.bottom - kMarksMeetWithin, b.top + kMarksMeetWithin});
            widest_ = std::max(widest_, near_.back().right - near_.back().left);
        }
        // By their left sides: each end asks only of the boxes whose span can reach it, not of
        // every shape a consolidation set down.
        std::sort(near_.begin(), near_.end(), [](const Box& x, const Box& y) { return x.left < y.left; });
    }
    void AddMovedLink(RowId link) { movedLinks_.insert(link); }
    bool Includes(RowId link, const drawing::Connect& atOrigin, const drawing::Connect& atEnd) const {
        return wholePage_ || movedLinks_.count(link) > 0 || NearChanged(atOrigin.ToSheet()) ||
               NearChanged(atEnd.ToSheet());
    }

private:
    bool NearChanged(const drawing::Shape& thing) const {
        if (near_.empty()) return false;
        const Box b = BoxOf(thing);
        const auto byLeft = [](const Box& n, double left) { return n.left < left; };
        const auto first = std::lower_bound(near_.begin(), near_.end(), b.left - widest_, byLeft);
        for (auto n = first; n != near_.end() && n->left <= b.right; ++n)
            if (b.left <= n->right && b.bottom <= n->top && n->bottom <= b.top) return true;
        return false;
    }

    bool wholePage_ = true;
    std::vector<Box> near_;  // by their left sides
    double widest_ = 0;
    std::set<RowId> movedLinks_;
};

// Every link end on the page whose mark has no room at its point takes one where it has,
// facing its other end: the page's links kept the points they had where their ends stood
// before (on the parts a new thing gathered, on a thing drawn larger, or one standing
// elsewhere), and a mark there may lie over one at the next point or across a narrow gap.
// The later link moves first, so that of two marks over each other the older keeps its place;
// an end in a fan never moves, so the other link's end does. Only the ends in `toCheck` are
// asked: asking routes the links near each end.
void GiveCrowdedMarksRoom(drawing::Page& page, const EndsToCheck& toCheck) {
    std::map<RowId, drawing::Shape, std::greater<>> newestFirst;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D()) continue;
        const RowId id = pagelookup::RowIdOf(line);
        if (id > 0) newestFirst.emplace(id, line);
    }
    for (const auto& [id, link] : newestFirst) {
        try {
            drawing::Connect atOrigin, atEnd;
            if (!link.Exists() || !GluedAtBothEnds(link, atOrigin, atEnd)) continue;
            if (!toCheck.Includes(id, atOrigin, atEnd)) continue;
            // A fan's end keeps the fan's point: the other link's end steps aside instead.
            const auto crowdedAt = [&](int end, const drawing::Connect& at) {
                return !MarkHasRoomWhereGlued(link, end, at) &&
                       !InFan(link, at.ToSheet(), at.ToPoint());
            };
            const int crowded = (crowdedAt(1, atOrigin) ? 1 : 0) | (crowdedAt(2, atEnd) ? 2 : 0);
            if (crowded != 0) MoveEndsOffSharedPoints(link, crowded, Landing::OnlyWithRoom);
        } catch (const drawing::Error&) {
            // A link or thing that went meanwhile has no point to leave.
        }
    }
}

// A point of a shape, told by the shape's drawing name and the point's number.
struct PointOfShapeHash {
    std::size_t operator()(const std::pair<std::string, int>& at) const {
        return std::hash<std::string>{}(at.first) * 31 + std::hash<int>{}(at.second);
    }
};

void SeparateKindsThenGiveRoom(drawing::Page& page, EndsToCheck toCheck) {
    // Each end moved asks for the points and marks at its things, where a thousand other ends
    // may sit; the pass moves link ends only.
    const PointsInUseKept pointsKept;
    const drawing::EndRoomsKept roomsKept;
    // The ends at each point of a thing or state, the shape told by its drawing name. A
    // relation symbol's points are fixed for its pipes and legs. Hashed: the points are
    // taken in no order, and a tree of every end of a large page costs more per end.
    std::unordered_map<std::pair<std::string, int>, std::vector<EndAtPoint>, PointOfShapeHash>
        atPoint;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D()) continue;
        const RowId id = pagelookup::RowIdOf(line);
        if (id < 1) continue;
        const OPMType type = pagelookup::TypeOf(line);
        for (const drawing::Connect& c : line.Connects()) {
            const drawing::Shape to = c.ToSheet();
            if (c.ToPoint() < 1 || to.Is1D() || OpmTypes::IsRelationSymbol(pagelookup::TypeOf(to)))
                continue;
            const int end = c.FromCell().Name() == cellname::kBeginX ? 1 : 2;
            atPoint[{to.Name(), c.ToPoint()}].push_back({line, end, id, type});
        }
    }
    std::map<RowId, std::pair<drawing::Shape, int>> leaving;  // per link: its ends that leave
    for (const auto& [at, ends] : atPoint) {
        const OPMType keeps = KindThatKeeps(ends);
        for (const EndAtPoint& e : ends) {
            if (e.type == keeps) continue;
            auto& [link, which] = leaving[e.id];
            link = e.link;
            which |= e.end;
        }
    }
    for (const auto& [id, link] : leaving) {
        toCheck.AddMovedLink(id);
        try {
            MoveEndsOffSharedPoints(link.first, link.second);
        } catch (const drawing::Error&) {
            // A link or thing that went meanwhile has no point to leave.
        }
    }
    GiveCrowdedMarksRoom(page, toCheck);
}

}  // namespace

void SeparateKindsAtPoints(drawing::Page& page) { SeparateKindsThenGiveRoom(page, EndsToCheck()); }

void SeparateKindsAtPoints(drawing::Page& page, const std::vector<RowId>& changedThings) {
    SeparateKindsThenGiveRoom(page, EndsToCheck(page, changedThings));
}

namespace {

// The outward normal (not of unit length) of a process's ellipse at q, a point on it;
// nothing for a thing of another outline or an ellipse without area.
std::optional<Point> EllipseNormalAt(const drawing::Shape& thing, Point q) {
    if (!OpmTypes::IsProcess(pagelookup::TypeOf(thing))) return std::nullopt;
    const Box b = BoxOf(thing);
    const double a2 = std::pow((b.right - b.left) / 2, 2);
    const double b2 = std::pow((b.top - b.bottom) / 2, 2);
    if (a2 <= 0 || b2 <= 0) return std::nullopt;
    return Point{(q.x - (b.left + b.right) / 2) / a2, (q.y - (b.bottom + b.top) / 2) / b2};
}

// True when the line from q, a point of the thing, to p leaves the thing at once: p lies
// beyond the side that holds q, or beyond the tangent of a process's ellipse at q.
bool LeavesAtOnce(const drawing::Shape& thing, int k, Point q, Point p) {
    if (OpmTypes::IsProcess(pagelookup::TypeOf(thing))) {
        const std::optional<Point> n = EllipseNormalAt(thing, q);
        return n && (p.x - q.x) * n->x + (p.y - q.y) * n->y >= 0;
    }
    switch (SideOf(k)) {
    case 1: return p.y >= q.y;
    case 6: return p.x >= q.x;
    case 11: return p.y <= q.y;
    default: return p.x <= q.x;
    }
}

// True when p lies inside the thing's outline (a process's ellipse, else its box): a line
// from any of its points reaches p without leaving it.
bool WithinOutline(const drawing::Shape& thing, Point p) {
    const Box b = BoxOf(thing);
    if (!(b.left < p.x && p.x < b.right && b.bottom < p.y && p.y < b.top)) return false;
    if (!OpmTypes::IsProcess(pagelookup::TypeOf(thing))) return true;
    const double dx = (p.x - (b.left + b.right) / 2) / ((b.right - b.left) / 2);
    const double dy = (p.y - (b.bottom + b.top) / 2) / ((b.top - b.bottom) / 2);
    return dx * dx + dy * dy < 1;
}

// True when the segment from a to b passes through the inside of the box (its outline and
// a hair within it not counted).
bool CrossesInside(Point a, Point b, const Box& box) {
    constexpr double kHair = 1e-4;
    const PageBox inside{box.left + kHair, box.right - kHair, box.bottom + kHair, box.top - kHair};
    return inside.CrossedBy({a.x, a.y}, {b.x, b.y});
}

bool Holds(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.bottom <= inner.bottom &&
           inner.top <= outer.top;
}

// The boxes of the page's things, states and symbols that a line from a point of `thing`
// (`points`) to `p`, a point of `symbol`, may pass through: not theirs, nor those of the
// containers that hold either. Only the boxes along the band those lines sweep are read
// (things, states and symbols are boxes the page indexes; one without an area is crossed by
// no line): a symbol far across the page costs the cells between, not the page between.
std::vector<Box> BoxesBetween(const drawing::Shape& thing, const drawing::Shape& symbol,
                              const std::vector<Point>& points, Point p) {
    const Box a = BoxOf(thing), b = BoxOf(symbol);
    // With the boxes a line passes near enough to read as their edge.
    const Box span{std::min(a.left, b.left) - kLineClear, std::max(a.right, b.right) + kLineClear,
                   std::min(a.bottom, b.bottom) - kLineClear, std::max(a.top, b.top) + kLineClear};
    // Each line from a point q to p stays within the farthest q's distance of the line from
    // the thing's middle to p.
    const Point middle{(a.left + a.right) / 2, (a.bottom + a.top) / 2};
    double pad = kLineClear;
    for (const Point& q : points) pad = std::max(pad, kLineClear + std::hypot(q.x - middle.x, q.y - middle.y));
    std::vector<Box> boxes;
    for (const drawing::Shape& s :
         thing.ContainingPage().BoxesAlong({middle.x, middle.y}, {p.x, p.y}, pad)) {
        if (s == thing || s == symbol || s.Is1D()) continue;
        // The box first, its kind last: symbols stacked on the symbol's own spot hold it, and
        // are passed over without a cell read each.
        const Box box = BoxOf(s);
        if (box.right <= span.left || span.right <= box.left || box.top <= span.bottom ||
            span.top <= box.bottom)
            continue;
        if (Holds(box, a) || Holds(box, b)) continue;
        const OPMType t = pagelookup::TypeOf(s);
        if (!OpmTypes::IsThingOrState(t) && !OpmTypes::IsRelationSymbol(t)) continue;
        boxes.push_back(box);
    }
    return boxes;
}

// The side (its first point: 1, 6, 11 or 16) whose way a line leaves point k, at q: on a
// process's ellipse the way its normal there points most, as the router leaves it, else the
// side that holds k.
int SideLeftBy(const drawing::Shape& thing, int k, Point q) {
    const std::optional<Point> n = EllipseNormalAt(thing, q);
    if (!n) return SideOf(k);
    if (std::abs(n->x) >= std::abs(n->y)) return n->x >= 0 ? 6 : 16;
    return n->y >= 0 ? 1 : 11;
}

// The points of `thing` at which a link to `other` finds no way out: the line leaving the
// point square the way SideLeftBy tells for kRouteRoom enters a box of the page that is
// neither end nor holds one (a neighbour a hair beyond that side, such as the next state of
// the same object), or ends closer to it than half that room, where the line could only go
// on along its edge. So too where the line meets, about where that room ends, the outline of
// a box holding the thing and not the other: neither short of the outline nor clearly past
// it, the line turns along the thing's edge, its mark with it. The name written in a box
// holding the thing (an object's, over its states) is such a neighbour too: the line may
// cross that box, not its name.
std::set<int> PointsWithoutWayOut(const drawing::Shape& thing, const drawing::Shape& other) {
    std::set<int> blocked;
    const Box own = BoxOf(thing), far = BoxOf(other);
    const drawing::PageRect near{own.left - kRouteRoom, own.bottom - kRouteRoom,
                                 own.right + kRouteRoom, own.top + kRouteRoom};
    std::vector<Box> neighbours, leftBehind;
    for (const drawing::Shape& s : thing.ContainingPage().BoxesNear(near)) {
        if (s == thing || s == other || s.Is1D()) continue;
        const Box box = BoxOf(s);
        if (Holds(box, own) && !Holds(box, far)) leftBehind.push_back(box);
        constexpr double kAlongEdge = kRouteRoom / 2;
        if (Holds(box, own) || Holds(box, far)) {
            const drawing::PageRect name = s.NameBox();
            if (Holds(box, own) && !name.Empty())
                neighbours.push_back({name.left - kAlongEdge, name.right + kAlongEdge, name.bottom - kAlongEdge,
                                      name.top + kAlongEdge});
            continue;
        }
        neighbours.push_back({box.left - kAlongEdge, box.right + kAlongEdge, box.bottom - kAlongEdge,
                              box.top + kAlongEdge});
    }
    if (neighbours.empty() && leftBehind.empty()) return blocked;
    // How far ahead of the point the outline of `b` lies, out of the point's side.
    const auto outlineAhead = [](int side, const Point& q, const Box& b) {
        switch (side) {
        case 1: return b.top - q.y;
        case 6: return b.right - q.x;
        case 11: return q.y - b.bottom;
        default: return q.x - b.left;
        }
    };
    constexpr double kNearRoomEnd = kRouteRoom / 4;
    for (int k = 1; k <= std::min(thing.ConnectionPointCount(), 20); ++k) {
        const Point q = PointOnPage(thing, k);
        const int side = SideLeftBy(thing, k, q);
        Point out = q;
        switch (side) {
        case 1: out.y += kRouteRoom; break;
        case 6: out.x += kRouteRoom; break;
        case 11: out.y -= kRouteRoom; break;
        default: out.x -= kRouteRoom; break;
        }
        if (std::any_of(neighbours.begin(), neighbours.end(),
                        [&](const Box& b) { return CrossesInside(q, out, b); }) ||
            std::any_of(leftBehind.begin(), leftBehind.end(), [&](const Box& b) {
                return std::abs(outlineAhead(side, q, b) - kRouteRoom) < kNearRoomEnd;
            }))
            blocked.insert(k);
    }
    return blocked;
}

}  // namespace

int FacingPoint(const drawing::Shape& link, const drawing::Shape& thing,
                const drawing::Shape& symbol, int symbolPoint, int fallback) {
    if (thing.ConnectionPointCount() < 20 ||
        !symbol.CellExists("Connections.X" + std::to_string(symbolPoint)))
        return fallback;
    const Point p = PointOnPage(symbol, symbolPoint);
    // Each side from its middle point outwards, so that equal lengths keep the middle.
    std::vector<int> order;
    for (int g : {1, 6, 11, 16})
        for (int step : {2, 3, 1, 4, 0}) order.push_back(g + step);
    std::vector<Point> points;
    for (int k : order) points.push_back(PointOnPage(thing, k));
    const std::vector<Box> others = BoxesBetween(thing, symbol, points, p);
    const RowId id = pagelookup::RowIdOf(thing);
    const RowId self = pagelookup::RowIdOf(link);
    const std::set<int> used = PointsUsedByOthers(id, self);
    const std::set<int> usedByOtherKinds =
        PointsUsedByOthers(id, self, pagelookup::TypeOf(link), true);
    // Ranked by use by a link of another kind (never shared while another point faces it),
    // then by the boxes crossed, then by those passed so near that the line reads as their
    // edge, then by a way out through another link's mark, then by use, then by length.
    struct Candidate {
        int k, otherKind, crossed, passedNear, inUse;
        double length;
        std::tuple<int, int, int> Rank() const { return {otherKind, crossed, passedNear}; }
    };
    std::vector<Candidate> candidates;
    // A symbol inside the thing is met from within, at whichever point suits.
    const bool within = WithinOutline(thing, p);
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        const Point q = points[i];
        if (!within && !LeavesAtOnce(thing, k, q, p)) continue;
        int crossed = 0, passedNear = 0;
        for (const Box& b : others) {
            if (CrossesInside(q, p, b)) ++crossed;
            else if (CrossesInside(q, p, {b.left - kLineClear, b.right + kLineClear, b.bottom - kLineClear,
                                          b.top + kLineClear}))
                ++passedNear;
        }
        candidates.push_back({k, usedByOtherKinds.count(k) ? 1 : 0, crossed, passedNear, used.count(k) ? 1 : 0,
                              std::hypot(q.x - p.x, q.y - p.y)});
    }
    if (candidates.empty()) return fallback;
    // The marks are asked about only at the points ranked first so far: the rooms of the other
    // ends cost each point asked.
    const auto first = std::min_element(candidates.begin(), candidates.end(),
                                        [](const Candidate& a, const Candidate& b) { return a.Rank() < b.Rank(); });
    const std::tuple<int, int, int> top = first->Rank();
    std::erase_if(candidates, [&](const Candidate& c) { return c.Rank() != top; });
    std::vector<int> tied;
    for (const Candidate& c : candidates) tied.push_back(c.k);
    // A line leaving through a neighbouring end's mark reads as ending in it.
    const int end = GluedShapeAt(link, 1) == symbol ? 2 : 1;
    const std::set<int> throughMarks = drawing::PointsWithLineThroughMarks(link, end, thing, tied, {p.x, p.y});
    int best = fallback;
    int bestThroughMark = 0, bestUsed = 0;
    double bestLength = 0;
    bool found = false;
    for (const Candidate& c : candidates) {
        const int throughMark = throughMarks.count(c.k) ? 1 : 0;
        const bool shorter = c.length < bestLength - 1e-9;
        const bool better =
            !found || throughMark < bestThroughMark ||
            (throughMark == bestThroughMark && (c.inUse < bestUsed || (c.inUse == bestUsed && shorter)));
        if (!better) continue;
        found = true;
        best = c.k;
        bestThroughMark = throughMark;
        bestUsed = c.inUse;
        bestLength = c.length;
    }
    return best;
}

void FindNearestPointPair(const drawing::Shape& a, const drawing::Shape& b, int g, int h,
                          double& best, int& i, int& j, const std::set<int>& skipAtA,
                          const std::set<int>& skipAtB) {
    NearestPairOf(ShapePoints(a), ShapePoints(b), g, h, best, i, j, skipAtA, skipAtB);
}

bool IsConnectionPointFree(RowId id, int k, int side) {
    return !GluePointRows::AnyLinkAtPoint(id, k, side);
}

int GetStoredGluePoint(int end, const drawing::Shape& link) {
    const RowId origin = pagelookup::RowIdOf(GluedShapeAt(link, 1));
    const RowId target = pagelookup::RowIdOf(GluedShapeAt(link, 2));
    const std::optional<db::Value> stored =
        GluePointRows::GluePointOfOldestLinkBetween(origin, target, end);
    double point = 0;
    if (!stored || !db::parseNumber(stored->toString(), point)) return 1;
    return static_cast<int>(std::lround(point));
}

int StoredGluePointOfRow(RowId linkId, int end) {
    const std::optional<db::Value> v = GluePointRows::GluePointOfLink(linkId, end);
    double point = 0;
    if (!v || v->isNull() || !db::parseNumber(v->toString(), point)) return 0;
    return static_cast<int>(std::lround(point));
}

void GlueAtStoredPoints(const drawing::Shape& link) {
    const RowId id = pagelookup::RowIdOf(link);
    if (id < 1) return;
    const PageEventsSuppressed regluing;
    for (int end : {1, 2}) {
        try {
            const int point = StoredGluePointOfRow(id, end);
            if (point < 1) continue;
            const drawing::Shape target = GluedShapeAt(link, end);
            const std::string pointCell = "Connections.X" + std::to_string(point);
            if (target.CellExists(pointCell))
                link.Cells(end == 1 ? cellname::kBeginX : cellname::kEndX)
                    .GlueTo(target.Cells(pointCell));
        } catch (const drawing::Error&) {
            // An end that is no longer glued keeps where it is.
        }
    }
}

}  // namespace PageLayout
