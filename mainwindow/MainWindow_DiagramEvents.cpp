// The Window menu and the tiled strip, kept up to date as the diagram layers tell.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ZoomingIn_ArrangeDiagramWindows.h"

#include <QAction>

void MainWindow::DiagramShown(int sd, const std::string& caption) {
    QAction* item = CreateSDItem(sd);
    item->setText(QString::fromStdString(caption));
    item->setVisible(true);
    item->setChecked(true);
}

void MainWindow::FirstDiagramShown(int sd) {
    QAction* item = CreateSDItem(sd);
    item->setEnabled(true);
    item->setChecked(true);
}

void MainWindow::DiagramLeft(int sd) {
    if (QAction* item = mnuSD(sd)) item->setChecked(false);
}

void MainWindow::DiagramRetitled(int sd, const std::string& caption) {
    if (QAction* item = mnuSD(sd)) item->setText(QString::fromStdString(caption));
}

std::optional<std::string> MainWindow::DiagramItemCaption(int sd) const {
    if (const QAction* item = mnuSD(sd)) return item->text().toStdString();
    return std::nullopt;
}

void MainWindow::DiagramChosen(int sd) { mnuSD_Click(sd); }

void MainWindow::ArrangeDiagramWindows() { ZoomingIn::ArrangeSDWindows(); }
