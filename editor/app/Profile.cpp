/*
 * Keeps the profile in a small sectioned text file. ParseSections reads "[Section]" and
 * "key=value" lines into nested maps. Load picks File1 to File4 and PreviewPages out of them. Save
 * writes the same two sections back as one whole-file replacement. RecentFileList keeps absolute
 * paths, newest first, capped at kSize.
 */
#include "editor/app/Profile.h"

#include "editor/archive/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyx {

namespace {
constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPagesKey = "PreviewPages";

// Paths are compared in absolute form, so a relative and an absolute spelling of one file match;
// nothing else, such as case, is folded.
bool SamePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QString FileKey(int i) { return QString("File%1").arg(i); }

// Section name -> key -> value, as the lines "[Section]" and "key=value" give them.
using Sections = std::map<QString, std::map<QString, QString>>;

// Lines before any header fall under the section "". A later duplicate key overwrites an earlier
// one. Lines without '=' after at least one key character are ignored.
Sections ParseSections(const QString& text) {
    Sections sections;
    QString current;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2);
        } else if (const int eq = line.indexOf('='); eq > 0) {
            // The key is trimmed, and the value keeps everything after the first '='; the whole
            // line was already trimmed at both ends.
            sections[current][line.left(eq).trimmed()] = line.mid(eq + 1);
        }
    }
    return sections;
}
}  // namespace

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty()) return;
    // Removing first moves an entry that is already listed to the top instead of listing it twice.
    // Adding e to [a, b, c, d] gives [e, a, b, c, d], and then d is dropped.
    Remove(path);
    files_.prepend(QFileInfo(path).absoluteFilePath());
    while (files_.size() > kSize) files_.removeLast();
}

void RecentFileList::Remove(const QString& path) {
    files_.removeIf([&](const QString& f) { return SamePath(f, path); });
}

// Only the length is limited here; the entries are neither deduplicated nor made absolute.
void RecentFileList::SetFiles(const QStringList& files) { files_ = files.mid(0, kSize); }

QString Profile::DefaultFileName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("Vyx/Vyx.ini");
}

void Profile::Load(const QString& file) {
    fileName = file;
    QFile in(file);
    // The name is kept even when the file cannot be read, so a later Save creates it. The defaults
    // stay as they were.
    if (!in.open(QIODevice::ReadOnly)) return;
    Sections sections = ParseSections(QString::fromUtf8(in.readAll()));
    QStringList files;
    for (int i = 1; i <= RecentFileList::kSize; ++i) {
        const QString f = sections[kRecentSection][FileKey(i)];
        // Empty or missing keys are skipped, so File1 and File3 alone give a list of two.
        if (!f.isEmpty()) files.append(f);
    }
    recentFiles.SetFiles(files);
    // A missing or non-numeric value reads as 0.
    previewPages = sections[kSettingsSection][kPreviewPagesKey].toInt();
}

bool Profile::Save() const {
    if (fileName.isEmpty()) return false;
    QString text = QString("[%1]\n").arg(kRecentSection);
    for (int i = 1; i <= recentFiles.Files().size(); ++i)
        text += QString("%1=%2\n").arg(FileKey(i), recentFiles.Files()[i - 1]);
    text += QString("\n[%1]\n%2=%3\n").arg(kSettingsSection, kPreviewPagesKey).arg(previewPages);
    // The folder is created first. Its result is not checked, because a failed write is reported
    // through the return value anyway.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QByteArray bytes = text.toUtf8();
    return archive::ReplaceFileContents(fileName.toStdString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end())) ==
           archive::WriteResult::Written;
}

}  // namespace vyx
