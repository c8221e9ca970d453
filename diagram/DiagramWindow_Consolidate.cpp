// The diagram window's part in consolidation: collecting the selected shapes that the new
// thing will contain, pulling them towards the page centre, and placing the new thing
// around them.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "store/Globals.h"
#include "store/ShapeBoxRows.h"
#include "platform/drawing/CellNames.h"

#include <optional>

namespace {

// Things, relation symbols and forks: what a consolidating thing takes inside.
bool IsConsolidated(OPMType type) {
    return OpmTypes::IsThing(type) || OpmTypes::IsRelationSymbol(type);
}

double PageCell(drawing::Page& page, const char* cell) {
    return page.PageSheet().CellOr(cell, 0);
}

}  // namespace

void DiagramWindow::ResizeShape(const drawing::Shape& thing) {
    if (!thing.Exists()) return;
    try {
        const RowId id = pagelookup::RowIdOf(thing);
        const std::optional<ShapeBoxRows::Edges> parts = ShapeBoxRows::AroundInnerShapes(id);
        if (id > 0 && parts) {
            // Where its parts stand: around them, with a margin and room for its name on top.
            constexpr double kMargin = 0.5, kNameRoom = 0.5;
            const double left = parts->left - kMargin;
            const double right = parts->right + kMargin;
            const double bottom = parts->bottom - kMargin;
            const double top = parts->top + kMargin + kNameRoom;
            thing.SetCells({{cellname::kPinX, (left + right) / 2},
                            {cellname::kPinY, (bottom + top) / 2},
                            {cellname::kWidth, right - left},
                            {cellname::kHeight, top - bottom}});
            return;
        }
        const double width = PageCell(myPage(), cellname::kPageWidth);
        const double height = PageCell(myPage(), cellname::kPageHeight);
        thing.Cells(cellname::kPinX).SetResultIU(width / 2);
        thing.Cells(cellname::kPinY).SetResultIU(height / 2);
        thing.Cells(cellname::kHeight).SetResultIU(height / 2);
        thing.Cells(cellname::kWidth).SetResultIU(width / 2);
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler of an earlier write: nothing left to centre.
    }
}

std::vector<int> DiagramWindow::InsertSelectionIntoArray() {
    const double halfW = PageCell(myPage(), cellname::kPageWidth) / 2;
    const double halfH = PageCell(myPage(), cellname::kPageHeight) / 2;
    const auto selected = myPage().Selection().Items();
    size_t n = 0;
    for (const drawing::Shape& s : selected) {
        if (IsConsolidated(pagelookup::TypeOf(s))) ++n;
    }
    // One slot more than the shapes counted; slots of shapes without a row keep 0.
    std::vector<int> ids(n + 1, 0);
    size_t j = 0;
    for (const drawing::Shape& s : selected) {
        if (!IsConsolidated(pagelookup::TypeOf(s))) continue;
        const RowId id = pagelookup::RowIdOf(s);
        if (id < 1) continue;
        ids[j++] = static_cast<int>(id);
        try {
            // A quarter page towards the centre, in each direction.
            const double x = s.Cells(cellname::kPinX).ResultIU();
            s.Cells(cellname::kPinX).SetResultIU(x < halfW ? x + halfW / 2 : x - halfW / 2);
            const double y = s.Cells(cellname::kPinY).ResultIU();
            s.Cells(cellname::kPinY).SetResultIU(y < halfH ? y + halfH / 2 : y - halfH / 2);
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier move: it stays out of the new thing.
        }
    }
    return ids;
}
