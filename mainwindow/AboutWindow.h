#pragma once
// The About box: a child window of the main window with a short text of ours, a page of
// ours in its browser area and a Close button. It is not modal; Close unloads it.
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QTextBrowser* WebBrowser1() const { return browser_; }
    QPushButton* cmdClose() const { return close_; }

    void cmdClose_Click();

private:
    QLabel* label1_;
    QTextBrowser* browser_;
    QPushButton* close_;
};
