/*
 * Runs start-up in order. The command line is parsed, the splash is enabled, and the profile is
 * loaded before the main window that receives it. The view hooks are installed, the window is
 * shown, and the New or Open command is run before the splash appears. InstallViewHooks fills
 * SchemeWindow's shared hook table with lambdas that call the shell's dialogs and window
 * functions.
 */
#include "editor/app/Startup.h"

#include "editor/app/BitmapExport.h"
#include "editor/app/EditorMainWindow.h"
#include "editor/app/CommandLine.h"
#include "editor/app/DialogRunner.h"
#include "editor/app/EditTextDlg.h"
#include "editor/app/Icons.h"
#include "editor/app/NameDialogs.h"
#include "editor/app/SplashScreen.h"
#include "editor/app/SubSchemes.h"
#include "editor/view/SchemeWindow.h"

namespace vyx {

void InstallViewHooks(EditorMainWindow& frame) {
    // There is one shared table, so a second call replaces every hook set here.
    SchemeWindow::ViewHooks& hooks = SchemeWindow::Hooks();
    hooks.askText = [](int dialogId, TextEncoding encoding) { return NameDlg::Ask(dialogId, encoding); };
    hooks.editProperties = [](Figure& symbol, VyxDocument& doc, SchemeWindow&) { EditProperties(symbol, doc); };
    VyxApplication* app = &frame.GetApp();
    // The application and the frame are captured by address and by reference, so these hooks are
    // valid only while that frame lives.
    hooks.releaseLinkButtons = [app] { app->ReleaseLinkButtons(); };
    hooks.saveRectAsBitmap = [](SchemeWindow& view, const Rect& band) { SaveRectAsBitmap(view, band); };
    hooks.closeWindow = [&frame](SchemeWindow& view) { frame.CloseViewWindow(view); };
    hooks.chooseFont = [](LogFont& font, Color& color) { return ChooseFont(font, color); };
    hooks.fillNewSubScheme = [](SchemeWindow& view) {
        if (VyxDocument* doc = view.GetDocument()) FillNewSubScheme(*doc, view);
    };
}

std::unique_ptr<EditorMainWindow> InitInstance(VyxApplication& app, Profile& profile, const QString& profileFile,
                                         const QStringList& arguments) {
    const CommandLineInfo info = CommandLineInfo::Parse(arguments);
    SplashScreenWnd::EnableSplashScreen(info.showSplash);
    profile.Load(profileFile);

    auto frame = std::make_unique<EditorMainWindow>(app, profile);
    // The hooks go in before any document is opened, so the first views already find them.
    InstallViewHooks(*frame);
    frame->show();

    if (info.shellCommand == CommandLineInfo::FileNew) {
        frame->OnFileNew();
    } else if (info.shellCommand == CommandLineInfo::FileOpen) {
        // A path that cannot be opened has been reported; the program goes on without it.
        frame->OpenDocumentFile(info.fileName);
    }
    // The splash comes after the command is processed and does nothing when the command line
    // disabled it.
    SplashScreenWnd::ShowSplashScreen(SplashPicture());
    return frame;
}

}  // namespace vyx
