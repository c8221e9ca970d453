/*
 * Runs the platform page check with this module's naming and container rules, then compares each
 * drawn thing, state and relation symbol with the box its row stores. Faults from the page check
 * come first, followed by the row mismatches in page order.
 */
#include "diagram/PageAgainstRows.h"

#include "diagram/PageLookup.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/PageCheck.h"
#include "store/OpmTypes.h"
#include "store/ShapeBoxRows.h"

#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

namespace PageAgainstRows {

namespace {

// Shapes without text are named by their drawing name.
std::string NameOf(const drawing::Shape& s) { return s.Text().empty() ? s.Name() : s.Text(); }

bool HasContainer(const drawing::Shape& s) {
    return !s.Is1D() && OpmTypes::IsThingOrState(pagelookup::TypeOf(s));
}

std::string Frame(double x, double y, double w, double h) {
    std::ostringstream out;
    // Four significant digits, so 12.3456 shows as 12.35.
    out << std::setprecision(4) << w << " x " << h << " at (" << x << ", " << y << ")";
    return out.str();
}

// A shape drawn elsewhere or at another size than its row holds.
void CompareWithRow(const drawing::Shape& s, std::vector<std::string>& faults) {
    const OPMType type = pagelookup::TypeOf(s);
    // Links and shapes of other types are skipped, as are shapes with no row or no stored box.
    if (s.Is1D() || !(OpmTypes::IsThingOrState(type) || OpmTypes::IsRelationSymbol(type))) return;
    const RowId id = pagelookup::RowIdOf(s);
    if (id == kNoRow) return;
    const std::optional<ShapeBoxRows::StoredBox> box = ShapeBoxRows::StoredBoxOf(id);
    if (!box) return;
    const double drawn[4] = {s.CellOr(cellname::kPinX, 0), s.CellOr(cellname::kPinY, 0),
                             s.CellOr(cellname::kWidth, 0), s.CellOr(cellname::kHeight, 0)};
    const double stored[4] = {box->pinX, box->pinY, box->width, box->height};
    for (std::size_t k = 0; k < 4; ++k) {
        // The tolerance is 1e-3: a width drawn at 2.0005 against a stored 2.0 passes, while 2.002
        // is reported. Only the first mismatch counts, and its sentence gives all four values.
        if (std::abs(drawn[k] - stored[k]) <= 1e-3) continue;
        faults.push_back(NameOf(s) + " drawn " + Frame(drawn[0], drawn[1], drawn[2], drawn[3]) +
                         ", its row holds " + Frame(stored[0], stored[1], stored[2], stored[3]));
        return;
    }
}

}  // namespace

std::vector<std::string> Check(drawing::Page& page) {
    drawing::PageCheckRules rules;
    rules.nameOf = NameOf;
    rules.containerOf = [&page](const drawing::Shape& s) {
        // An empty Shape means the shape has no container; only a 2D thing or state with a parent
        // row gets that parent's shape.
        if (!HasContainer(s)) return drawing::Shape();
        const RowId parent = pagelookup::ParentOf(s);
        if (parent == kNoRow) return drawing::Shape();
        return pagelookup::ShapeByRow(page, parent, RowKind::Shape);
    };
    std::vector<std::string> faults = drawing::CheckPage(page, rules);
    for (const drawing::Shape& s : page.ShapesInOrder()) CompareWithRow(s, faults);
    return faults;
}

}  // namespace PageAgainstRows
