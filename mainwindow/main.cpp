// Thornquistal's entry point.
#include "platform/ui/Prompt.h"
#include "platform/ui/QtPrompts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::QtPrompts prompts;
    ui::setDefaultPrompts(&prompts);
    ui::setDefaultTitle("Thornquistal 1.0");
    QMainWindow window;
    window.setWindowTitle("Thornquistal");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
