/*
 * Owns the MDI area of scheme windows and routes every command id. OnCommand tries the
 * application's tools, the link styles, frame commands, document commands, scaling and then the
 * active view, and it refreshes the action states after each id. The active view is the active
 * scheme frame that is not closing, or else the frame whose view is the application's current
 * view. Frames marked closing are left out of every lookup. FrameClosing defers dropping a
 * document to the event loop and finds it there by serial, not by address.
 */
#include "editor/app/EditorMainWindow.h"

#include "editor/app/AppCommands.h"
#include "editor/app/SchemeFrame.h"
#include "editor/app/InfoDialogs.h"
#include "editor/app/DialogRunner.h"
#include "editor/app/Printing.h"
#include "editor/app/VyxHelp.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QStyle>

#include <algorithm>

namespace vyx {

EditorMainWindow::EditorMainWindow(VyxApplication& app, Profile& profile) : app_(app), profile_(profile) {
    setWindowTitle(kTitle);  // never changed by the documents
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(mdi_);
    // Actions come first, because the toolbars and both menu sets look them up in actions_ by id;
    // SwitchMenus then installs the no-document set, since no frame exists yet.
    CreateActions();
    CreateToolBars();
    CreateStatusBar();
    BuildMenus();
    SwitchMenus();
    // The default exit hook ends the event loop; it is a plain member, so it can be replaced, and
    // OnAppExit calls it.
    exitProcess = [](int code) { QApplication::exit(code); };

    // The application reports a tool button's pressed state by id; an id with no action is
    // ignored, because QMap::value then gives null.
    app_.setButtonPressed = [this](std::int32_t id, bool pressed) {
        if (QAction* a = actions_.value(id)) a->setChecked(pressed);
    };
    app_.showXorInAutoError = ShowXorInAutoError;
    // When the active window changes, its view takes the keyboard focus and the menu set and
    // command states are refreshed, since the active view may have changed or the last window may
    // be gone; a null window skips the focus step.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (auto* frame = qobject_cast<SchemeFrame*>(w); frame && !frame->IsClosing() && frame->View())
            frame->View()->setFocus();
        SwitchMenus();
        UpdateCommandUI();
    });
    resize(1280, 860);
}

EditorMainWindow::~EditorMainWindow() {
    app_.setButtonPressed = nullptr;
    // The windows go before the documents they show.
    for (SchemeFrame* f : Frames()) delete f;
    docs_.clear();
}

SchemeWindow* EditorMainWindow::ActiveView() const {
    // qobject_cast gives null when no sub-window is active or the active one is not a scheme
    // frame; a frame marked closing is passed over.
    if (auto* frame = qobject_cast<SchemeFrame*>(mdi_->activeSubWindow()); frame && !frame->IsClosing())
        return frame->View();
    // The application's current view, as long as it is one of these windows.
    for (SchemeFrame* f : Frames()) {
        if (f->View() && static_cast<SchemeView*>(f->View()) == app_.settings().currentView) return f->View();
    }
    return nullptr;
}

std::vector<SchemeFrame*> EditorMainWindow::Frames() const {
    // Sub-windows come in the area's creation order; frames marked closing are left out, so every
    // lookup built on this list ignores a window that is going.
    std::vector<SchemeFrame*> frames;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* f = qobject_cast<SchemeFrame*>(w); f && !f->IsClosing()) frames.push_back(f);
    }
    return frames;
}

SchemeFrame* EditorMainWindow::FrameOf(const SchemeView& view) const {
    for (SchemeFrame* f : Frames()) {
        // Matched by address; the result is null when the view belongs to no live frame, and
        // callers such as SetCaption then do nothing.
        if (static_cast<const SchemeView*>(f->View()) == &view) return f;
    }
    return nullptr;
}

// --- commands ---

