// Glue: where glued parts sit, how they follow their shapes, and the connection events.
#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>

namespace drawing::detail {
namespace {

constexpr double kNudge = 0.001;  // how far a dynamic end steps off a connection point

// The box comes from the pin and size. Triangle masters give the turned triangle, and others the
// four corners counterclockwise from bottom left, which is the edge order Walk follows.
std::vector<Point> OutlinePolygon(const ShapeImpl& s) {
    double l = s.pinX - s.width / 2, b = s.pinY - s.height / 2;
    double r = l + s.width, t = b + s.height;
    if (s.master && s.master->outline == Outline::Triangle) return TriangleIn({l, b, r, t}, QuarterTurnsOf(s));
    return {{l, b}, {r, b}, {r, t}, {l, t}};
}

bool IsEllipse(const ShapeImpl& s) { return s.master && s.master->outline == Outline::Ellipse; }

// Where the ray from the shape's centre towards `aim` leaves its outline.
Point ExitPoint(const ShapeImpl& s, Point aim) {
    Point c = Centre(s);
    double dx = aim.x - c.x, dy = aim.y - c.y;
    if (std::hypot(dx, dy) < 1e-12) { dx = 0; dy = 1; }
    if (s.width <= 0 || s.height <= 0) return c;
    if (IsEllipse(s)) {
        double a = s.width / 2, b = s.height / 2;
        // Scales the direction onto (dx·t/a)² + (dy·t/b)² = 1: a 1.5 by 0.75 process aimed right
        // has a = 0.75, so the exit is 0.75 inches right of the pin.
        double t = 1 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
        return {c.x + t * dx, c.y + t * dy};
    }
    auto poly = OutlinePolygon(s);
    double best = -1;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Point p0 = poly[i], p1 = poly[(i + 1) % poly.size()];
        double ex = p1.x - p0.x, ey = p1.y - p0.y;
        // Solves centre + t·dir = p0 + u·edge by cross products. t > 0 keeps the forward ray, u in
        // [0, 1] with slack keeps corners, the smallest t is the first crossing, and parallel
        // edges are skipped.
        double den = dx * ey - dy * ex;
        if (std::abs(den) < 1e-15) continue;
        double t = ((p0.x - c.x) * ey - (p0.y - c.y) * ex) / den;
        double u = ((p0.x - c.x) * dy - (p0.y - c.y) * dx) / den;
        if (t > 0 && u >= -1e-12 && u <= 1 + 1e-12 && (best < 0 || t < best)) best = t;
    }
    if (best < 0) return c;
    return {c.x + best * dx, c.y + best * dy};
}

Point NearestOnSegment(const ShapeImpl& s, Point p) {
    double dx = s.ex - s.bx, dy = s.ey - s.by, len2 = dx * dx + dy * dy;
    // Projects p onto the link and clamps it to the link's ends; a zero-length link answers its
    // begin.
    double u = len2 > 0 ? ((p.x - s.bx) * dx + (p.y - s.by) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return {s.bx + u * dx, s.by + u * dy};
}

// Moves a point of the outline `dist` inches along it.
Point Walk(const ShapeImpl& s, Point q, double dist) {
    if (s.is1D) {
        double dx = s.ex - s.bx, dy = s.ey - s.by, len = std::hypot(dx, dy);
        if (len <= 0) return q;
        double u = ((q.x - s.bx) * dx + (q.y - s.by) * dy) / (len * len) + dist / len;
        // Past the end the step goes backwards instead: 0.9995 along a 1-inch link moved 0.001
        // gives 1.0005, then 0.9985.
        if (u > 1) u -= 2 * dist / len;
        return {s.bx + u * dx, s.by + u * dy};
    }
    Point c = Centre(s);
    if (IsEllipse(s)) {
        double a = s.width / 2, b = s.height / 2;
        double th = std::atan2((q.y - c.y) / b, (q.x - c.x) / a);
        // th is the ellipse's parameter, not the polar angle; speed is the arc length per radian
        // there, so dist / speed advances about dist inches counterclockwise.
        double speed = std::hypot(a * std::sin(th), b * std::cos(th));
        if (speed <= 0) return q;
        th += dist / speed;
        return {c.x + a * std::cos(th), c.y + b * std::sin(th)};
    }
    auto poly = OutlinePolygon(s);
    std::size_t edge = 0;
    double bestDist = 1e300, bestU = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Point p0 = poly[i], p1 = poly[(i + 1) % poly.size()];
        double ex = p1.x - p0.x, ey = p1.y - p0.y, l2 = ex * ex + ey * ey;
        double u = l2 > 0 ? std::clamp(((q.x - p0.x) * ex + (q.y - p0.y) * ey) / l2, 0.0, 1.0) : 0;
        double d = std::hypot(p0.x + u * ex - q.x, p0.y + u * ey - q.y);
        if (d < bestDist) { bestDist = d; edge = i; bestU = u; }
    }
    // From the nearest edge and fraction, the walk runs forward edge by edge with the leftover
    // distance, passing zero-length edges. After a full lap plus one edge, q is returned
    // unchanged.
    double remaining = dist;
    double u = bestU;
    for (std::size_t n = 0; n <= poly.size(); ++n) {
        Point p0 = poly[edge], p1 = poly[(edge + 1) % poly.size()];
        double len = std::hypot(p1.x - p0.x, p1.y - p0.y);
        double left = (1 - u) * len;
        if (remaining <= left && len > 0) {
            double v = u + remaining / len;
            return {p0.x + v * (p1.x - p0.x), p0.y + v * (p1.y - p0.y)};
        }
        remaining -= left;
        edge = (edge + 1) % poly.size();
        u = 0;
    }
    return q;
}

double Round4(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

// True when the program's 4-decimal look-up would take q for one of the shape's points.
bool OnConnectionPoint(const ShapeImpl& s, Point q) {
    for (int k = 1; k <= s.PointCount(); ++k) {
        Point p = PointPosition(s, k);
        bool sameRounded = Round4(q.x) == Round4(p.x) && Round4(q.y) == Round4(p.y);
        // Values either side of a half step, such as 0.12344 and 0.12346, round apart, so nearness
        // within 1.5e-4 on both axes also counts.
        bool close = std::abs(q.x - p.x) < 1.5e-4 && std::abs(q.y - p.y) < 1.5e-4;
        if (sameRounded || close) return true;
    }
    return false;
}

Point DynamicPosition(const ShapeImpl& target, Point aim) {
    Point q = target.is1D ? NearestOnSegment(target, aim) : ExitPoint(target, aim);
    // Takes at most 16 steps of 0.001 inches, so the end moves at most 0.016 inches off its exit
    // point, and it stays on a point it still meets after that.
    for (int tries = 0; tries < 16 && OnConnectionPoint(target, q); ++tries)
        q = Walk(target, q, kNudge);
    return q;
}

Glue* FindGlue(ShapeImpl& s, int part) {
    for (auto& g : s.glues)
        if (g.fromPart == part) return &g;
    return nullptr;
}

Point EndPoint(const ShapeImpl& s, int part) {
    return part == kBegin ? Point{s.bx, s.by} : Point{s.ex, s.ey};
}

void SetEnd(ShapeImpl& s, int part, Point p) {
    if (part == kBegin) { s.bx = p.x; s.by = p.y; }
    else { s.ex = p.x; s.ey = p.y; }
}

// Removes one entry only: a link with both ends on one shape is listed there twice, once per glue.
void RemoveOne(std::vector<ShapeImpl*>& v, ShapeImpl* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

void ReflowFrom(ShapeImpl& s, std::uint64_t mark) {
    // Marking before recursing stops loops of shapes glued to each other, and each shape reached
    // is placed once per reflow.
    s.reflowMark = mark;
    for (std::size_t i = 0; i < s.incoming.size(); ++i) {
        ShapeImpl* f = s.incoming[i];
        if (f->reflowMark == mark) continue;
        PlaceGlues(*f);
        ReflowFrom(*f, mark);
    }
}

}  // namespace

Point Centre(const ShapeImpl& s) {
    if (s.is1D) return {(s.bx + s.ex) / 2, (s.by + s.ey) / 2};
    return {s.pinX, s.pinY};
}

Point PointPosition(const ShapeImpl& s, int k) {
    if (s.is1D) {
        if (k == 1) return {s.bx, s.by};
        if (k == 2) return {s.ex, s.ey};
        // A route is made on its first read, also through a point of it.
        return MiddleOfRoute(const_cast<ShapeImpl&>(s));
    }
    // The master's fraction is turned with the shape, then spread over its box: unturned (0.5, 1)
    // on a 1.5 by 0.75 box pinned at (2, 3) gives (2, 3.375). at() throws for a k out of range.
    const auto& kept = s.ConnectionPoints().at(static_cast<std::size_t>(k - 1));
    const PagePoint f = TurnedFraction({kept.first, kept.second}, QuarterTurnsOf(s));
    return {s.pinX - s.width / 2 + f.x * s.width, s.pinY - s.height / 2 + f.y * s.height};
}

void PlaceGlues(ShapeImpl& s) {
    if (s.is1D) {
        // Static ends first: a dynamic end aims at the other end while that one is loose.
        for (auto& g : s.glues)
            if (g.toPoint > 0) SetEnd(s, g.fromPart, PointPosition(*g.to, g.toPoint));
        for (auto& g : s.glues) {
            if (g.toPoint > 0) continue;
            int other = g.fromPart == kBegin ? kEnd : kBegin;
            Glue* og = FindGlue(s, other);
            // Aiming at the centre of the other end's shape, or at the loose other end, makes the
            // two ends of a link face each other.
            Point aim = og ? Centre(*og->to) : EndPoint(s, other);
            SetEnd(s, g.fromPart, DynamicPosition(*g.to, aim));
        }
        GeometryChanged(s);
        return;
    }
    // A 2D shape moves rather than deforms: each glue shifts the pin so the shape's own point
    // lands on the target's point or centre, and the last glue listed decides the result.
    for (auto& g : s.glues) {
        Point target = g.toPoint > 0 ? PointPosition(*g.to, g.toPoint) : Centre(*g.to);
        Point own = PointPosition(s, g.fromPart);
        s.pinX += target.x - own.x;
        s.pinY += target.y - own.y;
    }
    GeometryChanged(s);
}

void Reflow(ShapeImpl& moved) {
    if (!moved.page) return;
    // A fresh epoch per call makes marks left by earlier reflows count as unvisited.
    ReflowFrom(moved, ++moved.page->reflowEpoch);
}

void RaiseConnections(PageImpl& page, bool added, ShapeImpl& from, const Glue& glue) {
    auto handler = added ? page.owner->Events.ConnectionsAdded : page.owner->Events.ConnectionsDeleted;
    if (handler) handler(MakeConnects({MakeConnect(from, glue)}));
}

void GlueCell(ShapeImpl& from, std::string_view fromCell, ShapeImpl& to, std::string_view toCell) {
    if (!from.Alive() || !to.Alive()) throw ShapeGone("The shape was deleted.");
    if (from.isSub || from.isSheet || to.isSub || to.isSheet || from.page != to.page)
        throw Error("Only shapes of one page glue to each other.");
    if (&from == &to) throw Error("A shape cannot be glued to itself.");
    // part is kBegin or kEnd for a link, or a connection point number for a 2D shape. toPoint 0
    // means dynamic glue to the target's pin, and k > 0 means static glue to point k.
    int part = 0;
    if (from.is1D) {
        if (fromCell == "BeginX" || fromCell == "BeginY") part = kBegin;
        else if (fromCell == "EndX" || fromCell == "EndY") part = kEnd;
    } else {
        int k = PointOfCellName(fromCell);
        if (k >= 1 && k <= from.PointCount()) part = k;
    }
    if (part == 0) throw Error("The cell \"" + std::string(fromCell) + "\" cannot be glued.");
    int toPoint = -1;
    if (toCell == "PinX" || toCell == "PinY") toPoint = 0;
    else if (int k = PointOfCellName(toCell); k >= 1 && k <= to.PointCount()) toPoint = k;
    if (toPoint < 0)
        throw Error("The shape \"" + to.name + "\" has no cell \"" + std::string(toCell) + "\".");

    PageImpl& page = *from.page;
    // These keep the shapes, and the old target, alive through the handlers below even if one of
    // them deletes them.
    auto keepFrom = from.shared_from_this();
    auto keepTo = to.shared_from_this();
    std::shared_ptr<ShapeImpl> keepOld;
    Glue old;
    bool hadOld = false;
    // An existing glue of the part is overwritten in place, after its old target loses one
    // incoming entry and hears of it, so a part never holds two glues.
    if (Glue* g = FindGlue(from, part)) {
        old = *g;
        hadOld = true;
        keepOld = g->to->shared_from_this();
        RemoveOne(g->to->incoming, &from);
        GlueOntoChanged(*g->to, from, part, g->toPoint, -1);
        *g = Glue{part, &to, toPoint};
    } else {
        from.glues.push_back(Glue{part, &to, toPoint});
    }
    to.incoming.push_back(&from);
    GlueOntoChanged(to, from, part, toPoint, 1);
    PlaceGlues(from);
    Reflow(from);
    page.Changed();

    if (hadOld && old.to != &to && from.Alive()) {
        // Re-glued elsewhere: the old connection is reported first (the link then still
        // holds its connections), then the new one if it survived the handler.
        RaiseConnections(page, false, from, old);
    }
    if (!from.Alive() || !to.Alive()) return;
    Glue* now = FindGlue(from, part);
    // A handler may have re-glued, released or deleted the part, so the addition is reported only
    // while the glue is still the one just made.
    if (now && now->to == &to && now->toPoint == toPoint) {
        Glue copy = *now;
        RaiseConnections(*from.page, true, from, copy);
    }
}

void ReleaseEnd(ShapeImpl& link, int part, double x, double y) {
    if (!link.Alive()) throw ShapeGone("The shape was deleted.");
    if (!link.is1D) throw Error("Only a link has ends to release.");
    auto keep = link.shared_from_this();
    std::shared_ptr<ShapeImpl> keepOld;
    Glue old;
    bool hadOld = false;
    // Only this part's glue is removed; a dynamic glue on the other end is then re-aimed by
    // PlaceGlues at the new loose point.
    for (auto it = link.glues.begin(); it != link.glues.end(); ++it) {
        if (it->fromPart != part) continue;
        old = *it;
        hadOld = true;
        keepOld = it->to->shared_from_this();
        RemoveOne(it->to->incoming, &link);
        GlueOntoChanged(*it->to, link, it->fromPart, it->toPoint, -1);
        link.glues.erase(it);
        break;
    }
    SetEnd(link, part, {x, y});
    PlaceGlues(link);
    Reflow(link);
    PageImpl& page = *link.page;
    page.Changed();
    if (hadOld) RaiseConnections(page, false, link, old);
}

void DeleteShape(ShapeImpl& s) {
    if (s.deleting) return;  // its deletion is already under way
    if (!s.Alive()) throw ShapeGone("The shape was deleted.");
    if (s.isSub || s.isSheet) throw Error("Only shapes of the page can be deleted.");
    // Set before the handler runs, so deleting this shape again from inside the handler returns at
    // once.
    s.deleting = true;
    auto keep = s.shared_from_this();
    auto handler = s.page->owner->Events.BeforeShapeDelete;
    auto finish = [&s] {
        if (!s.page) return;  // the page closed inside the handler
        PageImpl& page = *s.page;
        page.RemoveShape(s);
        page.Changed();
    };
    // The handler sees the shape still on its page. Removal runs whether or not the handler
    // throws, and its exception is rethrown afterwards.
    try {
        if (handler) handler(MakeShape(keep));
    } catch (...) {
        finish();  // a failing handler does not stop the deletion
        throw;
    }
    finish();
}

}  // namespace drawing::detail
