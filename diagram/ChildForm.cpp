/*
 * Shows forms in sub-windows of the MDI area that hosts the diagram windows and keeps them in
 * view: Show adds, sizes and places the sub-window, then KeepInside pulls it inside the viewport.
 * Close goes through the sub-window when one holds the form.
 */
#include "diagram/ChildForm.h"

#include "diagram/DiagramWindow.h"
#include "platform/ui/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace childform {

void Show(QWidget* form, int leftTwips, int topTwips) {
    QMdiArea* area = DiagramWindow::HostArea();
    if (!area) return;
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    sub->adjustSize();
    if (leftTwips >= 0 && topTwips >= 0)
        sub->move(twips::ToPixelsX(leftTwips), twips::ToPixelsY(topTwips));
    sub->show();
    KeepInside(sub);
    sub->raise();
}

void KeepInside(QMdiSubWindow* sub) {
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) return;
    const QRect visible = area->viewport()->rect();
    // Shrinking first keeps each clamp's upper bound at or above its lower. For example, a
    // 300-wide window in a viewport spanning 0 to 799 gets x between 0 and 500.
    const QSize size = sub->size().boundedTo(visible.size());
    if (size != sub->size()) sub->resize(size);
    const int x = std::clamp(sub->x(), visible.left(), visible.right() + 1 - sub->width());
    const int y = std::clamp(sub->y(), visible.top(), visible.bottom() + 1 - sub->height());
    sub->move(x, y);
}

void Close(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        sub->close();
    } else {
        form->close();
        form->deleteLater();
    }
}

}  // namespace childform
