#pragma once
// The picture a modeller reads, taken from the page: the boxes of things, states and
// relation symbols, and the routes of links, pipes and legs between them.
#include "diagram/PageAgainstRows.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/Drawing.h"
#include "store/OpmTypes.h"
#include "tests/support/LinesAlong.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct PictureBox {
    std::string name;
    double left = 0, right = 0, bottom = 0, top = 0;
};

inline std::ostream& operator<<(std::ostream& os, const PictureBox& b) {
    return os << b.name << " [" << b.left << ".." << b.right << "]x[" << b.bottom << ".." << b.top
              << "]";
}

// A shape as a message names it: by its text, or by its drawing name when it has none (a
// relation symbol).
inline std::string LabelOf(const drawing::Shape& s) { return s.Text().empty() ? s.Name() : s.Text(); }

inline PictureBox PictureBoxOf(const drawing::Shape& s) {
    const double x = s.Cells("PinX").ResultIU(), y = s.Cells("PinY").ResultIU();
    const double w = s.Cells("Width").ResultIU() / 2, h = s.Cells("Height").ResultIU() / 2;
    return {LabelOf(s), x - w, x + w, y - h, y + h};
}

// The part [from, to] of the segment from (x0, y0) to (x1, y1), as fractions of its length,
// that lies inside the rectangle, clipped one side at a time; none when it passes outside. A
// segment that only runs along or touches an edge is inside only where `edges` counts them.
struct SegmentPart {
    double from = 0, to = 1;
};
enum class Edges { Outside, Inside };
inline std::optional<SegmentPart> PartInside(double x0, double y0, double x1, double y1, double left,
                                             double bottom, double right, double top,
                                             Edges edges = Edges::Outside) {
    SegmentPart part;
    const double dx = x1 - x0, dy = y1 - y0;
    const bool closed = edges == Edges::Inside;
    const auto clip = [&](double p, double q) {
        if (p == 0) return closed ? q >= 0 : q > 0;
        const double t = q / p;
        if (p < 0) part.from = std::max(part.from, t);
        else part.to = std::min(part.to, t);
        return closed ? part.from <= part.to : part.from < part.to;
    };
    if (clip(-dx, x0 - left) && clip(dx, right - x0) && clip(-dy, y0 - bottom) && clip(dy, top - y0))
        return part;
    return std::nullopt;
}

// The distance from the segment from (x0, y0) to (x1, y1) to the box `b`, 0 where it meets it.
inline double SegmentDistance(double x0, double y0, double x1, double y1, const PictureBox& b) {
    const auto toBox = [&](double x, double y) {
        return std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.bottom - y, 0.0, y - b.top}));
    };
    const auto toSegment = [&](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0, length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length, 0.0, 1.0) : 0;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    };
    // A segment that meets the box, its edges included, is no distance from it; else the
    // nearest points are an end of the segment or a corner of the box.
    if (PartInside(x0, y0, x1, y1, b.left, b.bottom, b.right, b.top, Edges::Inside)) return 0;
    return std::min({toBox(x0, y0), toBox(x1, y1), toSegment(b.left, b.bottom), toSegment(b.left, b.top),
                     toSegment(b.right, b.bottom), toSegment(b.right, b.top)});
}

// True when the segment from (x0, y0) to (x1, y1) passes through the inside of `b` shrunk by
// `inset` on every side (a line that only grazes an edge does not count). With a negative
// `inset`, when it passes closer to the box than that: a line that passes a corner
// aslant counts by its distance from the corner.
inline bool SegmentCrosses(double x0, double y0, double x1, double y1, const PictureBox& b,
                           double inset = 0.02) {
    if (inset < 0) return SegmentDistance(x0, y0, x1, y1, b) < -inset;
    const double left = b.left + inset, right = b.right - inset;
    const double bottom = b.bottom + inset, top = b.top - inset;
    if (left >= right || bottom >= top) return false;
    return PartInside(x0, y0, x1, y1, left, bottom, right, top).has_value();
}

// The row of the shape's container, -1 when it has none.
inline RowId ParentRowOf(const drawing::Shape& s) {
    return static_cast<RowId>(std::lround(s.Cells("User.Parent").ResultIU()));
}

// The shape and every shape that holds it, innermost first.
inline std::vector<drawing::Shape> WithContainers(drawing::Page& page, drawing::Shape s) {
    std::vector<drawing::Shape> chain;
    for (int depth = 0; !s.IsNothing() && depth < 64; ++depth) {
        chain.push_back(s);
        const RowId parent = ParentRowOf(s);
        if (parent == kNoRow) break;
        s = pagelookup::ShapeByRow(page, parent, RowKind::Shape);
    }
    return chain;
}

