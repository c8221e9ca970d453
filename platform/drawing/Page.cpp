/*
 * Keeps a page's shapes in drawing order in a vector of shared pointers where a deleted shape
 * leaves an empty slot, with a Fenwick tree over the filled slots that turns a caller's 1-based
 * shape number into its slot in logarithmic time. Drops append to the vector, and deletions empty
 * their slot. The vector is compacted once empty slots exceed the live count by more than 64. The
 * selection is a list of (shape, stamp) entries: unselecting only clears the shape's flag, and
 * entries whose flag or stamp no longer match are skipped when read and swept out in batches.
 * Every change ends in Changed, which runs the view listeners, while route, box and link look-ups
 * go to the route index after stale routes near the asked area are made again.
 */
#include "platform/drawing/Page.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"
#include "platform/drawing/Routing.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace drawing {

using detail::PageImpl;
using detail::ShapeImpl;

namespace detail {

// Sizes the tree to a power of two at least twice the slot count, starting at 64 (40 slots: 64 <
// 80, so 128), which leaves room for appends before the next rebuild. It then fills the tree in
// one pass: position i first counts slot i-1 if that slot holds a shape, then adds its total to
// its parent i + lowbit(i). Here ~i + 1 is the two's-complement negation of i, so i & (~i + 1) is
// i's lowest set bit.
void PageImpl::RebuildCounts() {
    capacity = 64;
    while (capacity < 2 * order.size()) capacity *= 2;
    fenwick.assign(capacity + 1, 0);
    for (std::size_t i = 1; i <= capacity; ++i) {
        if (i <= order.size() && order[i - 1]) ++fenwick[i];
        std::size_t parent = i + (i & (~i + 1));
        if (parent <= capacity) fenwick[parent] += fenwick[i];
    }
}

// Expects the shape to be already pushed into order at slot. A slot past the tree's reach makes a
// full rebuild, which counts the new shape and doubles the capacity; otherwise one is added at
// each tree position covering 1-based position slot+1.
void PageImpl::Appended(std::size_t slot) {
    if (slot >= capacity) {
        RebuildCounts();
        return;
    }
    for (std::size_t i = slot + 1; i <= capacity; i += i & (~i + 1)) ++fenwick[i];
}

// Takes back the count of a slot just emptied, along the same path Appended walks; the slot must
// have been counted before.
void PageImpl::Vacated(std::size_t slot) {
    for (std::size_t i = slot + 1; i <= capacity; i += i & (~i + 1)) --fenwick[i];
}

// Descends from the highest power of two, keeping pos the largest position whose prefix count is
// below index, so 1-based pos+1 holds the index-th shape and pos is its 0-based slot. Example:
// slots [A, empty, B] with index 2: only the step to position 2 is taken (count 1 < 2, k becomes
// 1); position 3 counts 1, which is not below 1, so the result is slot 2, B. Relies on capacity
// being a power of two and on 1 ≤ index ≤ live.
std::size_t PageImpl::SlotOfIndex(int index) const {
    std::size_t pos = 0;
    int k = index;
    for (std::size_t step = capacity; step; step >>= 1) {
        if (pos + step <= capacity && fenwick[pos + step] < k) {
            pos += step;
            k -= fenwick[pos];
        }
    }
    return pos;  // 0-based slot
}

// Sums the counts up to 1-based position slot+1 by stripping the lowest set bit each time, giving
// the shape number of the shape at slot (or of the last shape before it when slot is empty).
int PageImpl::IndexOfSlot(std::size_t slot) const {
    int sum = 0;
    for (std::size_t i = slot + 1; i > 0; i -= i & (~i + 1)) sum += fenwick[i];
    return sum;
}

// Slides live shapes down over the empty slots, keeping their order and renumbering their slot
// fields, then rebuilds the counts because every prefix has moved. Nothing happens while no slot
// is empty.
void PageImpl::Compact() {
    if (order.size() == live) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < order.size(); ++r) {
        if (!order[r]) continue;
        order[r]->slot = w;
        if (w != r) order[w] = std::move(order[r]);
        ++w;
    }
    order.resize(w);
    RebuildCounts();
}

