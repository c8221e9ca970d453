// Deleting shapes and links: the modeller's confirmation, and the removal of the rows of
// each deleted shape with everything that hangs on it, here and in the diagrams below.
#include "diagram/frmOPD.h"

#include "diagram/PageLookup.h"
#include "diagram/PropertyDialogs.h"
#include "diagram/mdlCascadingActions.h"
#include "diagram/mdlDelete_Page.h"
#include "diagram/mdlOptimization_Arrange.h"
#include "diagram/mdlOptimization_Placement.h"
#include "oplgen/mdlOPL.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/mdlDelete.h"
#include "store/mdlMisc.h"
#include "store/mdlOPMHelpers.h"
#include "store/mdlUpdate.h"

namespace {

// Runs one step of a handler; a step that fails on a shape gone meanwhile is skipped.
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const drawing::Error&) {
        // As said above: the handler goes on with its next step.
    }
}

// The stored name of the shape's row; the page's own name when the row has none.
std::string StoredNameOf(RowId id, const std::string& onPage) {
    const std::string stored = mdlMisc::GetStoredName("tblShape", id);
    return stored.empty() ? onPage : stored;
}

// A Non-Comprehensive mark goes: its pipe and the shape at the pipe's end lose the flag.
void ClearNonComprehensive(frmOPD& window, RowId pipe) {
    if (pipe == kNoRow) return;
    mdlUpdate::UpdateField(pipe, "tblConnector", "Non_Comprehensive", db::Value::boolean(false),
                           mdlUpdate::kBareValue);
    const db::Value end = mdlMisc::GetConnectorField(pipe, "EndID");
    if (end.kind() != db::Value::Kind::Boolean) {
        mdlUpdate::UpdateField(ToRowId(end), "tblShape", "Non_Comprehensive",
                               db::Value::boolean(false), mdlUpdate::kBareValue);
    }
    Step([&] {
        const drawing::Shape onPage = pagelookup::ShapeByRow(window.myPage(), pipe, RowKind::Link);
        if (!onPage.IsNothing()) onPage.Cells("User.NonComp").SetResultIU(0);
    });
}

void DeleteLinkRows(RowId id) {
    // The ends are read before the row goes: the cascade matches links by the things at
    // their ends.
    const RowId origin = ToRowId(mdlMisc::GetConnectorField(id, "OriginID"));
    const RowId end = ToRowId(mdlMisc::GetConnectorField(id, "EndID"));
    const OPMType type = mdlMisc::GetConnectorType(id);
    samething::Identity originThing;
    samething::Identity endThing;
    const bool hadRow = type != OPMType::None && samething::OfRow(origin, originThing) &&
                        samething::OfRow(end, endThing);
    mdlDelete::DeleteRecordByID("tblConnector", id);
    if (hadRow) mdlCascadingActions::CascadeLinkDeletion(originThing, endThing, type);
}

}  // namespace

bool frmOPD::myPage_QueryCancelSelectionDelete(const drawing::Selection& Selection) {
    OPMType t = OPMType::None;
    if (Selection.Count() > 0) t = pagelookup::TypeOf(Selection.Item(1));
    const std::string kind = mdlOPMHelpers::IsLink(t) ? "connector" : "shape";
    const ui::Answer answer =
        ui::MsgBox("You are about to delete a " + kind + ".\r\n" +
                       "Proceeding will result in the deletion of this " + kind +
                       " from all lower level system diagrams\r\nWould you like to proceed?",
                   ui::Buttons::YesNo, ui::Icon::Critical);
    if (answer == ui::Answer::Yes) return false;
    DisSelectAll();
    return true;
}

void frmOPD::myPage_BeforeShapeDelete(const drawing::Shape& Shape) {
    propertydialogs::CloseForShape(Shape);
    // The deletion works on this window's diagram, wherever the modeller pressed Delete.
    mdlCascadingActions::WindowDiagramScope diagram(this);
    ++gBatchDepth;
    try {
        const OPMType t = pagelookup::TypeOf(Shape);
        const RowId id = pagelookup::RowIdOf(Shape);
        const RowId p = pagelookup::ParentOf(Shape);
        const bool thingOrState = mdlOPMHelpers::IsThing(t) || mdlOPMHelpers::IsState(t);
        const bool symbol = mdlOPMHelpers::IsRelationSymbol(t);

        // Names are read now, before any row goes, in their stored form.
        std::string name, parentName;
        if ((thingOrState || symbol) && id != kNoRow) {
            std::string onPage;
            if (Shape.Exists()) onPage = thingOrState ? Shape.Text() : Shape.Name();
            name = StoredNameOf(id, onPage);
            if (p > 0) parentName = mdlMisc::GetStoredName("tblShape", p);
        }

        if (mdlOPMHelpers::IsLink(t)) {
            gReglueCount = 0;
            if (id != kNoRow) DeleteLinkRows(id);
        } else if (symbol && id != kNoRow) {
            mdlDelete::DeleteAttachedLinks(id, *this);
            mdlDelete::DeleteRecordByID("tblShape", id);
            mdlCascadingActions::CascadeThingDeletion(name, parentName);
        } else if (t == OPMType::NonComprehensive) {
            ClearNonComprehensive(*this, p);
        } else if (thingOrState && id != kNoRow) {
            mdlDelete::DeleteOrphanRelationSymbols(id, 1, *this);
            mdlDelete::DeleteOrphanRelationSymbols(id, 2, *this);
            mdlDelete::DeleteAttachedLinks(id, *this);
            mdlDelete::DeleteInnerShapes(id, *this);
            mdlDelete::DeleteRecordByID("tblShape", id);
            mdlCascadingActions::CascadeThingDeletion(name, parentName);
            if (p != kNoRow) {
                if (mdlOPMHelpers::IsState(t)) {
                    mdlOptimization::ArrangeStatesByID(p, myPage());
                } else {
                    mdlOptimization::ResetThingTextPlacement(p, myPage());
                }
            }
        }
    } catch (...) {
        // Not handled here: the batch count is set right and the error goes on.
        --gBatchDepth;
        throw;
    }
    --gBatchDepth;
    diagram.Restore();
    if (gBatchDepth == 0) mdlOPL::GenerateOPL();
}
