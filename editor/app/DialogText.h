#pragma once
// A dialog's text field filled from a stored string, and the string it gives back at OK:
// the stored bytes when the modeller left the field alone, else the new text in the
// document's encoding (StoredText.h).
#include "editor/model/TextEncoding.h"

#include <QString>

#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace vyx {

class StoredTextField {
public:
    StoredTextField(QLineEdit* edit, const std::string& stored, TextEncoding encoding);
    StoredTextField(QPlainTextEdit* edit, const std::string& stored, TextEncoding encoding);
    std::string Result() const;
    // What the field holds now.
    QString Current() const;

private:

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    std::string stored_;
    TextEncoding encoding_;
    QString filled_;  // as the field reads back what it was filled with
};

}  // namespace vyx
