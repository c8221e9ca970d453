// Vyx: the stand-alone OPD editor.
#include "editor/app/EditorMainWindow.h"
#include "editor/app/VyxApplication.h"
#include "editor/app/Profile.h"
#include "editor/app/Startup.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/QtPrompts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vyx");
    QApplication::setOrganizationName("Vyx");
    // The Qt prompts become the ui layer's default before the application object exists, whose
    // default XOR error goes through ui::MsgBox.
    ui::QtPrompts prompts;
    ui::setDefaultPrompts(&prompts);
    ui::setDefaultTitle("Vyx Windows Application");

    vyx::VyxApplication app;
    vyx::Profile profile;
    std::unique_ptr<vyx::EditorMainWindow> frame =
        vyx::InitInstance(app, profile, vyx::Profile::DefaultFileName(), application.arguments().mid(1));
    // With no main window, the program ends with code 1 without entering the event loop or saving
    // the profile.
    if (!frame) return 1;
    const int code = application.exec();
    // The profile is saved after the event loop returns, whatever code it returns.
    profile.Save();
    return code;
}
