#include "editor/app/SchemeFrame.h"

#include "editor/app/EditorMainWindow.h"
#include "editor/app/Icons.h"
#include "editor/model/Commands.h"
#include "editor/view/SchemeWindow.h"

#include <QCloseEvent>

namespace vyx {

SchemeFrame::SchemeFrame(EditorMainWindow& main, VyxDocument& doc) : main_(main), doc_(&doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(CommandIcon(ID_TOOL_OBJECT));
    view_ = new SchemeWindow(&doc, this);
    setWidget(view_);
    connect(view_, &SchemeWindow::captionChanged, this, &QWidget::setWindowTitle);
}

void SchemeFrame::closeEvent(QCloseEvent* event) {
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
