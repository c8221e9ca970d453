#pragma once
// The dialogs that name a new symbol: 104 New Process, 221 New object, 224 New instance,
// 226 New Label. An empty name is accepted; only Cancel stops the creation.
#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace vyx {

class NameDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { NewProcess = 104, NewObject = 221, NewInstance = 224, NewLabel = 226 };

    explicit NameDlg(int dialogId, QWidget* parent = nullptr);
    int DialogId() const { return id_; }
    QLineEdit* Edit() const { return edit_; }

    // The name entered, or nothing on Cancel.
    static std::optional<std::string> Ask(int dialogId);

private:
    int id_;
    QLineEdit* edit_;
};

}  // namespace vyx