// The boxes of things, states and relation symbols on the page.
inline std::vector<drawing::Shape> ModelBoxes(drawing::Page& page) {
    std::vector<drawing::Shape> boxes;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        const OPMType t = pagelookup::TypeOf(s);
        if (!s.Is1D() && (OpmTypes::IsThingOrState(t) || OpmTypes::IsRelationSymbol(t)))
            boxes.push_back(s);
    }
    return boxes;
}

// Every inner thing of the page that is not wholly inside its container's box.
inline std::vector<std::string> InnerThingsOutside(drawing::Page& page) {
    std::vector<std::string> outside;
    for (const drawing::Shape& s : ModelBoxes(page)) {
        const RowId parent = ParentRowOf(s);
        if (parent == kNoRow) continue;
        const drawing::Shape container = pagelookup::ShapeByRow(page, parent, RowKind::Shape);
        if (container.IsNothing()) continue;
        const PictureBox in = PictureBoxOf(s), c = PictureBoxOf(container);
        constexpr double kSlack = 1e-6;
        if (in.left < c.left - kSlack || in.right > c.right + kSlack ||
            in.bottom < c.bottom - kSlack || in.top > c.top + kSlack) {
            std::ostringstream told;
            told << in << " outside " << c;
            outside.push_back(told.str());
        }
    }
    return outside;
}

// Every two boxes of the page that overlap when neither holds the other, told as "a over b".
inline std::vector<std::string> OverlappingBoxes(drawing::Page& page) {
    const std::vector<drawing::Shape> boxes = ModelBoxes(page);
    std::vector<std::string> overlaps;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto holds = [&](const drawing::Shape& outer, const drawing::Shape& inner) {
                const std::vector<drawing::Shape> chain = WithContainers(page, inner);
                return std::find(chain.begin(), chain.end(), outer) != chain.end();
            };
            if (holds(boxes[i], boxes[j]) || holds(boxes[j], boxes[i])) continue;
            const PictureBox a = PictureBoxOf(boxes[i]), b = PictureBoxOf(boxes[j]);
            if (a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                overlaps.push_back(a.name + " over " + b.name);
        }
    return overlaps;
}

// Every line of the page (a link, pipe or leg glued at both ends) that passes through a box
// other than its two ends and the shapes that hold them, told as "line through box". With a
// negative `inset`, a line that passes that close outside such a box counts too.
inline std::vector<std::string> LinesThroughBoxes(drawing::Page& page, double inset = 0.02) {
    const std::vector<drawing::Shape> boxes = ModelBoxes(page);
    std::vector<std::string> crossings;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D() || line.Connects().Count() != 2) continue;
        std::vector<drawing::Shape> own = WithContainers(page, line.Connects().Item(1).ToSheet());
        for (const drawing::Shape& s : WithContainers(page, line.Connects().Item(2).ToSheet()))
            own.push_back(s);
        const std::vector<drawing::PagePoint> route = line.Route();
        for (const drawing::Shape& b : boxes) {
            if (std::find(own.begin(), own.end(), b) != own.end()) continue;
            bool crosses = false;
            for (size_t i = 1; i < route.size() && !crosses; ++i)
                crosses = SegmentCrosses(route[i - 1].x, route[i - 1].y, route[i].x, route[i].y,
                                         PictureBoxOf(b), inset);
            if (!crosses) continue;
            crossings.push_back(line.MasterName() + " " + LabelOf(own.front()) + "-" +
                                LabelOf(line.Connects().Item(2).ToSheet()) + " through " +
                                LabelOf(b));
        }
    }
    return crossings;
}

