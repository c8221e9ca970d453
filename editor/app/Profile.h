#pragma once
// The program's profile: the recent-file list of four entries and the print-preview
// setting, kept in QSettings under the program's name (sections "Recent File List" and
// "Settings"). Nothing else is written anywhere.
#include <QString>
#include <QStringList>

class QSettings;

namespace vyx {

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    // The path goes to the top; an entry already there moves up; the fifth drops out.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return files_; }

    // Keys "File1" to "File4" of the section "Recent File List".
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;

private:
    QStringList files_;
};

struct Profile {
    CRecentFileList recentFiles;
    int previewPages = 0;  // "Settings" / "PreviewPages"

    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
};

}  // namespace vyx
