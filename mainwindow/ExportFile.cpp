#include "mainwindow/ExportFile.h"

#include "mainwindow/WholeFile.h"
#include "platform/ui/Prompt.h"

namespace ExportFile {

std::string ExportFileName(const std::string& systemName, const std::string& table) {
    return "Thornquistal_" + systemName + "_" + table + ".txt";
}

bool WriteExportFile(const std::string& systemName, const std::string& table,
                     const std::string& text) {
    const std::string name = ExportFileName(systemName, table);
    // The file lies in the current folder: a system name holding a path separator would
    // write somewhere else.
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        ui::MsgBox("Bad file name or number", ui::Buttons::OK);
        return false;
    }
    return WholeFile::Write(name, text);
}

}  // namespace ExportFile
