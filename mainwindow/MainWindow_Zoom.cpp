// The View menu's refinement commands: Zoom In and Unfold (a thing refined in a new child
// diagram), Zoom Out and Fold (a new outer diagram around the current one), Consolidate
// (selected shapes wrapped into a new thing that is zoomed out of), and the two entries the
// sentence parser uses.
#include "mainwindow/MainWindow.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/DiagramFromRows.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageLayout_GluePoints.h"
#include "diagram/PageLayout_Placement.h"
#include "oplgen/OplText.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/LongCommand.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/SystemSession.h"
#include "store/StateGuards.h"
#include "store/OpmTypes.h"
#include "store/OpmMasters.h"
#include "store/Command.h"
#include "store/ShapeRows.h"
#include "store/StatementChannel.h"
#include "store/ThingNameCase.h"
#include "store/RowUpdates.h"
#include "store/NameText.h"
#include "diagram/ThingNaming.h"
#include "store/ZoomRows.h"
#include "sysdiagrams/CoveredByContainer.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "sysdiagrams/ZoomingIn.h"
#include "sysdiagrams/ZoomingOut.h"

#include <QAction>

#include <map>
#include <vector>

namespace {

// True when the single selected shape is a thing or a state: relation symbols, forks, marks
// and links are nothing to zoom into or out of.
bool IsZoomable(const drawing::Shape& selected) {
    const OPMType type = pagelookup::TypeOf(selected);
    return OpmTypes::IsThing(type) || OpmTypes::IsState(type);
}

// The shape row of the single selected thing or state; -1 for a shape not stored.
RowId SelectedShapeRow(const drawing::Shape& selected) {
    const RowId id = pagelookup::RowIdOf(selected);
    return id >= 1 ? id : kNoRow;
}

// The current diagram's page drawn again from its rows: whatever a rolled-back change left
// on it goes.
void RedrawCurrentDiagram(SystemSession& session) {
    if (DiagramWindow* window = session.CurrentWindow()) window->UnloadForm();
    SystemDiagrams::ActivateDiagram(session, session.currentDiagram);
    if (DiagramWindow* window = session.CurrentWindow())
        window->OpenDocument(session.CurrentDiagramId());
}

// The current page's states stored where it lays them out in their objects' frames.
void StoreCurrentStates(SystemSession& session) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window || !window->IsLoaded()) return;
    const PageEventsStoring storing;
    PageLayout::StoreStatesAsLaidOut(window->myPage());
}

// The current page's links copied from other shapes keep the points they had there: each
// end that meets a link of another kind at its point takes one of its own.
// A zoom out drew only the copy of the thing zoomed out of anew (`zoomedCopy`, its shape
// row), and lifted links onto it; the rest of its page stands as it stood.
void SeparateCurrentLinkEnds(SystemSession& session, RowId zoomedCopy) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window || !window->IsLoaded()) return;
    if (zoomedCopy == kNoRow)
        PageLayout::SeparateKindsAtPoints(window->myPage());
    else
        PageLayout::SeparateKindsAtPoints(window->myPage(), {zoomedCopy});
}

// The current page's link ends at the shapes `setDown` (shape rows), moved by the command,
// or at the boxes near them take points where their marks have room.
void GiveRoomAtShapesSetDown(SystemSession& session, const std::vector<RowId>& setDown) {
    DiagramWindow* window = session.CurrentWindow();
    if (setDown.empty() || !window || !window->IsLoaded()) return;
    PageLayout::SeparateKindsAtPoints(window->myPage(), setDown);
}

// The rows of a diagram a zoom has just drawn from copied rows take what its page shows.
void StoreCurrentAsDrawn(SystemSession& session, RowId zoomedCopy = kNoRow) {
    StoreCurrentStates(session);
    SeparateCurrentLinkEnds(session, zoomedCopy);
}

// The thing zoomed out of is drawn a quarter larger in its own diagram, the inner one,
// whose links kept the points they had at its old size: an end whose mark has no room there
// now (a neighbour stands closer than the mark is long) takes a point with room, and the rows
// say so. The inner diagram is not shown: it is laid out on a page of its own.
void GiveRoomAroundEnlargedThing(const SystemSession& session, int innerDiagram, RowId thing) {
    if (innerDiagram < 0 || static_cast<size_t>(innerDiagram) >= session.diagrams.size()) return;
    drawing::Document master(OpmMasters::ForDiagram());
    drawing::Document scratch;
    drawing::Page& page = scratch.ActivePage();
    if (!SystemDiagrams::DrawUnseen(session, session.diagrams[static_cast<size_t>(innerDiagram)].id, master, page))
        return;
    PageLayout::SeparateKindsAtPoints(page, {thing});
}

}  // namespace

