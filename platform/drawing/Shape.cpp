/*
 * Implements the Shape, Connect and Connects handles over a page's shape records. Each Shape call
 * first resolves its record through LiveOf, which throws ShapeGone for an empty handle or a
 * deleted record. It then reads the record's fields or hands the work to the detail layer: routing
 * for links, cell reads and writes, and the page's name table and drawing order. ShapeAccess and
 * ConnectAccess are the friend doors through which the detail namespace builds handles and
 * connection snapshots without public constructors. The name, text and order writes here end with
 * the page's Changed call.
 */
#include "platform/drawing/Shape.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace drawing {

using detail::ShapeImpl;

// Friend door to Shape's private constructor and its impl_, used by MakeShape and ImplOf below.
struct ShapeAccess {
    static Shape Make(std::shared_ptr<ShapeImpl> p) { return Shape(std::move(p)); }
    static const std::shared_ptr<ShapeImpl>& Impl(const Shape& s) { return s.impl_; }
};

// Fills the private fields of Connect and Connects; FromCellName hands back the stored cell name
// so FromCell can resolve it on each call.
struct ConnectAccess {
    static Connect Make(Shape from, Shape to, std::string fromCell, int toPoint) {
        Connect c;
        c.from_ = std::move(from);
        c.to_ = std::move(to);
        c.fromCell_ = std::move(fromCell);
        c.toPoint_ = toPoint;
        return c;
    }
    static Connects MakeList(std::vector<Connect> items) {
        Connects c;
        c.items_ = std::move(items);
        return c;
    }
    static const std::string& FromCellName(const Connect& c) { return c.fromCell_; }
};

namespace detail {

Shape MakeShape(std::shared_ptr<ShapeImpl> impl) { return ShapeAccess::Make(std::move(impl)); }
std::shared_ptr<ShapeImpl> ImplOf(const Shape& shape) { return ShapeAccess::Impl(shape); }

// Two distinct failures, no record at all or a record whose Alive() is false; both throw
// ShapeGone, so a caller never reaches a dead record.
ShapeImpl& LiveOf(const Shape& shape) {
    const auto& p = ShapeAccess::Impl(shape);
    if (!p) throw ShapeGone("The shape handle names no shape.");
    if (!p->Alive()) throw ShapeGone("The shape was deleted.");
    return *p;
}

// The from cell name comes from the glued part: kBegin gives BeginX, kEnd gives EndX, and point n
// gives Connections.X<n>, e.g. part 3 gives Connections.X3. Because `from` is const here, its
// shared_from_this is cast back to non-const to build a handle.
Connect MakeConnect(const ShapeImpl& from, const Glue& glue) {
    std::string cell = glue.fromPart == kBegin ? "BeginX"
                       : glue.fromPart == kEnd ? "EndX"
                                               : "Connections.X" + std::to_string(glue.fromPart);
    return ConnectAccess::Make(MakeShape(std::const_pointer_cast<ShapeImpl>(from.shared_from_this())),
                               MakeShape(glue.to->shared_from_this()), std::move(cell), glue.toPoint);
}

Connects MakeConnects(std::vector<Connect> items) { return ConnectAccess::MakeList(std::move(items)); }

}  // namespace detail

ShapeImpl& Shape::Live() const { return detail::LiveOf(*this); }

bool Shape::Exists() const { return impl_ && impl_->Alive(); }

std::string Shape::Name() const { return Live().name; }

// All checks run before anything changes, so a failing name keeps the old one. Setting the current
// name returns early without a Changed, and only then is the name tested against the page's names
// map, so a shape never collides with itself.
void Shape::SetName(const std::string& name) const {
    ShapeImpl& s = Live();
    if (s.isSub || s.isSheet) throw Error("This shape's name cannot be changed.");
    if (name.empty()) throw Error("A shape name cannot be empty.");
    if (name == s.name) return;
    auto& names = s.page->names;
    if (names.count(name)) throw Error("Another shape is already named \"" + name + "\".");
    // The map is rekeyed: the old name's entry goes and the new name points at this record.
    names.erase(s.name);
    s.name = name;
    names.emplace(name, &s);
    s.page->Changed();
}

