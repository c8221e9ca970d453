#pragma once
// CVyxFrame: the child window of one scheme, holding its view. Its caption is set by the
// view (the document title and, for a refining scheme, what it refines).
#include <QMdiSubWindow>

namespace vyx {

class CMainFrame;
class CVyxDoc;
class CVyxView;

class CVyxFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CVyxFrame(CMainFrame& main, CVyxDoc& doc);
    CVyxView* View() const { return view_; }
    CVyxDoc* Doc() const { return doc_; }
    // Set once the frame is on its way out; it no longer counts as a window of its doc.
    bool IsClosing() const { return closing_; }
    void MarkClosing() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMainFrame& main_;
    CVyxDoc* doc_;
    CVyxView* view_;
    bool closing_ = false;
};

}  // namespace vyx
