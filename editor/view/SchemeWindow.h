#pragma once
// SchemeWindow: the window of one scheme. It paints the scheme's symbols on the fixed page,
// zooms and scrolls, finds the symbol under a point and runs the mouse editing (creating
// clicks, selection, moves and resizes, link drawing, link-end re-attachment, bands).
//
// For the application shell:
//   auto* view = new SchemeWindow(&doc, frame);   // one view per scheme window
//   view->OnInitialUpdate();                   // binds to the scheme doc.pending names
//   view->OnCommand(id);                       // zoom, size, font, refresh, select all, close
// The dialogs, the frame, the toolbar and the bitmap export belong to the shell; the view
// reaches them through Hooks(), which the shell fills once at start. Without a hook the
// view asks its names through the prompt layer and skips the rest.
//
// Editing feedback (drag outlines, link previews, bands, connection-point marks) is kept
// as preview state and painted over the scheme at each repaint, so that erasing a
// preview is simply painting without it.
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"
#include "editor/model/SchemeView.h"
#include "editor/model/TextEncoding.h"
#include "editor/view/AutoScroll.h"
#include "editor/view/ViewCommands.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;

namespace vyx {

struct AppSettings;
class CBaseFigure;
class Figure;
class CLink;
class VyxDocument;
class VIEW_DATA;

class SchemeWindow : public QAbstractScrollArea, public SchemeView {
    Q_OBJECT
public:
    static constexpr std::int32_t kPageWidth = 1600;
    static constexpr std::int32_t kPageHeight = 2600;

    // What the view needs of the application shell.
    struct ViewHooks {
        // The naming dialogs: 104 New Process, 221 New object, 224 New instance,
        // 226 New Label, for a document of this encoding; the name comes as UTF-8. No
        // value: Cancel.
        std::function<std::optional<std::string>(int dialogId, TextEncoding encoding)> askText;
        // A double click with the Arrow tool: the symbol's property dialog.
        std::function<void(Figure& symbol, VyxDocument& doc, SchemeWindow& view)> editProperties;
        // After every link gesture: the toolbar's link buttons pop up.
        std::function<void()> releaseLinkButtons;
        // A band drawn with the Save As Bitmap tool (logical page rectangle, normalised).
        std::function<void(SchemeWindow& view, const Rect& band)> saveRectAsBitmap;
        // File > Close, and closing a sub-scheme window on deselection: the frame goes.
        std::function<void(SchemeWindow& view)> closeWindow;
        // Symbol > Text > Font: false on Cancel.
        std::function<bool(LogFont& font, Color& textColor)> chooseFont;
        // A new refining scheme was made for this view (first update with a pending
        // reopen id 0): the shell copies the refined thing and its neighbours into it.
        std::function<void(SchemeWindow& view)> fillNewSubScheme;
    };
    static ViewHooks& Hooks();

    explicit SchemeWindow(VyxDocument* doc, QWidget* parent = nullptr);
    ~SchemeWindow() override;

    // Binding to a scheme at the first update (new document, first scheme, a reopened or
    // a new sub-scheme, by the document's pending request). Answers the scheme id.
    std::int32_t OnInitialUpdate();
    VIEW_DATA* Scheme() const;
    CBaseFigure* RefinedThing() const { return refinedThing_; }
    void SetRefinedThing(CBaseFigure* thing) { refinedThing_ = thing; }

    // The commands of ViewCommands.h; false for any other id.
    bool OnCommand(std::int32_t id);
    static bool IsViewCommand(std::int32_t id);

    // --- zoom and mapping: the viewport extent over a window extent of 100 ---
    std::int32_t ZoomX() const { return zoomX_; }
    std::int32_t ZoomY() const { return zoomY_; }
    void SetZoom(std::int32_t zoomX, std::int32_t zoomY);
    // Viewport (device) point to page point, and back; the scroll position is included.
    Point DeviceToLogical(QPoint device) const;
    QPoint LogicalToDevice(Point logical) const;
    // The visible part of the page in logical units.
    Rect VisibleLogicalRect() const;

    // The symbol under a page point: with allSymbols false only things and triangles.
    Figure* HitTest(std::int32_t x, std::int32_t y, bool allSymbols) const;

