#pragma once
// EditorMainWindow: the main window of Vyx: the MDI area of the scheme windows, the main and
// symbol toolbars, the status bar, the two menu sets (no document open, a scheme window
// open) and the open documents with their paths. Every menu item, button and accelerator
// sends its command id to OnCommand, which hands it to its owner: the application's
// settings (VyxApplication), the document, the current view, or this frame.
#include "editor/app/VyxApplication.h"
#include "editor/app/Profile.h"
#include "editor/app/SubSchemes.h"

#include <QMainWindow>
#include <QMap>
#include <QPrinter>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace vyx {

class VyxDocument;
class SchemeFrame;
class SchemeWindow;

class EditorMainWindow : public QMainWindow, public SchemeWindows {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "  V Y X  1.7  ";
    static constexpr QSize kNewWindowSize{760, 560};

    EditorMainWindow(VyxApplication& app, Profile& profile);
    ~EditorMainWindow() override;

    // --- commands ---
    void OnCommand(std::int32_t id);
    QAction* Action(std::int32_t id) const { return actions_.value(id); }
    // Sets the enabled and checked states, as the framework's idle update does.
    void UpdateCommandUI();

    // --- documents ---
    VyxDocument* OnFileNew();
    // The framework's open with the failure message "<path> cannot be opened, or is not
    // an Vyx file."; the first scheme is bound to the first window. None on failure.
    VyxDocument* OpenDocumentFile(const QString& path);
    void OnFileOpen();
    void OnFileOpen15();
    bool OnFileSave(VyxDocument& doc);
    bool OnFileSaveAs(VyxDocument& doc);
    // "Save changes to <title>?": false only for Cancel, or when the save failed.
    bool SaveModified(VyxDocument& doc);
    // Exit: every modified document is offered for saving; Cancel or a failed save stops
    // the exit. Then the window hides, the documents close, and the exit hook ends the
    // program with 1.
    void OnAppExit();
    std::function<void(int)> exitProcess;

    int DocumentCount() const { return static_cast<int>(docs_.size()); }
    VyxDocument* Document(int index) const;
    QString DocumentPath(const VyxDocument& doc) const;
    QString DocumentTitle(const VyxDocument& doc) const override;

    // --- windows ---
    QMdiArea* MdiArea() const { return mdi_; }
    SchemeWindow* ActiveView() const;
    std::vector<SchemeFrame*> Frames() const;
    SchemeFrame* FrameOf(const SchemeView& view) const;
    // The view's Close: the frame goes; on a document's last window a modified document
    // is offered for saving first.
    void CloseViewWindow(SchemeWindow& view);
    bool CanCloseFrame(SchemeFrame& frame);
    void FrameClosing(SchemeFrame& frame);

    SchemeView* CreateSchemeWindow(VyxDocument& doc) override;
    void ActivateWindow(SchemeView& view) override;
    void DestroyWindow(SchemeView& view) override;
    void Cascade() override;
    void SetCaption(SchemeView& view, const QString& caption) override;

    QToolBar* MainToolBar() const { return mainBar_; }
    QToolBar* SymbolToolBar() const { return symbolBar_; }
    Profile& GetProfile() const { return profile_; }
    VyxApplication& GetApp() const { return app_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The title stays the program's own: a maximised scheme window would add its name.
    void changeEvent(QEvent* event) override;

private:
    struct DocEntry {
        std::unique_ptr<VyxDocument> doc;
        QString path;
        QString title;
        int serial = 0;  // names the document in deferred work, whatever its address
    };

    // Menus and bars (EditorMainWindow_Menus.cpp).
    void CreateActions();
    void CreateToolBars();
    void CreateStatusBar();
    void BuildMenus();
    void SwitchMenus();
    void FillRecentFiles(QMenu* menu);
    void FillWindowList(QMenu* menu);
    // Documents (EditorMainWindow_Documents.cpp).
    DocEntry* EntryOf(const VyxDocument& doc);
    const DocEntry* EntryOf(const VyxDocument& doc) const;
    VyxDocument* NewDocument(const QString& title);
    void CloseDocument(VyxDocument& doc);
    void AddToRecent(const QString& path);
    void SaveProfile();
    QString NextUntitled();
    void RetitleWindows(VyxDocument& doc);
    bool OnFrameCommand(std::int32_t id);
    bool OnDocumentCommand(std::int32_t id);
    void OnScaling(std::int32_t id);
    // A new scheme window's place: its usual size where the MDI area has room for it,
    // always wholly inside the area's visible part.
    void PlaceNewWindow(SchemeFrame& frame);

    VyxApplication& app_;
    Profile& profile_;
    QMdiArea* mdi_;
    QToolBar* mainBar_ = nullptr;
    QToolBar* symbolBar_ = nullptr;
    bool symbolBarVisible_ = true;
    QMap<std::int32_t, QAction*> actions_;
    QList<QMenu*> noDocMenus_, docMenus_;
    bool docMenusShown_ = false;
    std::vector<DocEntry> docs_;
    int untitledCount_ = 0;
    int nextSerial_ = 1;
    QPrinter printer_;
};

}  // namespace vyx
