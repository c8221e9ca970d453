// The diagram window: its lifecycle, drawings, event routing, placement, selection
// operations and look-ups. The handlers that store the modeller's editing live in their
// own files.
#include "diagram/DiagramWindow.h"

#include "diagram/DiagramWindowHost.h"
#include "diagram/MainWindowEvents.h"
#include "diagram/PageLookup.h"
#include "diagram/PageRedraw.h"
#include "diagram/PropertyDialogs.h"
#include "diagram/ThingNaming.h"
#include "diagram/OplWindowPlace.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "diagram/DiagramFromRows.h"
#include "diagram/DiagramTable.h"
#include "store/OpmMasters.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>
#include <memory>


namespace {

// Windows the program created; a slot of the session's windows points at one of these.
std::vector<std::unique_ptr<DiagramWindow>>& ownedWindows() {
    static std::vector<std::unique_ptr<DiagramWindow>> windows;
    return windows;
}

constexpr double kPageWidth = 13.0;
constexpr double kPageHeight = 10.5;

}  // namespace

bool RowKindOfType(OPMType type, RowKind& kind) {
    if (OpmTypes::IsLink(type)) {
        kind = RowKind::Link;
        return true;
    }
    if (OpmTypes::IsThingOrState(type) || OpmTypes::IsRelationSymbol(type)) {
        kind = RowKind::Shape;
        return true;
    }
    return false;
}

// ---- Windows of the program ----------------------------------------------------------------

// One gesture on the page (a drag, a resize, a key) is one command: a failed read or write
// in it is said once, whatever number of events it raised.
struct DiagramWindow::GestureCommand {
    Command command;
    StatementChannel::OneFailureReport writes;
};

DiagramWindow::DiagramWindow(SystemSession& session) : session_(session) {}

DiagramWindow::~DiagramWindow() {
    destroySubWindow();
    if (page_) page_->Events = drawing::PageEvents{};
}

DiagramWindow* DiagramWindow::Create(SystemSession& session) {
    ownedWindows().push_back(std::make_unique<DiagramWindow>(session));
    return ownedWindows().back().get();
}

void DiagramWindow::DestroyUnused(const SystemSession& session) {
    auto& windows = ownedWindows();
    std::vector<std::unique_ptr<DiagramWindow>> kept;
    for (auto& w : windows) {
        if (std::find(session.windows.begin(), session.windows.end(), w.get()) !=
            session.windows.end()) {
            kept.push_back(std::move(w));
        } else {
            if (w->IsLoaded()) w->Form_Unload();
        }
    }
    windows = std::move(kept);
}

DiagramWindow* DiagramWindow::WithLoadSerial(uint64_t serial) {
    if (serial == 0) return nullptr;
    for (const auto& w : ownedWindows()) {
        if (w->loadSerial_ == serial) return w.get();
    }
    return nullptr;
}

DiagramWindow* DiagramWindow::OfPage(const drawing::Page& page) {
    for (const auto& w : ownedWindows()) {
        if (w->page_ == &page) return w.get();
    }
    return nullptr;
}

void DiagramWindow::DestroyAll(SystemSession& session) {
    for (auto& w : ownedWindows()) {
        if (w->IsLoaded()) w->Form_Unload();
    }
    for (auto& slot : session.windows) slot = nullptr;
    ownedWindows().clear();
}

void DiagramWindow::SetHostArea(QMdiArea* area) { diagramhost::SetArea(area); }
QMdiArea* DiagramWindow::HostArea() { return diagramhost::Area(); }

// ---- Window properties ---------------------------------------------------------------------

void DiagramWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (subWindow_) diagramhost::SetTitle(subWindow_, caption_);
}

void DiagramWindow::SetLeft(int twips) {
    ensureLoaded();
    left_ = twips;
    applyGeometry();
}

void DiagramWindow::SetTop(int twips) {
    ensureLoaded();
    top_ = twips;
    applyGeometry();
}

void DiagramWindow::SetWidth(int twips) {
    ensureLoaded();
    const bool changed = width_ != twips;
    width_ = twips;
    applyGeometry();
    if (changed) Form_Resize();
}

void DiagramWindow::SetHeight(int twips) {
    ensureLoaded();
    const bool changed = height_ != twips;
    height_ = twips;
    applyGeometry();
    if (changed) Form_Resize();
}

void DiagramWindow::SetVisible(bool visible) {
    if (visible) {
        ensureLoaded();
        visible_ = true;
        showSubWindow();
    } else {
        visible_ = false;
        if (subWindow_) diagramhost::SetShown(subWindow_, false);
    }
}

void DiagramWindow::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (subWindow_) diagramhost::SetEnabled(subWindow_, enabled);
}

