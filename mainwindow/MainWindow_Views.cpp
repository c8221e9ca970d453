/*
 * Carries out the View menu's commands on the session's current diagram window: the three views,
 * colour reset, the two connected-shapes commands and printing. The Structure and Use Case views
 * hide the page's shapes, let the window show the view's links, add a suffix to the caption and
 * rebuild the OPL without the hidden links. The OPM view undoes this: it gives back the plain
 * caption and colours and rebuilds the full OPL. One check mark is kept among the three view
 * items. The wiring runs every handler inside a Command.
 */
#include "mainwindow/MainWindow_Views.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PrintToPdf.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"
#include "sysdiagrams/ZoomingIn.h"
#include "views/ConnectedShapesWindow.h"
#include "views/ConnectedShapesHighlight.h"
#include "store/UserCells.h"

#include <QAction>
#include <QPrinterInfo>
#include <QTextEdit>

#include <functional>

namespace viewcommands {
namespace {

// False when the item does not exist.
bool Checked(MainWindow& main, const char* item) {
    QAction* a = main.Item(item);
    return a && a->isChecked();
}

void SetChecked(MainWindow& main, const char* item, bool checked) {
    if (QAction* a = main.Item(item)) a->setChecked(checked);
}

// The views are a radio group: exactly the chosen one carries the mark.
void MarkView(MainWindow& main, const char* chosen) {
    for (const char* item : {"mnuUseCase", "mnuStructure", "mnuOPM"})
        SetChecked(main, item, std::string(item) == chosen);
}

// Structure and use-case views: everything hidden, then the view's links and their ends
// shown; the OPL text leaves out the links the view leaves out.
void ShowView(MainWindow& main, const char* item, const char* suffix,
              std::vector<RowId> (DiagramWindow::*make)()) {
    // Choosing the view that already carries the mark does nothing.
    if (Checked(main, item)) return;
    SystemSession& session = main.Session();
    DiagramWindow* window = session.CurrentWindow();
    // The mark moves even when no diagram window is open, so the menu shows the chosen view.
    MarkView(main, item);
    if (!window) return;
    window->HideShapes();
    // The window's view method answers with the link rows it left hidden. GenerateOPL is given
    // them so that their sentences are left out.
    const std::vector<RowId> hiddenLinks = (window->*make)();
    window->SetCaption(ZoomingIn::DiagramCaption(session, session.currentDiagram) + " " + suffix);
    OplText::GenerateOPL(session, hiddenLinks);
}

// checkable is true only for the three view items.
void Connect(MainWindow& main, const char* item, std::function<void()> handler,
             bool checkable = false) {
    QAction* action = main.Item(item);
    if (!action) return;
    QObject::connect(action, &QAction::triggered, &main, [action, checkable, handler] {
        // A checkable item flips its own mark; the handler sets the marks itself.
        if (checkable) action->setChecked(!action->isChecked());
        const Command command;
        handler();
    });
    action->setEnabled(true);
}

}  // namespace

void Wire(MainWindow& main) {
    MainWindow* m = &main;
    Connect(main, "mnuStructure", [m] { mnuStructure_Click(*m); }, true);
    Connect(main, "mnuUseCase", [m] { mnuUseCase_Click(*m); }, true);
    Connect(main, "mnuOPM", [m] { mnuOPM_Click(*m); }, true);
    Connect(main, "mnuResetColors", [m] { mnuResetColors_Click(m->Session()); });
    Connect(main, "mnuConnectedShapes", [m] { mnuConnectedShapes_Click(m->Session()); });
    Connect(main, "mnuShowConnectedShapes",
            [m] { mnuShowConnectedShapes_Click(m->Session()); });
    Connect(main, "mnuPrint", [m] { mnuPrint_Click(*m); });
    // The connected-shapes window is no child of the main window; it goes with it.
    QObject::connect(&main, &QObject::destroyed, [] { ConnectedShapesWindow::Destroy(); });
}

void mnuStructure_Click(MainWindow& main) {
    ShowView(main, "mnuStructure", "(Structure Diagram)", &DiagramWindow::MakeStructureDiagram);
}

void mnuUseCase_Click(MainWindow& main) {
    ShowView(main, "mnuUseCase", "(Use Case Diagram)", &DiagramWindow::MakeUseCaseDiagram);
}

// Restores what the other two views changed. It drops the caption suffix, resets the colours,
// enables the window and rebuilds the OPL with no link left out.
void mnuOPM_Click(MainWindow& main) {
    if (Checked(main, "mnuOPM")) return;
    SystemSession& session = main.Session();
    DiagramWindow* window = session.CurrentWindow();
    if (window) window->SetCaption(ZoomingIn::DiagramCaption(session, session.currentDiagram));
    MarkView(main, "mnuOPM");
    if (!window) return;
    window->ResetColors();
    window->SetEnabled(true);
    OplText::GenerateOPL(session);
}

// Applies the same colour reset as the OPM view, but leaves the marks and the OPL text as they
// are.
void mnuResetColors_Click(SystemSession& session) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    window->ResetColors();
    window->SetEnabled(true);
}

void mnuConnectedShapes_Click(SystemSession& session) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    // Page events stay off until the handler returns, which covers both the deselection and the
    // highlighting.
    const PageEventsSuppressed highlighting;
    if (const drawing::Shape selected = window->SingleSelected(); !selected.IsNothing()) {
        RowRef chosen{pagelookup::RowIdOf(selected), RowKind::Shape};
        // RowKindOfType overwrites the default Shape kind. A selected shape whose type has no row
        // kind is still deselected, but nothing is highlighted.
        const bool hasRow = RowKindOfType(pagelookup::TypeOf(selected), chosen.kind);
        window->DisSelectAll();
        if (hasRow) ConnectedShapesHighlight::ShowConnectedShapes(session, chosen);
    } else {
        ui::MsgBox("You must select a shape first.", ui::Buttons::OK, ui::Icon::Exclamation);
    }
}

void mnuShowConnectedShapes_Click(SystemSession& session) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    std::string name, type;
    if (const drawing::Shape selected = window->SingleSelected(); !selected.IsNothing()) {
        name = pagelookup::TextOf(selected);
        type = selected.CellTextOr(usercell::kOPDType);
    }
    // Needs one selected shape that has both text and a type. Otherwise the command returns with
    // no message.
    if (name.empty() || type.empty()) return;
    window->DisSelectAll();
    ConnectedShapesWindow::Instance(session).LoadQuery(name, type);
}

void mnuPrint_Click(MainWindow& main) {
    DiagramWindow* window = main.Session().CurrentWindow();
    OplWindow* opl = main.OPLWindow();
    // Pending formats in the OPL box are finished before either way of printing.
    if (opl) opl->TextBox().FinishFormats();
    // With no default printer, the diagram page and the OPL document go together into one PDF.
    // Either one may be null when its window is not open.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // No printer: both parts go into one file rather than two.
        printing::PrintToPdf(window ? &window->myPage() : nullptr,
                             opl ? opl->txtOPL->document() : nullptr);
        return;
    }
    // With a printer, two separate jobs are sent: the diagram first, then the OPL text.
    if (window) window->PrintDiagram();
    if (opl) opl->PrintOPL();
}

}  // namespace viewcommands
