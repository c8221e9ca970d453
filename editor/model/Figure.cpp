/*
 * Implements what every symbol shares: construction with ids from the document, the twelve
 * connection points taken from the rectangle, and the non-owning attached lists that a symbol and
 * its links keep toward each other. It also covers nearest-point searches and moves held inside
 * the stored coordinate range. MoveResize and SetBounds recompute the points, and so does
 * SetSizeFactor for any factor but 5. MoveLinkEndsInRegion then uses those points to bring link
 * ends back onto them. Link-only operations are empty here and answer neutral values, and the
 * destructor and DetachAll unhook this symbol from the lists of every attached symbol.
 */
#include "editor/model/Figure.h"

#include "editor/model/AppSettings.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"

#include <algorithm>

namespace vyx {

Figure::Figure(const FigureParams& p, VyxDocument* doc)
    : color(p.color), penWidth(p.penWidth), type(p.type), sizeFactor(p.sizeFactor),
      textPosition(Centre), font(p.font), textColor(p.textColor) {
    // Without a document the figure id keeps its default 0.
    if (doc) figureId = doc->TakeNextId();
}

// The copy lands 5 units right of and below its source. attached_ is not copied, so the copy
// starts with no bindings. With a document the thing id stays 0, and deletable and selected take
// their defaults.
Figure::Figure(const Figure& s, VyxDocument* doc)
    : color(s.color), left(s.left + 5), top(s.top + 5), right(s.right + 5),
      bottom(s.bottom + 5), penWidth(s.penWidth), type(s.type), baseWidth(s.baseWidth),
      baseHeight(s.baseHeight), name(s.name), pointCount(s.pointCount), marker(s.marker),
      points(s.points), sizeFactor(s.sizeFactor), textPosition(Centre),
      font(doc ? doc->app().defaultFont : App().defaultFont), textColor(s.textColor) {
    if (doc) {
        figureId = doc->TakeNextId();
    } else {
        figureId = s.figureId;
        thingId = s.thingId;
    }
}

Figure::~Figure() {
    // Whoever still refers to this symbol forgets it, so no list keeps a dangling entry.
    const std::vector<Figure*> others = attached_;
    attached_.clear();
    for (Figure* other : others) {
        if (other) other->RemoveAttached(this);
    }
    // The application's edited-symbol pointer is cleared too, so it never names a destroyed
    // symbol.
    if (App().editedSymbol == this) App().editedSymbol = nullptr;
}

HitRegion Figure::GetHitRegion() const {
    const Rect r = Bounds().Normalized();
    // Example: bounds (10, 20)-(50, 60) give the hit rectangle (8, 18)-(52, 62). Normalizing first
    // lets a rectangle stored with right below left still grow outward.
    return HitRegion::MakeRect(Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2});
}

void Figure::MoveEnd(std::int32_t, std::int32_t, int, std::int32_t) {}

void Figure::MoveResize(std::int32_t dx, std::int32_t dy, int) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    CalcConnectionPoints();
}

