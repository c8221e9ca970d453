/*
 * Checks a drawn page for layout faults and returns them as readable sentences. A Checker first
 * makes every stale route again, then walks the shapes in page order. Each link is tested for
 * running through boxes or their names and through other links' end marks, and for its label and
 * marks covering names, labels and marks. Each other shape is tested against the container the
 * rules give it, and finally glue points that hold ends of more than one kind of link are
 * reported. The rules supply the names used in messages and which shape contains which.
 */
#include "platform/drawing/PageCheck.h"

#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace drawing {

using detail::ShapeImpl;

namespace {

// Made for a single Run, which moves the gathered faults out as its result.
class Checker {
public:
    Checker(detail::PageImpl& page, const PageCheckRules& rules) : page_(page), rules_(rules) {}

    // Routes are made again first because the checks below read each link's stored route without
    // making it.
    std::vector<std::string> Run() {
        detail::RouteStale(page_);
        for (const auto& s : page_.order) {
            if (!s) continue;
            if (s->is1D) {
                LineThroughBoxes(*s);
                LineThroughMarks(*s);
                LabelAndMarks(*s);
            } else {
                InsideContainer(*s);
            }
        }
        SharedPoints();
        return std::move(faults_);
    }

private:
    // Uses the rules' name when one is given, else the shape's text, or its name when the text is
    // empty.
    std::string NameOf(const ShapeImpl& s) const {
        if (rules_.nameOf) return rules_.nameOf(detail::MakeShape(std::const_pointer_cast<ShapeImpl>(s.shared_from_this())));
        return s.text.empty() ? s.name : s.text;
    }

    // Returns the shape glued at the given end of the link (from the first matching glue), or null
    // when that end is free.
    const ShapeImpl* EndOf(const ShapeImpl& link, int part) const {
        for (const detail::Glue& g : link.glues)
            if (g.fromPart == part) return g.to;
        return nullptr;
    }

    // Reads as "kind begin-end": the kind is the master's name (or the link's own name without a
    // master), and a free end shows as ?.
    std::string LinkName(const ShapeImpl& link) const {
        const ShapeImpl* b = EndOf(link, detail::kBegin);
        const ShapeImpl* e = EndOf(link, detail::kEnd);
        return (link.master ? link.master->name : link.name) + " " + (b ? NameOf(*b) : "?") + "-" +
               (e ? NameOf(*e) : "?");
    }

    Shape ContainerOf(const ShapeImpl& s) const {
        if (!rules_.containerOf) return Shape();
        return rules_.containerOf(detail::MakeShape(std::const_pointer_cast<ShapeImpl>(s.shared_from_this())));
    }

    // An end, the shapes its rules say hold it, and the boxes whose box holds it.
    void AddHolders(const ShapeImpl* end, std::set<const ShapeImpl*>& allowed) const {
        if (!end) return;
        allowed.insert(end);
        Shape held = detail::MakeShape(std::const_pointer_cast<ShapeImpl>(end->shared_from_this()));
        // Follows the rules' container chain upwards for at most 64 steps, so a chain that loops
        // still ends; the chain stops at the first empty or deleted answer.
        for (int depth = 0; depth < 64; ++depth) {
            held = ContainerOf(*detail::ImplOf(held));
            if (held.IsNothing() || !held.Exists()) break;
            allowed.insert(detail::ImplOf(held).get());
        }
        // A line end has no box, so only 2D ends add the boxes that wholly hold them.
        if (end->is1D) return;
        const PageRect box = detail::BoxOf(*end);
        for (ShapeImpl* s : detail::BoxesNear(page_, box))
            if (detail::BoxOf(*s).Holds(box)) allowed.insert(s);
    }

