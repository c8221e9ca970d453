#include "diagram/PageDeletion.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/DeletionRows.h"
#include "store/StatementChannel.h"

namespace PageDeletion {

namespace {

// Selects the one shape of that row and deletes it through the page. Each pass starts from
// an empty selection, so it deletes at most the shape it looked for; a row whose shape is
// not on the page (or was already removed by an earlier nested deletion) is skipped.
void DeleteRowShape(DiagramWindow& window, RowId id, RowKind kind) {
    window.DisSelectAll();
    window.FindShapeID(id, kind);
    window.DeleteSelected();
    window.DisSelectAll();
}

}  // namespace

std::vector<RowId> PipeNeighbours(RowId shape, int side) {
    return DeletionRows::PipeNeighbours(shape, side);
}

void DeleteInnerShapes(RowId thing, DiagramWindow& window) {
    if (thing == kNoRow) return;
    // Copied before the first deletion: the nested events use the result set freely.
    std::vector<RowId> inner;
    ChildRows::GetInnerShapeIDs(thing, inner);
    for (RowId id : inner) DeleteRowShape(window, id, RowKind::Shape);
}

void DeleteAttachedLinks(RowId shape, DiagramWindow& window) {
    if (shape == kNoRow) return;
    const std::vector<RowId> links = DeletionRows::LinksAtShape(shape);
    for (RowId link : links) DeleteRowShape(window, link, RowKind::Link);
}

void DeleteOrphanRelationSymbols(RowId shape, int side, DiagramWindow& window) {
    if (shape == kNoRow) return;
    const std::vector<RowId> symbols = PipeNeighbours(shape, side);
    window.DisSelectAll();
    for (RowId symbol : symbols) {
        window.DisSelectAll();
        window.FindShapeID(symbol, RowKind::Shape);
        const drawing::Shape found = window.SingleSelected();
        if (!found.IsNothing() && OpmTypes::IsRelationSymbol(pagelookup::TypeOf(found))) {
            bool orphaned = side == 1;
            if (side == 2) orphaned = found.Exists() && found.FromConnects().Count() == 2;
            if (orphaned) window.DeleteSelected();
        }
        window.DisSelectAll();
    }
}

}  // namespace PageDeletion
