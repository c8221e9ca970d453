/*
 * A scrollable widget that paints a drawing page and turns mouse presses, drags, wheel turns and
 * keys into drawing::Gestures calls. Page coordinates are inches with y upward; Frame maps them to
 * viewport pixels from the zoom (scale_), the scroll bars and a centring margin. Page changes
 * arrive through a change listener, which only marks the scroll layout pending and queues a
 * repaint; the layout runs at most once, before the next Frame or from the event loop. A
 * left-button press decides the drag kind (drag_) and fills grabbed_, handle_ and moving_; moves
 * update the preview, and the release hands the finished drag to one gesture. Every gesture runs
 * inside RunGesture, which brackets it with the page's Gesture event and repaints.
 */
#include "platform/drawing/qt/PageView.h"

#include "platform/drawing/DrawingError.h"
#include "platform/drawing/qt/PagePrinter.h"
#include "platform/drawing/qt/PageRenderer.h"
#include "platform/drawing/qt/ShapePainter.h"
#include "platform/ui/LongCommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace drawing::qt {
namespace {

constexpr double kMargin = 12;        // pixels of desk around the page
constexpr double kHandle = 7;         // side of a resize handle, pixels
constexpr double kGrab = 6;           // how near a link end a press grabs it, pixels
constexpr double kMinSize = 0.05;     // smallest size a resize leaves, inches
// Zoom limits in pixels per inch; setZoom and the fit in ApplyPageSize both clamp to them.
constexpr double kMinZoom = 10, kMaxZoom = 1200;

double Num(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

// Page inches with y rising upward, so top is greater than bottom.
struct PageBox {
    double left, bottom, right, top;
};

// Example: pin (2, 3), width 1, height 0.5 give left 1.5, bottom 2.75, right 2.5, top 3.25.
PageBox BoxOf(const drawing::Shape& s) {
    const double x = Num(s, "PinX"), y = Num(s, "PinY"), w = Num(s, "Width"), h = Num(s, "Height");
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// Handles 0-7 clockwise from the top left corner.
QPointF HandlePoint(const PageBox& b, int i) {
    const double mx = (b.left + b.right) / 2, my = (b.bottom + b.top) / 2;
    switch (i) {
    case 0: return {b.left, b.top};
    case 1: return {mx, b.top};
    case 2: return {b.right, b.top};
    case 3: return {b.right, my};
    case 4: return {b.right, b.bottom};
    case 5: return {mx, b.bottom};
    case 6: return {b.left, b.bottom};
    default: return {b.left, my};
    }
}

double Distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

PageView::PageView(drawing::Page& page, QWidget* parent) : QAbstractScrollArea(parent), page_(page) {
    PagePrinter::Install();
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    // The lambda captures this, so the destructor must remove it before the view goes.
    listener_ = page_.AddChangeListener([this] {
        // Measuring the page walks every shape, and a program building a drawing changes the page
        // for every cell it sets: the measure waits until the view is next used. Until then
        // the repaint asked for with it is still to come, and one is enough.
        if (layoutPending_) return;
        ScheduleLayout();
        viewport()->update();
    });
    // Lays out the scroll ranges at once, so the first paint has them.
    UpdateScrollBars();
}

PageView::~PageView() { page_.RemoveChangeListener(listener_); }

// ---- geometry ---------------------------------------------------------------------------

void PageView::ScheduleLayout() {
    // Many page changes before the event loop runs yield one queued layout, not one per change.
    if (layoutPending_) return;
    layoutPending_ = true;
    // If Frame has already run EnsureLayout, the queued call finds the flag clear and does
    // nothing.
    QMetaObject::invokeMethod(this, [this] { EnsureLayout(); }, Qt::QueuedConnection);
}

void PageView::EnsureLayout() const {
    if (!layoutPending_) return;
    layoutPending_ = false;
    // The scroll ranges are the view's own state, not the page's: laying them out is not a
    // change a caller of a const query could see otherwise.
    const_cast<PageView*>(this)->UpdateScrollBars();
}

PageFrame PageView::Frame() const {
    EnsureLayout();
    PageFrame f = PageRenderer::FrameOf(page_, scale_);
    const double w = f.pageWidth * scale_, h = f.ShownHeight() * scale_;
    const QSize vp = viewport()->size();
    const double x = w + 2 * kMargin <= vp.width() ? (vp.width() - w) / 2 : kMargin - horizontalScrollBar()->value();
    const double y = h + 2 * kMargin <= vp.height() ? (vp.height() - h) / 2 : kMargin - verticalScrollBar()->value();
    f.origin = QPointF(x, y);
    return f;
}

void PageView::UpdateScrollBars() {
    // Clearing the flag here also cancels a queued layout when a resize or zoom lays out directly.
    layoutPending_ = false;
    try {
        ApplyPageSize();
    } catch (const drawing::Error&) {
        // The page sheet is gone (its document closed): the view keeps its last layout.
    }
}

void PageView::ApplyPageSize() {
    // In fit mode the scale is recomputed from the viewport less both margins; it keeps its last
    // value while the page or viewport has no room. Example: an 800 x 600 viewport and an 8.5 x 11
    // page give min(776 / 8.5, 576 / 11) = 52.4 pixels per inch.
    if (fit_) {
        const PageFrame f = PageRenderer::FrameOf(page_, 1);
        const QSize vp = viewport()->size();
        if (f.pageWidth > 0 && f.ShownHeight() > 0 && vp.width() > 2 * kMargin && vp.height() > 2 * kMargin)
            scale_ = std::clamp(std::min((vp.width() - 2 * kMargin) / f.pageWidth,
                                         (vp.height() - 2 * kMargin) / f.ShownHeight()),
                                kMinZoom, kMaxZoom);
    }
    const PageFrame f = PageRenderer::FrameOf(page_, scale_);
    const QSize vp = viewport()->size();
    // The range is content size minus viewport size: 11 inches at 96 gives ceil(1056 + 24) = 1080,
    // so a 600-pixel viewport scrolls 0 to 480.
    const int w = static_cast<int>(std::ceil(f.pageWidth * scale_ + 2 * kMargin));
    const int h = static_cast<int>(std::ceil(f.ShownHeight() * scale_ + 2 * kMargin));
    horizontalScrollBar()->setRange(0, std::max(0, w - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, h - vp.height()));
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setPageStep(vp.height());
}

void PageView::setZoom(double pixelsPerInch) {
    // Any explicit zoom leaves fit mode, so later resizes keep this scale.
    fit_ = false;
    scale_ = std::clamp(pixelsPerInch, kMinZoom, kMaxZoom);
    UpdateScrollBars();
    viewport()->update();
}

void PageView::fitPage() {
    fit_ = true;
    UpdateScrollBars();
    viewport()->update();
}

// Goes through setZoom, so wheel zoom also ends fit mode and is clamped.
void PageView::ZoomBy(double factor) { setZoom(scale_ * factor); }

QPointF PageView::pageToView(double x, double y) const { return Frame().ToDevice(x, y); }
QPointF PageView::viewToPage(const QPointF& viewPos) const { return Frame().ToPage(viewPos); }

// Each handle answers within kHandle / 2 + 1 = 4.5 pixels on both axes; the first selected 2D
// shape in selection order wins, and the outputs are written only on a hit.
bool PageView::HandleAt(const QPointF& pos, drawing::Shape& shape, int& handle) const {
    const PageFrame f = Frame();
    const drawing::Selection selection = page_.GetSelection();
    for (const drawing::Shape& s : selection.Items()) {
        if (!s.Exists() || s.Is1D()) continue;
        const PageBox b = BoxOf(s);
        for (int i = 0; i < 8; ++i) {
            const QPointF h = HandlePoint(b, i);
            const QPointF d = f.ToDevice(h.x(), h.y());
            if (std::abs(d.x() - pos.x()) <= kHandle / 2 + 1 && std::abs(d.y() - pos.y()) <= kHandle / 2 + 1) {
                shape = s;
                handle = i;
                return true;
            }
        }
    }
    return false;
}

bool PageView::LinkEndAt(const QPointF& pos, bool selectedOnly, drawing::Shape& link,
                         drawing::LinkEnd& end) const {
    const PageFrame f = Frame();
    const std::vector<drawing::Shape> shapes =
        selectedOnly ? page_.GetSelection().Items() : page_.ShapesInOrder();
    // Walked backwards because the renderer paints in page order, so the last shape is on top and
    // is found first.
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        if (!it->Exists() || !it->Is1D()) continue;
        const QPointF b = f.ToDevice(Num(*it, "BeginX"), Num(*it, "BeginY"));
        const QPointF e = f.ToDevice(Num(*it, "EndX"), Num(*it, "EndY"));
        const double db = Distance(pos, b), de = Distance(pos, e);
        if (std::min(db, de) <= kGrab) {
            link = *it;
            // When both ends are within reach, as on a short link, the nearer one is taken and a
            // tie goes to End.
            end = de <= db ? drawing::LinkEnd::End : drawing::LinkEnd::Begin;
            return true;
        }
    }
    return false;
}

QRectF PageView::ResizedBox(const drawing::Shape& shape, const QPointF& pos) const {
    // Reads handle_, not a parameter, so it is meaningful only for the handle pressed in the
    // current or just-ended resize.
    PageBox b = BoxOf(shape);
    const QPointF q = viewToPage(pos);
    const bool left = handle_ == 0 || handle_ == 6 || handle_ == 7;
    const bool right = handle_ == 2 || handle_ == 3 || handle_ == 4;
    const bool top = handle_ == 0 || handle_ == 1 || handle_ == 2;
    const bool bottom = handle_ == 4 || handle_ == 5 || handle_ == 6;
    // Each moved side stays kMinSize from the opposite one: with left 1 and right 2, dragging the
    // left handle to x 2.5 gives left 1.95.
    if (left) b.left = std::min(q.x(), b.right - kMinSize);
    if (right) b.right = std::max(q.x(), b.left + kMinSize);
    if (top) b.top = std::max(q.y(), b.bottom + kMinSize);
    if (bottom) b.bottom = std::min(q.y(), b.top - kMinSize);
    // Returned in page inches with y at the bottom and a positive height, not in viewport pixels.
    return QRectF(b.left, b.bottom, b.right - b.left, b.top - b.bottom);
}

// ---- painting ---------------------------------------------------------------------------

void PageView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    // Grey desk first; the renderer then fills the page area white.
    p.fillRect(viewport()->rect(), QColor(160, 160, 160));
    try {
        const PageFrame f = Frame();
        // While a long command runs, the page it changes is painted without the routes it
        // will make stale again, and painted whole once the command ends.
        const bool draft = ui::LongCommand::Running();
        // The event's rect limits which links get routed; a true result means stale links were
        // skipped, so a repaint is asked for when the command ends.
        if (PageRenderer::PaintPage(p, page_, f, event->rect(),
                                    draft ? PageRenderer::StaleLinks::LeftOut
                                          : PageRenderer::StaleLinks::Routed))
            ui::LongCommand::RepaintWhenDone(viewport());
        // Handles and previews are drawn without antialiasing, keeping their one-pixel lines
        // sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        PaintSelection(p, f);
        PaintDragPreview(p, f);
    } catch (const drawing::Error&) {
        // The page sheet is gone (its document closed): nothing left to show.
    }
}

void PageView::PaintSelection(QPainter& p, const PageFrame& f) const {
    const QColor accent(0, 120, 215);
    const drawing::Selection selection = page_.GetSelection();
    for (const drawing::Shape& s : selection.Items()) {
        try {
            // Links show a square on each end, matching where LinkEndAt grabs them.
            if (s.Is1D()) {
                for (const char* x : {"Begin", "End"}) {
                    const std::string n(x);
                    const QPointF c = f.ToDevice(Num(s, (n + "X").c_str()), Num(s, (n + "Y").c_str()));
                    p.setPen(accent);
                    p.setBrush(Qt::white);
                    p.drawRect(QRectF(c.x() - kHandle / 2, c.y() - kHandle / 2, kHandle, kHandle));
                }
                continue;
            }
            const PageBox b = BoxOf(s);
            QPen dash(accent, 1, Qt::DashLine);
            p.setPen(dash);
            p.setBrush(Qt::NoBrush);
            // Top-left to bottom-right in device terms, since device y runs down while page y runs
            // up.
            p.drawRect(QRectF(f.ToDevice(b.left, b.top), f.ToDevice(b.right, b.bottom)));
            p.setPen(accent);
            p.setBrush(Qt::white);
            // Same eight points and size as HandleAt tests, so what is drawn is what can be
            // grabbed.
            for (int i = 0; i < 8; ++i) {
                const QPointF h = HandlePoint(b, i);
                const QPointF c = f.ToDevice(h.x(), h.y());
                p.drawRect(QRectF(c.x() - kHandle / 2, c.y() - kHandle / 2, kHandle, kHandle));
            }
        } catch (const drawing::Error&) {
            // A selected shape that went meanwhile shows no handles.
        }
    }
}

void PageView::PaintDragPreview(QPainter& p, const PageFrame& f) const {
    p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    try {
        switch (drag_) {
        case Drag::Move: {
            // The move preview is shifted by the mouse offset in viewport pixels; the real move
            // converts to inches at release.
            const QPointF d = lastPos_ - pressPos_;
            for (const drawing::Shape& s : moving_) {
                if (!s.Exists()) continue;
                const PageBox b = BoxOf(s);
                const QRectF r = QRectF(f.ToDevice(b.left, b.top), f.ToDevice(b.right, b.bottom)).translated(d);
                p.drawPath(ShapePainter::OutlinePath(s, r));
            }
            break;
        }
        case Drag::Resize: {
            if (!grabbed_.Exists()) break;
            const QRectF b = ResizedBox(grabbed_, lastPos_);
            // The box is in y-up inches, so its top is bottom plus height before conversion.
            const QRectF r(f.ToDevice(b.left(), b.bottom() + b.height()), f.ToDevice(b.right(), b.bottom()));
            p.drawPath(ShapePainter::OutlinePath(grabbed_, r));
            break;
        }
        case Drag::LinkEnd: {
            if (!grabbed_.Exists()) break;
            const bool movingEnd = grabbedEnd_ == drawing::LinkEnd::End;
            const QPointF fixed = f.ToDevice(Num(grabbed_, movingEnd ? "BeginX" : "EndX"),
                                             Num(grabbed_, movingEnd ? "BeginY" : "EndY"));
            p.drawLine(fixed, lastPos_);
            break;
        }
        case Drag::Band:
            p.drawRect(QRectF(pressPos_, lastPos_).normalized());
            break;
        case Drag::None:
        // Pending shows nothing until the mouse passes the drag distance.
        case Drag::Pending: break;
        }
    } catch (const drawing::Error&) {
        // The dragged shape went meanwhile: no preview.
    }
}

// ---- input ------------------------------------------------------------------------------

template <class F> void PageView::RunGesture(F&& gesture) {
    // The slot is copied: a handler may replace it while the gesture runs.
    const auto bracket = page_.Events.Gesture;
    // Gesture is told true before and false after, and the false call is still made when the
    // gesture throws drawing::Error, since that is caught inside.
    if (bracket) bracket(true);
    try {
        gesture();
    } catch (const drawing::Error&) {
        // The shape went away while handlers ran: the gesture has nothing left to act on.
    }
    if (bracket) bracket(false);
    viewport()->update();
}

bool PageView::event(QEvent* e) {
    // The Delete key belongs to the page view: no window-wide shortcut may take it.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a bare Delete, the keypad flag aside, is claimed; accepting the override lets it
        // reach keyPressEvent as a key press.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void PageView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // In fit mode this also recomputes the zoom for the new size.
    UpdateScrollBars();
}

// Nothing is scrolled by copying pixels: Frame reads the scroll values, so a full repaint places
// the page.
void PageView::scrollContentsBy(int, int) { viewport()->update(); }

void PageView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    // Each press starts from a clean drag state, whatever the last drag left behind.
    drag_ = Drag::None;
    moving_.clear();
    grabbed_ = drawing::Shape();
    pressPos_ = lastPos_ = e->position();
    pressCtrl_ = e->modifiers() & Qt::ControlModifier;
    const QPointF q = viewToPage(pressPos_);
    RunGesture([&] {
        // A selected link's end wins over a handle it sits on; any other link end comes after.
        if (LinkEndAt(pressPos_, true, grabbed_, grabbedEnd_)) {
            drag_ = Drag::LinkEnd;
            return;
        }
        if (HandleAt(pressPos_, grabbed_, handle_)) {
            drag_ = Drag::Resize;
            return;
        }
        if (LinkEndAt(pressPos_, false, grabbed_, grabbedEnd_)) {
            drag_ = Drag::LinkEnd;
            return;
        }
        const drawing::Shape hit = page_.ShapeAt(q.x(), q.y());
        if (hit.IsNothing()) {
            // A plain press on empty page passes a non-additive click first; with Ctrl the
            // selection is left for the band's Ctrl release.
            if (!pressCtrl_) Gestures::Click(page_, q.x(), q.y(), false);
            drag_ = Drag::Band;
            return;
        }
        const auto isSelected = [&](const drawing::Shape& s) {
            const auto items = page_.GetSelection().Items();
            return std::find(items.begin(), items.end(), s) != items.end();
        };
        // Kept for the release, which tells a plain click on a selected shape from a drag of the
        // selection.
        pressedOnSelected_ = isSelected(hit);
        // A plain press on an already selected shape does not click yet, so dragging moves the
        // whole selection as it is.
        if (pressCtrl_ || !pressedOnSelected_) Gestures::Click(page_, q.x(), q.y(), pressCtrl_);
        // A link's body does not drag; shapes drag with the rest of the selection.
        if (!hit.Exists() || hit.Is1D() || !isSelected(hit)) return;
        grabbed_ = hit;
        const drawing::Selection selection = page_.GetSelection();
        // Every existing 2D selected shape moves together, the pressed one included; selected
        // links stay put.
        for (const drawing::Shape& s : selection.Items())
            if (s.Exists() && !s.Is1D()) moving_.push_back(s);
        drag_ = Drag::Pending;
    });
}