namespace {

// Writes one of the string fields through a member pointer. Only the text field tells the page
// before the write (TextWriting gets the old and new text) and marks routing after it, because
// only the text takes room; the data fields are just set and the page marked changed.
void SetString(ShapeImpl& s, std::string ShapeImpl::*field, const std::string& v) {
    if (s.isSub || s.isSheet) throw Error("This shape has no text.");
    if (field == &ShapeImpl::text) s.page->TextWriting(s, s.text, v);
    s.*field = v;
    if (field == &ShapeImpl::text) detail::TextChanged(s);
    s.page->Changed();
}

}  // namespace

std::string Shape::Text() const { return Live().text; }

std::vector<PagePoint> Shape::Route() const {
    ShapeImpl& s = Live();
    // Only a top-level link has a route; a 2D shape or a sub-shape answers empty, and Routed makes
    // a stale route before it is read.
    if (!s.is1D || s.isSub) return {};
    return detail::Routed(s).route;
}

PageRect Shape::LabelBox() const {
    ShapeImpl& s = Live();
    if (!s.is1D || s.isSub) return {};
    return detail::Routed(s).labelBox;
}
PageRect Shape::NameBox() const { return detail::NameBoxOf(Live()); }

PageRect Shape::Box() const {
    const ShapeImpl& s = Live();
    // Links, sub-shapes and the sheet are read through their cells. A top-level 2D shape reads its
    // record fields directly, but only after RouteWhatHolds, e.g. pin (2,3) and size 4 by 2 give
    // corners (0,2) and (4,4).
    if (s.is1D || s.isSub || s.isSheet) {
        const double x = Cells("PinX").ResultIU(), y = Cells("PinY").ResultIU();
        const double w = Cells("Width").ResultIU(), h = Cells("Height").ResultIU();
        return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
    }
    // As a read of its frame cells would, the links its text rides on are routed first.
    detail::RouteWhatHolds(s);
    return {s.pinX - s.width / 2, s.pinY - s.height / 2, s.pinX + s.width / 2, s.pinY + s.height / 2};
}
bool Shape::RouteIsCurrent() const {
    const ShapeImpl& s = Live();
    // Only a top-level link can be stale; every other shape reports its route as current.
    return !s.is1D || s.isSub || !s.routeStale;
}

void Shape::SetText(const std::string& t) const { SetString(Live(), &ShapeImpl::text, t); }
std::string Shape::Data1() const { return Live().data1; }
std::string Shape::Data2() const { return Live().data2; }
std::string Shape::Data3() const { return Live().data3; }
void Shape::SetData1(const std::string& v) const { SetString(Live(), &ShapeImpl::data1, v); }
void Shape::SetData2(const std::string& v) const { SetString(Live(), &ShapeImpl::data2, v); }
void Shape::SetData3(const std::string& v) const { SetString(Live(), &ShapeImpl::data3, v); }

Cell Shape::Cells(std::string_view name) const {
    ShapeImpl& s = Live();
    if (!detail::HasCell(s, name))
        throw Error("The shape \"" + s.name + "\" has no cell \"" + std::string(name) + "\".");
    return detail::MakeCell(impl_, std::string(name));
}

bool Shape::CellExists(std::string_view name) const { return detail::HasCell(Live(), name); }

double Shape::CellOr(std::string_view name, double fallback) const {
    // The tries go in order: an empty or deleted handle, then the kept-cell fast path, then a
    // missing cell, and only then a cell handle is built and read.
    if (!Exists()) return fallback;
    // The user cells read for every shape of a large page: one search, no cell handle.
    if (const detail::CellValue* kept = detail::KeptCell(*impl_, name))
        return detail::NumberOr(*kept, fallback);
    if (!detail::HasCell(*impl_, name)) return fallback;
    return detail::MakeCell(impl_, std::string(name)).ResultIUOr(fallback);
}

std::string Shape::CellTextOr(std::string_view name, const std::string& fallback) const {
    if (!Exists() || !detail::HasCell(*impl_, name)) return fallback;
    return detail::MakeCell(impl_, std::string(name)).ResultStr();
}

bool Shape::SetCellIfPresent(std::string_view name, double value) const {
    if (!Exists() || !detail::HasCell(*impl_, name)) return false;
    detail::WriteCell(*impl_, std::string(name), detail::CellValue{value, {}, false});
    return true;
}

