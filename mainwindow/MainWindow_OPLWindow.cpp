// The OPL window as a child of the main window: loaded once by the start-up, docked at the
// left edge by the main window's resize, never closed by its frame.
#include "mainwindow/MainWindow.h"

#include "mainwindow/OPLWindowAccess.h"
#include "oplparse/OplWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

namespace {

// The OPL window stays as long as the main window: closing its frame would leave OPL
// generation without a box for the rest of the run.
class OPLSubWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

}  // namespace

OplWindow* MainWindow::OPLWindow() const {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (auto* form = qobject_cast<OplWindow*>(sub->widget())) return form;
    }
    return nullptr;
}

void MainWindow::loadOPLWindow() {
    if (OPLWindow()) return;
    // The form attaches its text box to OPL generation as it is made.
    auto* form = new OplWindow(session_);
    auto* sub = new OPLSubWindow;
    sub->setObjectName("OplWindow");
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setWidget(form);
    sub->setWindowTitle(form->windowTitle());
    mdiArea_->addSubWindow(sub);
    oplwindow::Attach(sub, form->txtOPL, form->Text1);
    sub->show();
}

// Text typed where nothing takes it (a page of the diagram strip that a click activated)
// goes to the OPL window, where sentences are typed, at the end of its text: what the
// modeller types is never lost.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    OplWindow* opl = OPLWindow();
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed || !opl || !opl->txtOPL || !opl->txtOPL->isEnabled() ||
        opl->txtOPL->hasFocus()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    opl->txtOPL->setFocus(Qt::OtherFocusReason);
    opl->txtOPL->moveCursor(QTextCursor::End);
    QApplication::sendEvent(opl->txtOPL, event);
}
