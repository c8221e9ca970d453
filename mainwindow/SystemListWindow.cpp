/*
 * Builds the System List child window at sizes given in twips and fills its combo box from the
 * stored systems. Open, Cancel, Enter and the close box all pass through one unload step. A single
 * list is held in a guarded pointer that Load replaces and Form_Unload clears, so Instance returns
 * null once the list is gone. Open reads the choice and unloads the list before the main window
 * closes and reopens systems, and the unloaded flag keeps a second Open or unload from acting on a
 * list already closed.
 */
#include "mainwindow/SystemListWindow.h"

#include "diagram/DiagramWindow.h"
#include "diagram/ChildForm.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/Twips.h"
#include "store/Globals.h"
#include "store/Command.h"
#include "store/SystemRows.h"
#include "store/StoreQueries.h"
#include "store/SystemSession.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// A QPointer turns null by itself when the widget is destroyed; Form_Unload also clears it, so a
// list that is closed but not yet deleted is not returned by Instance.
QPointer<SystemListWindow> gList;

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(twips::ToPixelsX(left), twips::ToPixelsY(top), twips::ToPixelsX(width),
                 twips::ToPixelsY(height));
}

}  // namespace

SystemListWindow::SystemListWindow(MainWindow& main) : main_(main), session_(main.Session()) {
    setObjectName("SystemListWindow");
    setWindowTitle("System List");
    setFixedSize(twips::ToPixelsX(5100), twips::ToPixelsY(1995));
    lblSystem_ = new QLabel("Please select the system you wish to open.", this);
    lblSystem_->setObjectName("lblProject");
    lblSystem_->setGeometry(TwipsRect(960, 120, 3615, 255));
    // The label is as large as its text needs in the font in use, the form widened for it.
    const QSize need = lblSystem_->sizeHint();
    lblSystem_->resize(std::max(lblSystem_->width(), need.width()),
                        std::max(lblSystem_->height(), need.height()));
    // Keeps a right margin of half the label's left offset: a label at x 64 ending at 300 makes
    // the form at least 300 + 32 = 332 wide.
    if (lblSystem_->geometry().right() + lblSystem_->x() / 2 > width())
        setFixedWidth(lblSystem_->geometry().right() + lblSystem_->x() / 2);
    lstboxSystems_ = new QComboBox(this);
    lstboxSystems_->setObjectName("lstboxProjects");
    lstboxSystems_->setGeometry(TwipsRect(240, 480, 4335, 315));
    lstboxSystems_->installEventFilter(this);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(TwipsRect(2160, 1560, 1095, 375));
    cmdOkay_ = new QPushButton("Open", this);
    cmdOkay_->setObjectName("cmdOkay");
    cmdOkay_->setGeometry(TwipsRect(3480, 1560, 1095, 375));
    // Open runs inside a Command of its own; Cancel only unloads the list.
    connect(cmdOkay_, &QPushButton::clicked, this, [this] {
        const Command command;
        cmdOkay_Click();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

SystemListWindow* SystemListWindow::Load(MainWindow& main) {
    if (gList) gList->Form_Unload();
    gList = new SystemListWindow(main);
    gList->Form_Load();
    return gList;
}

SystemListWindow* SystemListWindow::Instance() { return gList; }

void SystemListWindow::Form_Load() {
    // Over the current diagram window: half way down, a quarter across.
    int left = -1, top = -1;
    if (const DiagramWindow* w = session_.CurrentWindow()) {
        top = w->Top() + w->Height() / 2;
        left = w->Left() + w->Width() / 4;
    }
    // In the order the systems were first stored (their first row not marked deleted).
    for (const std::string& name : SystemRows::SystemsInOrderFirstStored())
        lstboxSystems_->addItem(QString::fromStdString(name));
    lstboxSystems_->setCurrentIndex(-1);  // nothing chosen yet
    childform::Show(this, left, top);
}

void SystemListWindow::cmdOkay_Click() {
    // A list already unloaded ignores a late click or Enter.
    if (unloaded_) return;
    hide();
    const int index = lstboxSystems_->currentIndex();
    const std::string chosen =
        index < 0 ? std::string() : lstboxSystems_->itemText(index).toStdString();
    // The list is done before the systems change under it.
    Form_Unload();
    // No choice, or the system that is already open, leaves everything as it was.
    if (chosen.empty() || chosen == session_.name) return;
    main_.CloseSystem();
    session_.name = chosen;
    main_.OpenSystem();
}

void SystemListWindow::cmdCancel_Click() { Form_Unload(); }

void SystemListWindow::lstboxSystems_KeyDown(int KeyCode) {
    if (KeyCode == 13) cmdOkay_Click();
}

// Runs once: the flag makes later calls from Cancel, Open or the close event return at once.
void SystemListWindow::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (gList == this) gList = nullptr;
    childform::Close(this);
}

void SystemListWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();  // the close box: the open system stays open
    QWidget::closeEvent(event);
}

bool SystemListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstboxSystems_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and keypad Enter are consumed here, so the combo box does not handle them itself;
        // other keys pass on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstboxSystems_KeyDown(13);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
