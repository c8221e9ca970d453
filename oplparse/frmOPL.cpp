#include "oplparse/frmOPL.h"

#include "oplgen/mdlOPL.h"

#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>
#include <QVBoxLayout>

frmOPL::frmOPL(QWidget* parent) : QWidget(parent) {
    setWindowTitle("OPL");
    txtOPL = new QTextEdit(this);
    txtOPL->setObjectName("txtOPL");
    txtOPL->setAcceptRichText(false);
    // Text1 only takes the focus away from txtOPL: it lies behind the text box, out of
    // sight, where it can still take the focus.
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(0, 0, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtOPL);
    Text1->lower();
    adapter_ = std::make_unique<OPLTextBoxAdapter>(txtOPL);
    Form_Load();
    mdlOPL::AttachTextBox(adapter_.get());
}

frmOPL::~frmOPL() {
    if (mdlOPL::AttachedTextBox() == adapter_.get()) mdlOPL::AttachTextBox(nullptr);
}

void frmOPL::Form_Load() {
    // A light cyan background, then the font size, then its name.
    QPalette palette = txtOPL->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 255));
    txtOPL->setPalette(palette);
    QFont font = txtOPL->font();
    font.setPointSize(10);
    font.setFamily("Arial");
    txtOPL->setFont(font);
}