// Every line of the page (a link, pipe or leg glued at both ends) that runs beside the outline
// of a box other than its two ends and the shapes that hold them, no farther than `near` from
// it, for longer than `longest` inches in all, told as "line along box": a reader
// cannot tell whether it meets the box or enters it. A line through the box is told by
// LinesThroughBoxes instead.
inline std::vector<std::string> LinesAlongOutlines(drawing::Page& page, double near = 0.1, double longest = 0.25) {
    const std::vector<drawing::Shape> boxes = ModelBoxes(page);
    std::vector<std::string> found;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D() || line.Connects().Count() != 2) continue;
        std::vector<drawing::Shape> own = WithContainers(page, line.Connects().Item(1).ToSheet());
        for (const drawing::Shape& s : WithContainers(page, line.Connects().Item(2).ToSheet())) own.push_back(s);
        const std::vector<drawing::PagePoint> route = line.Route();
        for (const drawing::Shape& b : boxes) {
            if (std::find(own.begin(), own.end(), b) != own.end()) continue;
            const PictureBox box = PictureBoxOf(b);
            const drawing::Obstacle outline{{box.left, box.bottom, box.right, box.top},
                                            OpmTypes::IsProcess(pagelookup::TypeOf(b))};
            bool through = false;
            double along = 0;
            for (size_t i = 1; i < route.size(); ++i) {
                through = through || drawing::SegmentEnters(route[i - 1], route[i], outline);
                along += drawing::LengthNearOutline(route[i - 1], route[i], outline, near);
            }
            if (through || along <= longest) continue;
            found.push_back(line.MasterName() + " " + LabelOf(own.front()) + "-" +
                            LabelOf(line.Connects().Item(2).ToSheet()) + " along " + LabelOf(b));
        }
    }
    return found;
}

// A line of the page (a link, pipe or leg glued at both ends) as a reader follows it.
struct PictureLine {
    drawing::Shape shape;
    std::string name;
    std::vector<drawing::PagePoint> route;
    drawing::Connect ends[2];
};

// Every line of the page, its route made first: making one may make another again that runs
// along it.
inline std::vector<PictureLine> PictureLines(drawing::Page& page) {
    page.UpdateRoutes();
    std::vector<PictureLine> lines;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        if (!s.Is1D() || s.Connects().Count() != 2) continue;
        const drawing::Connects c = s.Connects();
        lines.push_back({s,
                         s.MasterName() + " " + LabelOf(c.Item(1).ToSheet()) + "-" + LabelOf(c.Item(2).ToSheet()),
                         s.Route(),
                         {c.Item(1), c.Item(2)}});
    }
    return lines;
}

// The routes of two lines as each is its own: links of one kind that leave one connection
// point (a fan) share their common stem, which is left out of both. `legsOfOneSymbol` says
// whether they are legs of one structure symbol.
struct OwnRoutes {
    std::vector<drawing::PagePoint> a, b;
    bool legsOfOneSymbol = false;
};

inline OwnRoutes OwnRoutesOf(const PictureLine& a, const PictureLine& b) {
    OwnRoutes own{a.route, b.route, false};
    bool fan = false;
    for (int ea = 0; ea < 2; ++ea)
        for (int eb = 0; eb < 2; ++eb) {
            const drawing::Connect &ca = a.ends[ea], &cb = b.ends[eb];
            if (ca.ToSheet() != cb.ToSheet()) continue;
            if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(ca.ToSheet()))) own.legsOfOneSymbol = true;
            if (fan || a.shape.MasterName() != b.shape.MasterName() || ca.ToPoint() <= 0 ||
                ca.ToPoint() != cb.ToPoint() || own.a.empty() || own.b.empty())
                continue;
            fan = true;
            // A fan: what follows its common stem is the lines' own.
            const std::vector<drawing::PagePoint> fa = RouteAfter(own.a, ea == 1, 0);
            const std::vector<drawing::PagePoint> fb = RouteAfter(own.b, eb == 1, 0);
            const double stem = CommonStem(fa, fb);
            own.a = RouteAfter(fa, false, stem);
            own.b = RouteAfter(fb, false, stem);
        }
    return own;
}

// Every two lines of different links (links, pipes, legs glued at both ends) that run along
// one another: on one line, or side by side no farther apart than `apart`, for longer than
// `shortest` inches, told as "line along line". A reader cannot tell which of the two goes
// where. Links of one kind that leave one connection point (a fan) may share their common
// stem, and the legs of one structure symbol may run together.
inline std::vector<std::string> LinesAlongOneAnother(drawing::Page& page, double apart = 0.03,
                                                     double shortest = 0.05) {
    const std::vector<PictureLine> lines = PictureLines(page);
    std::vector<std::string> found;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const OwnRoutes own = OwnRoutesOf(lines[i], lines[j]);
            if (!own.legsOfOneSymbol && RoutesRunAlong(own.a, own.b, apart, shortest))
                found.push_back(lines[i].name + " along " + lines[j].name);
        }
    return found;
}

