/*
 * Binds a Qt scroll area to one scheme of a VyxDocument, paints that scheme on a fixed 1600 by
 * 2600 page, and handles zoom, scrolling, hit testing, selection and the view's commands. Device
 * points become page points by adding the scroll position and dividing by the zoom percentage;
 * paintEvent sets up the painter with that same mapping and then calls RenderScheme and the
 * preview. Most changes end in Changed(), which resolves the scheme's geometry again and asks for
 * a repaint. Dialogs and window closing go through Hooks(), which all windows share, and fall back
 * to Qt defaults when a hook is empty.
 */
#include "editor/view/SchemeWindow.h"

#include "editor/model/AppSettings.h"
#include "editor/model/BaseFigure.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindowPreview.h"
#include "editor/view/SymbolPainter.h"
#include "editor/view/StoredText.h"
#include "platform/ui/Prompt.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vyx {


SchemeWindow::ViewHooks& SchemeWindow::Hooks() {
    // A function-local static, so every SchemeWindow reads and writes the same hooks, created on
    // first use.
    static ViewHooks hooks;
    return hooks;
}

SchemeWindow::SchemeWindow(VyxDocument* doc, QWidget* parent)
    : QAbstractScrollArea(parent), SchemeView(doc), preview_(std::make_unique<Preview>()) {
    // Tracking lets move events arrive with no button held.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
    // Strong focus lets a click or Tab give the view focus, so focusInEvent can make it the
    // current view.
    setFocusPolicy(Qt::StrongFocus);
    UpdateScrollBars();
}

SchemeWindow::~SchemeWindow() = default;

// Without a document, the application-wide settings are used.
AppSettings& SchemeWindow::Settings() const { return GetDocument() ? GetDocument()->app() : App(); }

VIEW_DATA* SchemeWindow::Scheme() const {
    return GetDocument() ? GetDocument()->FindScheme(SchemeId()) : nullptr;
}

bool SchemeWindow::InScheme(const Figure* symbol) const {
    const VIEW_DATA* s = Scheme();
    // Null-safe: false with no symbol or no scheme, and false when the scheme's IndexOf gives a
    // negative result.
    return symbol && s && s->IndexOf(symbol) >= 0;
}

std::int32_t SchemeWindow::OnInitialUpdate() {
    // Each first update starts at 100 percent, so page and device units match until the user
    // zooms.
    zoomX_ = zoomY_ = 100;
    UpdateScrollBars();
    VyxDocument* doc = GetDocument();
    if (!doc) return 0;
    Activate();
    refinedThing_ = doc->pending.thing;
    std::int32_t id = 0;
    if (doc->schemes.empty() || doc->pending.reopenSchemeId != 0) {
        // With no schemes yet, -1 is passed to BindToScheme; otherwise the pending reopen id is
        // passed.
        id = BindToScheme(doc->schemes.empty() ? -1 : doc->pending.reopenSchemeId);
    } else {
        // A new refining scheme: its parent and owner from the request, and the thing
        // points to it by the requested kind.
        id = doc->AddScheme(this, doc->pending.parentSchemeId);
        doc->SetSchemeOwner(id, doc->pending.ownerThingId);
        BindToScheme(id);
        if (CBaseFigure* thing = doc->pending.thing) {
            // Only the field matching the requested kind is set; any other kind leaves the thing
            // untouched.
            if (doc->pending.kind == BlowUp) thing->blowUpSchemeId = id;
            if (doc->pending.kind == Explosion) thing->explosionSchemeId = id;
            if (doc->pending.kind == Unfold) thing->unfoldSchemeId = id;
        }
        if (Hooks().fillNewSubScheme) Hooks().fillNewSubScheme(*this);
    }
    emit activated(this);
    Changed();
    return id;
}

// --- mapping ---

