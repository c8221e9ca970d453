// Diagram-wide shape updates on one page: a rename or an essence change brought in from
// another diagram, a zoomed thing's thicker outline, and re-binding every shape to its
// copy after the system's rows were copied under a new name.
#include "diagram/PageLookup.h"
#include "diagram/ThingEssence.h"
#include "diagram/frmOPD.h"
#include "mainwindow/MDIForm1.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/mdlIDs.h"
#include "store/mdlMisc.h"
#include "store/mdlOPMHelpers.h"
#include "sysdiagrams/mdlZoomIn.h"

#include <QAction>

void frmOPD::UpdateShapeName(const std::string& strNew, int iCounter) {
    // Every shape named gOldShapeName whose row now bears the new name is a renamed copy:
    // a thing of the same name but another type, or a like-named state of another object,
    // kept the old name in its row and is left alone.
    bool zoomed = false;
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        // A shape that has gone has no type (0) and is passed over.
        if (!mdlOPMHelpers::IsThingOrState(pagelookup::TypeOf(s)) || s.Text() != gOldShapeName) continue;
        const RowId id = pagelookup::RowIdOf(s);
        if (mdlMisc::GetStoredName("tblShape", id) != strNew) continue;
        s.SetText(strNew);
        s.SetData1(s.Text());
        if (mdlMisc::GetFieldByID("tblShape", id, "ZoomStatus").toBool()) zoomed = true;
    }
    if (!zoomed) return;
    // The diagram is drawn around the renamed thing: its title names it.
    const std::string caption = mdlZoomIn::SDCaption(iCounter);
    SetCaption(caption);
    if (MDIForm1* main = MDIForm1::Instance()) {
        if (QAction* item = main->mnuSD(iCounter)) item->setText(QString::fromStdString(caption));
    }
}

void frmOPD::UpdateShapeType(const std::string& strName, OPMType iNewType, OPMType iOldType) {
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        if (pagelookup::TypeOf(s) != iOldType || pagelookup::TextOf(s) != strName) continue;
        thingessence::Show(s, iNewType);
        return;
    }
}

void frmOPD::IncreaseShapeWeight(RowId iShapeID) {
    const drawing::Shape s = pagelookup::ShapeByRow(myPage(), iShapeID, RowKind::Shape);
    // The outline is the thing's first sub-shape; a shape drawn without one keeps its look.
    if (!s.Exists() || s.SubShapeCount() < 1) return;
    const drawing::Shape outline = s.Shapes(1);
    if (outline.CellExists("LineWeight")) outline.Cells("LineWeight").SetResultIU(0.03);
}

void frmOPD::SwapShapeID() {
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        try {
            const OPMType t = pagelookup::TypeOf(s);
            RowKind kind;
            if (!RowKindOfType(t, kind)) continue;  // marks and unknown shapes keep theirs
            const RowId id = pagelookup::RowIdOf(s);
            if (kind == RowKind::Link) {
                s.Cells("User.ID").SetResultIU(mdlIDs::FindConnectorCopyID(id));
                continue;
            }
            const RowId parent = pagelookup::ParentOf(s);
            const RowId newId = mdlIDs::FindCopyID("tblShape", id);
            const RowId newParent = mdlIDs::FindCopyID("tblShape", parent);
            s.Cells("User.ID").SetResultIU(newId);
            s.Cells("User.Parent").SetResultIU(newParent);
        } catch (const drawing::Error&) {
            // Deleted by a handler of an earlier write: nothing left to renumber.
        }
    }
}
