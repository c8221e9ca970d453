#include "editor/app/CVyxFrame.h"

#include "editor/app/CMainFrame.h"
#include "editor/app/Icons.h"
#include "editor/model/Commands.h"
#include "editor/view/CVyxView.h"

#include <QCloseEvent>

namespace vyx {

CVyxFrame::CVyxFrame(CMainFrame& main, CVyxDoc& doc) : main_(main), doc_(&doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(CommandIcon(ID_TOOL_OBJECT));
    view_ = new CVyxView(&doc, this);
    setWidget(view_);
    connect(view_, &CVyxView::captionChanged, this, &QWidget::setWindowTitle);
}

void CVyxFrame::closeEvent(QCloseEvent* event) {
    // A frame the program itself takes away (a new version, a closing document) asks
    // nothing and leaves its document alone.
    const bool forced = closing_;
    if (!forced && !main_.CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    closing_ = true;
    if (!forced) main_.FrameClosing(*this);
    QMdiSubWindow::closeEvent(event);
}

}  // namespace vyx
