#include "mainwindow/WholeFile.h"

#include "platform/ui/Prompt.h"

#include <QSaveFile>

namespace WholeFile {

bool Write(const std::string& path, const std::string& bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, and written until every byte is taken: a buffered write that the disk
    // takes only in part is not reported as failed.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const auto size = static_cast<qint64>(bytes.size());
    for (qint64 at = 0; written && at < size;) {
        const qint64 taken = file.write(bytes.data() + at, size - at);
        written = taken > 0;
        at += taken;
    }
    if (written && file.commit()) return true;
    const std::string why = file.errorString().toStdString();
    file.cancelWriting();
    ui::MsgBox("The file " + path + " cannot be written: " + why, ui::Buttons::OK,
               ui::Icon::Critical);
    return false;
}

}  // namespace WholeFile