void PageView::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || drag_ == Drag::None) return;
    lastPos_ = e->position();
    // A press becomes a move only past the platform's drag distance, so a small jitter stays a
    // click.
    if (drag_ == Drag::Pending &&
        Distance(lastPos_, pressPos_) >= QApplication::startDragDistance())
        drag_ = Drag::Move;
    viewport()->update();
}

void PageView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    lastPos_ = e->position();
    EndDrag(lastPos_, e->modifiers());
}

void PageView::EndDrag(const QPointF& pos, Qt::KeyboardModifiers mods) {
    // The drag state is taken into locals and reset before the gesture, so the view is idle
    // whatever the gesture does or throws.
    const Drag drag = drag_;
    drag_ = Drag::None;
    const std::vector<drawing::Shape> moving = std::move(moving_);
    moving_.clear();
    const drawing::Shape grabbed = grabbed_;
    grabbed_ = drawing::Shape();
    // Measured in viewport pixels from the press, the same test that turns Pending into Move.
    const bool moved = Distance(pos, pressPos_) >= QApplication::startDragDistance();
    const QPointF from = viewToPage(pressPos_);
    const QPointF to = viewToPage(pos);
    RunGesture([&] {
        switch (drag) {
        case Drag::Move:
            // Example: press at page (2, 3), release at (2.5, 2.8) moves the shapes by +0.5 and
            // -0.2 inches.
            Gestures::MoveShapes(moving, to.x() - from.x(), to.y() - from.y());
            break;
        case Drag::Pending:
            // A plain click on a shape already selected makes it the only selected one.
            if (pressedOnSelected_ && !pressCtrl_) Gestures::Click(page_, from.x(), from.y(), false);
            break;
        case Drag::Resize:
            // handle_ is not reset above, so ResizedBox still uses the pressed handle; a resize
            // that did not pass the drag distance changes nothing.
            if (moved && grabbed.Exists()) {
                const QRectF b = ResizedBox(grabbed, pos);
                // The gesture takes the new centre and size, not the edges.
                Gestures::Resize(grabbed, b.center().x(), b.center().y(), b.width(), b.height());
            }
            break;
        case Drag::LinkEnd:
            if (!grabbed.Exists()) break;
            // A link end pressed and released in place counts as a click at the press point.
            if (moved) Gestures::DragLinkEnd(page_, grabbed, grabbedEnd_, to.x(), to.y());
            else Gestures::Click(page_, from.x(), from.y(), pressCtrl_);
            break;
        case Drag::Band:
            // The Ctrl state comes from the release, not the press.
            if (moved) Gestures::Band(page_, from.x(), from.y(), to.x(), to.y(), mods & Qt::ControlModifier);
            break;
        case Drag::None: break;
        }
    });
}

void PageView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Cancels any drag, so the release that follows finds Drag::None and does nothing.
    drag_ = Drag::None;
    moving_.clear();
    grabbed_ = drawing::Shape();
    const QPointF q = viewToPage(e->position());
    RunGesture([&] { Gestures::DoubleClick(page_, q.x(), q.y()); });
}

void PageView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete) {
        RunGesture([&] { Gestures::DeleteKey(page_); });
        return;
    }
    // Ctrl+0 returns to fit mode.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_0) {
        fitPage();
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void PageView::wheelEvent(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        // One wheel notch is 120 units and each step zooms by 1.25: two notches up give 1.5625,
        // taking 96 to 150; partial deltas below a notch give 0 steps and are dropped.
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0) ZoomBy(std::pow(1.25, steps));
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

}  // namespace drawing::qt
