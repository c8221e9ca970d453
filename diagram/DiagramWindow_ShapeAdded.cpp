// The two document events: a dropped shape named and stored, and the start of a text edit
// routed to its dialog.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/DiagramWindow_TextEdit.h"
#include "diagram/DropRows.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/ThingNaming.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

namespace {

TextEditDialogOpener& Opener() {
    static TextEditDialogOpener opener;
    return opener;
}
const StateReset kReset{[] { Opener() = nullptr; }};

// A container that lost the shape dropped into it gets its own look back.
void RestyleContainer(const drawing::Shape& container, OPMType droppedType) {
    try {
        if (!container.Exists()) return;
        const OPMType c = pagelookup::TypeOf(container);
        const bool restyled = c == OPMType::Object || c == OPMType::Process ||
                              c == OPMType::PhysicalObject || c == OPMType::PhysicalProcess;
        if (!restyled) return;
        if (OpmTypes::IsState(droppedType)) {
            PageLayout::ArrangeStates(container);
        } else if (ChildRows::CountStates(pagelookup::RowIdOf(container)) == 0) {
            container.Cells(cellname::kVerticalAlign).SetResultIU(1);
            container.Cells(cellname::kCharSize).SetResultIU(0.25);
        }
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler of an earlier write: nothing left to restyle.
    }
}

}  // namespace

void SetTextEditDialogOpener(TextEditDialogOpener opener) { Opener() = std::move(opener); }

TextEditDialog TextEditDialogFor(const drawing::Shape& shape) {
    if (!shape.Exists()) return TextEditDialog::None;
    const OPMType t = pagelookup::TypeOf(shape);
    if (shape.Name().empty()) return TextEditDialog::None;
    if (t >= OPMType::Yielder && t <= OPMType::Relation) return TextEditDialog::ConnectorText;
    if (t == OPMType::Pipe) {
        // Only pipes glued at both ends that leave an aggregation, exhibition or fork
        // towards a thing, or enter a fork, carry texts of their own.
        const drawing::Connects ends = shape.Connects();
        if (ends.Count() < 2) return TextEditDialog::None;
        const OPMType begin = pagelookup::TypeOf(ends.Item(1).ToSheet());
        if (begin == OPMType::Specialization || begin == OPMType::Instantiation)
            return TextEditDialog::None;
        const OPMType end = pagelookup::TypeOf(ends.Item(2).ToSheet());
        if (OpmTypes::IsStructureSymbol(end)) return TextEditDialog::None;
        return TextEditDialog::ConnectorText;
    }
    if (OpmTypes::IsThingOrState(t))
        return TextEditDialog::TextPlacement;
    return TextEditDialog::None;
}

void DiagramWindow::ThisDocument_ShapeAdded(const drawing::Shape& Shape) {
    if (gSuppressPageEvents != 0) {
        ShapeAddedWhileSuppressed(Shape);
        return;
    }
    drawing::Shape S = Shape;
    const OPMType t = pagelookup::TypeOf(S);
    if (!OpmTypes::IsKnown(t)) {
        if (S.Exists()) S.Delete();
        DisSelectAll();
        return;
    }
    // Links and pipes are stored when both ends are glued; a mark by its own drop.
    if (OpmTypes::IsLink(t) || t == OPMType::NonComprehensive) return;

    // The drop's own description, whatever a handler raised meanwhile makes of the window's.
    const PendingDrop drop = pendingDrop_;
    const bool unnamed = S.Exists() && S.Text().empty();
    if (unnamed) ThingNaming::ValidateNewShapeName(session_, S, drop);

    const bool named = S.Exists() && !S.Name().empty();
    if (!named) {
        RestyleContainer(drop.origin, t);
        return;
    }
    try {
        const RowId id = DropRows::InsertShape(session_, S, drop.origin);
        if (S.Exists()) S.Cells(usercell::kID).SetResultIU(static_cast<double>(id));
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler while its row was written: the row went with it.
    }
}

void DiagramWindow::ThisDocument_BeforeShapeTextEdit(const drawing::Shape& Shape) {
    const OPMType t = pagelookup::TypeOf(Shape);
    const bool link = t >= OPMType::Yielder && t <= OPMType::Pipe;
    if (!link && !OpmTypes::IsThingOrState(t)) return;  // symbols, forks and marks open nothing
    const TextEditDialog dialog = TextEditDialogFor(Shape);
    if (dialog != TextEditDialog::None && Opener()) Opener()(dialog, Shape);
}
