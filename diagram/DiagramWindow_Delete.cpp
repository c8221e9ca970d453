// Deleting shapes and links: the modeller's confirmation, and the removal of the rows of
// each deleted shape with everything that hangs on it, here and in the diagrams below.
#include "diagram/DiagramWindow.h"

#include "diagram/PageLookup.h"
#include "diagram/PropertyDialogs.h"
#include "diagram/CascadingDeletion.h"
#include "diagram/MainWindowEvents.h"
#include "diagram/PageDeletion.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageLayout_Placement.h"
#include "diagram/PageRedraw.h"
#include "oplgen/OplText.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/DiagramDeletionRows.h"
#include "store/Globals.h"
#include "store/RowDeletion.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/RowUpdates.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"
#include "store/UserCells.h"

#include <optional>

namespace {

// Runs one step of a handler; a step that fails on a shape gone meanwhile is skipped.
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const drawing::ShapeGone&) {
        // As said above: the handler goes on with its next step.
    }
}

// The stored name of the shape's row; the page's own name when the row has none.
std::string StoredNameOf(RowId id, const std::string& onPage) {
    const std::string stored = StoreQueries::GetStoredName("tblShape", id);
    return stored.empty() ? onPage : stored;
}

// A Non-Comprehensive mark goes: its pipe and the shape at the pipe's end lose the flag.
void ClearNonComprehensive(DiagramWindow& window, RowId pipe) {
    if (pipe == kNoRow) return;
    RowUpdates::UpdateField(pipe, "tblConnector", "Non_Comprehensive", db::Value::boolean(false),
                           RowUpdates::kBareValue);
    const db::Value end = StoreQueries::GetConnectorField(pipe, "EndID");
    if (end.kind() != db::Value::Kind::Boolean) {
        RowUpdates::UpdateField(ToRowId(end), "tblShape", "Non_Comprehensive",
                               db::Value::boolean(false), RowUpdates::kBareValue);
    }
    Step([&] {
        const drawing::Shape onPage = pagelookup::ShapeByRow(window.myPage(), pipe, RowKind::Link);
        if (!onPage.IsNothing()) onPage.Cells(usercell::kNonComp).SetResultIU(0);
    });
}

void DeleteLinkRows(const SystemSession& session, int diagramIndex, RowId id) {
    // The ends are read before the row goes: the cascade matches links by the things at
    // their ends.
    const RowId origin = ToRowId(StoreQueries::GetConnectorField(id, "OriginID"));
    const RowId end = ToRowId(StoreQueries::GetConnectorField(id, "EndID"));
    const OPMType type = StoreQueries::GetConnectorType(id);
    samething::Identity originThing;
    samething::Identity endThing;
    const bool hadRow = type != OPMType::None && samething::OfRow(origin, originThing) &&
                        samething::OfRow(end, endThing);
    RowDeletion::DeleteRecordByID("tblConnector", id);
    if (hadRow)
        CascadingDeletion::CascadeLinkDeletion(session, diagramIndex, originThing, endThing, type);
}

// Set while an outermost deletion took diagrams with the thing they refined.
bool gDiagramsDeleted = false;

// The index of the diagram below its own that the thing of row `id` was zoomed into; 0 for
// none. (A thing's copy in the diagram it refines points back up, to the diagram above.)
int RefiningDiagramOf(const SystemSession& session, RowId id) {
    const std::optional<DiagramDeletionRows::ZoomOfShape> zoom = DiagramDeletionRows::ZoomOf(id);
    if (!zoom) return 0;
    const int refining = static_cast<int>(zoom->zoomedDiagram);
    if (refining <= 0 || refining == zoom->diagramIndex ||
        static_cast<size_t>(refining) >= session.diagrams.size())
        return 0;
    const std::string& below = session.diagrams[static_cast<size_t>(refining)].id;
    return below.rfind(zoom->diagramId + ".", 0) == 0 ? refining : 0;
}

// The diagram `refining` and those below it go with the thing they refined, as its rows
// went, unless another thing outside them is still refined by it (a copy elsewhere).
void DeleteDiagramsRefiningOnly(const SystemSession& session, int refining) {
    if (refining <= 0) return;
    const std::string id = session.diagrams[static_cast<size_t>(refining)].id;
    if (DiagramDeletionRows::RefinedFromOutside(session, refining, id)) return;
    DiagramDeletionRows::DeleteRowsOfDiagramAndBelow(session, id);
    gDiagramsDeleted = true;
}