    // Boxes come from the route's bounding rectangle and are sorted by slot, so faults come out in
    // page order even though BoxesNear gives none. A box holding an end may be crossed but has its
    // name checked; any other box entered by a segment gives one fault, however many segments
    // enter it.
    void LineThroughBoxes(const ShapeImpl& link) {
        const std::vector<PagePoint>& route = link.route;
        if (route.size() < 2) return;
        std::set<const ShapeImpl*> allowed;
        AddHolders(EndOf(link, detail::kBegin), allowed);
        AddHolders(EndOf(link, detail::kEnd), allowed);
        PageRect area{route[0].x, route[0].y, route[0].x, route[0].y};
        for (const PagePoint& p : route) area.Include(p);
        std::vector<ShapeImpl*> near = detail::BoxesNear(page_, area);
        std::sort(near.begin(), near.end(), [](const ShapeImpl* a, const ShapeImpl* b) { return a->slot < b->slot; });
        for (ShapeImpl* box : near) {
            if (allowed.count(box)) {
                // Its own ends it only meets at their outlines.
                if (box != EndOf(link, detail::kBegin) && box != EndOf(link, detail::kEnd)) ThroughName(link, *box);
                continue;
            }
            const Obstacle o = detail::ObstacleOf(*box);
            for (std::size_t i = 1; i < route.size(); ++i) {
                if (!SegmentEnters(route[i - 1], route[i], o)) continue;
                faults_.push_back(LinkName(link) + " runs through " + NameOf(*box));
                break;
            }
        }
    }

    // A line may cross a box that holds an end, but not the name written in it (unless the
    // name runs over an end's own box, where the line must meet it).
    void ThroughName(const ShapeImpl& link, const ShapeImpl& box) {
        // A box without a name is passed over.
        const PageRect name = detail::NameBoxOf(box);
        if (name.Empty()) return;
        for (const ShapeImpl* end : {EndOf(link, detail::kBegin), EndOf(link, detail::kEnd)})
            if (end && !end->is1D && name.Overlaps(detail::BoxOf(*end))) return;
        const std::vector<PagePoint>& route = link.route;
        for (std::size_t i = 1; i < route.size(); ++i) {
            if (!SegmentEnters(route[i - 1], route[i], Obstacle{name, false}, 0)) continue;
            faults_.push_back(LinkName(link) + " runs through the name of " + NameOf(box));
            return;
        }
    }

    // Two links whose marks share their tip share a point: a fan of one kind, one mark drawn
    // twice, or two kinds at one point, told once as such (SharedPoints).
    static bool SamePoint(PagePoint ta, PagePoint tb) { return std::hypot(ta.x - tb.x, ta.y - tb.y) < 1e-6; }

    // A line running through another link's end mark reads as ending in it. A mark at one of
    // the line's own ends is a fan's, which the line shares.
    void LineThroughMarks(const ShapeImpl& link) {
        const std::vector<PagePoint>& route = link.route;
        if (route.size() < 2) return;
        std::vector<ShapeImpl*> near = detail::LinksNear(page_, BoundsOf(route));
        std::sort(near.begin(), near.end(), [](const ShapeImpl* a, const ShapeImpl* b) { return a->slot < b->slot; });
        // Links are sorted by slot for page order, and each other link is reported at most once,
        // at the first of its marks that the route crosses. A mark whose tip lies within 1e-6 of
        // either end of this route is passed over.
        for (ShapeImpl* other : near) {
            if (other == &link) continue;
            for (const detail::EndMark& mark : other->marks) {
                if (SamePoint(mark.tip, route.front()) || SamePoint(mark.tip, route.back())) continue;
                bool crosses = false;
                for (std::size_t i = 1; i < route.size() && !crosses; ++i)
                    crosses = ConvexOverlap({route[i - 1], route[i]}, mark.outline);
                if (!crosses) continue;
                faults_.push_back(LinkName(link) + " runs through an end mark of " + LinkName(*other));
                break;
            }
        }
    }

