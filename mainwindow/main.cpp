// Thornquistal's entry point: the main window's start-up opens the database and a system;
// when the database cannot be opened the modeller is told and the program ends.
#include "mainwindow/MainWindow.h"
#include "platform/drawing/qt/PagePrinter.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/QtPrompts.h"
#include "store/SystemSession.h"
#include "store/WritesInCommands.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Printing a diagram goes through the drawing model, which knows no printer itself.
    drawing::qt::PagePrinter::Install();
    ui::QtPrompts prompts;
    ui::setDefaultPrompts(&prompts);
    ui::setDefaultTitle("Thornquistal 1.0");
    prompts.setParentProvider([]() -> QWidget* { return MainWindow::Instance(); });

    // Every write belongs to a command of the modeller.
    StatementChannel::SetWriteOutsideCommandHandler(StatementChannel::StopOnWriteOutsideCommand);
    MainWindow window(TheSession());
    if (!window.Form_Load()) return 1;
    window.show();
    window.Form_Resize();
    return app.exec();
}
