#pragma once
// SchemeFrame: the child window of one scheme, holding its view. Its caption is set by the
// view (the document title and, for a refining scheme, what it refines).
#include <QMdiSubWindow>

namespace vyx {

class EditorMainWindow;
class VyxDocument;
class SchemeWindow;

class SchemeFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    SchemeFrame(EditorMainWindow& main, VyxDocument& doc);
    SchemeWindow* View() const { return view_; }
    VyxDocument* Doc() const { return doc_; }
    // Set once the frame is on its way out; it no longer counts as a window of its doc.
    bool IsClosing() const { return closing_; }
    void MarkClosing() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EditorMainWindow& main_;
    VyxDocument* doc_;
    SchemeWindow* view_;
    bool closing_ = false;
};

}  // namespace vyx
