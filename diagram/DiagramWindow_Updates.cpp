// Diagram-wide shape updates on one page: a rename or an essence change brought in from
// another diagram, a zoomed thing's thicker outline, and re-binding every shape to its
// copy after the system's rows were copied under a new name.
#include "diagram/PageLookup.h"
#include "diagram/ThingEssence.h"
#include "diagram/DiagramWindow.h"
#include "diagram/MainWindowEvents.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "diagram/DiagramTitles.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

void DiagramWindow::UpdateShapeName(const std::string& oldName, const std::string& strNew,
                                    int iCounter) {
    // Every shape named `oldName` whose row now bears the new name is a renamed copy:
    // a thing of the same name but another type, or a like-named state of another object,
    // kept the old name in its row and is left alone.
    bool zoomed = false;
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        // A shape that has gone has no type (0) and is passed over.
        if (!OpmTypes::IsThingOrState(pagelookup::TypeOf(s)) || s.Text() != oldName) continue;
        const RowId id = pagelookup::RowIdOf(s);
        if (StoreQueries::GetStoredName("tblShape", id) != strNew) continue;
        s.SetText(strNew);
        s.SetData1(s.Text());
        if (StoreQueries::GetFieldByID("tblShape", id, "ZoomStatus").toBool()) zoomed = true;
    }
    if (!zoomed) return;
    // The diagram is drawn around the renamed thing: its title names it.
    const std::string caption = ZoomingIn::DiagramCaption(session_, iCounter);
    SetCaption(caption);
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->DiagramRetitled(iCounter, caption);
}

void DiagramWindow::UpdateShapeType(const std::string& strName, OPMType iNewType, OPMType iOldType) {
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        // Every copy of the thing on the page shows the new essence.
        if (pagelookup::TypeOf(s) != iOldType || pagelookup::TextOf(s) != strName) continue;
        thingessence::Show(s, iNewType);
    }
}

void DiagramWindow::IncreaseShapeWeight(RowId iShapeID) {
    const drawing::Shape s = pagelookup::ShapeByRow(myPage(), iShapeID, RowKind::Shape);
    // The outline is the thing's first sub-shape; a shape drawn without one keeps its look.
    if (!s.Exists() || s.SubShapeCount() < 1) return;
    const drawing::Shape outline = s.Shapes(1);
    if (outline.CellExists(cellname::kLineWeight))
        outline.Cells(cellname::kLineWeight).SetResultIU(0.03);
}

void DiagramWindow::SwapShapeID() {
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        try {
            const OPMType t = pagelookup::TypeOf(s);
            RowKind kind;
            if (!RowKindOfType(t, kind)) continue;  // marks and unknown shapes keep theirs
            const RowId id = pagelookup::RowIdOf(s);
            if (kind == RowKind::Link) {
                s.Cells(usercell::kID).SetResultIU(IdLookups::FindConnectorCopyID(session_, id));
                continue;
            }
            const RowId parent = pagelookup::ParentOf(s);
            const RowId newId = IdLookups::FindCopyID(session_, "tblShape", id);
            const RowId newParent = IdLookups::FindCopyID(session_, "tblShape", parent);
            s.Cells(usercell::kID).SetResultIU(newId);
            s.Cells(usercell::kParent).SetResultIU(newParent);
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier write: nothing left to renumber.
        }
    }
}
