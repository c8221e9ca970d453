#pragma once
// The OPL window: the OPL text of the current diagram in the rich-text box txtOPL, beside
// the diagrams. Generation writes the box through its adapter, which the window attaches
// while it exists.
#include "oplparse/OPLTextBoxAdapter.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QTextEdit;

class frmOPL : public QWidget {
    Q_OBJECT
public:
    explicit frmOPL(QWidget* parent = nullptr);
    ~frmOPL() override;

    QTextEdit* txtOPL = nullptr;  // the OPL text
    QLineEdit* Text1 = nullptr;   // only a place for the focus to go

    // The box as generation writes it: CR LF text and positions.
    OPLTextBoxAdapter& TextBox() { return *adapter_; }

private:
    void Form_Load();

    std::unique_ptr<OPLTextBoxAdapter> adapter_;
};