void EditorMainWindow::OnCommand(std::int32_t id) {
    SchemeWindow* view = ActiveView();
    if (app_.OnToolCommand(id)) {
        // Clicking a checkable button toggles it; the application decides what stays pressed.
        if (QAction* a = actions_.value(id); a && a->isCheckable() && !IsLinkTool(id)) a->setChecked(false);
        if (view) view->viewport()->update();
    } else if (id == ID_LINKSTYLE_AUTO) {
        app_.OnLinkStyleAuto();
    } else if (id == ID_LINKSTYLE_DIRECT) {
        app_.OnLinkStyleDirect();
    } else if (OnFrameCommand(id) || OnDocumentCommand(id)) {
    } else if (id == ID_SCALING_BLOWUP || id == ID_SCALING_EXPLOSION || id == ID_SCALING_UNFOLDING ||
               id == ID_SCALING_DOWN) {
        OnScaling(id);
    } else if (view && SchemeWindow::IsViewCommand(id)) {
        view->OnCommand(id);
    }
    // Runs after every id, handled or not, so the buttons show the new state without waiting for
    // the timer.
    UpdateCommandUI();
}

bool EditorMainWindow::OnFrameCommand(std::int32_t id) {
    SchemeWindow* view = ActiveView();
    switch (id) {
        case ID_FILE_NEW: OnFileNew(); return true;
        case ID_FILE_OPEN: OnFileOpen(); return true;
        case ID_FILE_OPEN15: OnFileOpen15(); return true;
        case ID_APP_EXIT: OnAppExit(); return true;
        case ID_APP_ABOUT: {
            AboutDlg about(this);
            RunModal(about);
            return true;
        }
        case ID_HELP_TOPICS:
        case ID_HELP:
        case ID_HELP_USING:
        case ID_CONTEXT_HELP:
            // The help section depends on the id, on whether a view is open, and on the current
            // tool.
            ShowHelp(this, HelpSectionFor(id, view != nullptr, app_.settings().currentTool));
            return true;
        case ID_CODE_NEW_TYPE: {
            NewDataTypeDlg dialog(this);
            RunModal(dialog);
            return true;
        }
        case ID_CODE_TYPE_LIST: {
            DatatypesDlg dialog(this);
            RunModal(dialog);
            return true;
        }
        // Counted as handled with no action, so the id reaches no later handler.
        case ID_CODE_GENERATE: return true;
        case ID_VIEW_TOOLS:
            symbolBarVisible_ = !symbolBar_->isVisible();
            symbolBar_->setVisible(symbolBarVisible_);
            return true;
        case ID_VIEW_TOOLBAR: mainBar_->setVisible(!mainBar_->isVisible()); return true;
        case ID_VIEW_STATUS_BAR: statusBar()->setVisible(!statusBar()->isVisible()); return true;
        case ID_WINDOW_CASCADE: Cascade(); return true;
        case ID_NEXT_PANE: mdi_->activateNextSubWindow(); return true;  // one pane per window
        case ID_PREV_PANE: mdi_->activatePreviousSubWindow(); return true;
        case ID_WINDOW_TILE: mdi_->tileSubWindows(); return true;
        case ID_WINDOW_ARRANGE: return true;  // no minimised icons to line up in an MDI area
        case ID_FILE_PRINT_SETUP: {
            QPageSetupDialog setup(&printer_, this);
            // Run with exec, not RunModal, so the dialog runner hook does not answer this dialog.
            setup.exec();
            return true;
        }
        case ID_FILE_PRINT:
            if (view) OnFilePrint(*view, printer_);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            if (view) {
                OnFilePrintPreview(*view, printer_, profile_);
                // The preview is handed the profile, which is written out once the preview
                // returns.
                SaveProfile();
            }
            return true;
        default: break;
    }
    // Recent-file ids map to list positions, so ID_FILE_MRU_FIRST + 2 opens the third file. An
    // index past the end of the list does nothing, and a file that fails to open is dropped from
    // the list.
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) {
        const int index = id - ID_FILE_MRU_FIRST;
        const QStringList& files = profile_.recentFiles.Files();
        if (index < files.size()) {
            const QString path = files[index];
            if (!OpenDocumentFile(path)) profile_.recentFiles.Remove(path);
        }
        return true;
    }
    return false;
}

