#pragma once
// The program's profile: the recent-file list of four entries and the print-preview
// setting, kept in one small settings file with the sections "[Recent File List]" and
// "[Settings]" (Vyx.ini in the user's configuration folder). Nothing else is written
// anywhere.
#include <QString>
#include <QStringList>

#include <map>

namespace vyx {

class RecentFileList {
public:
    static constexpr int kSize = 4;

    // The path goes to the top; an entry already there moves up; the fifth drops out.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return files_; }
    void SetFiles(const QStringList& files);

private:
    QStringList files_;
};

struct Profile {
    RecentFileList recentFiles;
    int previewPages = 0;  // "Settings" / "PreviewPages"
    QString fileName;      // where it is kept

    // ~/.config/Vyx/Vyx.ini (the user's configuration folder).
    static QString DefaultFileName();
    // Reads the file (a missing one leaves the defaults) and remembers its name.
    void Load(const QString& file);
    // Writes the file all at once; false when it cannot be written.
    bool Save() const;
};

}  // namespace vyx
