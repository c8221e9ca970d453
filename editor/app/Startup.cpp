#include "editor/app/Startup.h"

#include "editor/app/BitmapExport.h"
#include "editor/app/CMainFrame.h"
#include "editor/app/CommandLine.h"
#include "editor/app/DialogRunner.h"
#include "editor/app/EditTextDlg.h"
#include "editor/app/Icons.h"
#include "editor/app/NameDialogs.h"
#include "editor/app/SplashScreen.h"
#include "editor/app/SubSchemes.h"
#include "editor/view/CVyxView.h"

#include <QFileInfo>


namespace vyx {

void InstallViewHooks(CMainFrame& frame) {
    CVyxView::ViewHooks& hooks = CVyxView::Hooks();
    hooks.askText = [](int dialogId) { return CNameDlg::Ask(dialogId); };
    hooks.editProperties = [](CFigure& symbol, CVyxDoc& doc, CVyxView&) { EditProperties(symbol, doc); };
    CVyxApp* app = &frame.GetApp();
    hooks.releaseLinkButtons = [app] { app->ReleaseLinkButtons(); };
    hooks.saveRectAsBitmap = [](CVyxView& view, const Rect& band) { SaveRectAsBitmap(view, band); };
    hooks.closeWindow = [&frame](CVyxView& view) { frame.CloseViewWindow(view); };
    hooks.chooseFont = [](LogFont& font, Color& color) { return ChooseFont(font, color); };
    hooks.fillNewSubScheme = [](CVyxView& view) {
        if (CVyxDoc* doc = view.GetDocument()) FillNewSubScheme(*doc, view);
    };
}

std::unique_ptr<CMainFrame> InitInstance(CVyxApp& app, Profile& profile, const QString& profileFile,
                                         const QStringList& arguments) {
    const CCommandLineInfo info = CCommandLineInfo::Parse(arguments);
    CSplashScreenWnd::EnableSplashScreen(info.showSplash);
    profile.Load(profileFile);

    auto frame = std::make_unique<CMainFrame>(app, profile);
    InstallViewHooks(*frame);
    frame->show();

    if (info.shellCommand == CCommandLineInfo::FileNew) {
        frame->OnFileNew();
    } else if (info.shellCommand == CCommandLineInfo::FileOpen) {
        if (!frame->OpenDocumentFile(info.fileName)) return nullptr;
        // The document the program was started with is named in its title.
        frame->setWindowTitle(QString(CMainFrame::kTitle) + "- " + QFileInfo(info.fileName).fileName());
    }
    CSplashScreenWnd::ShowSplashScreen(SplashPicture());
    return frame;
}

}  // namespace vyx