void SchemeWindow::UpdateScrollBars() {
    // The scroll range is the page in device units whatever the zoom.
    const QSize vp = viewport()->size();
    // The range stops at zero when the viewport is larger than the page, so no scrolling is
    // possible.
    horizontalScrollBar()->setRange(0, std::max(0, kPageWidth - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, kPageHeight - vp.height()));
    horizontalScrollBar()->setPageStep(std::max(1, vp.width()));
    verticalScrollBar()->setPageStep(std::max(1, vp.height()));
    // One line step is a hundredth of the page: 16 units across and 26 down.
    horizontalScrollBar()->setSingleStep(std::max(1, kPageWidth / 100));
    verticalScrollBar()->setSingleStep(std::max(1, kPageHeight / 100));
}

void SchemeWindow::SetZoom(std::int32_t zx, std::int32_t zy) {
    // Below 10 the mapping would shrink to nothing or turn over.
    zoomX_ = std::max(10, zx);
    // Zoom Out repeated at 10 stays at 10.
    zoomY_ = std::max(10, zy);
    viewport()->update();
}

Point SchemeWindow::DeviceToLogical(QPoint d) const {
    // The scroll value is added before dividing, since the scroll range is in device units. At
    // zoom 150, scroll 0 and device x 30: 30 × 100 / 150 = 20.
    const double x = double(d.x() + horizontalScrollBar()->value()) * 100.0 / zoomX_;
    const double y = double(d.y() + verticalScrollBar()->value()) * 100.0 / zoomY_;
    return Point{static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

QPoint SchemeWindow::LogicalToDevice(Point p) const {
    // This is the inverse of DeviceToLogical. Page x 20 at zoom 150 gives lround(30) = 30, minus
    // the scroll value.
    return QPoint(static_cast<int>(std::lround(p.x * zoomX_ / 100.0)) - horizontalScrollBar()->value(),
                  static_cast<int>(std::lround(p.y * zoomY_ / 100.0)) - verticalScrollBar()->value());
}

Rect SchemeWindow::VisibleLogicalRect() const {
    const Point a = DeviceToLogical(QPoint(0, 0));
    const Point b = DeviceToLogical(QPoint(viewport()->width(), viewport()->height()));
    return Rect{a.x, a.y, b.x, b.y};
}

// --- drawing ---

void SchemeWindow::RenderScheme(QPainter& p, const Rect& clip, bool screen) {
    VIEW_DATA* scheme = Scheme();
    // Exact colours on screen, in prints and in bitmaps: no pixel blended from two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (screen) paint::DrawPageBorder(p, kPageWidth, kPageHeight);
    if (!scheme || !GetDocument()) return;
    // Geometry is resolved before any symbol is drawn, so hit regions and link routes are current.
    GetDocument()->PrepareGeometry(*scheme);
    for (const auto& f : scheme->symbols) {
        // The symbol whose property dialog is open is left out, and so is any symbol whose hit
        // region misses the clip.
        if (!f || f.get() == editing_ || !f->GetHitRegion().Intersects(clip)) continue;
        paint::DrawSymbol(p, *f, *GetDocument());
        if (screen && f->selected) paint::DrawHandles(p, *f);
    }
}

void SchemeWindow::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    // The translation comes before the scale, so a page point lands at point × zoom / 100 −
    // scroll, the same mapping as LogicalToDevice.
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    p.scale(zoomX_ / 100.0, zoomY_ / 100.0);
    const QRect r = event->rect();
    const Point a = DeviceToLogical(r.topLeft());
    // The rectangle is widened by 2 device pixels and then by 1 page unit on every side, so
    // rounding in DeviceToLogical cannot leave a symbol at the edge undrawn.
    const Point b = DeviceToLogical(r.bottomRight() + QPoint(2, 2));
    RenderScheme(p, Rect{a.x - 1, a.y - 1, b.x + 1, b.y + 1}, true);
    // The preview is painted last, over the symbols, in the same page mapping.
    preview_->Paint(p, *this);
}

void SchemeWindow::Changed() {
    if (GetDocument() && Scheme()) GetDocument()->PrepareGeometry(*Scheme());
    viewport()->update();
}

void SchemeWindow::Redraw() { Changed(); }

// Nothing is drawn in XOR here; a full repaint erases the symbol by painting the scheme without
// it.
void SchemeWindow::EraseSymbol(Figure&) { viewport()->update(); }

// --- hit test ---

Figure* SchemeWindow::HitTest(std::int32_t x, std::int32_t y, bool allSymbols) const {
    const VIEW_DATA* scheme = Scheme();
    if (!scheme) return nullptr;
    Figure* best = nullptr;
    // Symbols whose width plus height reaches 10000 cannot win unless they are links.
    std::int64_t bestSize = 10000;
    for (const auto& f : scheme->symbols) {
        if (!f) continue;
        // With allSymbols false, links and labels are skipped.
        if (!allSymbols && (f->IsLink() || f->type == FigureType::Label)) continue;
        const HitRegion region = f->GetHitRegion();
        if (!region.Contains(x, y)) continue;
        const Rect box = region.Bounds();
        // The size is the width plus the height of the region's bounds, in 64-bit to avoid
        // overflow. A box 100 wide and 50 high gives 150; a box 40 by 20 then gives 60 and
        // replaces it.
        const std::int64_t size = std::int64_t(box.right) - box.left + box.bottom - box.top;
        // A link containing the point always takes over, and its size becomes the bar that a later
        // non-link must go below.
        if (size < bestSize || f->IsLink()) {
            best = f.get();
            bestSize = size;
        }
    }
    return best;
}

// --- selection ---

void SchemeWindow::Select(Figure* symbol) {
    SchemeView::Select(symbol);
    viewport()->update();
}

void SchemeWindow::Deselect(Figure* symbol) {
    VyxDocument* doc = GetDocument();
    // The sub-scheme windows are closed before the base deselection runs; this view itself is
    // never closed.
    if (symbol && symbol->IsThing() && doc) {
        if (const CBaseFigure* thing = doc->FindThing(symbol->thingId)) {
            for (std::int32_t id : {thing->blowUpSchemeId, thing->explosionSchemeId, thing->unfoldSchemeId}) {
                if (id == 0) continue;
                auto* other = dynamic_cast<SchemeWindow*>(doc->FindSchemeView(id));
                if (other && other != this) {
                    if (Hooks().closeWindow) Hooks().closeWindow(*other);
                    else other->close();
                }
            }
        }
    }
    SchemeView::Deselect(symbol);
    viewport()->update();
}

void SchemeWindow::OnEditSelectAll() {
    VIEW_DATA* scheme = Scheme();
    if (!scheme) return;
    for (const auto& f : scheme->symbols) {
        // Symbols already selected are skipped, so none appears twice in the selection. The base
        // Select is used so there is one repaint at the end instead of one per symbol.
        if (f && std::find(Selection().begin(), Selection().end(), f.get()) == Selection().end())
            SchemeView::Select(f.get());
    }
    viewport()->update();
}

void SchemeWindow::SetLinkStyleOfSelection(std::int32_t routing) { SchemeView::SetLinkStyleOfSelection(routing); }

// --- commands ---

bool SchemeWindow::IsViewCommand(std::int32_t id) {
    switch (id) {
    case ID_VIEW_ZOOMIN: case ID_VIEW_ZOOMOUT: case ID_VIEW_REFRESH: case ID_SYMBOL_FONT:
    case ID_EDIT_SELECT_ALL: case ID_FILE_CLOSE: case ID_OLE_INSERT_NEW:
        return true;
    default:
        // The symbol-size commands are recognised by a nonzero factor.
        return SizeFactorOfCommand(id) != 0;
    }
}

bool SchemeWindow::OnCommand(std::int32_t id) {
    switch (id) {
    // Both axes step by 10 together; SetZoom keeps each at 10 or more.
    case ID_VIEW_ZOOMIN: SetZoom(zoomX_ + 10, zoomY_ + 10); return true;
    case ID_VIEW_ZOOMOUT: SetZoom(zoomX_ - 10, zoomY_ - 10); return true;
    case ID_VIEW_REFRESH: Changed(); return true;
    case ID_EDIT_SELECT_ALL: OnEditSelectAll(); return true;
    case ID_SYMBOL_FONT: {
        LogFont font = Settings().defaultFont;
        Color color = Settings().textColor;
        // The font is applied only when the hook exists and returns true; Cancel keeps the current
        // font.
        if (Hooks().chooseFont && Hooks().chooseFont(font, color)) SetDefaultFont(font, color);
        return true;
    }
    case ID_FILE_CLOSE:
        // When the hook is empty, the parent frame is closed, or else the view itself.
        if (Hooks().closeWindow) Hooks().closeWindow(*this);
        else if (parentWidget()) parentWidget()->close();
        else close();
        return true;
    case ID_OLE_INSERT_NEW:
        ui::MsgBox("Inserting an embedded object is not implemented (SchemeWindow::OnInsertObject in VYXVIEW).",
                   ui::Buttons::OK, ui::Icon::Information);
        return true;
    default:
        break;
    }
    if (const std::int32_t factor = SizeFactorOfCommand(id)) {
        OnSymbolSize(factor);
        return true;
    }
    return false;
}

void SchemeWindow::OnSymbolSize(std::int32_t factor) {
    // The application factor changes even with an empty selection, so it applies to the next
    // symbols created.
    Settings().sizeFactor = factor;
    bool resized = false;
    for (Figure* f : Selection()) {
        // The document is marked modified only when some symbol's factor differed and
        // SetSizeFactor reported a change.
        if (f->sizeFactor != factor && f->SetSizeFactor(factor)) resized = true;
    }
    if (resized && GetDocument()) GetDocument()->SetModifiedFlag();
    Changed();
}

void SchemeWindow::SetDefaultFont(const LogFont& font, Color textColor) {
    Settings().textColor = textColor;
    Settings().defaultFont = font;
    viewport()->update();
}

QString SchemeWindow::Caption() const {
    QString caption = documentTitle_;
    const CBaseFigure* t = refinedThing_;
    if (!t) return caption;
    const QString name = ShownText(t->name, GetDocument()->textEncoding);
    QString suffix;
    // The checks run in order and a later one overwrites an earlier suffix, so a thing naming this
    // scheme under several kinds shows Unfold.
    if (t->blowUpSchemeId == SchemeId()) suffix = QStringLiteral(" : BlowUp of %1").arg(name);
    // "Explotion" is the caption's own spelling, kept.
    if (t->explosionSchemeId == SchemeId()) suffix = QStringLiteral(" : Explotion of %1").arg(name);
    if (t->unfoldSchemeId == SchemeId()) suffix = QStringLiteral(" : Unfold of %1").arg(name);
    return caption + suffix;
}

// --- window events ---

void SchemeWindow::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The base handler runs first; then the view is activated and the caption goes to the frame
    // and to listeners.
    Activate();
    const QString caption = Caption();
    if (parentWidget()) parentWidget()->setWindowTitle(caption);
    emit activated(this);
    emit captionChanged(caption);
}

void SchemeWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The viewport size has changed, so the scroll ranges and page steps are computed again.
    UpdateScrollBars();
}

// The whole viewport is repainted instead of moving pixels, since paintEvent derives everything
// from the current scroll values.
void SchemeWindow::scrollContentsBy(int, int) { viewport()->update(); }

void SchemeWindow::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    // A slot holding 0 means the timer is off, so timer id 0 never matches; other timers go to the
    // base class.
    if (id != 0 && (id == autoScroll_.waitTimerId || id == autoScroll_.repeatTimerId)) {
        autoScroll_.OnTimer(*this);
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void SchemeWindow::SetAutoScrollTimer(int which, int ms) {
    const int id = startTimer(ms);
    (which == AutoScroller::kWaitTimer ? autoScroll_.waitTimerId : autoScroll_.repeatTimerId) = id;
}

void SchemeWindow::KillAutoScrollTimer(int which) {
    int& id = which == AutoScroller::kWaitTimer ? autoScroll_.waitTimerId : autoScroll_.repeatTimerId;
    if (id != 0) killTimer(id);
    // The slot is reset to 0 even when it was already 0, which makes a repeated kill harmless.
    id = 0;
}

void SchemeWindow::ScrollLine(int direction) {
    switch (direction) {
    // Each direction triggers one single step of the matching scroll bar, which then calls
    // scrollContentsBy to repaint.
    case AutoScroller::Left: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case AutoScroller::Right: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case AutoScroller::Up: verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case AutoScroller::Down: verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    default: break;
    }
}

}  // namespace vyx
