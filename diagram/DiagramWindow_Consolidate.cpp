// The diagram window's part in consolidation: collecting the selected shapes that the new
// thing will contain, pulling them towards the page centre, and placing the new thing
// around them.
#include "diagram/PageLookup.h"
#include "diagram/ContainerLook.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_Room.h"
#include "store/Globals.h"
#include "store/ShapeBoxRows.h"
#include "store/ShapeRows.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <optional>

namespace {

// Things, relation symbols and forks: what a consolidating thing takes inside.
bool IsConsolidated(OPMType type) {
    return OpmTypes::IsThing(type) || OpmTypes::IsRelationSymbol(type);
}

double PageCell(drawing::Page& page, const char* cell) {
    return page.PageSheet().CellOr(cell, 0);
}

// A container framed around parts near the page's left or bottom edge moves onto the page
// with them, and one past its right edge back within it as far as its width allows: a frame
// off the page hides its name and its parts' links.
void KeepOnPage(const drawing::Shape& thing, RowId id, double pageWidth) {
    const double x = thing.Cells(cellname::kPinX).ResultIU();
    const double y = thing.Cells(cellname::kPinY).ResultIU();
    const double halfW = thing.Cells(cellname::kWidth).ResultIU() / 2;
    const double halfH = thing.Cells(cellname::kHeight).ResultIU() / 2;
    const double dx = std::max(halfW - x, std::min(0.0, pageWidth - halfW - x));
    const double dy = std::max(0.0, halfH - y);
    if (dx == 0 && dy == 0) return;
    thing.SetCells({{cellname::kPinX, x + dx}, {cellname::kPinY, y + dy}});
    ShapeRows::MoveWithInnerShapes(id, dx, dy);
}

}  // namespace

void DiagramWindow::ResizeShape(const drawing::Shape& thing) {
    if (!thing.Exists()) return;
    try {
        const RowId id = pagelookup::RowIdOf(thing);
        const std::optional<ShapeBoxRows::Edges> parts = ShapeBoxRows::AroundInnerShapes(id);
        const double width = PageCell(myPage(), cellname::kPageWidth);
        if (id > 0 && parts) {
            // Where its parts stand, as a thing given inner things by a drop holds them: its
            // name at the top, above them.
            ContainerLook::HoldingThings(thing, id);
            PageLayout::FrameAround(thing, {parts->left, parts->right, parts->bottom, parts->top});
            KeepOnPage(thing, id, width);
            return;
        }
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
