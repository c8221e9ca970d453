#pragma once
// The dialogs that name a new symbol: 104 New Process, 221 New object, 224 New instance,
// 226 New Label. An empty name is accepted; only Cancel stops the creation. A name holding
// a character the document cannot keep is refused at OK, with a message, and stays to be
// changed.
#include "editor/model/TextEncoding.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace vyx {

class NameDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { NewProcess = 104, NewObject = 221, NewInstance = 224, NewLabel = 226 };

    explicit NameDlg(int dialogId, TextEncoding encoding = TextEncoding::Utf8, QWidget* parent = nullptr);
    int DialogId() const { return id_; }
    QLineEdit* Edit() const { return edit_; }
    void accept() override;

    // The name entered (as UTF-8), or nothing on Cancel.
    static std::optional<std::string> Ask(int dialogId, TextEncoding encoding);

private:
    int id_;
    TextEncoding encoding_;
    QLineEdit* edit_;
};

}  // namespace vyx
