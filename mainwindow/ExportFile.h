#pragma once
// The export file of one table of the open system: its name, and writing it.
#include <string>

namespace ExportFile {

// The export file's name in the current folder: "Thornquistal_<system>_<table>.txt".
std::string ExportFileName(const std::string& systemName, const std::string& table);
// Writes the text, as it is, into the table's export file, replacing it whole or not at all.
// False after the first failure, whose description (naming the file) has been shown.
bool WriteExportFile(const std::string& systemName, const std::string& table,
                     const std::string& text);

}  // namespace ExportFile