void Figure::SetEnds(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void Figure::UpdateArrowGeometry() {}

void Figure::CalcConnectionPoints() {
    // Any code above Object, including one beyond Label, gets rectangle points.
    if (type < FigureType::Object) return;  // links and damaged codes below them
    const std::int32_t l = left, t = top, r = right, b = bottom;
    // Indexes 0 to 3 are the side middles in the order top, right, bottom, left, which
    // NearestSidePoint searches. Indexes 4 to 11 are the quarter points, two per side. Example:
    // (0, 0)-(100, 40) gives point 0 at (50, 0), 4 at (75, 0), 5 at (25, 0) and 7 at (100, 10).
    points[0] = {(l + r) / 2, t};
    points[1] = {r, (t + b) / 2};
    points[2] = {(l + r) / 2, b};
    points[3] = {l, (t + b) / 2};
    points[4] = {(l + 3 * r) / 4, t};
    points[5] = {(3 * l + r) / 4, t};
    points[6] = {r, (t + 3 * b) / 4};
    points[7] = {r, (3 * t + b) / 4};
    points[8] = {(3 * l + r) / 4, b};
    points[9] = {(l + 3 * r) / 4, b};
    points[10] = {l, (3 * t + b) / 4};
    points[11] = {l, (t + 3 * b) / 4};
}

int Figure::RemoveAttached(const Figure* symbol) {
    auto it = std::find(attached_.begin(), attached_.end(), symbol);
    if (it == attached_.end()) return 0;
    attached_.erase(it);
    attached_.shrink_to_fit();
    return 1;
}

void Figure::DetachAll() {
    // The list is moved out first, so this symbol's own list is already empty before any other
    // side is told.
    const std::vector<Figure*> others = std::move(attached_);
    attached_.clear();
    for (Figure* other : others) {
        if (!other) continue;
        other->selected = 1;
        other->RemoveAttached(this);
    }
}

void Figure::MoveLinkEndsInRegion(const HitRegion& region) {
    // A snapshot is walked, and the failed cast skips both null entries and entries that are not
    // links.
    const std::vector<Figure*> others = attached_;
    for (Figure* other : others) {
        auto* link = dynamic_cast<CLink*>(other);
        if (!link) continue;
        // An end whose stored index lies outside 0 to 11, such as kNoPoint, stays where it is even
        // when it lies in the region.
        if (region.Contains(link->StartPoint())) {
            if (link->startIndex >= 0 && link->startIndex < 12) {
                const Point p = ConnectionPoint(link->startIndex);
                link->MoveEnd(p.x, p.y, 1, -1);
            }
        } else if (region.Contains(link->EndPoint())) {
            if (link->endIndex >= 0 && link->endIndex < 12) {
                const Point p = ConnectionPoint(link->endIndex);
                link->MoveEnd(p.x, p.y, 2, -1);
            }
        }
    }
}

int Figure::HitTestHandle(std::int32_t, std::int32_t) const { return 0; }
void Figure::SetRouting(std::int32_t) {}
// Auto (1) is the answer for every symbol that is not a link.
std::int32_t Figure::GetRouting() const { return 1; }

bool Figure::SetSizeFactor(std::int32_t factor) {
    sizeFactor = factor;
    // Factor 5 is still stored; only the recomputation of the points is skipped.
    if (factor == 5) return false;
    CalcConnectionPoints();
    return true;
}

Point Figure::SizeStep(std::int32_t factor) const {
    // The target width is baseWidth * factor, so the step is that width minus the current width,
    // computed in 64 bits and clamped before narrowing. Example: baseWidth 40, factor 3, left 10,
    // right 70 give dx = 120 + 10 - 70 = 60, which moves right to 130.
    std::int32_t dx = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t(baseWidth) * factor + left - right, -kCoordinateLimit, kCoordinateLimit));
    std::int32_t dy = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t(baseHeight) * factor + top - bottom, -kCoordinateLimit, kCoordinateLimit));
    // Only the bottom-right corner moves, so a rectangle made of that corner alone is what gets
    // held within the limit.
    KeepMoveInRange(Rect{right, bottom, right, bottom}, dx, dy);
    return Point{dx, dy};
}

void Figure::MoveIntoRange() {
    std::int32_t dx = 0, dy = 0;
    StepIntoRange(Bounds(), dx, dy);
    // MoveResize recomputes the connection points along with the move.
    if (dx != 0 || dy != 0) MoveResize(dx, dy, 0);
}

std::vector<Point> Figure::HandlePoints() const {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

void Figure::PrepareForDraw(const VyxDocument&) {}

namespace {
std::int64_t Dist2(Point p, std::int32_t x, std::int32_t y) {
    const std::int64_t dx = std::int64_t(p.x) - x, dy = std::int64_t(p.y) - y;
    return dx * dx + dy * dy;
}
}  // namespace

int Figure::NearestSidePoint(std::int32_t x, std::int32_t y) const {
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        // Squared distances order the same way as distances and need no root. Within the stored
        // range a difference is at most 2,000,000, whose square fits easily in 64 bits.
        if (Dist2(points[i], x, y) < Dist2(points[best], x, y)) best = i;
    }
    return best;
}

int Figure::NearestConnectionPoint(std::int32_t x, std::int32_t y) const {
    int best = kNoPoint;
    // 100 is 10 squared. Example: an offset of 6 by 8 gives 100 and is rejected, while 6 by 7
    // gives 85 and is taken.
    std::int64_t bestD = 100;  // strictly below 10.0
    // pointCount comes from the file, so it is clamped to the 12 entries of the array; a negative
    // count finds nothing and answers kNoPoint.
    const int n = std::clamp(pointCount, 0, 12);
    for (int i = 0; i < n; ++i) {
        const std::int64_t d = Dist2(points[i], x, y);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

void Figure::AddAttached(Figure* symbol) { attached_.push_back(symbol); }

void Figure::SetAttachedAt(Figure* symbol, std::size_t index) {
    // Setting index 1 on an empty list gives {null, symbol}, and the loops in this file skip such
    // null holes.
    if (attached_.size() <= index) attached_.resize(index + 1, nullptr);
    attached_[index] = symbol;
}

Color Figure::SetTextColor(Color c) {
    const Color old = textColor;
    textColor = c;
    return old;
}

void Figure::SetBounds(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
    CalcConnectionPoints();
}

Point Figure::ConnectionPoint(std::int32_t index) const {
    if (index < 0 || index >= 12) return Point{};
    return points[index];
}

}  // namespace vyx
