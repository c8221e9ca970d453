#include "oplparse/OplWindow.h"

#include "oplgen/OplText.h"
#include "oplparse/TypedSentences.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPointer<OplWindow> gInstance;
}  // namespace

OplWindow::OplWindow(SystemSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setWindowTitle("OPL");
    txtOPL = new QTextEdit(this);
    txtOPL->setObjectName("txtOPL");
    txtOPL->setAcceptRichText(false);
    // The right button highlights the selected sentence instead of opening a menu.
    txtOPL->setContextMenuPolicy(Qt::NoContextMenu);
    // Text1 only takes the focus away from txtOPL: it lies behind the text box, out of
    // sight, where it can still take the focus.
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(0, 0, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtOPL);
    Text1->lower();
    adapter_ = std::make_unique<OPLTextBoxAdapter>(session_, txtOPL);
    adapter_->SetTypingOf(
        [this](const std::string& boxText) { return TypedSentences::TypingOf(session_, boxText); });
    Form_Load();
    OplText::AttachTextBox(adapter_.get());
    // Focus and mouse reach the box's viewport; keys reach the box itself.
    txtOPL->installEventFilter(this);
    txtOPL->viewport()->installEventFilter(this);
    gInstance = this;
}

OplWindow::~OplWindow() {
    if (OplText::AttachedTextBox() == adapter_.get()) OplText::AttachTextBox(nullptr);
}

OplWindow* OplWindow::Instance() { return gInstance.data(); }

void OplWindow::Form_Load() {
    // A light cyan background, then the font size, then its name.
    QPalette palette = txtOPL->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 255));
    txtOPL->setPalette(palette);
    QFont font = txtOPL->font();
    font.setPointSize(10);
    font.setFamily("Arial");
    txtOPL->setFont(font);
}

bool OplWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtOPL) {
        switch (event->type()) {
            case QEvent::FocusIn: txtOPL_GotFocus(); break;
            case QEvent::FocusOut:
                // A menu or a message box opened from here takes the focus only for a
                // while; the typed text is thrown away only when the modeller goes elsewhere.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                    static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
                    txtOPL_LostFocus();
                break;
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    int code = 13;
                    txtOPL_KeyPress(code);
                    // The rebuilt text put the caret at its start: the next sentence is
                    // typed at the end, and the Enter's own line break goes nowhere.
                    txtOPL->moveCursor(QTextCursor::End);
                    return true;
                }
                break;
            }
            default: break;
        }
    } else if (watched == txtOPL->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::LeftButton    ? 1
                           : mouse->button() == Qt::RightButton ? 2
                                                                : 4;
        txtOPL_MouseDown(button);
        // The right button only highlights: no context menu over the text.
        if (button == 2) return true;
    }
    return QWidget::eventFilter(watched, event);
}
