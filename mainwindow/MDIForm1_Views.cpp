/*
 * The main window's view menu commands, each a free function taking the main window. Wire hooks
 * each item through Connect, which undoes a checkable item's own toggle before running the
 * handler, so the handlers alone decide the marks through MarkView. Every command works on the
 * diagram window at gCurrentSD in gOPDWindows and stops when there is none. The structure and
 * use-case views hide all shapes, let the window build the view and fill an id, then generate OPL
 * from that id. The connected-shape commands find the selected shape through gObjOrigin.
 */
#include "mainwindow/MDIForm1_Views.h"

#include "diagram/PageLookup.h"
#include "diagram/frmOPD.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/PrintToPdf.h"
#include "oplgen/mdlOPL.h"
#include "oplparse/frmOPL.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "sysdiagrams/mdlZoomIn.h"
#include "views/frmQuery.h"
#include "views/mdlConnectedShapes.h"

#include <QAction>
#include <QPrinterInfo>
#include <QTextEdit>

#include <functional>

namespace viewcommands {
namespace {

// Null when gCurrentSD is negative or past the end of gOPDWindows; the slot itself may also hold
// null, so callers test the result either way.
frmOPD* CurrentWindow() {
    if (gCurrentSD < 0 || static_cast<size_t>(gCurrentSD) >= gOPDWindows.size()) return nullptr;
    return gOPDWindows[static_cast<size_t>(gCurrentSD)];
}

// An item that cannot be found counts as unchecked.
bool Checked(MDIForm1& main, const char* item) {
    QAction* a = main.Item(item);
    return a && a->isChecked();
}

void SetChecked(MDIForm1& main, const char* item, bool checked) {
    if (QAction* a = main.Item(item)) a->setChecked(checked);
}

// The views are a radio group: exactly the chosen one carries the mark.
void MarkView(MDIForm1& main, const char* chosen) {
    // Compares by content, so the chosen text need not be the same literal; chosen "mnuOPM" leaves
    // mnuUseCase and mnuStructure unchecked and mnuOPM checked.
    for (const char* item : {"mnuUseCase", "mnuStructure", "mnuOPM"})
        SetChecked(main, item, std::string(item) == chosen);
}

// Structure and use-case views: everything hidden, then the view's links and their ends
// shown; the OPL text leaves out the links the view leaves out.
void ShowView(MDIForm1& main, const char* item, const char* suffix,
              void (frmOPD::*make)(std::string&)) {
    // Choosing the view that already carries the mark does nothing; the mark seen here is the one
    // Connect restored after the click.
    if (Checked(main, item)) return;
    frmOPD* window = CurrentWindow();
    // The view maker may overwrite strID, and whatever it holds afterwards is handed to
    // GenerateOPL; "-1" goes through if it is left untouched.
    std::string strID = "-1";
    // The marks move even when no diagram window is open, so the menu shows the new view before
    // the early return.
    MarkView(main, item);
    if (!window) return;
    // Hiding first leaves visible only what the maker shows again.
    window->HideShapes();
    (window->*make)(strID);
    // For example, the structure view gives the diagram's caption followed by " (Structure
    // Diagram)".
    window->SetCaption(mdlZoomIn::SDCaption(gCurrentSD) + " " + suffix);
    mdlOPL::GenerateOPL(strID);
}

void Connect(MDIForm1& main, const char* item, std::function<void()> handler,
             bool checkable = false) {
    // An item that is missing is skipped silently and so stays disabled.
    QAction* action = main.Item(item);
    if (!action) return;
    // The main window is the connection's context, so the lambda is dropped with it; handler is
    // held by value inside the lambda.
    QObject::connect(action, &QAction::triggered, &main, [action, checkable, handler] {
        // A checkable item flips its own mark; the handler sets the marks itself.
        if (checkable) action->setChecked(!action->isChecked());
        handler();
    });
    action->setEnabled(true);
}

}  // namespace

void Wire(MDIForm1& main) {
    // The lambdas keep a pointer to the window; they run only while it lives, because Connect ties
    // each connection to it.
    MDIForm1* m = &main;
    Connect(main, "mnuStructure", [m] { mnuStructure_Click(*m); }, true);
    Connect(main, "mnuUseCase", [m] { mnuUseCase_Click(*m); }, true);
    Connect(main, "mnuOPM", [m] { mnuOPM_Click(*m); }, true);
    Connect(main, "mnuResetColors", [] { mnuResetColors_Click(); });
    Connect(main, "mnuConnectedShapes", [] { mnuConnectedShapes_Click(); });
    Connect(main, "mnuShowConnectedShapes", [] { mnuShowConnectedShapes_Click(); });
    Connect(main, "mnuPrint", [m] { mnuPrint_Click(*m); });
    // The connected-shapes window is no child of the main window; it goes with it.
    QObject::connect(&main, &QObject::destroyed, [] { frmQuery::Destroy(); });
}

void mnuStructure_Click(MDIForm1& main) {
    ShowView(main, "mnuStructure", "(Structure Diagram)", &frmOPD::MakeStructureDiagram);
}

void mnuUseCase_Click(MDIForm1& main) {
    ShowView(main, "mnuUseCase", "(Use Case Diagram)", &frmOPD::MakeUseCaseDiagram);
}

void mnuOPM_Click(MDIForm1& main) {
    // Like the other views, a second choice of the view already shown does nothing.
    if (Checked(main, "mnuOPM")) return;
    frmOPD* window = CurrentWindow();
    // The caption loses any view suffix that ShowView added.
    if (window) window->SetCaption(mdlZoomIn::SDCaption(gCurrentSD));
    MarkView(main, "mnuOPM");
    if (!window) return;
    window->ResetColors();
    window->SetEnabled(true);
    // OPL is generated from an empty id, not from a view's id as ShowView does.
    mdlOPL::GenerateOPL("");
}

void mnuResetColors_Click() {
    frmOPD* window = CurrentWindow();
    if (!window) return;
    window->ResetColors();
    window->SetEnabled(true);
}

void mnuConnectedShapes_Click() {
    frmOPD* window = CurrentWindow();
    if (!window) return;
    // Page events stay suppressed for the whole selection handling; the flag is cleared on both
    // branches, since nothing returns between.
    gSuppressPageEvents = 1;
    if (window->SetObjOrigin()) {
        RowRef chosen{pagelookup::RowIdOf(gObjOrigin), RowKind::Shape};
        // Only a shape whose type maps to a row kind has its connected shapes shown; the selection
        // is cleared either way.
        const bool hasRow = RowKindOfType(pagelookup::TypeOf(gObjOrigin), chosen.kind);
        window->DisSelectAll();
        if (hasRow) mdlConnectedShapes::ShowConnectedShapes(chosen);
    } else {
        ui::MsgBox("You must select a shape first.", ui::Buttons::OK, ui::Icon::Exclamation);
    }
    gSuppressPageEvents = 0;
}

void mnuShowConnectedShapes_Click() {
    frmOPD* window = CurrentWindow();
    if (!window) return;
    std::string name, type;
    if (window->SetObjOrigin()) {
        name = pagelookup::TextOf(gObjOrigin);
        type = gObjOrigin.CellTextOr("User.OPDType");
    }
    // gObjOrigin is emptied whatever was found, so a later command never sees this selection.
    gObjOrigin = drawing::Shape();
    // Both the text and the OPDType cell are needed for the query; a missing selection leaves both
    // empty.
    if (name.empty() || type.empty()) return;
    window->DisSelectAll();
    frmQuery::Instance().LoadQuery(name, type);
}

void mnuPrint_Click(MDIForm1& main) {
    frmOPD* window = CurrentWindow();
    frmOPL* opl = main.OPLWindow();
    // With no default printer, both parts still go out, with null passed for the diagram or OPL
    // window that is absent.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // No printer: both parts go into one file rather than two.
        printing::PrintToPdf(window ? &window->myPage() : nullptr,
                             opl ? opl->txtOPL->document() : nullptr);
        return;
    }
    // The diagram prints before the OPL text, each only when its window exists.
    if (window) window->PrintSD();
    if (opl) opl->PrintOPL();
}

}  // namespace viewcommands