bool EditorMainWindow::OnDocumentCommand(std::int32_t id) {
    SchemeWindow* view = ActiveView();
    VyxDocument* doc = view ? view->GetDocument() : nullptr;
    // Without an active view's document these ids fall through to the scaling and view commands.
    if (!doc) return false;
    switch (id) {
        // Saving returns at once; the edit commands below break out so that every view of the
        // document is redrawn.
        case ID_FILE_SAVE: OnFileSave(*doc); return true;
        case ID_FILE_SAVE_AS: OnFileSaveAs(*doc); return true;
        case ID_EDIT_DELETE: doc->OnEditDelete(); break;
        case ID_EDIT_REMOVE_LAST: doc->OnEditRemoveLastDraw(); break;
        case ID_EDIT_DELETE_ALL: doc->OnEditDeleteAll(); break;
        case ID_EDIT_COPY: doc->OnEditCopy(); break;
        case ID_EDIT_CUT: doc->OnEditCut(); break;
        case ID_EDIT_PASTE: doc->OnEditPaste(); break;
        default: return false;
    }
    doc->UpdateAllViews();
    return true;
}

void EditorMainWindow::OnScaling(std::int32_t id) {
    SchemeWindow* view = ActiveView();
    if (!view) return;
    if (id == ID_SCALING_DOWN) {
        OnScalingDown(*view, *this);
        return;
    }
    // Only Unfolding reaches the last branch, because Down scaling has already returned above.
    const std::int32_t kind = id == ID_SCALING_BLOWUP ? BlowUp : id == ID_SCALING_EXPLOSION ? Explosion : Unfold;
    OnScalingCommand(*view, kind, *this);
}

// --- windows ---

SchemeView* EditorMainWindow::CreateSchemeWindow(VyxDocument& doc) {
    auto* frame = new SchemeFrame(*this, doc);
    mdi_->addSubWindow(frame);
    // The view gets the document title before its first update; the frame caption is read from the
    // view only after OnInitialUpdate.
    frame->View()->SetDocumentTitle(DocumentTitle(doc));
    frame->resize(kNewWindowSize);
    frame->show();
    PlaceNewWindow(*frame);
    frame->View()->OnInitialUpdate();
    frame->setWindowTitle(frame->View()->Caption());
    mdi_->setActiveSubWindow(frame);
    SwitchMenus();
    return frame->View();
}

void EditorMainWindow::PlaceNewWindow(SchemeFrame& frame) {
    const QSize room = mdi_->viewport()->size();
    // Not laid out yet there is nothing to fit into.
    if (room.isEmpty()) return;
    // Opened maximised beside a maximised window, it is placed where restoring it puts it.
    const bool maximised = frame.isMaximized();
    if (maximised) frame.showNormal();
    // For example, a room of 1000x500 gives a size of 760x500, with x clamped to 0..240 and y to
    // 0..0, so the whole frame stays visible.
    const QSize size = kNewWindowSize.boundedTo(room);
    frame.resize(size);
    frame.move(std::clamp(frame.x(), 0, room.width() - size.width()),
               std::clamp(frame.y(), 0, room.height() - size.height()));
    if (maximised) frame.showMaximized();
}

void EditorMainWindow::ActivateWindow(SchemeView& view) {
    if (SchemeFrame* f = FrameOf(view)) {
        if (f->isMinimized()) f->showNormal();
        mdi_->setActiveSubWindow(f);
    }
}

void EditorMainWindow::DestroyWindow(SchemeView& view) {
    if (SchemeFrame* f = FrameOf(view)) {
        // Marked first, so lookups made while the frame closes already pass over it.
        f->MarkClosing();
        f->close();
    }
}

