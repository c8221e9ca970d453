/*
 * Builds the Edit dialog around one line edit, whose StoredTextField gives back the text at OK. It
 * also routes a double-clicked symbol to the editor for things, labels or links. After an accepted
 * dialog the symbol takes the text, the document is flagged modified and all its views redraw; a
 * rejected dialog changes nothing.
 */
#include "editor/app/EditTextDlg.h"

#include "editor/app/DialogRunner.h"
#include "editor/app/ThingDialogs.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Figure.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/StoredText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vyx {

EditTextDlg::EditTextDlg(const std::string& text, TextEncoding encoding, QWidget* parent)
    : QDialog(parent), encoding_(encoding) {
    setWindowTitle("Edit ");
    setFont(QFont("Times New Roman", 8));
    ApplyDialogLook(*this);
    auto* layout = new QFormLayout(this);
    textEdit = new QLineEdit(this);
    // The field can only be built once the line edit exists, hence the optional; it fills the edit
    // and records its first reading.
    field_.emplace(textEdit, text, encoding_);
    layout->addRow("TEXT:", textEdit);
    auto* buttons = DialogButtons(*this);
    fontButton = buttons->addButton("&Font", QDialogButtonBox::ActionRole);
    layout->addRow(buttons);
    connect(fontButton, &QPushButton::clicked, this, [] { ChooseEditedSymbolFont(); });
}

std::string EditTextDlg::Text() const { return field_->Result(); }

void EditTextDlg::accept() {
    // Otherwise the dialog stays open, so Text is never read for a string the encoding cannot
    // keep.
    if (TextCanBeKept(field_->Current(), encoding_)) QDialog::accept();
}

void EditLabelText(Figure& label, VyxDocument& doc) {
    EditTextDlg dialog(label.name, doc.textEncoding);
    if (RunModal(dialog) != QDialog::Accepted) return;
    label.name = dialog.Text();
    doc.SetModifiedFlag();
    doc.UpdateAllViews();
}

void EditLinkName(Figure& link, VyxDocument& doc) {
    if (!IsNamedLink(link.type)) return;
    EditTextDlg dialog(link.name, doc.textEncoding);
    if (RunModal(dialog) != QDialog::Accepted) return;
    const std::string text = dialog.Text();
    // An empty entry keeps the old name, yet the document is still flagged modified and redrawn.
    if (!text.empty()) link.name = text;
    doc.SetModifiedFlag();
    doc.UpdateAllViews();
}

void EditProperties(Figure& symbol, VyxDocument& doc) {
    // Recorded before any dialog opens, so code that reads the edited symbol while a dialog is
    // open finds this one.
    App().editedSymbol = &symbol;
    App().editedDoc = &doc;
    if (symbol.IsThing())
        EditThingTexts(symbol, doc);
    else if (symbol.type == FigureType::Label)
        EditLabelText(symbol, doc);
    else if (symbol.IsLink())
        EditLinkName(symbol, doc);
}

}  // namespace vyx