// Every label of a line (its cardinalities, tag, probability or relation name) that a
// segment of another line's route crosses, told as "label "3" of line over line": the text
// cannot be read where a line runs through it. The common stem of a fan is each line's own.
inline std::vector<std::string> LabelsOverLines(drawing::Page& page) {
    const std::vector<PictureLine> lines = PictureLines(page);
    std::vector<std::string> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const drawing::PageRect label = lines[i].shape.LabelBox();
        if (label.Empty()) continue;
        const PictureBox box{lines[i].shape.Text(), label.left, label.right, label.bottom, label.top};
        for (size_t j = 0; j < lines.size(); ++j) {
            if (j == i) continue;
            const std::vector<drawing::PagePoint> other = OwnRoutesOf(lines[i], lines[j]).b;
            for (size_t k = 1; k < other.size(); ++k) {
                if (!SegmentCrosses(other[k - 1].x, other[k - 1].y, other[k].x, other[k].y, box, 0)) continue;
                found.push_back("label \"" + box.name + "\" of " + lines[i].name + " over " + lines[j].name);
                break;
            }
        }
    }
    return found;
}

// Every line of the page whose route runs off the page (left of or below its origin), told
// as "line off the page at (x, y)": the reader cannot see it there, nor print it. Where boxes
// lie off the page themselves, a line may go as far as a stub's reach beyond them.
inline std::vector<std::string> RoutesOffThePage(drawing::Page& page) {
    constexpr double kStubReach = 0.3;
    double leftmost = 0, lowest = 0;
    for (const drawing::Shape& s : ModelBoxes(page)) {
        const PictureBox b = PictureBoxOf(s);
        leftmost = std::min(leftmost, b.left - kStubReach);
        lowest = std::min(lowest, b.bottom - kStubReach);
    }
    std::vector<std::string> found;
    for (const PictureLine& line : PictureLines(page))
        for (const drawing::PagePoint& p : line.route)
            if (p.x < leftmost - 1e-9 || p.y < lowest - 1e-9) {
                std::ostringstream told;
                told << line.name << " off the page at (" << p.x << ", " << p.y << ")";
                found.push_back(told.str());
                break;
            }
    return found;
}

// How many separate stretches of `route` lie inside `b` shrunk by `inset` (a route that only
// grazes an edge is not inside there).
inline int StretchesInside(const std::vector<drawing::PagePoint>& route, const PictureBox& b,
                           double inset = 0.02) {
    const double left = b.left + inset, right = b.right - inset;
    const double bottom = b.bottom + inset, top = b.top - inset;
    if (left >= right || bottom >= top) return 0;
    int stretches = 0;
    bool inside = false;  // the route is inside where the last segment ended
    for (size_t i = 1; i < route.size(); ++i) {
        const std::optional<SegmentPart> part =
            PartInside(route[i - 1].x, route[i - 1].y, route[i].x, route[i].y, left, bottom, right, top);
        if (!part) {
            inside = false;
            continue;
        }
        if (!(inside && part->from <= 1e-12)) ++stretches;
        inside = part->to >= 1 - 1e-12;
    }
    return stretches;
}

// Every line of the page that enters a box holding one of its ends (the end's own box or a
// container of it) more than once, told as "line in and out of box": a route that steps out
// of the frame it ends in and comes back reads as two links.
inline std::vector<std::string> RoutesInAndOutOfTheirEnds(drawing::Page& page) {
    std::vector<std::string> found;
    for (const PictureLine& line : PictureLines(page)) {
        std::vector<drawing::Shape> holders;
        for (const drawing::Connect& end : line.ends)
            for (const drawing::Shape& s : WithContainers(page, end.ToSheet()))
                if (std::find(holders.begin(), holders.end(), s) == holders.end()) holders.push_back(s);
        for (const drawing::Shape& h : holders)
            if (StretchesInside(line.route, PictureBoxOf(h)) > 1)
                found.push_back(line.name + " in and out of " + LabelOf(h));
    }
    return found;
}

// The faults the page check finds on the page (diagram/PageAgainstRows.h), and those of them
// that say `what` ("runs through", "covers", "holds ends of", "lies outside", "drawn").
inline std::vector<std::string> PageFaults(drawing::Page& page) { return PageAgainstRows::Check(page); }
inline std::vector<std::string> PageFaults(drawing::Page& page, const std::string& what) {
    std::vector<std::string> faults;
    for (const std::string& f : PageFaults(page))
        if (f.find(what) != std::string::npos) faults.push_back(f);
    return faults;
}

}  // namespace testsupport