// The rows of one deleted shape of the window's diagram `diagramIndex` and of everything
// that hangs on it, here and below.
void DeleteRowsOf(DiagramWindow& window, int diagramIndex, const drawing::Shape& Shape) {
    const OPMType t = pagelookup::TypeOf(Shape);
    const RowId id = pagelookup::RowIdOf(Shape);
    const RowId p = pagelookup::ParentOf(Shape);
    const bool thingOrState = OpmTypes::IsThing(t) || OpmTypes::IsState(t);
    const bool symbol = OpmTypes::IsRelationSymbol(t);

    // Names are read now, before any row goes, in their stored form.
    std::string name, parentName;
    if ((thingOrState || symbol) && id != kNoRow) {
        std::string onPage;
        if (Shape.Exists()) onPage = thingOrState ? Shape.Text() : Shape.Name();
        name = StoredNameOf(id, onPage);
        if (p > 0) parentName = StoreQueries::GetStoredName("tblShape", p);
    }

    if (OpmTypes::IsLink(t)) {
        if (id != kNoRow) DeleteLinkRows(window.Session(), diagramIndex, id);
    } else if (symbol && id != kNoRow) {
        PageDeletion::DeleteAttachedLinks(id, window);
        RowDeletion::DeleteRecordByID("tblShape", id);
        CascadingDeletion::CascadeThingDeletion(window.Session(), diagramIndex, name, parentName);
    } else if (t == OPMType::NonComprehensive) {
        ClearNonComprehensive(window, p);
    } else if (thingOrState && id != kNoRow) {
        const int refining = RefiningDiagramOf(window.Session(), id);
        PageDeletion::DeleteOrphanRelationSymbols(id, 1, window);
        PageDeletion::DeleteOrphanRelationSymbols(id, 2, window);
        PageDeletion::DeleteAttachedLinks(id, window);
        PageDeletion::DeleteInnerShapes(id, window);
        RowDeletion::DeleteRecordByID("tblShape", id);
        CascadingDeletion::CascadeThingDeletion(window.Session(), diagramIndex, name, parentName);
        DeleteDiagramsRefiningOnly(window.Session(), refining);
        if (p != kNoRow) {
            if (OpmTypes::IsState(t)) {
                PageLayout::ArrangeStatesByID(p, window.myPage());
            } else {
                PageLayout::ResetThingTextPlacement(p, window.myPage());
                PageLayout::ArrangeStatesOfEmptiedContainer(p, window.myPage());
            }
        }
    }
}

// The deletions nested in the one the modeller (or a command) started.
int gDeletionDepth = 0;

}  // namespace

bool DiagramWindow::myPage_QueryCancelSelectionDelete(const drawing::Selection& Selection) {
    OPMType t = OPMType::None;
    if (Selection.Count() > 0) t = pagelookup::TypeOf(Selection.Item(1));
    const std::string kind = OpmTypes::IsLink(t) ? "connector" : "shape";
    const ui::Answer answer =
        ui::MsgBox("You are about to delete a " + kind + ".\r\n" +
                       "Proceeding will result in the deletion of this " + kind +
                       " from all lower level system diagrams\r\nWould you like to proceed?",
                   ui::Buttons::YesNo, ui::Icon::Critical);
    if (answer == ui::Answer::Yes) {
        // The page deletes the selection once this answers: a database that cannot be read
        // now would keep the rows while the page lost them, so the deletion does not start.
        if (DiagramDeletionRows::DatabaseReadable()) return false;
    }
    DisSelectAll();
    return true;
}

void DiagramWindow::myPage_BeforeShapeDelete(const drawing::Shape& Shape) {
    propertydialogs::CloseForShape(Shape);
    // The deletion works on this window's diagram, whichever diagram is current.
    const int diagram = CascadingDeletion::DiagramOfWindow(session_, this);
    // A shape with its links, states, inner shapes and copies goes whole or not at all: the
    // outermost deletion is one transaction, and its failure is said once.
    const bool outermost = gDeletionDepth == 0;
    if (outermost) gDiagramsDeleted = false;
    std::optional<StatementChannel::OneFailureReport> writes;
    std::optional<db::Transaction> deletion;
    if (outermost) {
        writes.emplace();
        deletion.emplace(gConnection);
        if (!deletion->active()) StatementChannel::ReportFailedWrite(gConnection.lastError());
    }
    // The text is told once, when the outermost deletion is done.
    std::optional<OplBatch> batched(std::in_place);
    ++gDeletionDepth;
    bool kept = false;
    try {
        if (!outermost || deletion->active()) DeleteRowsOf(*this, diagram, Shape);
        kept = !outermost || (deletion->active() && !writes->failed() &&
                              StatementChannel::CommitOrReport(*deletion));
    } catch (...) {
        // Not handled here: the counts are set right, the deletion is undone on the pages as
        // in the rows, and the error goes on.
        --gDeletionDepth;
        batched.reset();
        if (outermost) {
            deletion.reset();
            pageredraw::RedrawOpenPages(session_);
        }
        throw;
    }
    --gDeletionDepth;
    batched.reset();
    if (!kept) {
        // Rolled back: every open page shows the rows again, this shape included.
        deletion.reset();
        pageredraw::RedrawOpenPages(session_);
        return;
    }
    if (gBatchDepth == 0) OplText::GenerateOPL(session_);
    if (outermost && gDiagramsDeleted)
        if (MainWindowEvents* events = MainWindowEvents::Registered()) events->DiagramsDeleted();
}