void EditorMainWindow::Cascade() {
    std::vector<SchemeFrame*> windows;  // bottom first, the active one last
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::StackingOrder)) {
        auto* f = qobject_cast<SchemeFrame*>(w);
        if (!f || f->IsClosing()) continue;
        // Restored to normal so that the moves and resizes below take effect.
        if (f->isMinimized() || f->isMaximized()) f->showNormal();
        windows.push_back(f);
    }
    if (windows.empty()) return;
    // Each window one title bar lower and further right than the one below it, so that
    // every title bar shows. Where the area cannot hold that many steps beside a window of
    // the new window's size, the step shrinks; every window still has an offset of its own.
    const QSize room = mdi_->viewport()->size();
    const int steps = static_cast<int>(windows.size()) - 1;
    // The step is the strip above a window's contents: its title bar and frame as drawn.
    const QWidget* contents = windows.front()->widget();
    // The y offset of the contents inside the frame covers the title bar and the frame. When there
    // are no contents or the offset is zero, the style's title bar height is used instead, and the
    // step is never below 1.
    int step = std::max(1, contents && contents->y() > 0 ? contents->y()
                                                         : style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QSize largest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!room.isEmpty()) {
        const QSize least = kNewWindowSize.boundedTo(room);
        if (steps > 0)
            step = std::clamp(std::min(room.width() - least.width(), room.height() - least.height()) / steps, 1, step);
        // The window on top, the last step away, still ends inside the area.
        largest = QSize(std::max(1, room.width() - steps * step), std::max(1, room.height() - steps * step));
    }
    int offset = 0;
    for (SchemeFrame* f : windows) {
        // Never smaller than a new scheme window where the area has room for one.
        const QSize size(std::max(f->width(), kNewWindowSize.width()), std::max(f->height(), kNewWindowSize.height()));
        f->move(offset, offset);
        f->resize(size.boundedTo(largest));
        offset += step;
    }
}

void EditorMainWindow::SetCaption(SchemeView& view, const QString& caption) {
    if (SchemeFrame* f = FrameOf(view)) f->setWindowTitle(caption);
}

void EditorMainWindow::CloseViewWindow(SchemeWindow& view) {
    if (SchemeFrame* f = FrameOf(view)) f->close();
}

bool EditorMainWindow::CanCloseFrame(SchemeFrame& frame) {
    VyxDocument* doc = frame.Doc();
    if (!doc || !EntryOf(*doc)) return true;
    for (SchemeFrame* f : Frames()) {
        if (f != &frame && f->Doc() == doc) return true;  // not its last window
    }
    // On the document's last window the save prompt decides, and false keeps the frame open.
    return SaveModified(*doc);
}

void EditorMainWindow::FrameClosing(SchemeFrame& frame) {
    const DocEntry* entry = frame.Doc() ? EntryOf(*frame.Doc()) : nullptr;
    if (!entry) return;
    // The view may still be running the command that closed it: the document goes once
    // the event loop is back, and only when no window of it is left by then.
    const int serial = entry->serial;
    QMetaObject::invokeMethod(this, [this, serial] {
        for (auto& e : docs_) {
            if (e.serial != serial) continue;
            bool shown = false;
            // Frames leaves out frames marked closing, so only a window that is still open keeps
            // the document.
            for (SchemeFrame* f : Frames()) shown = shown || f->Doc() == e.doc.get();
            if (!shown) CloseDocument(*e.doc);
            // The loop stops at the match, because CloseDocument may have erased the entry and
            // shifted docs_.
            break;
        }
        SwitchMenus();
    }, Qt::QueuedConnection);
}

void EditorMainWindow::closeEvent(QCloseEvent* event) {
    for (auto& entry : docs_) {
        // Each modified document is offered in turn; the first refusal keeps the program open, and
        // saves already made stay made.
        if (!SaveModified(*entry.doc)) {
            event->ignore();
            return;
        }
    }
    for (SchemeFrame* f : Frames()) {
        f->MarkClosing();
        f->close();
    }
    QMainWindow::closeEvent(event);
}

void EditorMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The inequality check ends the recursion: the reset raises another title change, which then
    // already matches.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != kTitle) setWindowTitle(kTitle);
}

}  // namespace vyx