void MainWindow::wireZoomCommands() {
    const auto wire = [this](const char* control, void (MainWindow::*handler)()) {
        QAction* action = Item(control);
        if (!action) return;
        // Each handler is one command of its own.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        action->setEnabled(true);
    };
    wire("mnuZoomIn", &MainWindow::mnuZoomIn_Click);
    wire("mnuZoomOut", &MainWindow::mnuZoomOut_Click);
    wire("mnuConsolidate", &MainWindow::mnuConsolidate_Click);
    wire("mnuUnfold", &MainWindow::mnuUnfold_Click);
    wire("mnuFold", &MainWindow::mnuFold_Click);
}

void MainWindow::mnuUnfold_Click() { mnuZoomIn_Click(); }
void MainWindow::mnuFold_Click() { mnuZoomOut_Click(); }
void MainWindow::ZoomingIn() { mnuZoomIn_Click(); }
void MainWindow::ZoomingOut() { mnuZoomOut_Click(); }

// ---- Zoom In -------------------------------------------------------------------------------

void MainWindow::mnuZoomIn_Click() {
    const Command command;
    const int parentDiagram = session_.currentDiagram;
    const PageEventsSuppressed zooming;
    DiagramWindow* window = session_.CurrentWindow();
    const drawing::Shape selected = window ? window->SingleSelected() : drawing::Shape();
    const RowId thing = IsZoomable(selected) ? SelectedShapeRow(selected) : kNoRow;
    if (thing == kNoRow) {
        ui::MsgBox("You must select the shape you want to zoom into.", ui::Buttons::OK,
                   ui::Icon::Exclamation);
        return;
    }
    window->DisSelectAll();

    ZoomShapeRow row;
    ReadZoomShapeRow(thing, row);
    // A refinement whose diagram is gone, or lacks the thing, counts as none.
    const bool refined = row.diagramIndex != row.zoomedDiagram &&
                         ZoomingIn::HoldsEnlargedCopy(session_, row.zoomedDiagram, thing);
    if (row.zoomStatus) {
        ui::MsgBox("This shape is already zoomed in", ui::Buttons::OK, ui::Icon::Information);
    } else if (!refined) {
        const int lastDiagram = session_.lastDiagram;
        SystemDiagrams::ActivateDiagram(session_, session_.lastDiagram + 1);
        if (!ZoomingIn::ZoomIntoThing(session_, thing, parentDiagram)) {
            // Nothing was written: the new diagram goes again and the parent is current.
            const int newDiagram = session_.currentDiagram;
            if (DiagramWindow* created = session_.windows[static_cast<size_t>(newDiagram)])
                created->UnloadForm();
            session_.windows[static_cast<size_t>(newDiagram)] = nullptr;
            DiagramWindow::DestroyUnused(session_);
            RemoveDiagramItem(newDiagram);
            session_.diagrams.resize(static_cast<size_t>(lastDiagram) + 1);
            session_.lastDiagram = lastDiagram;
            SystemDiagrams::ActivateDiagram(session_, parentDiagram);
            RedrawCurrentDiagram(session_);
            OplText::GenerateOPL(session_);
            return;
        }
        // The activation captioned the diagram before it had rows; now its title is known.
        const OplText::DeferredGeneration toldOnce;
        DiagramWindow* current = session_.CurrentWindow();
        const std::string caption = ZoomingIn::DiagramCaption(session_, session_.currentDiagram);
        if (current) current->SetCaption(caption);
        if (QAction* item = mnuDiagram(session_.currentDiagram))
            item->setText(QString::fromStdString(caption));
        if (current) current->OpenDocument(session_.CurrentDiagramId());
        if (tiling_.openDiagrams.size() == 3 && current) current->Resize(tiling_.tiled);
        if (current) current->SetEnabled(true);
        StoreCurrentAsDrawn(session_);
        OplText::GenerateOPL(session_);
    } else {
        mnuDiagram_Click(row.zoomedDiagram);
        StoreCurrentStates(session_);
    }
}

// ---- Zoom Out ------------------------------------------------------------------------------

