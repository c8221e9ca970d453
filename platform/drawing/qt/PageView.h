#pragma once
// The widget that shows a drawing page and turns the modeller's mouse and keys into the
// page's gestures (drawing::Gestures), so that they raise the same events as the program's
// own calls. Zooming and scrolling are the view's own affair and change nothing on the page.
//
// The page must outlive the view. The view installs the page printing (PagePrinter) once.
#include "platform/drawing/Gestures.h"
#include "platform/drawing/Page.h"
#include "platform/drawing/qt/PageFrame.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace drawing::qt {

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(drawing::Page& page, QWidget* parent = nullptr);
    ~PageView() override;

    drawing::Page& page() const { return page_; }

    // Device pixels per inch at 100 %; setZoom fixes it, fitPage follows the window's size.
    double zoom() const { return scale_; }
    void setZoom(double pixelsPerInch);
    void fitPage();

    // Viewport coordinates <-> page inches.
    QPointF pageToView(double x, double y) const;
    QPointF viewToPage(const QPointF& viewPos) const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    enum class Drag { None, Pending, Move, Resize, LinkEnd, Band };

    PageFrame Frame() const;
    // After a page change: the scroll ranges are laid out once, before the view is next
    // used (Frame) or when the pending events are processed, whichever comes first.
    void ScheduleLayout();
    void EnsureLayout() const;
    void UpdateScrollBars();  // also runs inside the page's change notice: never throws
    void ApplyPageSize();
    void ZoomBy(double factor);
    // The selected 2D shape and its handle (0-7) under a viewport point.
    bool HandleAt(const QPointF& pos, drawing::Shape& shape, int& handle) const;
    // A link end under a viewport point, topmost first; of selected links only, or of any.
    bool LinkEndAt(const QPointF& pos, bool selectedOnly, drawing::Shape& link,
                   drawing::LinkEnd& end) const;
    // The box a resize handle dragged to `pos` gives, in page inches (x, y = left, bottom).
    QRectF ResizedBox(const drawing::Shape& shape, const QPointF& pos) const;
    void PaintSelection(QPainter& p, const PageFrame& f) const;
    void PaintDragPreview(QPainter& p, const PageFrame& f) const;
    void EndDrag(const QPointF& pos, Qt::KeyboardModifiers mods);
    template <class F> void RunGesture(F&& gesture);

    drawing::Page& page_;
    int listener_ = 0;
    double scale_ = 96;
    bool fit_ = true;
    mutable bool layoutPending_ = false;

    Drag drag_ = Drag::None;
    QPointF pressPos_, lastPos_;              // viewport pixels
    bool pressCtrl_ = false;
    bool pressedOnSelected_ = false;
    drawing::Shape grabbed_;                  // shape pressed on, link end or resized shape
    drawing::LinkEnd grabbedEnd_ = drawing::LinkEnd::End;
    int handle_ = -1;
    std::vector<drawing::Shape> moving_;
};

}  // namespace drawing::qt
