/*
 * Maps between shapes on the drawing page and the store rows they show, reading the type, ID and
 * parent that each shape keeps in its User cells. ShapeByRow asks the page for shapes whose ID
 * cell holds a value and keeps the one of the wanted kind, while ShapeIndex builds an ID map once
 * from page order and falls back to ShapeByRow when an entry no longer matches. ShapeByName finds
 * things and states by their text and container, and links and symbols by their drawing name;
 * RowsByName and SelectByName build on it. OrderLinkEnds turns picked shapes into a link's origin,
 * end and rows.
 */
#include "diagram/PageLookup.h"

#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>

namespace pagelookup {

OPMType TypeOf(const drawing::Shape& shape) {
    return OpmTypes::TypeFromStored(std::lround(shape.CellOr(usercell::kType, 0)));
}

RowId RowIdOf(const drawing::Shape& shape) {
    // A missing ID cell reads kNoRow, and the stored double is rounded to the nearest whole row.
    return static_cast<RowId>(std::lround(shape.CellOr(usercell::kID, kNoRow)));
}

std::string TextOf(const drawing::Shape& shape) {
    // A shape that no longer exists yields empty text instead of being read.
    return shape.Exists() ? shape.Text() : std::string();
}

RowId ParentOf(const drawing::Shape& shape) {
    return static_cast<RowId>(std::lround(shape.CellOr(usercell::kParent, kNoRow)));
}

namespace {
// True when the shape stands for a row of that kind; its User.ID in `id`.
bool ShowsRowOf(const drawing::Shape& s, RowKind kind, double& id) {
    RowKind shapeKind;
    // Shapes whose type maps to no row kind, or to another kind, are refused.
    if (!RowKindOfType(TypeOf(s), shapeKind) || shapeKind != kind) return false;
    // The NaN default tells a missing ID apart from any stored number, 0 included.
    id = s.CellOr(usercell::kID, std::nan(""));
    return !std::isnan(id);
}
}  // namespace

drawing::Shape ShapeByRow(drawing::Page& page, RowId id, RowKind kind) {
    // Only the shapes whose User.ID reads `id` can show the row: the page keeps them.
    for (const drawing::Shape& s :
         page.ShapesWithCellValue(usercell::kID, static_cast<double>(id))) {
        double shown = 0;
        // Kind and exact value are checked because the lookup by value alone can return a shape of
        // another kind that carries the same ID.
        if (ShowsRowOf(s, kind, shown) && shown == static_cast<double>(id)) return s;
    }
    return drawing::Shape();
}

ShapeIndex::ShapeIndex(drawing::Page& page, RowKind kind) : page_(page), kind_(kind) {
    // The map keeps the first shape in page order for each ID, because emplace ignores later
    // duplicates.
    for (const drawing::Shape& s : page.ShapesInOrder()) Add(s);
}

void ShapeIndex::Add(const drawing::Shape& shape) {
    double shown = 0;
    if (!ShowsRowOf(shape, kind_, shown)) return;
    const RowId id = static_cast<RowId>(shown);
    // Only whole-number IDs enter: 12.5 becomes 12, which differs from 12.5, so the shape is
    // dropped.
    if (static_cast<double>(id) == shown) shapes_.emplace(id, shape);
}

drawing::Shape ShapeIndex::Find(RowId id) const {
    const auto found = shapes_.find(id);
    double shown = 0;
    // The entry is checked again because the shape or its cells may have changed since the index
    // was built; a stale or absent entry falls back to a direct page search.
    if (found != shapes_.end() && ShowsRowOf(found->second, kind_, shown) &&
        shown == static_cast<double>(id)) {
        return found->second;
    }
    return ShapeByRow(page_, id, kind_);
}

namespace {
// The only shapes that can answer to a name: a thing or state by its text, a link or mark by
// its drawing name; in page order.
std::vector<drawing::Shape> NameCandidates(drawing::Page& page, const std::string& name) {
    std::vector<drawing::Shape> shapes = page.ShapesWithText(name);
    const drawing::Shape named = page.ShapeByName(name);
    // When no shape bears the name, or it is already among the text matches, the list is used as
    // it stands.
    if (named.IsNothing() || std::find(shapes.begin(), shapes.end(), named) != shapes.end())
        return shapes;
    const int at = named.Index();
    const auto later = std::find_if(shapes.begin(), shapes.end(),
                                    [at](const drawing::Shape& s) { return s.Index() > at; });
    // The named shape goes before the first text match with a higher index, so it stands where its
    // index places it.
    shapes.insert(later, named);
    return shapes;
}
}  // namespace

drawing::Shape ShapeByName(drawing::Page& page, const std::string& name,
                           const std::string& parentName) {
    // The first candidate that matches wins.
    for (const drawing::Shape& s : NameCandidates(page, name)) {
        if (!s.Exists()) continue;
        const OPMType t = TypeOf(s);
        if (OpmTypes::IsThingOrState(t)) {
            if (s.Text() != name) continue;
            if (parentName.empty()) return s;
            // The container is matched by its stored name, as callers pass it.
            if (StoreQueries::GetStoredName("tblShape", ParentOf(s)) == parentName) return s;
        } else if (OpmTypes::IsLink(t) || OpmTypes::IsRelationSymbol(t)) {
            // For links and symbols, parentName plays no part.
            if (s.Name() == name) return s;
        }
    }
    return drawing::Shape();
}

RowRef RowOf(const drawing::Shape& shape) {
    RowRef ref;
    ref.id = RowIdOf(shape);
    RowKind kind = RowKind::Shape;
    // When the type maps to no row kind, the kind stays Shape.
    if (RowKindOfType(TypeOf(shape), kind)) ref.kind = kind;
    return ref;
}

std::vector<RowRef> RowsByName(drawing::Page& page, const std::vector<NamedShape>& names) {
    std::vector<RowRef> rows;
    for (const NamedShape& named : names) {
        const drawing::Shape s = ShapeByName(page, named.name, named.parentName);
        // Names with no shape are skipped, so fewer rows than names can come back.
        if (!s.IsNothing()) rows.push_back(RowOf(s));
    }
    return rows;
}

void SelectByRow(drawing::Page& page, RowId id, RowKind kind) {
    const drawing::Shape s = ShapeByRow(page, id, kind);
    if (!s.IsNothing()) page.Select(s);
}

void SelectByName(drawing::Page& page, const std::string& name, const std::string& parentName) {
    const drawing::Shape s = ShapeByName(page, name, parentName);
    if (!s.IsNothing()) page.Select(s);
}

std::vector<drawing::Shape> SelectedShapes(drawing::Page& page) {
    const drawing::Selection sel = page.GetSelection();
    std::vector<drawing::Shape> shapes;
    // Selection items are counted from 1.
    for (int k = 1; k <= sel.Count(); ++k) shapes.push_back(sel.Item(k));
    return shapes;
}

bool OrderLinkEnds(const std::vector<drawing::Shape>& picked, OPMType& kind, LinkEnds& ends) {
    // With fewer than two picks, both ends are cleared and false is returned; kind and rows are
    // left untouched.
    if (picked.size() < 2) {
        ends.origin = drawing::Shape();
        ends.end = drawing::Shape();
        return false;
    }
    const drawing::Shape item1 = picked[0];
    const drawing::Shape item2 = picked[1];
    const OPMType type1 = TypeOf(item1);
    const bool firstIsProcess = OpmTypes::IsProcess(type1);
    const bool secondIsProcess = OpmTypes::IsProcess(TypeOf(item2));

    // Consumption, effect, instrument and agent links put the process on the side their
    // kind requires, whichever was picked first; a result link picked from the object
    // becomes a consumption.
    bool swap = false;
    switch (kind) {
        case OPMType::Yielder:
            // For example, an object picked before a process for a result link swaps, so the
            // process becomes the origin and the kind becomes Consumer.
            if (!firstIsProcess) {
                swap = true;
                kind = OPMType::Consumer;
            }
            break;
        case OPMType::Consumer:
        case OPMType::Effect:
        case OPMType::Instrument:
            swap = !firstIsProcess;
            break;
        case OPMType::Agent:
            // The process is put at the end unless it was already picked second.
            swap = !secondIsProcess;
            break;
        default:
            break;
    }
    ends.origin = swap ? item2 : item1;
    ends.end = swap ? item1 : item2;

    auto isObject = [](OPMType t) { return t == OPMType::Object || t == OPMType::PhysicalObject; };

    // Specialization, aggregation and instantiation join things of one essence only.
    const bool sameEssenceOnly = kind == OPMType::Specialization ||
                                 kind == OPMType::Aggregation || kind == OPMType::Instantiation;
    // Rows always start with the first pick, whatever the swap or the essence filter.
    std::vector<RowRef> collected{RowOf(item1)};
    for (size_t k = 1; k < picked.size(); ++k) {
        const drawing::Shape& item = picked[k];
        if (sameEssenceOnly) {
            const OPMType t = TypeOf(item);
            // A first pick that is neither an object nor a process matches no later pick, so only
            // one row remains and false is returned.
            const bool sameGroup = (isObject(type1) && isObject(t)) ||
                                   (firstIsProcess && OpmTypes::IsProcess(t));
            if (!sameGroup) continue;
        }
        collected.push_back(RowOf(item));
    }
    ends.rows = std::move(collected);
    // The ends are set even when false is returned.
    return ends.rows.size() >= 2;
}

}  // namespace pagelookup
