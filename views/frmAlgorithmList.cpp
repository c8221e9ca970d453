/*
 * Shows every stored pattern name in a list and hands the choice to whoever awaits it through
 * gPatternName. AwaitChoice loads the one dialog, then runs a nested QEventLoop kept in gWaits
 * until a handler writes the answer and Answered quits every waiting loop. Open writes the
 * selected name, Cancel writes "CANCEL", and any unload that finds no answer writes "CANCEL", so a
 * wait always ends once the dialog goes. unloading_ lets Form_Unload run once among Unload,
 * closeEvent and the destructor.
 */
#include "views/frmAlgorithmList.h"

#include "diagram/DiagramWindowHost.h"
#include "diagram/frmOPD.h"
#include "mainwindow/Twips.h"
#include "store/Globals.h"
#include "store/mdlStatement.h"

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

// Turns null by itself once the widget is deleted, so a dead dialog is never returned.
QPointer<frmAlgorithmList> gLoaded;
// The waits in progress, innermost last; one answer ends them all.
std::vector<QEventLoop*> gWaits;

int Px(int twips) { return twips::ToPixelsX(twips); }
int Py(int twips) { return twips::ToPixelsY(twips); }

}  // namespace

frmAlgorithmList* frmAlgorithmList::Loaded() { return gLoaded.data(); }

frmAlgorithmList& frmAlgorithmList::Load() {
    // A loaded dialog is reused as it stands, list and selection included.
    if (gLoaded) return *gLoaded;
    auto* form = new frmAlgorithmList();
    gLoaded = form;
    form->Form_Load();
    return *form;
}

std::string frmAlgorithmList::AwaitChoice() {
    // Cleared first so an earlier answer cannot end this wait; a nested AwaitChoice pushes its own
    // loop, and one answer quits them all.
    gPatternName.clear();
    Load();
    if (gPatternName.empty()) {
        QEventLoop loop;
        gWaits.push_back(&loop);
        loop.exec();
        // Only loops still running on the stack stay listed.
        std::erase(gWaits, &loop);
    }
    return gPatternName;
}

void frmAlgorithmList::Answered() {
    for (QEventLoop* loop : gWaits) loop->quit();
}

frmAlgorithmList::frmAlgorithmList() {
    setObjectName("frmAlgorithmList");
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(4710), Py(1890));
    Label1 = new QLabel("Please select the name of the pattern you wish to open", this);
    Label1->setGeometry(Px(360), Py(120), Px(3975), Py(375));
    lstboxAlgorithms = new QComboBox(this);
    lstboxAlgorithms->setObjectName("lstboxAlgorithms");
    lstboxAlgorithms->setGeometry(Px(360), Py(600), Px(3975), lstboxAlgorithms->sizeHint().height());
    // Key presses in the list are handled by lstboxAlgorithms_KeyDown and never reach the list.
    lstboxAlgorithms->installEventFilter(this);
    cmdOpen = new QPushButton("Open", this);
    cmdOpen->setObjectName("cmdOpen");
    cmdOpen->setGeometry(Px(3240), Py(1440), Px(1095), Py(375));
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Px(2040), Py(1440), Px(1095), Py(375));
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmAlgorithmList::~frmAlgorithmList() {
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
    }
}

void frmAlgorithmList::Form_Load() {
    // One name per pattern, ordered by its lowest row ID. Example: pattern A with rows 5 and 9 and
    // pattern B with row 3 are listed B, then A.
    const mdlStatement::Rows rows = mdlStatement::QueryRows(
        "SELECT Project AS PName FROM tblAlgorithmShape GROUP BY Project ORDER BY MIN(ID)");
    if (!rows.empty()) {
        for (const db::Value& name : rows[0])
            lstboxAlgorithms->addItem(QString::fromStdString(name.toString()));
    }
    // No selection at first: Open without a choice gives an empty name, which Form_Unload turns
    // into "CANCEL".
    lstboxAlgorithms->setCurrentIndex(-1);

    // Over the current diagram window: half way down, a quarter across.
    int left = 0, top = 0;
    // The placement is used only when gCurrentSD indexes a non-null window; otherwise the dialog
    // stays at 0,0.
    if (gCurrentSD >= 0 && static_cast<size_t>(gCurrentSD) < gOPDWindows.size() &&
        gOPDWindows[static_cast<size_t>(gCurrentSD)]) {
        const frmOPD& current = *gOPDWindows[static_cast<size_t>(gCurrentSD)];
        top = current.Top() + current.Height() / 2;
        left = current.Left() + current.Width() / 4;
    }
    if (QMdiArea* area = diagramhost::Area()) {
        // In the MDI area the form is the content of a sub-window, which is what gets moved, shown
        // and later deleted.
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

void frmAlgorithmList::Unload() {
    if (unloading_) return;
    unloading_ = true;
    Form_Unload();
    // The sub-window when there is one; deletion waits until the running handler has returned.
    QWidget* outer = parentWidget() ? parentWidget() : this;
    outer->hide();
    outer->deleteLater();
    gLoaded = nullptr;
}

void frmAlgorithmList::cmdOpen_Click() {
    const int i = lstboxAlgorithms->currentIndex();
    gPatternName = i < 0 ? std::string() : lstboxAlgorithms->itemText(i).toStdString();
    Unload();  // an empty answer becomes "CANCEL" there
}

void frmAlgorithmList::cmdCancel_Click() {
    gPatternName = "CANCEL";
    Unload();
}

void frmAlgorithmList::Form_Unload() {
    if (gPatternName.empty()) gPatternName = "CANCEL";
    gLoaded = nullptr;
    Answered();
}

void frmAlgorithmList::lstboxAlgorithms_KeyDown(int keyCode) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        cmdOpen_Click();
        return;
    }
    // The answer ends every wait but the dialog stays loaded and gLoaded keeps it, so the next
    // Load shows it again.
    gPatternName = "CANCEL";
    Answered();
}

void frmAlgorithmList::closeEvent(QCloseEvent* event) {
    event->accept();
    // WA_DeleteOnClose deletes the widget after this; the flag keeps the destructor from unloading
    // again.
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
        gLoaded = nullptr;
    }
}

bool frmAlgorithmList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstboxAlgorithms && event->type() == QEvent::KeyPress) {
        lstboxAlgorithms_KeyDown(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