void MainWindow::mnuZoomOut_Click() {
    const Command command;
    DiagramWindow* window = session_.CurrentWindow();
    const drawing::Shape selected = window ? window->SingleSelected() : drawing::Shape();
    if (!IsZoomable(selected)) {
        // Nothing selected because a read failed (said) is no choice of the modeller's.
        if (!Command::FailureSaid())
            ui::MsgBox("You must select the shape you want Zoomed Out.", ui::Buttons::OK,
                       ui::Icon::Exclamation);
        return;
    }
    const RowId thing = SelectedShapeRow(selected);
    ZoomShapeRow row;
    if (thing == kNoRow || !ReadZoomShapeRow(thing, row)) {
        if (!Command::FailureSaid())
            ui::MsgBox("Failed to zoom out", ui::Buttons::OK, ui::Icon::Critical);
        return;
    }
    window->DisSelectAll();

    if (row.zoomStatus) {
        const ui::Answer answer = ui::MsgBox(
            "Zoomed Out version of this shape already exists\r\nClick 'OK' to view it",
            ui::Buttons::OKCancel, ui::Icon::Information);
        if (answer == ui::Answer::OK) mnuDiagram_Click(row.zoomedDiagram);
    } else if (row.diagramIndex == row.zoomedDiagram) {
        const int innerDiagram = session_.currentDiagram + 1;
        // The windows are painted after each row, and take no other command meanwhile.
        const ui::LongCommand zoomingOut;
        bool done = false;
        RowId zoomedCopy = kNoRow;  // the thing's copy in the outer diagram
        {
            // Renumbering, shapes and links: all of it or, on a failed write, none.
            ZoomTransaction zoom(ZoomTransaction::Undo::WithItsCommand);
            if (RowUpdates::ShiftDiagramsForZoomOut(session_)) {
                const ZoomingOut::ZoomedOutRows moved =
                    ZoomingOut::ZoomOutOfThing(session_, innerDiagram, thing);
                if (const auto copy = moved.copies.find(thing); copy != moved.copies.end())
                    zoomedCopy = copy->second;
                if (!moved.copied.empty())
                    ZoomingOut::LiftLinksToOuterDiagram(session_, moved, innerDiagram, thing);
                done = zoom.Commit();
            }
        }
        if (done) {
            // The reopened diagram is told once, not again after its drawing told it.
            const OplText::DeferredGeneration toldOnce;
            // The outer diagram's rows take the places its drawing gives them (the states of
            // an object that lost one to the lifting, link ends that met another kind's). The
            // system opened again shows the top diagram: an outer diagram below it is drawn
            // first where the inner one was shown.
            const bool outerIsTop = session_.currentDiagram == 0;
            if (!outerIsTop) {
                RedrawCurrentDiagram(session_);
                StoreCurrentAsDrawn(session_, zoomedCopy);
            }
            const std::string systemName = session_.name;
            CloseSystem();
            session_.name = systemName;
            OpenSystem();
            if (outerIsTop) StoreCurrentAsDrawn(session_, zoomedCopy);
            GiveRoomAroundEnlargedThing(session_, innerDiagram, thing);
            OplText::GenerateOPL(session_);
        }
    } else {
        ui::MsgBox("This shape is already zoomed out", ui::Buttons::OK, ui::Icon::Information);
    }
}

// ---- Consolidate ---------------------------------------------------------------------------

