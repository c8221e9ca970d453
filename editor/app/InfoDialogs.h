#pragma once
// The dialogs that ask or tell and change nothing of the model: About, the two data-type
// dialogs of the Code menu, the XOR-in-Auto error and the two questions about a new
// version of a refining scheme (asked through the prompt layer).
#include <QDialog>

namespace vyx {

class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
};

// 161: its buttons other than New Type have no action.
class DatatypesDlg : public QDialog {
    Q_OBJECT
public:
    explicit DatatypesDlg(QWidget* parent = nullptr);
};

// 162: its input is discarded.
class NewDataTypeDlg : public QDialog {
    Q_OBJECT
public:
    explicit NewDataTypeDlg(QWidget* parent = nullptr);
};

// 110: "The XOR ARC is not available in AUTO mode."
void ShowXorInAutoError();
// 260: true for YES; NO, Escape and the close box answer false.
bool AskNewVersion();
// 257: true for OK; Cancel is the default.
bool ConfirmDestroyVersion();

}  // namespace vyx