void DiagramWindow::applyGeometry() {
    if (subWindow_) diagramhost::SetGeometry(subWindow_, left_, top_, width_, height_);
}

void DiagramWindow::showSubWindow() {
    if (!diagramhost::Area() || !page_) return;
    if (!subWindow_) {
        subWindow_ = diagramhost::CreateSubWindow(*page_, caption_);
        if (!subWindow_) return;
        applyGeometry();
        diagramhost::SetEnabled(subWindow_, enabled_);
    }
    diagramhost::SetShown(subWindow_, true);
}

void DiagramWindow::destroySubWindow() {
    if (subWindow_) diagramhost::DestroySubWindow(subWindow_);
    subWindow_ = nullptr;
}

// ---- Form events ---------------------------------------------------------------------------

void DiagramWindow::ensureLoaded() {
    if (!loaded_ && !loading_) Form_Load();
}

void DiagramWindow::Form_Load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    thisDocument_ = std::make_unique<drawing::Document>();
    masterDocument_ = std::make_unique<drawing::Document>(OpmMasters::ForDiagram());
    page_ = &thisDocument_->ActivePage();
    routeEvents();
    static uint64_t lastSerial = 0;
    loadSerial_ = ++lastSerial;
    loaded_ = true;
    loading_ = false;
    Resize(MainWindowEvents::StripTiled());
    Form_Resize();
}

void DiagramWindow::routeEvents() {
    // The handlers run inside the drawing calls that raise them; a failing step of a
    // handler must not escape into the drawing layer.
    // Each is one command of the modeller, or a step of the command that raised it.
    auto guarded = [](auto&& body) {
        const Command command;
        try {
            body();
        } catch (const drawing::ShapeGone&) {
            // The shape of the event went in a nested handler: the rest of this one is moot.
        }
    };
    page_->Events.CellChanged = [this, guarded](const drawing::Cell& c) {
        guarded([&] { myPage_CellChanged(c); });
    };
    page_->Events.ConnectionsAdded = [this, guarded](const drawing::Connects& c) {
        guarded([&] { myPage_ConnectionsAdded(c); });
    };
    page_->Events.ConnectionsDeleted = [this, guarded](const drawing::Connects& c) {
        guarded([&] { myPage_ConnectionsDeleted(c); });
    };
    page_->Events.BeforeShapeDelete = [this, guarded](const drawing::Shape& s) {
        guarded([&] { myPage_BeforeShapeDelete(s); });
    };
    page_->Events.QueryCancelSelectionDelete = [this](const drawing::Selection& sel) {
        const Command command;
        try {
            return myPage_QueryCancelSelectionDelete(sel);
        } catch (const drawing::Error&) {
            return false;  // the selection went meanwhile: nothing is cancelled
        }
    };
    page_->Events.Gesture = [this](bool starts) {
        if (starts) {
            gesture_ = std::make_unique<GestureCommand>();
            return;
        }
        if (!gesture_) return;
        // Refused writes leave the rows as they were: the pages show them so again. After a
        // failed read the rows cannot be read back, and the page stays as it is.
        if (gesture_->writes.failed() && !StatementChannel::ReadFailedInCommand())
            pageredraw::RedrawOpenPages(session_);
        gesture_.reset();
    };
    thisDocument_->Events.ShapeAdded = [this, guarded](const drawing::Shape& s) {
        guarded([&] { ThisDocument_ShapeAdded(s); });
    };
    thisDocument_->Events.BeforeShapeTextEdit = [this, guarded](const drawing::Shape& s) {
        guarded([&] { ThisDocument_BeforeShapeTextEdit(s); });
    };
}

void DiagramWindow::Form_Resize() {
    if (!page_) return;
    const drawing::Shape sheet = page_->PageSheet();
    sheet.Cells(cellname::kPageWidth).SetResultIU(kPageWidth);
    sheet.Cells(cellname::kPageHeight).SetResultIU(kPageHeight);
}

void DiagramWindow::Form_Unload() {
    if (!loaded_) return;
    if (page_) propertydialogs::CloseForPage(*page_);
    destroySubWindow();
    if (page_) page_->Events = drawing::PageEvents{};
    page_ = nullptr;
    if (thisDocument_) {
        thisDocument_->Events = drawing::DocumentEvents{};
        thisDocument_->Close();
    }
    thisDocument_.reset();
    if (masterDocument_) masterDocument_->Close();
    masterDocument_.reset();
    loaded_ = false;
    loadSerial_ = 0;
    visible_ = false;
    enabled_ = true;
    caption_ = "SD";
}

void DiagramWindow::UnloadForm() { Form_Unload(); }

drawing::Document& DiagramWindow::ThisDocument() {
    ensureLoaded();
    return *thisDocument_;
}

