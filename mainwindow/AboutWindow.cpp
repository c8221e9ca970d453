/*
 * Builds the About box from three child widgets, each placed at a fixed position in twips that is
 * converted to pixels. The widgets are a word-wrapped label with a one-sentence summary, a text
 * browser holding a short HTML page, and a Close button. Close closes the enclosing MDI sub-window
 * when there is one, otherwise the widget itself.
 */
#include "mainwindow/AboutWindow.h"

#include "platform/ui/Twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextBrowser>

namespace {

const char* const kAboutText =
    "Thornquistal 1.0 models systems with Object-Process Methodology: every diagram you draw "
    "is kept in step with its Object-Process Language text, sentence by sentence.";

const char* const kAboutPage =
    "<h3>Thornquistal 1.0</h3>"
    "<p>An Object-Process Methodology modeller. Objects, processes and states are drawn in "
    "Object-Process Diagrams; the program stores every shape and link at once and writes the "
    "equivalent Object-Process Language text beside the diagram.</p>"
    "<p>Systems are kept in the database file <tt>dbThornquistal.db</tt> in the program's "
    "folder. Help Topics in the Help menu describes the windows and commands.</p>";

// Converts a rectangle given in twips to a pixel QRect: left and width use the X conversion, top
// and height the Y conversion.
QRect TwipsRect(int left, int top, int width, int height) {
    return {twips::ToPixelsX(left), twips::ToPixelsY(top), twips::ToPixelsX(width),
            twips::ToPixelsY(height)};
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("AboutWindow");
    setWindowTitle("About Thornquistal");
    // The size is fixed, so the layout below never moves. Every child fits inside it: for example,
    // the button ends at 6240 + 1335 = 7575 wide and 4560 + 375 = 4935 high, within 7665 by 5055.
    setFixedSize(twips::ToPixelsX(7665), twips::ToPixelsY(5055));
    label1_ = new QLabel(kAboutText, this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    label1_->setGeometry(TwipsRect(120, 120, 7440, 975));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("WebBrowser1");
    browser_->setGeometry(TwipsRect(120, 1200, 7455, 2895));
    browser_->setHtml(kAboutPage);
    close_ = new QPushButton("Close", this);
    close_->setObjectName("cmdClose");
    close_->setGeometry(TwipsRect(6240, 4560, 1335, 375));
    connect(close_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void AboutWindow::cmdClose_Click() {
    // The box lives in a child window of the main window: closing that unloads both.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        // With no sub-window around it, as when the box is shown on its own, only the widget
        // itself is closed.
        close();
    }
}
