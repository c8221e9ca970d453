// The drawing commands of the main window: a drawing tool (with the question whether the
// new shape goes inside the one selected), Remove Last Shape and Delete All. The two
// deletions ask their own question and then delete as the program, with no second
// confirmation; the page's deletion events remove the rows and their dependants.
#include "mainwindow/MainWindow.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/SystemSession.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/StateGuards.h"
#include "store/ShapeRows.h"

namespace {

// Whether a new shape of that code may go inside a selected shape of that type.
bool FitsInside(OPMType selectedType, OPMType code) {
    // An object holds things, states and relation symbols; a process all but states.
    if (selectedType == OPMType::Object || selectedType == OPMType::PhysicalObject)
        return OpmTypes::IsThingOrState(code) || OpmTypes::IsRelationSymbol(code);
    if (OpmTypes::IsProcess(selectedType))
        return OpmTypes::IsThing(code) || OpmTypes::IsRelationSymbol(code);
    return false;
}

}  // namespace

bool MainWindow::DrawingCommandsBuilt() { return true; }

void MainWindow::Toolbar1_ButtonClick(OPMType type) {
    // The next glued link is stored.
    const LinkStoringArmed armed;
    DiagramWindow* window = session_.CurrentWindow();
    if (!window) return;

    if (const drawing::Shape selected = window->SingleSelected(); !selected.IsNothing()) {
        ui::Answer answer = ui::Answer::Yes;
        if (!OpmTypes::IsState(type)) {
            const std::string text = pagelookup::TextOf(selected);
            answer = ui::MsgBox("Would you like Thornquistal to embed this shape inside " + text +
                                    "?",
                                ui::Buttons::YesNoCancel, ui::Icon::Information);
        }
        if (answer == ui::Answer::Cancel) {
            window->DisSelectAll();
            return;
        }
        if (answer != ui::Answer::Yes ||
            !FitsInside(pagelookup::TypeOf(selected), type)) {
            window->DisSelectAll();
        }
    }

    // The new shape goes on what the modeller has selected now.
    std::vector<RowRef> on;
    for (const drawing::Shape& s : pagelookup::SelectedShapes(window->myPage()))
        on.push_back(pagelookup::RowOf(s));
    window->AddShape({type, "", on});
    window->DisSelectAll();
}

void MainWindow::mnuRemoveLastDraw_Click() {
    DiagramWindow* window = session_.CurrentWindow();
    if (!window) return;
    // The newest shape row of the diagram on show, and its own shape on the page: never a
    // link that happens to carry the same number, nor a row of another system or diagram.
    const RowId id = ShapeRows::NewestShapeOfCurrentDiagram(session_);
    if (id != kNoRow) {
        drawing::Page& page = window->myPage();
        const drawing::Shape shape = pagelookup::ShapeByRow(page, id, RowKind::Shape);
        if (!shape.IsNothing()) {
            const std::string name = StoreQueries::GetFieldByID("tblShape", id, "Name").toString();
            // Without its name there is nothing to ask: the failed read was said.
            if (Command::FailureSaid()) return;
            if (ui::MsgBox("Delete " + name + "?", ui::Buttons::OKCancel,
                           ui::Icon::Exclamation) == ui::Answer::OK) {
                window->DisSelectAll();
                page.Select(shape);
                window->DeleteSelected();
            }
        }
    }
    window->DisSelectAll();
}

void MainWindow::mnuDeleteAll_Click() {
    DiagramWindow* window = session_.CurrentWindow();
    if (!window) return;
    if (ui::MsgBox("Delete all shapes from " + window->Caption() + "?", ui::Buttons::OKCancel,
                   ui::Icon::Exclamation) == ui::Answer::OK) {
        window->DeleteAll();
    }
}