drawing::Document& DiagramWindow::MasterDocument() {
    ensureLoaded();
    return *masterDocument_;
}

drawing::Page& DiagramWindow::myPage() {
    ensureLoaded();
    return *page_;
}

std::vector<drawing::Shape> DiagramWindow::shapesInOrder() { return myPage().ShapesInOrder(); }

// ---- Placement beside the OPL window -------------------------------------------------------

void DiagramWindow::Resize(bool stripTiled) {
    ensureLoaded();
    const int oplWidth = oplwindow::Width();
    const int oplHeight = oplwindow::Height();
    top_ = 0;
    left_ = oplWidth;
    width_ = 3 * oplWidth;
    int height = oplHeight;
    // With at most three diagrams loaded the strip lies only under the OPL window, so the
    // current diagram may reach down beside it.
    if (stripTiled && SystemDiagrams::CountOpenDiagrams(session_) <= 3) height += 1000;
    height_ = height;
    applyGeometry();
    Form_Resize();
}

// ---- The suppressed part of ShapeAdded -----------------------------------------------------

void DiagramWindow::ShapeAddedWhileSuppressed(const drawing::Shape& Shape) {
    drawing::Shape s = Shape;
    const OPMType t = pagelookup::TypeOf(s);
    if (!OpmTypes::IsKnown(t)) {
        if (s.Exists()) s.Delete();
        DisSelectAll();
        return;
    }
    // Links, pipes and marks get their rows when they are glued, or not at all.
    if (OpmTypes::IsLink(t) || t == OPMType::NonComprehensive) return;

    const bool unnamed = s.Exists() && s.Text().empty();
    if (unnamed) ThingNaming::ValidateNewShapeName(session_, s, PendingDrop(pendingDrop_));
}

// ---- Selection and page clearing -----------------------------------------------------------

bool DiagramWindow::IsOriginSelected() { return myPage().GetSelection().Count() == 1; }

bool DiagramWindow::IsEndSelected() { return myPage().GetSelection().Count() == 2; }

void DiagramWindow::SelectAll() { myPage().SelectAll(); }

void DiagramWindow::DisSelectAll() { myPage().DeselectAll(); }

void DiagramWindow::DeleteAll() {
    drawing::Page& page = myPage();
    page.SelectAll();
    page.DeleteSelection(drawing::DeleteBy::Program);
}

void DiagramWindow::ClearPage() {
    drawing::Page& page = myPage();
    const int count = page.ShapeCount();
    for (int i = count; i >= 1; --i) {
        // A shape removed by an earlier deletion's events leaves its index empty.
        if (i <= page.ShapeCount()) page.Shapes(i).Delete();
    }
    oplwindow::ClearText();
}

// ---- Look-up and selection -----------------------------------------------------------------

void DiagramWindow::FindShape(const std::string& strName, const std::string& strParent) {
    pagelookup::SelectByName(myPage(), strName, strParent);
}

void DiagramWindow::FindShapeID(RowId iID, RowKind kind) { pagelookup::SelectByRow(myPage(), iID, kind); }

drawing::Shape DiagramWindow::SingleSelected() {
    const drawing::Selection sel = myPage().GetSelection();
    return sel.Count() == 1 ? sel.Item(1) : drawing::Shape();
}

void DiagramWindow::DeleteSelected() {
    drawing::Page& page = myPage();
    if (page.GetSelection().Count() != 1) return;
    page.DeleteSelection(drawing::DeleteBy::Program);
}

void DiagramWindow::OpenDocument(const std::string& diagramId) {
    ensureLoaded();
    SystemDiagrams::LoadDiagram(session_, session_.currentDiagram, diagramId, *masterDocument_,
                                *page_);
}

bool DiagramWindow::SelectedLinkEnds(OPMType& kind, pagelookup::LinkEnds& ends) {
    return pagelookup::OrderLinkEnds(pagelookup::SelectedShapes(myPage()), kind, ends);
}

// ---- Inner lines ---------------------------------------------------------------------------

namespace {

void SetInnerLines(DiagramWindow& window, bool show) {
    for (const drawing::Shape& s : window.myPage().ShapesInOrder()) {
        try {
            const OPMType t = pagelookup::TypeOf(s);
            if (t != OPMType::Object && t != OPMType::Process) continue;
            const double colour = show ? s.Cells(usercell::kLineColor).ResultIU() : 1.0;
            s.Shapes(2).Cells(cellname::kLineColor).SetResultIU(colour);
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of an earlier write: nothing left to colour.
        }
    }
}

}  // namespace

void DiagramWindow::ShowInnerLine() { SetInnerLines(*this, true); }

void DiagramWindow::HideInnerLine() { SetInnerLines(*this, false); }
