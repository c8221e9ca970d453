// Help Topics and the About box.
#include "mainwindow/MDIForm1.h"

#include "mainwindow/ChildForm.h"
#include "mainwindow/frmAboutThornquistal.h"
#include "mainwindow/frmHelp.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Answers the first sub-window widget of the type Form, or null when no such widget exists.
template <class Form>
Form* FindChild(QMdiArea* area) {
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (auto* form = qobject_cast<Form*>(sub->widget())) return form;
    }
    return nullptr;
}

QMdiSubWindow* AddChild(QMdiArea* area, QWidget* form) {
    QMdiSubWindow* sub = area->addSubWindow(form);
    // Closing the sub-window deletes it and the form inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    return sub;
}

}  // namespace

frmAboutThornquistal* MDIForm1::AboutBox() const {
    return FindChild<frmAboutThornquistal>(mdiArea_);
}

frmHelp* MDIForm1::HelpWindow() const { return FindChild<frmHelp>(mdiArea_); }

void MDIForm1::mnuAboutThornquistal_Click() {
    // Loading the box again shows its page again.
    if (frmAboutThornquistal* open = AboutBox()) {
        // The open box is closed and its sub-window deleted at once, so that a new box is built
        // below.
        open->cmdClose_Click();
        delete open->parentWidget();
    }
    auto* about = new frmAboutThornquistal;
    QMdiSubWindow* sub = AddChild(mdiArea_, about);
    sub->adjustSize();
    sub->show();
    childform::KeepInside(sub);
}

// Reuses an open help window, which gets its 560 by 480 pixel size only when first created. Every
// call reloads the document, then shows the window, keeps it inside the area and brings it to the
// front.
void MDIForm1::mnuHelpTopics_Click() {
    frmHelp* help = HelpWindow();
    if (!help) {
        help = new frmHelp;
        QMdiSubWindow* sub = AddChild(mdiArea_, help);
        sub->resize(560, 480);
    }
    help->ShowDocument(helpFile_);
    help->parentWidget()->show();
    childform::KeepInside(qobject_cast<QMdiSubWindow*>(help->parentWidget()));
    help->parentWidget()->raise();
}
