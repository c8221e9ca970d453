#pragma once
// The Edit dialog (163) of a label's text or a link's name, and the double-click dispatch
// of the property dialogs by symbol kind.
#include "editor/app/DialogText.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace vyx {

class Figure;
class VyxDocument;

class EditTextDlg : public QDialog {
    Q_OBJECT
public:
    // The text the modeller changed is given back in the document's encoding.
    explicit EditTextDlg(const std::string& text, TextEncoding encoding = TextEncoding::Utf8,
                          QWidget* parent = nullptr);
    std::string Text() const;
    // OK: refused, with a message, while the text holds a character the document cannot keep.
    void accept() override;

    QLineEdit* textEdit;
    QPushButton* fontButton;

private:
    TextEncoding encoding_;
    std::optional<StoredTextField> field_;
};

// A label takes the dialog's text even when empty; a link that carries a name
// (IsNamedLink) takes it only when it is not empty; the dashed links have no name.
void EditLabelText(Figure& label, VyxDocument& doc);
void EditLinkName(Figure& link, VyxDocument& doc);

// A double click with the Arrow tool: things open the Sprout dialog, labels and named
// links the Edit dialog, triangles nothing. The symbol becomes the edited one first.
void EditProperties(Figure& symbol, VyxDocument& doc);

}  // namespace vyx
