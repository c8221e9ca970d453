#pragma once
// The command line as start-up reads it: a file to open (else a new document), and
// whether the splash window shows (not when started for embedding or automation).
#include <QString>
#include <QStringList>

namespace vyx {

struct CommandLineInfo {
    enum Shell { FileNew, FileOpen, FileNothing };
    Shell shellCommand = FileNew;
    QString fileName;
    bool showSplash = true;

    // The arguments after the program name.
    static CommandLineInfo Parse(const QStringList& arguments);
};

}  // namespace vyx