// Runs synchronously, so the page operation that calls it waits for every listener; a listener
// holding an empty function is skipped.
void PageImpl::Changed() {
    if (listeners.empty()) return;
    // Each runs from a copy: a listener may add or remove listeners. A page has one view
    // as a rule, and a page being built changes with every cell it is given.
    if (listeners.size() == 1) {
        const auto fn = listeners.front().second;
        if (fn) fn();
        return;
    }
    auto copy = listeners;
    for (auto& [id, fn] : copy)
        if (fn) fn();
}

// An entry stands for the current selection only when its shape is still selected, carries the
// stamp this entry was made with, and is alive. A shape deselected and then selected again gets a
// new stamp and a new entry at the end, so its old entry stops counting and the shape takes its
// new place in the order.
bool PageImpl::IsSelectionEntryLive(
    const std::pair<std::shared_ptr<ShapeImpl>, std::uint64_t>& e) const {
    return e.first->selected && e.first->selSeq == e.second && e.first->Alive();
}

void PageImpl::CompactSelection() {
    std::erase_if(selection, [this](const auto& e) { return !IsSelectionEntryLive(e); });
    selectionStale = 0;
}

// Clears only the flag and leaves the entry to go stale, so unselecting needs no search of the
// list. Stale entries are swept once they exceed half the list plus 32: with 100 entries, the 83rd
// stale one triggers CompactSelection.
void PageImpl::Unselect(ShapeImpl& s) {
    if (!s.selected) return;
    s.selected = false;
    if (++selectionStale > selection.size() / 2 + 32) CompactSelection();
}

// Cuts the shape out of each structure of the page: the route index, the glues it owns (each
// target loses one incoming entry and gets a -1 glue change), the glues others hold onto it, its
// name, the selection, its slot and the value index. It and its sub-shapes are then marked deleted
// and detached. A shape whose slot no longer holds it is not counted off again, so live stays
// right.
void PageImpl::RemoveShape(ShapeImpl& s) {
    Unrouted(s);
    for (auto& g : s.glues) {
        auto& in = g.to->incoming;
        auto it = std::find(in.begin(), in.end(), &s);
        if (it != in.end()) in.erase(it);
        GlueOntoChanged(*g.to, s, g.fromPart, g.toPoint, -1);
    }
    s.glues.clear();
    // The shapes glued onto it lose those glues silently: no ConnectionsDeleted for the
    // connections of a shape that is itself being deleted.
    std::vector<ShapeImpl*> from = s.incoming;
    // incoming holds one entry per glue, so a shape glued on twice appears twice; sorting and
    // dropping duplicates visits each gluing shape once.
    std::sort(from.begin(), from.end());
    from.erase(std::unique(from.begin(), from.end()), from.end());
    for (ShapeImpl* f : from)
        std::erase_if(f->glues, [&s](const Glue& g) { return g.to == &s; });
    s.incoming.clear();
    auto n = names.find(s.name);
    // The name is dropped only while it still maps to this shape, so a name since taken by another
    // shape stays.
    if (n != names.end() && n->second == &s) names.erase(n);
    Unselect(s);
    if (s.slot < order.size() && order[s.slot].get() == &s) {
        Unindexed(s);
        order[s.slot].reset();
        Vacated(s.slot);
        --live;
    }
    s.deleted = true;
    s.deleting = false;
    s.page = nullptr;
    for (auto& sub : s.subs) {
        sub->deleted = true;
        sub->page = nullptr;
        sub->group = nullptr;
    }
    // Compacts once empty slots outnumber live shapes by more than 64: for example, 10 live shapes
    // in 85 slots, since 85 > 84.
    if (order.size() > 2 * live + 64) Compact();
}

// Detaches every shape without unglueing them one by one or raising events. Links, selection and
// deleted state are set on each shape directly, and the name, value and route indexes are replaced
// whole rather than emptied entry by entry. The counts are rebuilt for an empty order.
void PageImpl::DetachAll() {
    for (auto& s : order) {
        if (!s) continue;
        s->glues.clear();
        s->incoming.clear();
        s->selected = false;
        s->deleted = true;
        s->page = nullptr;
        for (auto& sub : s->subs) {
            sub->deleted = true;
            sub->page = nullptr;
            sub->group = nullptr;
        }
    }
    order.clear();
    live = 0;
    RebuildCounts();
    names.clear();
    index = ValueIndex{};
    routes = RouteIndex{};
    selection.clear();
    selectionStale = 0;
}

}  // namespace detail

