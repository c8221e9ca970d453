/*
 * Fills a line edit or a plain text box with the stored string as shown text and records what the
 * field reads back then; Result hands that reading, the field's current text and the stored bytes
 * to TextAfterEdit.
 */
#include "editor/app/DialogText.h"

#include "editor/view/StoredText.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vyx {

StoredTextField::StoredTextField(QLineEdit* edit, const std::string& stored, TextEncoding encoding)
    : line_(edit), stored_(stored), encoding_(encoding) {
    line_->setText(ShownText(stored, encoding));
    // The read-back text, not the ShownText result, is kept, so any change the widget makes while
    // being filled is not taken for an edit.
    filled_ = Current();
}

StoredTextField::StoredTextField(QPlainTextEdit* edit, const std::string& stored, TextEncoding encoding)
    : box_(edit), stored_(stored), encoding_(encoding) {
    box_->setPlainText(ShownText(stored, encoding));
    filled_ = Current();
}

QString StoredTextField::Current() const { return line_ ? line_->text() : box_->toPlainText(); }

std::string StoredTextField::Result() const { return TextAfterEdit(stored_, filled_, Current(), encoding_); }

}  // namespace vyx
