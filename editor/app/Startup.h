#pragma once
// Start-up of Vyx: command line, splash permission, profile, the view's hooks into the
// shell, the main frame shown, the command line processed (a new document or the named
// file), and the splash window.
#include <QStringList>

#include <memory>


namespace vyx {

class EditorMainWindow;
class VyxApplication;
struct Profile;

// Answers the main frame; a command-line file that cannot be opened has been reported and
// leaves the frame without a document.
std::unique_ptr<EditorMainWindow> InitInstance(VyxApplication& app, Profile& profile, const QString& profileFile,
                                         const QStringList& arguments);
// Connects the scheme windows' needs (naming dialogs, property dialogs, the band of the
// bitmap export, closing, the font dialog, new refining schemes) to the shell.
void InstallViewHooks(EditorMainWindow& frame);

}  // namespace vyx
