/*
 * Shows a list of stored pattern names and hands the modeller's choice to whoever awaits it.
 * AwaitChoice loads the one dialog, then runs a nested QEventLoop kept in gWaits until a handler
 * writes gAnswer and Answered quits every waiting loop. Open writes the selected name, Cancel
 * writes "CANCEL", and any unload that finds no answer writes "CANCEL", so a wait ends whichever
 * way the dialog goes. unloading_ lets Form_Unload run once, whichever of Unload, closeEvent or
 * the destructor comes first.
 */
#include "views/PatternListWindow.h"

#include "diagram/DiagramWindowHost.h"
#include "diagram/DiagramWindow.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Waiting.h"
#include "store/Globals.h"
#include "store/Command.h"
#include "store/PatternRows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

// The answer of the list on screen: the chosen name, "CANCEL", or empty while it waits.
std::string gAnswer;

// A QPointer turns null by itself once the widget is deleted, so Loaded and Load never return a
// dead dialog.
QPointer<PatternListWindow> gLoaded;
// The waits in progress, innermost last; one answer ends them all.
std::vector<QEventLoop*> gWaits;

// The form's geometry is given in twips; these convert it to pixels on each axis.
int Px(int twips) { return twips::ToPixelsX(twips); }
int Py(int twips) { return twips::ToPixelsY(twips); }

}  // namespace

PatternListWindow* PatternListWindow::Loaded() { return gLoaded.data(); }

PatternListWindow& PatternListWindow::Load(const SystemSession& session) {
    // A request while the dialog is loaded reuses it as it stands, list and selection included.
    if (gLoaded) return *gLoaded;
    auto* form = new PatternListWindow(session);
    gLoaded = form;
    form->Form_Load();
    return *form;
}

std::string PatternListWindow::AwaitChoice(const SystemSession& session) {
    // Cleared first, so an answer left over from an earlier choice cannot end this wait at once.
    gAnswer.clear();
    Load(session);
    // A second AwaitChoice while one already waits pushes its own loop; one answer quits both, and
    // the outer exec returns only after the inner one has.
    if (gAnswer.empty()) {
        // The modeller may take his time: the file is not held meanwhile.
        ui::BeforeWaiting();
        QEventLoop loop;
        gWaits.push_back(&loop);
        loop.exec();
        // Removed once exec returns, so gWaits only ever holds loops still on the stack.
        std::erase(gWaits, &loop);
    }
    return gAnswer;
}

void PatternListWindow::Answered() {
    for (QEventLoop* loop : gWaits) loop->quit();
}

PatternListWindow::PatternListWindow(const SystemSession& session) : session_(session) {
    setObjectName("PatternListWindow");
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(4710), Py(1890));
    Label1 = new QLabel("Please select the name of the pattern you wish to open", this);
    Label1->setGeometry(Px(360), Py(120), Px(3975), Py(375));
    lstboxPatterns = new QComboBox(this);
    lstboxPatterns->setObjectName("lstboxAlgorithms");
    lstboxPatterns->setGeometry(Px(360), Py(600), Px(3975), lstboxPatterns->sizeHint().height());
    // Every key pressed in the list goes to lstboxPatterns_KeyDown through eventFilter.
    lstboxPatterns->installEventFilter(this);
    cmdOpen = new QPushButton("Open", this);
    cmdOpen->setObjectName("cmdOpen");
    cmdOpen->setGeometry(Px(3240), Py(1440), Px(1095), Py(375));
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Px(2040), Py(1440), Px(1095), Py(375));
    connect(cmdOpen, &QPushButton::clicked, this, [this] {
        const Command command;
        cmdOpen_Click();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

PatternListWindow::~PatternListWindow() {
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
    }
}

void PatternListWindow::Form_Load() {
    for (const std::string& name : PatternRows::PatternNames())
        lstboxPatterns->addItem(QString::fromStdString(name));
    // Nothing is selected at first: Open before any choice gives an empty answer, which
    // Form_Unload turns into "CANCEL".
    lstboxPatterns->setCurrentIndex(-1);

    // Over the current diagram window: half way down, a quarter across.
    int left = 0, top = 0;
    // With no current diagram window the dialog stays at 0,0. Example: a window at top 1000 with
    // height 4000 puts the dialog at top 3000.
    if (const DiagramWindow* current = session_.CurrentWindow()) {
        top = current->Top() + current->Height() / 2;
        left = current->Left() + current->Width() / 4;
    }
    if (QMdiArea* area = diagramhost::Area()) {
        // Inside the MDI area the form becomes the content of a sub-window, and that sub-window is
        // what is moved and shown.
        QMdiSubWindow* sub = area->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(kCaption);
        sub->move(Px(left), Py(top));
        sub->show();
    } else {
        move(Px(left), Py(top));
    }
    show();
}

void PatternListWindow::Unload() {
    if (unloading_) return;
    unloading_ = true;
    Form_Unload();
    // The visible window is the sub-window when there is one; deleteLater waits until the running
    // handler has returned through this object.
    QWidget* outer = parentWidget() ? parentWidget() : this;
    outer->hide();
    outer->deleteLater();
    gLoaded = nullptr;
}

void PatternListWindow::cmdOpen_Click() {
    const int i = lstboxPatterns->currentIndex();
    gAnswer = i < 0 ? std::string() : lstboxPatterns->itemText(i).toStdString();
    Unload();  // an empty answer becomes "CANCEL" there
}

void PatternListWindow::cmdCancel_Click() {
    gAnswer = "CANCEL";
    Unload();
}

void PatternListWindow::Form_Unload() {
    if (gAnswer.empty()) gAnswer = "CANCEL";
    gLoaded = nullptr;
    Answered();
}

void PatternListWindow::lstboxPatterns_KeyDown(int keyCode) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        cmdOpen_Click();
        return;
    }
    // gLoaded is not cleared here, so the next Load shows this same dialog again.
    gAnswer = "CANCEL";
    Answered();
}

void PatternListWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing by the title bar takes this path; WA_DeleteOnClose then deletes the widget, and the
    // flag keeps the destructor from unloading twice.
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
        gLoaded = nullptr;
    }
}

bool PatternListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstboxPatterns && event->type() == QEvent::KeyPress) {
        lstboxPatterns_KeyDown(static_cast<QKeyEvent*>(event)->key());
        // Returning true consumes the key, so the list itself never handles it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
