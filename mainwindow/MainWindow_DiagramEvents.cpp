// The Window menu and the tiled strip, kept up to date as the diagram layers tell.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DiagramWindowTiling.h"
#include "diagram/PageRedraw.h"
#include "diagram/DiagramTable.h"
#include "diagram/DiagramTitles.h"
#include "store/Command.h"
#include "store/SystemSession.h"

#include <QAction>
#include <QTimer>

void MainWindow::DiagramShown(int diagramIndex, const std::string& caption) {
    QAction* item = CreateDiagramItem(diagramIndex);
    item->setText(QString::fromStdString(caption));
    item->setVisible(true);
    item->setChecked(true);
}

void MainWindow::FirstDiagramShown(int diagramIndex) {
    QAction* item = CreateDiagramItem(diagramIndex);
    item->setEnabled(true);
    item->setChecked(true);
}

void MainWindow::DiagramLeft(int diagramIndex) {
    if (QAction* item = mnuDiagram(diagramIndex)) item->setChecked(false);
}

void MainWindow::DiagramRetitled(int diagramIndex, const std::string& caption) {
    if (QAction* item = mnuDiagram(diagramIndex)) item->setText(QString::fromStdString(caption));
}

std::optional<std::string> MainWindow::DiagramItemCaption(int diagramIndex) const {
    if (const QAction* item = mnuDiagram(diagramIndex)) return item->text().toStdString();
    return std::nullopt;
}

void MainWindow::DiagramChosen(int diagramIndex) { mnuDiagram_Click(diagramIndex); }

void MainWindow::ArrangeDiagramWindows(int listMode) {
    SystemDiagrams::BuildOpenDiagramList(session_, tiling_, listMode);
    ZoomingIn::ArrangeDiagramWindows(session_, tiling_);
}

bool MainWindow::DiagramWindowsTiled() const { return tiling_.tiled; }

void MainWindow::RowsRolledBack() {
    const std::optional<bool> asStored = SystemDiagrams::DiagramTableAsStored(session_);
    // Rows that cannot be read (reported) cannot be shown: what shows stays.
    if (!asStored) return;
    if (!*asStored) {
        RebuildFromDatabase();
        return;
    }
    // The same diagrams: each page drawn again in its window, each item titled again.
    pageredraw::RedrawOpenPages(session_);
    const std::vector<std::string> captions = ZoomingIn::DiagramCaptions(session_);
    for (const int i : DiagramItemIndexes())
        if (i > 0 && static_cast<size_t>(i) < captions.size())
            DiagramRetitled(i, captions[static_cast<size_t>(i)]);
}

void MainWindow::DiagramsDeleted() {
    // The deleting page is still inside its deletion: its windows are left alone until it is
    // over.
    QTimer::singleShot(0, this, [this] {
        const Command redraw;
        RowsRolledBack();
    });
}