    // --- mouse handling; the Qt event handlers call these with viewport points ---
    void OnLButtonDown(Qt::KeyboardModifiers keys, QPoint device);
    void OnLButtonDblClk(Qt::KeyboardModifiers keys, QPoint device);
    void OnMouseMove(Qt::KeyboardModifiers keys, QPoint device);
    void OnLButtonUp(Qt::KeyboardModifiers keys, QPoint device);

    // --- selection (SchemeView) ---
    void Select(Figure* symbol) override;
    // With a thing: also closes its sub-scheme windows shown by other views.
    void Deselect(Figure* symbol) override;
    void OnEditSelectAll();
    void SetLinkStyleOfSelection(std::int32_t routing) override;
    void Redraw() override;
    void EraseSymbol(Figure& symbol) override;
    // A gesture in progress lets go of a symbol the document destroys under it.
    void SymbolGoing(const Figure* symbol) override;

    // Sets the size factor of the application and of every selected symbol.
    void OnSymbolSize(std::int32_t factor);
    // Applies a chosen default font and text colour (the Font command without its dialog).
    void SetDefaultFont(const LogFont& font, Color textColor);

    // The caption the frame shows: the document title, and for a refining scheme
    // " : BlowUp of <name>" and its kin.
    QString Caption() const;
    void SetDocumentTitle(const QString& title) { documentTitle_ = title; }

    // Paints the scheme's symbols that meet the clip rectangle (page units) onto a painter
    // already mapped to page units. screen: also the page border and selection handles.
    void RenderScheme(QPainter& painter, const Rect& clip, bool screen);

    // --- gesture state, readable by tests and the shell ---
    enum DragMode : int { DragNone = 0, DragSymbol = 1, DragBand = 2 };
    int GetDragMode() const { return dragMode_; }
    int CurrentHandle() const { return handle_; }
    Figure* MarkedSymbol() const { return marked_; }
    AutoScroller& AutoScroll() { return autoScroll_; }
    // Resource id of the cursor the pointer shows (0 the system arrow).
    int CursorId() const { return cursorId_; }

signals:
    // The view became the application's current view (first update, focus gain).
    void activated(SchemeWindow* view);
    void captionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class AutoScroller;
    struct Preview;

    void UpdateScrollBars();
    void Changed();  // geometry resolved again and a repaint asked for
    void SetTool(std::int32_t tool);
    void CreateSymbolAt(std::int32_t tool, Point p);
    void BeginGesture(std::int32_t tool, Qt::KeyboardModifiers keys, Point p);
    void DragPreview(std::int32_t tool, Point p, Figure* thing);
    void LinkPreview(Point p, Figure* thing);
    void FinishLink(Point p);
    bool ReattachLinkEnd(CLink& link, Point p);
    void MoveStep(Point p);
    void FinishBand(std::int32_t tool, Point p);
    void UpdateCursor(std::int32_t tool, Point p, bool onHandle);
    void ReleaseLinkButtons();
    void SetAutoScrollTimer(int which, int ms);
    void KillAutoScrollTimer(int which);
    void ScrollLine(int direction);
    AppSettings& Settings() const;
    bool InScheme(const Figure* symbol) const;

    // gesture state
    int dragMode_ = DragNone;
    Point lastPoint_, pressPoint_;
    int handle_ = 0;
    Figure* source_ = nullptr;
    Figure* target_ = nullptr;
    int sourcePick_ = 12, targetPick_ = 12, targetPoint_ = 0, sourcePoint_ = 0;
    bool reattach_ = false;
    bool moved_ = false;
    Figure* marked_ = nullptr;
    int markedIndex_ = 12;
    const Figure* editing_ = nullptr;  // its property dialog is open: not drawn
    int cursorId_ = 0;

    // last mouse event, replayed by the auto-scroll
    QPoint lastDevice_;
    Qt::KeyboardModifiers lastKeys_;

    std::int32_t zoomX_ = 100, zoomY_ = 100;
    AutoScroller autoScroll_;
    CBaseFigure* refinedThing_ = nullptr;
    QString documentTitle_;
    std::unique_ptr<Preview> preview_;
};

}  // namespace vyx
