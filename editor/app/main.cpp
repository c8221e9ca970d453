// Vyx: the stand-alone OPD editor. This entry point opens its main window; the windows of
// the schemes come with the view.
#include "editor/app/CVyxApp.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/QtPrompts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::QtPrompts prompts;
    ui::setDefaultPrompts(&prompts);
    ui::setDefaultTitle("Vyx Windows Application");
    vyx::CVyxApp app;

    QMainWindow window;
    window.setWindowTitle("Vyx");
    window.show();
    return application.exec();
}
