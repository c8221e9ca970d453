// Help Topics and the About box.
#include "mainwindow/MainWindow.h"

#include "diagram/ChildForm.h"
#include "mainwindow/AboutWindow.h"
#include "mainwindow/HelpDocumentWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Returns the widget of the first MDI sub-window, in subWindowList order, whose widget casts to
// Form, or null when none does.
template <class Form>
Form* FindChild(QMdiArea* area) {
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (auto* form = qobject_cast<Form*>(sub->widget())) return form;
    }
    return nullptr;
}

// The sub-window is deleted when closed, and the form inside it goes with it. Its title is copied
// once from the form, so a later change to the form's title is not carried over.
QMdiSubWindow* AddChild(QMdiArea* area, QWidget* form) {
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    return sub;
}

}  // namespace

AboutWindow* MainWindow::AboutBox() const {
    return FindChild<AboutWindow>(mdiArea_);
}

HelpDocumentWindow* MainWindow::HelpWindow() const { return FindChild<HelpDocumentWindow>(mdiArea_); }

// An open About box is closed and its sub-window deleted first. A fresh AboutWindow is then built,
// so the box never shows twice.
void MainWindow::mnuAboutThornquistal_Click() {
    // Loading the box again shows its page again.
    if (AboutWindow* open = AboutBox()) {
        open->cmdClose_Click();
        delete open->parentWidget();
    }
    auto* about = new AboutWindow;
    QMdiSubWindow* sub = AddChild(mdiArea_, about);
    sub->adjustSize();
    sub->show();
    childform::KeepInside(sub);
}

void MainWindow::mnuHelpTopics_Click() {
    HelpDocumentWindow* help = HelpWindow();
    if (!help) {
        help = new HelpDocumentWindow;
        QMdiSubWindow* sub = AddChild(mdiArea_, help);
        // The 560 by 480 size is set only when the window is first made; a reused help window
        // keeps whatever size it has.
        sub->resize(560, 480);
    }
    help->ShowDocument(helpFile_);
    help->parentWidget()->show();
    childform::KeepInside(qobject_cast<QMdiSubWindow*>(help->parentWidget()));
    help->parentWidget()->raise();
}
