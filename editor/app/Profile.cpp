#include "editor/app/Profile.h"

#include <QFileInfo>
#include <QSettings>

namespace vyx {

namespace {
bool SamePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
}  // namespace

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty()) return;
    Remove(path);
    files_.prepend(QFileInfo(path).absoluteFilePath());
    while (files_.size() > kSize) files_.removeLast();
}

void CRecentFileList::Remove(const QString& path) {
    files_.removeIf([&](const QString& f) { return SamePath(f, path); });
}

void CRecentFileList::Load(QSettings& settings) {
    files_.clear();
    settings.beginGroup("Recent File List");
    for (int i = 1; i <= kSize; ++i) {
        const QString f = settings.value(QString("File%1").arg(i)).toString();
        if (!f.isEmpty()) files_.append(f);
    }
    settings.endGroup();
}

void CRecentFileList::Save(QSettings& settings) const {
    settings.beginGroup("Recent File List");
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QString("File%1").arg(i);
        if (i <= files_.size())
            settings.setValue(key, files_[i - 1]);
        else
            settings.remove(key);
    }
    settings.endGroup();
}

void Profile::Load(QSettings& settings) {
    recentFiles.Load(settings);
    previewPages = settings.value("Settings/PreviewPages", 0).toInt();
}

void Profile::Save(QSettings& settings) const {
    recentFiles.Save(settings);
    settings.setValue("Settings/PreviewPages", previewPages);
    settings.sync();
}

}  // namespace vyx