// Index is 1-based; zero, negatives and anything past the count throw.
Shape Selection::Item(int index) const {
    if (index < 1 || index > Count()) throw Error("The selection has no item " + std::to_string(index) + ".");
    return items_[static_cast<std::size_t>(index - 1)];
}

// The page sheet gets a 13 by 10.5 page size and is kept apart from order, so it is not counted
// among the shapes. The counts are built here so that the first drop finds a tree of capacity 64.
Page::Page(Document& document) : impl_(std::make_unique<PageImpl>()) {
    impl_->owner = this;
    impl_->document = &document;
    auto sheet = std::make_shared<ShapeImpl>();
    sheet->isSheet = true;
    sheet->name = "ThePage";
    sheet->page = impl_.get();
    sheet->cells.Writable("PageWidth") = detail::CellValue{13, {}, false};
    sheet->cells.Writable("PageHeight") = detail::CellValue{10.5, {}, false};
    impl_->sheet = std::move(sheet);
    impl_->RebuildCounts();
}

// Close runs the change listeners, so they are called from within the destructor.
Page::~Page() {
    detail::ForgetHeldPage(*impl_);
    Close();
}

// Listeners hear a single change after every shape is detached; no shape or document event is
// raised.
void Page::Close() {
    impl_->DetachAll();
    impl_->Changed();
}

void Page::UpdateRoutes() const { detail::RouteStale(*impl_); }

std::size_t Page::StaleRouteCount() const { return impl_->routes.stale.size(); }

std::size_t Page::RouteGridSearchCount() const { return impl_->routes.gridSearches; }

std::size_t Page::RouteGridStateCount() const { return impl_->routes.gridStatesTaken; }

std::size_t Page::RouteMadeCount() const { return impl_->routes.routesMade; }

std::size_t Page::EndRoomsMadeCount() const { return impl_->endRoomsMade; }

bool Page::RouteCrosses(const PageRect& box) const {
    // A stale route is indexed where it lay before the change: made again first where it
    // can reach the box (one that cannot waits for the paint).
    detail::RouteStaleNear(*impl_, box);
    const Obstacle outline{box, false};
    // LinksNear may return links that only lie near the box, so each segment of each route is
    // tested against the box itself.
    for (detail::ShapeImpl* link : detail::LinksNear(*impl_, box)) {
        const std::vector<PagePoint>& route = detail::RouteAsAsked(*link);
        for (std::size_t i = 1; i < route.size(); ++i)
            if (SegmentEnters(route[i - 1], route[i], outline)) return true;
    }
    return false;
}

// Reads as RouteCrosses does, but collects each link whose route enters the box, once: the first
// entering segment ends the scan of that link.
std::vector<Shape> Page::LinksThrough(const PageRect& box) const {
    detail::RouteStaleNear(*impl_, box);
    const Obstacle outline{box, false};
    std::vector<Shape> out;
    for (detail::ShapeImpl* link : detail::LinksNear(*impl_, box)) {
        const std::vector<PagePoint>& route = detail::RouteAsAsked(*link);
        for (std::size_t i = 1; i < route.size(); ++i)
            if (SegmentEnters(route[i - 1], route[i], outline)) {
                out.push_back(detail::MakeShape(link->shared_from_this()));
                break;
            }
    }
    return out;
}

std::vector<Shape> Page::BoxesNear(const PageRect& area) const {
    std::vector<Shape> out;
    for (detail::ShapeImpl* s : detail::BoxesNear(*impl_, area))
        out.push_back(detail::MakeShape(s->shared_from_this()));
    return out;
}

std::vector<Shape> Page::BoxesAlong(PagePoint a, PagePoint b, double pad) const {
    std::vector<Shape> out;
    for (detail::ShapeImpl* s : detail::BoxesAlong(*impl_, a, b, pad))
        out.push_back(detail::MakeShape(s->shared_from_this()));
    return out;
}

std::vector<Shape> Page::StraightLinesNear(const PageRect& area) const {
    std::vector<Shape> out;
    for (detail::ShapeImpl* s : detail::StraightLinesNear(*impl_, area))
        out.push_back(detail::MakeShape(s->shared_from_this()));
    return out;
}

Document& Page::ContainingDocument() const { return *impl_->document; }

Shape Page::PageSheet() const { return detail::MakeShape(impl_->sheet); }

