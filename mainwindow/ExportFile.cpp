#include "mainwindow/ExportFile.h"

#include "platform/ui/Prompt.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ExportFile {

std::string ExportFileName(const std::string& systemName, const std::string& table) {
    return "Thornquistal_" + systemName + "_" + table + ".txt";
}

bool WriteExportFile(const std::string& systemName, const std::string& table,
                     const std::string& text) {
    const std::string name = ExportFileName(systemName, table);
    auto fail = [](const std::string& description) {
        ui::MsgBox(description, ui::Buttons::OK);
        return false;
    };
    // The file lies in the current folder: a system name holding a path separator would
    // write somewhere else.
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return fail("Bad file name or number");
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    if (!file) return fail(std::strerror(errno));
    file << text;
    file.flush();
    if (!file) return fail(std::strerror(errno));
    file.close();
    if (file.fail()) return fail(std::strerror(errno));
    return true;
}

}  // namespace ExportFile
