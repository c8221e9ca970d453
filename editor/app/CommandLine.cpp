#include "editor/app/CommandLine.h"

namespace vyx {

CommandLineInfo CommandLineInfo::Parse(const QStringList& arguments) {
    CommandLineInfo info;
    for (const QString& a : arguments) {
        // A path may start with '/', so only the two known words count as flags there.
        const QString name = a.mid(1);
        const bool server = name.compare("Embedding", Qt::CaseInsensitive) == 0 ||
                            name.compare("Automation", Qt::CaseInsensitive) == 0;
        if (a.startsWith('-') || (a.startsWith('/') && server)) {
            if (server) {
                info.showSplash = false;
                info.shellCommand = FileNothing;
            }
            continue;
        }
        if (info.fileName.isEmpty()) {
            info.fileName = a;
            if (info.shellCommand == FileNew) info.shellCommand = FileOpen;
        }
    }
    return info;
}

}  // namespace vyx
