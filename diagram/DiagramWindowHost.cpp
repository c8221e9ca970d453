/*
 * Holds the one installed MDI area and builds each diagram window as a child of it, with a page
 * view as its widget. The area sits in a guarded pointer that turns null when the area is
 * destroyed, after which no window is created. A window's frame refuses to close itself, so it
 * ends only through DestroySubWindow. Sizes and positions arrive in twips and are converted to
 * pixels.
 */
#include "diagram/DiagramWindowHost.h"

#include "platform/ui/Twips.h"
#include "platform/drawing/qt/PageView.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace diagramhost {

namespace {

// A function-local static, so the pointer exists before any caller installs an area.
QPointer<QMdiArea>& area() {
    static QPointer<QMdiArea> a;
    return a;
}

// A diagram window is closed by the program (Close, tiling), never by its frame: the
// modeller switches diagrams through the Window menu.
class DiagramSubWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    bool closingByProgram = false;

protected:
    // Accepts a close only after DestroySubWindow has set the flag; any other close request is
    // ignored.
    void closeEvent(QCloseEvent* e) override {
        if (closingByProgram) {
            QMdiSubWindow::closeEvent(e);
        } else {
            e->ignore();
        }
    }
};

}  // namespace

void SetArea(QMdiArea* a) { area() = a; }
QMdiArea* Area() { return area(); }

QMdiSubWindow* CreateSubWindow(drawing::Page& page, const std::string& caption) {
    if (!area()) return nullptr;
    auto* window = new DiagramSubWindow;
    // The window is not deleted on close; DestroySubWindow deletes it itself.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* view = new drawing::qt::PageView(page, window);
    window->setWidget(view);
    window->setWindowTitle(QString::fromStdString(caption));
    area()->addSubWindow(window);
    return window;
}

void DestroySubWindow(QMdiSubWindow* window) {
    if (!window) return;
    // Set first, so any close event raised while it is removed or deleted is accepted.
    if (auto* w = dynamic_cast<DiagramSubWindow*>(window)) w->closingByProgram = true;
    if (QMdiArea* a = window->mdiArea()) a->removeSubWindow(window);
    // The view refers to the page, which its owner is about to close: go at once.
    delete window;
}

void SetTitle(QMdiSubWindow* window, const std::string& caption) {
    window->setWindowTitle(QString::fromStdString(caption));
}

// A twips size that rounds to 0 pixels still gives a 1-pixel window.
void SetGeometry(QMdiSubWindow* window, int left, int top, int width, int height) {
    window->setGeometry(twips::ToPixelsX(left), twips::ToPixelsY(top),
                        std::max(1, twips::ToPixelsX(width)),
                        std::max(1, twips::ToPixelsY(height)));
}

void SetShown(QMdiSubWindow* window, bool shown) {
    if (shown) {
        window->show();
    } else {
        window->hide();
    }
}

void SetEnabled(QMdiSubWindow* window, bool enabled) {
    // Only the hosted view is disabled; the frame stays live.
    if (QWidget* w = window->widget()) w->setEnabled(enabled);
}

}  // namespace diagramhost