// Every number becomes a CellValue, and the whole list goes to WriteCells in one call, so the
// CellChanged order is that of WriteCells.
void Shape::SetCells(const std::vector<std::pair<std::string, double>>& values) const {
    std::vector<std::pair<std::string, detail::CellValue>> v;
    for (const auto& [name, num] : values) v.emplace_back(name, detail::CellValue{num, {}, false});
    detail::WriteCells(Live(), v);
}

std::string Shape::MasterName() const {
    ShapeImpl& s = Live();
    return s.master ? s.master->name : std::string();
}

bool Shape::Is1D() const { return Live().is1D; }
bool Shape::IsSubShape() const { return Live().isSub; }
bool Shape::IsPageSheet() const { return Live().isSheet; }

const MasterLook& Shape::Look() const {
    // A function-local static, so the returned reference stays valid for shapes that have no
    // master.
    static const MasterLook kNoMaster;
    ShapeImpl& s = Live();
    return s.master ? s.master->look : kNoMaster;
}

std::uint64_t Shape::ID() const { return Live().id; }

int Shape::Index() const {
    ShapeImpl& s = Live();
    if (s.isSub || s.isSheet) throw Error("This shape is not in the page order.");
    // IndexOfSlot turns the record's slot into its page-order index; the two can differ while
    // vacated slots remain in the order.
    return s.page->IndexOfSlot(s.slot);
}

Page& Shape::ContainingPage() const { return *Live().page->owner; }

int Shape::ConnectionPointCount() const {
    ShapeImpl& s = Live();
    return s.isSub || s.isSheet ? 0 : s.PointCount();
}

int Shape::SubShapeCount() const { return static_cast<int>(Live().subs.size()); }

Shape Shape::Shapes(int index) const {
    ShapeImpl& s = Live();
    if (index < 1 || index > static_cast<int>(s.subs.size()))
        throw Error("The shape \"" + s.name + "\" has no sub-shape " + std::to_string(index) + ".");
    // 1-based, so index 1 reads subs[0].
    return detail::MakeShape(s.subs[static_cast<std::size_t>(index - 1)]);
}

Shape Shape::Parent() const {
    ShapeImpl& s = Live();
    // A top-level shape, or a sub-shape with no group, answers an empty handle.
    if (!s.isSub || !s.group) return Shape();
    return detail::MakeShape(s.group->shared_from_this());
}

drawing::Connects Shape::Connects() const {
    ShapeImpl& s = Live();
    std::vector<const detail::Glue*> glues;
    for (const auto& g : s.glues) glues.push_back(&g);
    // Begin before end, then connection points in their order.
    auto rank = [](int part) { return part == detail::kBegin ? -2 : part == detail::kEnd ? -1 : part; };
    std::sort(glues.begin(), glues.end(),
              [&](const detail::Glue* a, const detail::Glue* b) { return rank(a->fromPart) < rank(b->fromPart); });
    std::vector<Connect> items;
    for (const auto* g : glues) items.push_back(detail::MakeConnect(s, *g));
    return detail::MakeConnects(std::move(items));
}

drawing::Connects Shape::FromConnects() const {
    ShapeImpl& s = Live();
    std::vector<ShapeImpl*> from;
    // incoming can name one shape more than once; deduplicating in first-seen order lists each
    // source's glues onto this shape once, in that source's glue order.
    for (ShapeImpl* f : s.incoming)
        if (std::find(from.begin(), from.end(), f) == from.end()) from.push_back(f);
    std::vector<Connect> items;
    for (ShapeImpl* f : from)
        for (const auto& g : f->glues)
            if (g.to == &s) items.push_back(detail::MakeConnect(*f, g));
    return detail::MakeConnects(std::move(items));
}