namespace {

// Returns the master's name when no shape holds it, or otherwise the first free name counting up
// from base.id: base Box with id 7, where Box and Box.7 are taken, gives Box.8.
std::string UniqueName(PageImpl& page, const std::string& base, std::uint64_t id) {
    if (!page.names.count(base)) return base;
    for (std::uint64_t n = id;; ++n) {
        std::string name = base + "." + std::to_string(n);
        if (!page.names.count(name)) return name;
    }
}

}  // namespace

// A line master is laid horizontally, centred on (x, y): width 2 at (5, 3) gives begin (4, 3) and
// end (6, 3). A box master gets its pin there, along with the master's size and points.
Shape Page::Drop(const Master& master, double x, double y) {
    if (master.IsNothing()) throw Error("No master to drop.");
    const detail::MasterData& m = master.Data();
    PageImpl& p = *impl_;
    auto s = std::make_shared<ShapeImpl>();
    s->page = &p;
    s->master = master.data_;
    s->id = p.nextId++;
    s->is1D = m.is1D;
    if (m.is1D) {
        s->bx = x - m.width / 2;
        s->ex = x + m.width / 2;
        s->by = s->ey = y;
    } else {
        s->pinX = x;
        s->pinY = y;
        s->width = m.width;
        s->height = m.height;
        s->presetPoints = &m.points;
    }
    // The master's default cells are sorted once, on its first drop, and shared by every shape
    // dropped from it afterwards; each sub-shape's defaults are handled the same way.
    if (!m.sortedCells) {
        m.sortedCells = detail::SortDefaults(m.cells);
        for (const auto& subCells : m.subShapes)
            m.sortedSubShapes.push_back(detail::SortDefaults(subCells));
    }
    s->cells = detail::CellMap(m.sortedCells.get());
    for (const auto& subCells : m.sortedSubShapes) {
        auto sub = std::make_shared<ShapeImpl>();
        sub->isSub = true;
        sub->group = s.get();
        sub->page = &p;
        sub->master = s->master;
        sub->id = p.nextSubId++;  // apart from the shapes' numbers, which names use
        sub->cells = detail::CellMap(subCells.get());
        s->subs.push_back(std::move(sub));
    }
    s->name = UniqueName(p, m.name, s->id);
    p.names.emplace(s->name, s.get());
    // The slot is taken before the push so that it equals the new entry's position, and Appended
    // follows the push, because a rebuild on overflow counts the entry already in order.
    s->slot = p.order.size();
    p.order.push_back(s);
    p.Appended(s->slot);
    ++p.live;
    p.Indexed(*s);
    detail::GeometryChanged(*s);
    // Making the new shape the only selected one raises Changed from DeselectAll and from Select
    // before the call below, so listeners run three times per drop.
    DeselectAll();
    Select(detail::MakeShape(s));
    p.Changed();
    // The handler is copied before it runs, so a handler that replaces the slot does not destroy
    // the function it is running in.
    auto handler = p.document->Events.ShapeAdded;
    if (handler) handler(detail::MakeShape(s));
    return detail::MakeShape(s);
}

void Page::SendEachBehind(const std::vector<std::pair<Shape, Shape>>& moves) {
    PageImpl& p = *impl_;
    // Moving a shape keeps every other two in the order they were: while no shape moves twice
    // and none goes beneath a shape that moves, each move can be judged in the order as it is
    // now, and the shapes sent beneath one shape lie there in the order of their moves.
    std::unordered_set<const ShapeImpl*> firsts;
    std::unordered_set<const ShapeImpl*> seconds;
    std::unordered_set<const ShapeImpl*> lowered;
    std::unordered_map<const ShapeImpl*, std::vector<ShapeImpl*>> beneath;
    bool oneByOne = false;
    for (const auto& [shape, other] : moves) {
        ShapeImpl& s = detail::LiveOf(shape);
        ShapeImpl& o = detail::LiveOf(other);
        if (s.isSub || s.isSheet || o.isSub || o.isSheet || s.page != &p || o.page != &p)
            throw Error("Only shapes of one page order are moved beneath each other.");
        // A shape moved twice, or a moved shape that is also a target, breaks the reasoning above;
        // the moves then go one at a time through Shape::SendBehind.
        if (!firsts.insert(&s).second) oneByOne = true;
        seconds.insert(&o);
        // Only a shape above its target needs to move; one already lower stays where it is.
        if (s.slot > o.slot) {
            lowered.insert(&s);
            beneath[&o].push_back(&s);
        }
    }
    for (const ShapeImpl* s : firsts)
        if (seconds.count(s)) oneByOne = true;
    if (oneByOne) {
        for (const auto& [shape, other] : moves) shape.SendBehind(other);
        return;
    }
    if (lowered.empty()) return;
    std::vector<std::shared_ptr<ShapeImpl>> order;
    order.reserve(p.live);
    // Rebuilds the order in one pass: each lowered shape is left out at its old place and put just
    // before its target, with several before one target kept in the order of their moves. Example:
    // A B C D with moves (D, B) and (C, B) gives A D C B, just as sending D and then C behind B
    // would. Empty slots are dropped on the way, which is why slots are renumbered and the counts
    // rebuilt.
    for (const auto& entry : p.order) {
        if (!entry || lowered.count(entry.get())) continue;
        const auto found = beneath.find(entry.get());
        if (found != beneath.end())
            for (ShapeImpl* s : found->second) order.push_back(s->shared_from_this());
        order.push_back(entry);
    }
    p.order = std::move(order);
    for (std::size_t i = 0; i < p.order.size(); ++i) p.order[i]->slot = i;
    p.RebuildCounts();
    p.Changed();
}

