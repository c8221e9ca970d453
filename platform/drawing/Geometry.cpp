#include "platform/drawing/Geometry.h"

#include "platform/drawing/FontAdvance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace drawing {

void PageRect::Include(const PageRect& o) {
    left = std::min(left, o.left);
    bottom = std::min(bottom, o.bottom);
    right = std::max(right, o.right);
    top = std::max(top, o.top);
}

void PageRect::Include(PagePoint p) { Include(PageRect{p.x, p.y, p.x, p.y}); }

PagePoint TurnedFraction(PagePoint f, int quarterTurns) {
    for (int turn = ((quarterTurns % 4) + 4) % 4; turn > 0; --turn) f = {1 - f.y, f.x};
    return f;
}

std::vector<PagePoint> TriangleIn(const PageRect& box, int quarterTurns) {
    std::vector<PagePoint> corners;
    for (const PagePoint f : {PagePoint{0.5, 1}, PagePoint{1, 0}, PagePoint{0, 0}}) {
        const PagePoint t = TurnedFraction(f, quarterTurns);
        corners.push_back({box.left + t.x * box.Width(), box.bottom + t.y * box.Height()});
    }
    return corners;
}

namespace {

// A stretch of a segment a + t (b - a), as the fractions t where it begins and ends.
struct Stretch {
    double from = 0, to = 0;
};

// The part of the segment strictly inside `r`, clipped one side at a time.
std::optional<Stretch> StretchInBox(PagePoint a, PagePoint b, const PageRect& r) {
    if (r.Empty()) return std::nullopt;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const auto clip = [&](double p, double q) {
        if (p == 0) return q > 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 < t1;
    };
    if (clip(-dx, a.x - r.left) && clip(dx, r.right - a.x) && clip(-dy, a.y - r.bottom) && clip(dy, r.top - a.y))
        return Stretch{t0, t1};
    return std::nullopt;
}

// The part of the segment inside the ellipse inscribed in `r`.
std::optional<Stretch> StretchInEllipse(PagePoint a, PagePoint b, const PageRect& r) {
    if (r.Empty()) return std::nullopt;
    const PagePoint c = r.Centre();
    const double rx = r.Width() / 2, ry = r.Height() / 2;
    // Where |A + tD| = 1 in the ellipse's unit circle.
    const double ax = (a.x - c.x) / rx, ay = (a.y - c.y) / ry;
    const double dx = (b.x - a.x) / rx, dy = (b.y - a.y) / ry;
    const double qa = dx * dx + dy * dy, qb = ax * dx + ay * dy, qc = ax * ax + ay * ay - 1;
    if (qa <= 0) return std::nullopt;
    const double disc = qb * qb - qa * qc;
    if (disc <= 0) return std::nullopt;
    const double t0 = std::max(0.0, (-qb - std::sqrt(disc)) / qa), t1 = std::min(1.0, (-qb + std::sqrt(disc)) / qa);
    if (t0 >= t1) return std::nullopt;
    return Stretch{t0, t1};
}

bool SegmentEntersEllipse(PagePoint a, PagePoint b, const PageRect& r) {
    if (r.Empty()) return false;
    const PagePoint c = r.Centre();
    const double rx = r.Width() / 2, ry = r.Height() / 2;
    // In the ellipse's unit circle: the nearest point of the segment to the centre.
    const double ax = (a.x - c.x) / rx, ay = (a.y - c.y) / ry;
    const double dx = (b.x - a.x) / rx, dy = (b.y - a.y) / ry;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(-(ax * dx + ay * dy) / l2, 0.0, 1.0) : 0;
    const double px = ax + t * dx, py = ay + t * dy;
    return px * px + py * py < 1;
}

// The total length of the union of the stretches, as a fraction of the segment.
double UnionOf(std::vector<Stretch> parts) {
    std::sort(parts.begin(), parts.end(), [](const Stretch& p, const Stretch& q) { return p.from < q.from; });
    double total = 0, reached = 0;
    for (const Stretch& p : parts) {
        const double from = std::max(p.from, reached);
        if (p.to > from) total += p.to - from;
        reached = std::max(reached, p.to);
    }
    return total;
}

}  // namespace

bool SegmentEnters(PagePoint a, PagePoint b, const Obstacle& o, double inset) {
    const PageRect shrunk = o.box.Grown(-inset);
    return o.ellipse ? SegmentEntersEllipse(a, b, shrunk) : StretchInBox(a, b, shrunk).has_value();
}

double LengthNearOutline(PagePoint a, PagePoint b, const Obstacle& o, double near) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0 || o.box.Empty()) return 0;
    std::vector<Stretch> parts;
    const auto add = [&](const std::optional<Stretch>& part) {
        if (part) parts.push_back(*part);
    };
    if (o.ellipse) {
        add(StretchInEllipse(a, b, o.box.Grown(near)));
    } else {
        // The box grown by `near` with rounded corners: grown across, grown upright, and a
        // disc about each corner.
        const PageRect& r = o.box;
        add(StretchInBox(a, b, {r.left - near, r.bottom, r.right + near, r.top}));
        add(StretchInBox(a, b, {r.left, r.bottom - near, r.right, r.top + near}));
        for (const PagePoint& corner : Corners(r))
            add(StretchInEllipse(a, b, PageRect::Around(corner, 2 * near, 2 * near)));
    }
    return UnionOf(std::move(parts)) * len;
}

std::vector<PagePoint> Corners(const PageRect& r) {
    return {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
}

PageRect BoundsOf(const std::vector<PagePoint>& points) {
    PageRect r{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const PagePoint& p : points) r.Include(p);
    return r;
}

bool ConvexOverlap(const std::vector<PagePoint>& a, const std::vector<PagePoint>& b) {
    constexpr double kHair = 1e-3;
    // Separating axes: the normals of both polygons' edges.
    for (const auto* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const PagePoint p = (*poly)[i], q = (*poly)[(i + 1) % poly->size()];
            const double nx = p.y - q.y, ny = q.x - p.x, len = std::hypot(nx, ny);
            if (len <= 0) continue;
            double amin = std::numeric_limits<double>::max(), amax = -amin;
            double bmin = amin, bmax = -amin;
            for (const PagePoint& v : a) {
                const double d = (v.x * nx + v.y * ny) / len;
                amin = std::min(amin, d);
                amax = std::max(amax, d);
            }
            for (const PagePoint& v : b) {
                const double d = (v.x * nx + v.y * ny) / len;
                bmin = std::min(bmin, d);
                bmax = std::max(bmax, d);
            }
            if (amax <= bmin + kHair || bmax <= amin + kHair) return false;
        }
    }
    return !a.empty() && !b.empty();
}

TextRoom RoomOfText(const std::string& text, double charSize, double wrapWidth, Advances advances) {
    // The page font's average advance and line height, as fractions of its size.
    constexpr double kAverageAdvance = 0.55, kLineHeight = 1.2;
    double widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        double width = 0;
        for (std::size_t i = start; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            // UTF-8 continuation bytes take no room of their own, nor does a carriage return.
            if ((byte & 0xC0) == 0x80 || byte == '\r') continue;
            width += (advances == Advances::PageFont ? FontAdvance(byte) : kAverageAdvance) * charSize;
        }
        int rows = 1;
        if (wrapWidth > 0 && width > wrapWidth) {
            rows = static_cast<int>(std::ceil(width / wrapWidth));
            width = wrapWidth;
        }
        widest = std::max(widest, width);
        lines += rows;
        start = end + 1;
    }
    if (text.empty()) return {};
    return {widest, lines * kLineHeight * charSize};
}

}  // namespace drawing
