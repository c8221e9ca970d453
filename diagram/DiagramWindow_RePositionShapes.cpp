// Layout of a structure drawn from a typed sentence: the ends in a row, 2 inches apart from
// the first end; a row that would pass the page's right edge goes on below, from the left
// margin. The origin with its relation symbol goes over the middle of the first row when the
// origin stands clearly above it.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "oplgen/StructureSentences.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"

#include <optional>

namespace {

// Selects the shape of that name alone; the shape when exactly one is then selected.
std::optional<drawing::Shape> Take(DiagramWindow& w, const std::string& name) {
    w.FindShape("tblShape", name, "");
    gObjOrigin = drawing::Shape();
    if (!w.SetObjOrigin()) return std::nullopt;
    return gObjOrigin;
}

// The row: ends 2 inches apart, a full row going on 1.5 inches below from the left margin
// new things are dropped at.
constexpr double kEndSpacing = 2;
constexpr double kRowSpacing = 1.5;
constexpr double kLeftMargin = 1.25;

void Release(DiagramWindow& w) {
    gObjOrigin = drawing::Shape();
    w.DisSelectAll();
}

}  // namespace

void DiagramWindow::RePositionShapes(const std::string& strOrigin,
                              const std::vector<std::string>& EndConnectorArray,
                              const std::string& strConn) {
    const size_t m = EndConnectorArray.size();
    if (m == 0) return;
    PlacingScope placing(*this);
    DisSelectAll();
    const std::optional<drawing::Shape> first = Take(*this, EndConnectorArray[0]);
    if (!first) return;
    std::vector<double> x(m, 0.0);
    x[0] = first->CellOr("PinX", 0);
    const double y0 = first->CellOr("PinY", 0);
    const double pageWidth = myPage().PageSheet().CellOr("PageWidth", 0);
    Release(*this);

    // An end that cannot be taken keeps its place; its slot still counts 2 inches, so the
    // row keeps its even spacing.
    size_t firstRowEnd = m;
    double y = y0;
    for (size_t i = 1; i < m; ++i) {
        x[i] = x[i - 1] + kEndSpacing;
        if (const auto end = Take(*this, EndConnectorArray[i])) {
            try {
                const double halfWidth = end->Cells("Width").ResultIU() / 2;
                if (pageWidth > 0 && x[i] + halfWidth > pageWidth) {
                    if (firstRowEnd == m) firstRowEnd = i;
                    x[i] = kLeftMargin;
                    y -= kRowSpacing;
                }
                end->Cells("PinX").SetResultIU(x[i]);
                end->Cells("PinY").SetResultIU(y);
            } catch (const drawing::Error&) {
                // Deleted by a handler of its move: it keeps no place in the row.
            }
        }
        Release(*this);
    }

    const size_t n = firstRowEnd;
    const double middle = n % 2 == 1 ? x[(n - 1) / 2] : (x[n / 2 - 1] + x[n / 2]) / 2;
    const std::optional<drawing::Shape> origin = Take(*this, strOrigin);
    bool above = false;
    RowId originID = kNoRow;
    if (origin) {
        try {
            above = y0 + 1.5 <= origin->Cells("PinY").ResultIU();
            originID = pagelookup::RowIdOf(*origin);
            if (above) origin->Cells("PinX").SetResultIU(middle);
        } catch (const drawing::Error&) {
            above = false;  // deleted by a handler of its move: nothing to centre
        }
    }
    Release(*this);
    if (!above) return;

    std::string symbol = strConn;
    if (StructureSentences::FindRelationSymbolName(originID, symbol)) {
        if (const auto shape = Take(*this, symbol)) {
            try {
                shape->Cells("PinX").SetResultIU(middle);
            } catch (const drawing::Error&) {
                // Deleted meanwhile by a handler: nothing to centre.
            }
        }
    }
    Release(*this);
}