int Page::ShapeCount() const { return static_cast<int>(impl_->live); }

// Maps the 1-based page number to its slot through the count tree, which passes over empty slots.
Shape Page::Shapes(int index) const {
    if (index < 1 || index > ShapeCount())
        throw Error("The page has no shape " + std::to_string(index) + ".");
    return detail::MakeShape(impl_->order[impl_->SlotOfIndex(index)]);
}

std::vector<Shape> Page::ShapesInOrder() const {
    std::vector<Shape> out;
    out.reserve(impl_->live);
    for (const auto& s : impl_->order)
        if (s) out.push_back(detail::MakeShape(s));
    return out;
}

namespace {
std::vector<Shape> Handles(const std::vector<std::shared_ptr<ShapeImpl>>& shapes) {
    std::vector<Shape> out;
    out.reserve(shapes.size());
    for (const auto& s : shapes) out.push_back(detail::MakeShape(s));
    return out;
}
}  // namespace

// Cells that follow from the geometry are refused before the index is asked.
std::vector<Shape> Page::ShapesWithCellValue(std::string_view cell, double value) const {
    if (!detail::IsNamedCell(cell))
        throw Error("The cell \"" + std::string(cell) + "\" follows from the geometry and has no index.");
    return Handles(impl_->WithCellValue(std::string(cell), value));
}

std::vector<Shape> Page::ShapesWithText(std::string_view text) const {
    return Handles(impl_->WithText(std::string(text)));
}

std::uint64_t Page::NextShapeID() const { return impl_->nextId; }

// An unknown name gives an empty Shape rather than an error.
Shape Page::ShapeByName(std::string_view name) const {
    auto it = impl_->names.find(std::string(name));
    if (it == impl_->names.end()) return Shape();
    return detail::MakeShape(it->second->shared_from_this());
}

namespace {

// Projects the point onto each segment of the route, clamped to the segment, and measures the gap.
// Example: segment (0,0)-(2,0) and point (1, 0.03) give u = 0.5 and a distance of 0.03, within the
// default 0.05. A segment of zero length is measured from its start point.
bool LineNear(ShapeImpl& line, double x, double y, double tolerance) {
    const auto& route = detail::Routed(line).route;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const detail::Point a = route[i - 1], b = route[i];
        double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        double u = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0;
        if (std::hypot(a.x + u * dx - x, a.y + u * dy - y) <= tolerance) return true;
    }
    return false;
}

// Both ends of the line's route inside the box: the line is drawn within it, as between
// the shapes a container holds, or from the container to one of them.
bool LiesWithin(const ShapeImpl& line, const PageRect& box) {
    // Reads the stored route without making it; ShapeAt calls this only on lines that LineNear has
    // already read through Routed.
    const auto& route = line.route;
    if (route.empty()) return false;
    const auto at = [](PagePoint p) { return PageRect{p.x, p.y, p.x, p.y}; };
    return box.Holds(at(route.front())) && box.Holds(at(route.back()));
}

}  // namespace

