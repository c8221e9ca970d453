#pragma once
// The Edit dialog (163) of a label's text or a link's name, and the double-click dispatch
// of the property dialogs by symbol kind.
#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace vyx {

class CFigure;
class VyxDocument;

class CEditTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEditTextDlg(const std::string& text, QWidget* parent = nullptr);
    std::string Text() const;

    QLineEdit* textEdit;
    QPushButton* fontButton;
};

// A label takes the dialog's text even when empty; a link that carries a name
// (IsNamedLink) takes it only when it is not empty; the dashed links have no name.
void EditLabelText(CFigure& label, VyxDocument& doc);
void EditLinkName(CFigure& link, VyxDocument& doc);

// A double click with the Arrow tool: things open the Sprout dialog, labels and named
// links the Edit dialog, triangles nothing. The symbol becomes the edited one first.
void EditProperties(CFigure& symbol, VyxDocument& doc);

}  // namespace vyx