void MainWindow::mnuConsolidate_Click() {
    const Command command;
    DiagramWindow* window = session_.CurrentWindow();
    if (!window || window->myPage().Selection().Count() == 0) {
        ui::MsgBox("Please select at least one shape before clicking on 'Consolidate'",
                   ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }
    std::string name = text::Trim(NameText::AskName(
        "Please type the name of the object/process that will contain the selected shapes",
        "Consolidation & Zooming Out"), " \t");
    if (name.empty()) return;

    // The naming rules choose the kind; the name is capitalised as a thing's name is.
    OPMType kind = OPMType::None;
    std::string asProcess = name;
    std::string asObject = name;
    if (ProcessNaming::IsValidProcessName(asProcess)) {
        name = ThingNameCase::CapitalizeNameWords(asProcess);
        kind = ui::MsgBox("Is " + name + " a physical process?", ui::Buttons::YesNo,
                          ui::Icon::Information, "", 2) == ui::Answer::Yes
                   ? OPMType::PhysicalProcess
                   : OPMType::Process;
    } else if (ThingNaming::IsValidObjectName(asObject)) {
        name = ThingNameCase::CapitalizeNameWords(asObject);
        kind = ui::MsgBox("Is " + name + " a physical object?", ui::Buttons::YesNo,
                          ui::Icon::Information, "", 2) == ui::Answer::Yes
                   ? OPMType::PhysicalObject
                   : OPMType::Object;
    } else {
        return;
    }

    // The new thing, the re-parenting and the zoom out are one transaction: a failure in any
    // step leaves none of them.
    bool stored = false;    // the new thing was dropped and is selected
    bool selected = false;  // ... and selected again, re-parented, on the redrawn page
    bool done = false;
    bool writeFailed = false;  // reported already, by the statement channel
    bool failureSaid = false;  // ... or otherwise said, before the consolidation ended
    bool undoneWithCommand = false;  // rolled back, if at all, when the command ends
    // The windows are painted after each step, and take no other command meanwhile.
    const ui::LongCommand consolidating;
    // The text is told once, of the diagram the consolidation ends in.
    const OplText::DeferredGeneration toldOnce;
    {
        // Undone with the command rather than by a savepoint: under one, every copy of the
        // zoom out would walk all the consolidation wrote before it.
        ZoomTransaction consolidation(ZoomTransaction::Undo::WithItsCommand);
        undoneWithCommand = consolidation.UndoneWithCommand();
        std::vector<int> gathered;  // the rows that go into the new thing
        {
            // The pull towards the centre is only shown, not stored.
            const PageEventsSuppressed shownOnly;
            gathered = window->InsertSelectionIntoArray();
            window->DisSelectAll();
        }
        {
            // The new thing itself is stored: the re-parenting and the zoom out need its row.
            // It is set around its parts at once, so where it is dropped need only be clear
            // of the stored boxes: the lines of the pulled parts are not routed to tell.
            const PageEventsStoring storedThing;
            DropRequest request{kind, name, {}};
            request.place = FreePlace::ClearOfBoxes;
            window->AddShape(request);
        }

        const drawing::Shape added = window->SingleSelected();
        stored = !added.IsNothing();
        if (stored) {
            RowId container = kNoRow;
            std::vector<RowId> setDown;  // the shapes the new thing covered, set down beside it
            {
                const PageEventsSuppressed shownOnly;
                container = pagelookup::RowIdOf(added);
                if (container > 0) {
                    for (const int id : gathered) {
                        if (id < 1) continue;  // the slot left for a shape without a row
                        ZoomTransaction::Write(
                            [&] { return ShapeRows::SetContainer(id, container); });
                        ui::LongCommand::Step();
                    }
                    // The new thing stands where its parts stand, around them.
                    window->ResizeShape(added);
                    const auto cell = [&added](const char* name) {
                        return StatementChannel::RealAsWritten(added.Cells(name).ResultIU());
                    };
                    if (added.Exists()) {
                        ZoomTransaction::Write([&] {
                            return ShapeRows::SetPinAndSize(container, cell("PinX"), cell("PinY"),
                                                            cell("Width"), cell("Height"));
                        });
                        setDown = CoveredByContainer::MoveCoveredShapesOut(
                            session_, container,
                            window->myPage().PageSheet().CellOr(cellname::kPageWidth, 0));
                    }
                }
                // The page shows the rows again, without the unstored moves.
                RedrawCurrentDiagram(session_);
            }
            window = session_.CurrentWindow();
            const PageEventsStoring zoomingOut;
            // The shapes the new thing covered were set down beside it, their links on the
            // points they had: an end at one of them, or at a box it now stands a mark's
            // length from, takes a point with room before the zoom out lifts the links.
            if (!ZoomTransaction::Failed()) GiveRoomAtShapesSetDown(session_, setDown);
            // A page not drawn again (a failed read, said) has nothing to select.
            selected = container > 0 && window && !ZoomTransaction::Failed() && !Command::Failed();
            if (selected) {
                window->DisSelectAll();
                window->FindShapeID(container, RowKind::Shape);
                mnuZoomOut_Click();
                // A zoom out that refused without a failed write wrote nothing either.
                ZoomShapeRow row;
                if (!ZoomTransaction::Failed() &&
                    !(ReadZoomShapeRow(container, row) && row.zoomStatus))
                    ZoomTransaction::Note(false);
                done = consolidation.Commit();
            }
        }
        writeFailed = ZoomTransaction::Failed();
        failureSaid = Command::FailureSaid();
    }
    if (!done) {
        // Rolled back: the diagrams, the Window menu and the pages are what the database
        // holds (the inner Zoom Out may have listed and drawn its outer diagram already).
        // Undone with the command, they are drawn again from the rows when it has rolled back.
        if (!undoneWithCommand) RebuildFromDatabase();
        // A failed write has been reported already; a new thing never dropped is no failure.
        if (stored && !selected && !writeFailed && !failureSaid)
            ui::MsgBox("Consolidation failed\r\nPlease try again", ui::Buttons::OK,
                       ui::Icon::Critical);
    }
}