int Shape::SpatialRelation(const Shape& other, double tolerance) const {
    ShapeImpl& a = Live();
    ShapeImpl& b = detail::LiveOf(other);
    // A link's box spans its two end points; a 2D shape's comes from its pin and size.
    auto box = [](const ShapeImpl& s, double& l, double& bo, double& r, double& t) {
        if (s.is1D) {
            l = std::min(s.bx, s.ex); r = std::max(s.bx, s.ex);
            bo = std::min(s.by, s.ey); t = std::max(s.by, s.ey);
        } else {
            l = s.pinX - s.width / 2; r = s.pinX + s.width / 2;
            bo = s.pinY - s.height / 2; t = s.pinY + s.height / 2;
        }
    };
    double al, ab, ar, at, bl, bb, br, bt;
    box(a, al, ab, ar, at);
    box(b, bl, bb, br, bt);
    // Containment is tested first, so two equal boxes answer kSpatialContains.
    if (al <= bl && ar >= br && ab <= bb && at >= bt) return kSpatialContains;
    if (bl <= al && br >= ar && bb <= ab && bt >= at) return kSpatialContainedIn;
    // Overlap needs strict inequalities; boxes that only share an edge fall through to the gap
    // test, where a gap of 0 is touching for any tolerance of 0 or more.
    if (al < br && bl < ar && ab < bt && bb < at) return kSpatialOverlaps;
    // The gap on each axis is 0 when the ranges meet. For a spanning x 0 to 2 and b spanning 5 to
    // 6 with equal y, gx is 3 and gy is 0, so they touch only at tolerance 3 or more.
    double gx = std::max({0.0, bl - ar, al - br});
    double gy = std::max({0.0, bb - at, ab - bt});
    return std::hypot(gx, gy) <= tolerance ? kSpatialTouching : 0;
}

void Shape::BringToFront() const {
    ShapeImpl& s = Live();
    if (s.isSub || s.isSheet) throw Error("This shape is not in the page order.");
    detail::PageImpl& p = *s.page;
    // Already last in the order: nothing moves and no Changed is raised.
    if (s.slot + 1 == p.order.size()) return;
    auto keep = std::move(p.order[s.slot]);
    // The record leaves a hole at its old slot and takes a new one at the end. Once the order
    // vector outgrows twice the live count plus 64 (more than 84 entries for 10 live shapes),
    // Compact squeezes the holes out.
    p.Vacated(s.slot);
    s.slot = p.order.size();
    p.order.push_back(std::move(keep));
    p.Appended(s.slot);
    if (p.order.size() > 2 * p.live + 64) p.Compact();
    p.Changed();
}

void Shape::SendBehind(const Shape& other) const {
    ShapeImpl& s = Live();
    ShapeImpl& o = detail::LiveOf(other);
    if (s.isSub || s.isSheet || o.isSub || o.isSheet || s.page != o.page)
        throw Error("Only shapes of one page order are moved beneath each other.");
    // Only a shape above `other` moves; this test runs before Compact.
    if (s.slot <= o.slot) return;
    detail::PageImpl& p = *s.page;
    p.Compact();  // without holes a slot is a position, and every slot stays filled
    const std::size_t from = s.slot, to = o.slot;
    auto keep = std::move(p.order[from]);
    p.order.erase(p.order.begin() + static_cast<std::ptrdiff_t>(from));
    // Erasing at `from` and inserting at `to` shifts the entries in between up by one. For s at 5
    // and o at 2, s lands at 2 and the entries from 2 to 4, o among them, move to 3 to 5, which
    // the loop renumbers.
    p.order.insert(p.order.begin() + static_cast<std::ptrdiff_t>(to), std::move(keep));
    for (std::size_t i = to; i <= from; ++i) p.order[i]->slot = i;
    p.Changed();
}

void Shape::CenterOn(double x, double y) const { SetCells({{"PinX", x}, {"PinY", y}}); }

void Shape::Delete() const {
    // Unlike the other calls, only an empty handle throws here; a record whose deletion is under
    // way is passed on to DeleteShape as it is.
    if (!impl_) throw ShapeGone("The shape handle names no shape.");
    detail::DeleteShape(*impl_);
}

// Resolved through the source handle at each call, so it throws once the source is deleted, even
// though the snapshot was taken earlier.
Cell Connect::FromCell() const { return from_.Cells(ConnectAccess::FromCellName(*this)); }

Cell Connect::ToCell() const {
    // Dynamic glue (point 0) reads the target's PinX; point k reads Connections.X<k>.
    return to_.Cells(toPoint_ == 0 ? std::string("PinX") : "Connections.X" + std::to_string(toPoint_));
}

const Connect& Connects::Item(int index) const {
    if (index < 1 || index > Count())
        throw Error("There is no connection " + std::to_string(index) + ".");
    // 1-based, so item 1 is items_[0].
    return items_[static_cast<std::size_t>(index - 1)];
}

}  // namespace drawing
