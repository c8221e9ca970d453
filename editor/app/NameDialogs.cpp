/*
 * Asks for a single name or label text in a one-line dialog whose caption and field label depend
 * on the dialog id. OK does not close the dialog until the text can be kept in the given encoding.
 * Ask runs the dialog modally and returns the text only when it was accepted.
 */
#include "editor/app/NameDialogs.h"

#include "editor/app/DialogRunner.h"
#include "editor/view/StoredText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vyx {

namespace {
struct NameForm {
    const char* caption;
    const char* label;
};
// Any id other than the three listed, including unknown ones, gets the label form.
NameForm FormOf(int id) {
    switch (id) {
        case NameDlg::NewProcess: return {"New Process", "Process Name:"};
        case NameDlg::NewObject: return {"New object", "Object Name:"};
        case NameDlg::NewInstance: return {"New instance", "Instance Name:"};
        default: return {"New Label", "Text :"};
    }
}
}  // namespace

NameDlg::NameDlg(int dialogId, TextEncoding encoding, QWidget* parent)
    : QDialog(parent), id_(dialogId), encoding_(encoding) {
    const NameForm form = FormOf(dialogId);
    setWindowTitle(form.caption);
    setFont(QFont("Times New Roman", 8));
    ApplyDialogLook(*this);
    auto* layout = new QFormLayout(this);
    edit_ = new QLineEdit(this);
    layout->addRow(form.label, edit_);
    auto* buttons = DialogButtons(*this);
    layout->addRow(buttons);
}

// When the text cannot be kept, the dialog stays open. Cancel goes through reject, so this check
// never blocks it.
void NameDlg::accept() {
    if (TextCanBeKept(edit_->text(), encoding_)) QDialog::accept();
}

std::optional<std::string> NameDlg::Ask(int dialogId, TextEncoding encoding) {
    NameDlg dialog(dialogId, encoding);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    // The QString is converted with toStdString, which gives UTF-8 bytes.
    return dialog.edit_->text().toStdString();
}

}  // namespace vyx
