/*
 * Shows a form as a sub-window of the diagram host area, and closes a form whether or not it was
 * ever given such a sub-window.
 */
#include "mainwindow/ChildForm.h"

#include "diagram/frmOPD.h"
#include "mainwindow/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace childform {

void Show(QWidget* form, int leftTwips, int topTwips) {
    QMdiArea* area = frmOPD::HostArea();
    // Without a host area the form is never shown.
    if (!area) return;
    QMdiSubWindow* sub = area->addSubWindow(form);
    // Closing the sub-window deletes it, and the form with it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    sub->adjustSize();
    // A negative coordinate keeps the position the MDI area chose.
    if (leftTwips >= 0 && topTwips >= 0)
        sub->move(twips::ToPixelsX(leftTwips), twips::ToPixelsY(topTwips));
    sub->show();
    sub->raise();
}

void Close(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        sub->close();
    } else {
        form->close();
        // A form outside any sub-window is deleted later by itself.
        form->deleteLater();
    }
}

}  // namespace childform