    // Gathers the link's own items (its label first when it has one, then each end mark) and tests
    // each against the names of boxes within 1.0 of it and against the labels and marks of nearby
    // links.
    void LabelAndMarks(const ShapeImpl& link) {
        struct Item {
            std::string what;
            std::vector<PagePoint> poly;
            PagePoint tip;
        };
        std::vector<Item> own;
        if (!link.labelBox.Empty())
            own.push_back({"label \"" + link.text + "\" of " + LinkName(link), Corners(link.labelBox), {}});
        for (const detail::EndMark& mark : link.marks) own.push_back({"end mark of " + LinkName(link), mark.outline, mark.tip});
        for (std::size_t k = 0; k < own.size(); ++k) {
            const auto& [what, poly, tip] = own[k];
            // Only item 0 can be the label, and only when the label box is set; every other item
            // is a mark.
            const bool isLabel = k == 0 && !link.labelBox.Empty();
            const PageRect area = BoundsOf(poly);
            for (ShapeImpl* box : detail::BoxesNear(page_, area.Grown(1.0))) {
                // A mark sits outside its own end's outline, which its name keeps inside.
                if (!isLabel && (box == EndOf(link, detail::kBegin) || box == EndOf(link, detail::kEnd))) continue;
                const PageRect name = detail::NameBoxOf(*box);
                if (!name.Empty() && ConvexOverlap(poly, Corners(name)))
                    faults_.push_back(what + " covers the name of " + NameOf(*box));
            }
            for (ShapeImpl* other : detail::LinksNear(page_, area)) {
                // Each pair once: from the later link in page order, over the earlier one.
                if (other == &link || other->slot > link.slot) continue;
                if (!other->labelBox.Empty() && ConvexOverlap(poly, Corners(other->labelBox)))
                    faults_.push_back(what + " covers label \"" + other->text + "\" of " + LinkName(*other));
                for (const detail::EndMark& mark : other->marks) {
                    // Two marks sharing a tip are left to SharedPoints, which reports them once
                    // per point; a label is tested against every mark.
                    if (!isLabel && SamePoint(tip, mark.tip)) continue;
                    if (ConvexOverlap(poly, mark.outline))
                        faults_.push_back(what + " covers an end mark of " + LinkName(*other));
                }
            }
        }
    }

    // The inner box must lie within the container's box grown by 0.01, and for an elliptic
    // container each inner corner must also lie inside the ellipse with its semi-axes grown by
    // 0.01. Example: a 4 by 2 container gives a = 2.01 and b = 1.01; a corner offset by (1.5, 0.8)
    // gives 0.557 + 0.627 = 1.18 > 1, so it is outside.
    void InsideContainer(const ShapeImpl& s) {
        // Sub-shapes and the page sheet have no container to check.
        if (s.isSub || s.isSheet) return;
        const Shape container = ContainerOf(s);
        if (container.IsNothing() || !container.Exists()) return;
        const ShapeImpl& c = *detail::ImplOf(container);
        const PageRect inner = detail::BoxOf(s), outer = detail::BoxOf(c);
        bool inside = outer.Grown(0.01).Holds(inner);
        if (inside && c.master && c.master->outline == Outline::Ellipse) {
            const double a = outer.Width() / 2 + 0.01, b = outer.Height() / 2 + 0.01;
            const PagePoint centre = outer.Centre();
            for (const PagePoint& p : Corners(inner)) {
                const double dx = (p.x - centre.x) / a, dy = (p.y - centre.y) / b;
                if (dx * dx + dy * dy > 1) inside = false;
            }
        }
        if (!inside) faults_.push_back(NameOf(s) + " lies outside " + NameOf(c));
    }

    // Groups the glues of mastered links by the 2D shape and numbered point they land on,
    // collecting the distinct master names. The map orders points by the shape's slot and then
    // point number, and the set orders kinds by name, so Data and Flow at one point read "holds
    // ends of Data and Flow". A point with a single kind gives no fault, however many links it
    // holds.
    void SharedPoints() {
        std::map<std::pair<std::size_t, int>, std::pair<const ShapeImpl*, std::set<std::string>>> points;
        for (const auto& s : page_.order) {
            if (!s || !s->is1D || !s->master) continue;
            for (const detail::Glue& g : s->glues) {
                // Point numbers of 0 or below, and glues onto lines, do not name a point of a box.
                if (g.toPoint <= 0 || g.to->is1D) continue;
                auto& entry = points[{g.to->slot, g.toPoint}];
                entry.first = g.to;
                entry.second.insert(s->master->name);
            }
        }
        for (const auto& [key, entry] : points) {
            if (entry.second.size() < 2) continue;
            std::string kinds;
            for (const std::string& k : entry.second) kinds += (kinds.empty() ? "" : " and ") + k;
            faults_.push_back("point " + std::to_string(key.second) + " of " + NameOf(*entry.first) +
                              " holds ends of " + kinds);
        }
    }

    detail::PageImpl& page_;
    const PageCheckRules& rules_;
    std::vector<std::string> faults_;
};

}  // namespace

// Each call runs a fresh Checker, so faults do not carry over between calls.
std::vector<std::string> CheckPage(const Page& page, const PageCheckRules& rules) {
    return Checker(page.Impl(), rules).Run();
}

}  // namespace drawing
