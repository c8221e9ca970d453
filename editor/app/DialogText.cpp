#include "editor/app/DialogText.h"

#include "editor/view/StoredText.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vyx {

StoredTextField::StoredTextField(QLineEdit* edit, const std::string& stored) : line_(edit), stored_(stored) {
    line_->setText(ShownText(stored));
    filled_ = Current();
}

StoredTextField::StoredTextField(QPlainTextEdit* edit, const std::string& stored) : box_(edit), stored_(stored) {
    box_->setPlainText(ShownText(stored));
    filled_ = Current();
}

QString StoredTextField::Current() const { return line_ ? line_->text() : box_->toPlainText(); }

std::string StoredTextField::Result(TextEncoding encoding) const {
    return TextAfterEdit(stored_, filled_, Current(), encoding);
}

}  // namespace vyx