// Walks the page order from the top down. Lines near the point are gathered rather than returned,
// because a box below them may still win, and the first box containing the point ends the walk.
// With no box under the point, the topmost near line is returned.
Shape Page::ShapeAt(double x, double y, double lineTolerance, const Shape& except) const {
    auto skip = detail::ImplOf(except);
    std::vector<std::shared_ptr<ShapeImpl>> linesAbove;  // topmost first
    for (auto it = impl_->order.rbegin(); it != impl_->order.rend(); ++it) {
        const auto& s = *it;
        if (!s || s == skip) continue;
        if (s->is1D) {
            if (LineNear(*s, x, y, lineTolerance)) linesAbove.push_back(s);
            continue;
        }
        // A point exactly on the box's edge counts as inside.
        if (std::abs(x - s->pinX) > s->width / 2 || std::abs(y - s->pinY) > s->height / 2) continue;
        // A click on a box picks the box, though a line that merely runs across it (to a
        // shape inside, or past it on a page too packed to go round) lies above: only a line
        // drawn within the box is picked there.
        const PageRect box = PageRect::Around({s->pinX, s->pinY}, s->width, s->height);
        for (const auto& line : linesAbove)
            if (LiesWithin(*line, box)) return detail::MakeShape(line);
        return detail::MakeShape(s);
    }
    return linesAbove.empty() ? Shape() : detail::MakeShape(linesAbove.front());
}

// Stale entries are filtered out, so the snapshot holds each selected shape once, in selection
// order.
drawing::Selection Page::GetSelection() const {
    std::vector<Shape> items;
    for (const auto& e : impl_->selection)
        if (impl_->IsSelectionEntryLive(e)) items.push_back(detail::MakeShape(e.first));
    return drawing::Selection(std::move(items));
}

// Selecting a shape that is already selected does nothing and raises no change; otherwise the
// shape gets the next stamp and a new entry at the end.
void Page::Select(const Shape& shape) {
    ShapeImpl& s = detail::LiveOf(shape);
    if (s.isSub || s.isSheet || s.page != impl_.get())
        throw Error("Only shapes of this page can be selected.");
    if (s.selected) return;
    s.selected = true;
    s.selSeq = ++impl_->selectionSeq;
    impl_->selection.emplace_back(s.shared_from_this(), s.selSeq);
    impl_->Changed();
}

// A shape of another page is ignored; a shape that is not selected still raises a change.
void Page::Deselect(const Shape& shape) {
    ShapeImpl& s = detail::LiveOf(shape);
    if (s.page != impl_.get()) return;
    impl_->Unselect(s);
    impl_->Changed();
}

// Clears the flag of every entry, stale ones included, and empties the list, so no sweep is needed
// afterwards.
void Page::DeselectAll() {
    for (auto& e : impl_->selection) e.first->selected = false;
    impl_->selection.clear();
    impl_->selectionStale = 0;
    impl_->Changed();
}

// Appends, in page order, the shapes not yet selected; those already selected keep their place.
// One change notice covers them all.
void Page::SelectAll() {
    for (const auto& s : impl_->order) {
        if (!s || s->selected) continue;
        s->selected = true;
        s->selSeq = ++impl_->selectionSeq;
        impl_->selection.emplace_back(s, s->selSeq);
    }
    impl_->Changed();
}

// Works on a snapshot because each deletion can run handlers that change the page; a shape already
// gone by its turn is skipped. The cancel query is the page's own event, asked only for the
// modeller and only when something is selected. Returns false only when the query cancels.
bool Page::DeleteSelection(DeleteBy who) {
    drawing::Selection doomed = GetSelection();
    if (doomed.Count() == 0) return true;
    if (who == DeleteBy::Modeller) {
        auto query = impl_->owner->Events.QueryCancelSelectionDelete;
        if (query && query(doomed)) return false;
    }
    for (const Shape& s : doomed.Items())
        if (s.Exists()) s.Delete();
    return true;
}

void Page::RequestTextEdit(const Shape& shape) {
    ShapeImpl& s = detail::LiveOf(shape);
    if (s.isSub || s.isSheet) throw Error("Only shapes of the page have a text to edit.");
    auto handler = impl_->document->Events.BeforeShapeTextEdit;
    if (handler) handler(shape);
}

// The returned id is what RemoveChangeListener takes; ids come from a counter advanced on each
// call.
int Page::AddChangeListener(std::function<void()> listener) {
    int id = impl_->nextListener++;
    impl_->listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id removes nothing; a removal made while Changed runs does not stop the copies
// already running in that round.
void Page::RemoveChangeListener(int id) {
    std::erase_if(impl_->listeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace drawing
