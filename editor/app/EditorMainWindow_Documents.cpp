// The open documents of the main frame: New, Open (and Open 1.5), Save, Save As, the
// save prompt, closing a document with its last window, and Exit.
#include "editor/app/EditorMainWindow.h"
#include "editor/app/SchemeFrame.h"
#include "editor/archive/DocFile.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>

namespace vyx {

namespace {
// Description and pattern pairs separated by bars, handed to the ui file dialogs of Open and Save
// As.
constexpr const char* kFilter = "Vyx Files(*.vyx)|*.vyx|All Files (*.*)|*.*";
}

EditorMainWindow::DocEntry* EditorMainWindow::EntryOf(const VyxDocument& doc) {
    for (auto& e : docs_) {
        // Found by address; null for a document this window does not hold.
        if (e.doc.get() == &doc) return &e;
    }
    return nullptr;
}

const EditorMainWindow::DocEntry* EditorMainWindow::EntryOf(const VyxDocument& doc) const {
    for (const auto& e : docs_) {
        if (e.doc.get() == &doc) return &e;
    }
    return nullptr;
}

VyxDocument* EditorMainWindow::Document(int index) const {
    return index >= 0 && index < DocumentCount() ? docs_[static_cast<std::size_t>(index)].doc.get() : nullptr;
}

QString EditorMainWindow::DocumentPath(const VyxDocument& doc) const {
    const DocEntry* e = EntryOf(doc);
    return e ? e->path : QString();
}

QString EditorMainWindow::DocumentTitle(const VyxDocument& doc) const {
    const DocEntry* e = EntryOf(doc);
    return e ? e->title : QString();
}

// The counter never goes back, so after two New commands the next title is vyx3, even if both of
// those documents were closed.
QString EditorMainWindow::NextUntitled() { return QString("vyx%1").arg(++untitledCount_); }

VyxDocument* EditorMainWindow::NewDocument(const QString& title) {
    // An untitled document has an empty path; serials rise for the window's whole life, so no two
    // entries share one.
    docs_.push_back(DocEntry{std::make_unique<VyxDocument>(&app_.settings()), QString(), title, nextSerial_++});
    return docs_.back().doc.get();
}

VyxDocument* EditorMainWindow::OnFileNew() {
    VyxDocument* doc = NewDocument(NextUntitled());
    CreateSchemeWindow(*doc);  // its first update adds the top scheme
    // Cleared after the window's first update, so a fresh document is not offered for saving.
    doc->SetModifiedFlag(false);
    return doc;
}

VyxDocument* EditorMainWindow::OpenDocumentFile(const QString& path) {
    // Made absolute, so the same file reached by another relative path matches its open entry;
    // untitled entries, with empty paths, never match.
    const QString full = QFileInfo(path).absoluteFilePath();
    for (auto& e : docs_) {
        if (!e.path.isEmpty() && e.path == full) {
            // Already open: its window comes forward.
            for (SchemeFrame* f : Frames()) {
                if (f->Doc() == e.doc.get()) ActivateWindow(*f->View());
            }
            // The open document is returned as it is, without reading the file again.
            return e.doc.get();
        }
    }
    auto doc = std::make_unique<VyxDocument>(&app_.settings());
    // Loaded into a document of its own first, so a failed read leaves docs_ untouched.
    if (!archive::OpenDocumentFile(*doc, full.toStdString())) {
        ui::MsgBox(path.toStdString() + " cannot be opened, or is not an Vyx file.", ui::Buttons::OK,
                   ui::Icon::Exclamation);
        return nullptr;
    }
    doc->SetModifiedFlag(false);
    docs_.push_back(DocEntry{std::move(doc), full, QFileInfo(full).fileName(), nextSerial_++});
    VyxDocument* opened = docs_.back().doc.get();
    opened->pending = PendingRequest{};  // the first window shows the first scheme
    CreateSchemeWindow(*opened);
    // Only a file that opened joins the recent list.
    AddToRecent(full);
    return opened;
}

void EditorMainWindow::OnFileOpen() {
    const std::string path = ui::OpenFileDialog(kFilter, "", "Open");
    // An empty path opens nothing.
    if (!path.empty()) OpenDocumentFile(QString::fromStdString(path));
}

void EditorMainWindow::OnFileOpen15() {
    app_.OpenAs15([this] {
        OnFileOpen();
        return true;
    });
}

bool EditorMainWindow::OnFileSave(VyxDocument& doc) {
    DocEntry* e = EntryOf(doc);
    if (!e) return false;
    // An untitled document goes through Save As.
    if (e->path.isEmpty()) return OnFileSaveAs(doc);
    if (!archive::SaveDocumentFile(doc, e->path.toStdString())) return false;
    AddToRecent(e->path);
    return true;
}

bool EditorMainWindow::OnFileSaveAs(VyxDocument& doc) {
    DocEntry* e = EntryOf(doc);
    if (!e) return false;
    // The proposed name is an untitled document's title plus .vyx, such as vyx2.vyx, or otherwise
    // its current file name.
    QString proposed = e->path.isEmpty() ? e->title + ".vyx" : QFileInfo(e->path).fileName();
    std::string path = ui::SaveFileDialog(kFilter, "", "Save As", proposed.toStdString());
    if (path.empty()) return false;
    // A name such as "scheme" becomes "scheme.vyx"; a name with any suffix, such as "scheme.txt",
    // is kept as it is.
    if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".vyx";
    if (!archive::SaveDocumentFile(doc, path)) return false;
    // The path and title change only after a successful save, so a failed save leaves the entry
    // and the window titles as they were.
    e->path = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    e->title = QFileInfo(e->path).fileName();
    RetitleWindows(doc);
    AddToRecent(e->path);
    return true;
}

bool EditorMainWindow::SaveModified(VyxDocument& doc) {
    if (!doc.IsModified()) return true;
    switch (ui::MsgBox("Save changes to " + DocumentTitle(doc).toStdString() + "?", ui::Buttons::YesNoCancel,
                       ui::Icon::Exclamation)) {
        case ui::Answer::Cancel: return false;
        case ui::Answer::Yes: return OnFileSave(doc);
        // No, and any other answer, returns true, so the caller goes on without saving.
        default: return true;
    }
}

void EditorMainWindow::RetitleWindows(VyxDocument& doc) {
    for (SchemeFrame* f : Frames()) {
        if (f->Doc() != &doc) continue;
        f->View()->SetDocumentTitle(DocumentTitle(doc));
        f->setWindowTitle(f->View()->Caption());
    }
}

void EditorMainWindow::AddToRecent(const QString& path) {
    profile_.recentFiles.Add(path);
    // The profile is written at once with each addition.
    SaveProfile();
}

void EditorMainWindow::SaveProfile() { profile_.Save(); }

void EditorMainWindow::CloseDocument(VyxDocument& doc) {
    for (SchemeFrame* f : Frames()) {
        if (f->Doc() == &doc) {
            f->MarkClosing();
            f->close();
        }
    }
    // The frames are closed before the entry is erased, and erasing it destroys the document.
    std::erase_if(docs_, [&](const DocEntry& e) { return e.doc.get() == &doc; });
}

void EditorMainWindow::OnAppExit() {
    // Cancel, or a save that did not happen, keeps every document and window open.
    for (auto& e : docs_) {
        if (!SaveModified(*e.doc)) return;
    }
    hide();
    while (!docs_.empty()) CloseDocument(*docs_.back().doc);
    if (exitProcess) exitProcess(1);
}

}  // namespace vyx
