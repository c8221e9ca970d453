#pragma once
// The help window: a child window of the main window showing the help document in the
// program's folder, or saying that the document cannot be found.
#include <QWidget>

#include <string>

class QTextBrowser;

class HelpDocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpDocumentWindow(QWidget* parent = nullptr);

    // Shows the document at `path`; a file that cannot be read is reported in the window.
    void ShowDocument(const std::string& path);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
