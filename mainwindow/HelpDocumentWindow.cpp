/*
 * Shows a help HTML file in a text browser that fills the window. A file that fails to open is
 * replaced by a message naming the file and the reason.
 */
#include "mainwindow/HelpDocumentWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpDocumentWindow::HelpDocumentWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("HelpDocumentWindow");
    setWindowTitle("Thornquistal Help");
    browser_ = new QTextBrowser(this);
    // Clicked external links are not opened by the system's browser.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpDocumentWindow::ShowDocument(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        // Both texts are escaped so that a path or error holding markup characters shows as
        // written.
        browser_->setHtml("<p>The help document <tt>" + file.toHtmlEscaped() +
                          "</tt> cannot be read: " + f.errorString().toHtmlEscaped() + ".</p>");
        return;
    }
    // Relative images and links in the page resolve against the document's own folder.
    browser_->setSearchPaths({QFileInfo(file).absolutePath()});
    browser_->setHtml(QString::fromUtf8(f.readAll()));
}
