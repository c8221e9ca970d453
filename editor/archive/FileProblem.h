#pragma once
// What the modeller is told when a document's file cannot be read or written: which file,
// and why, from the system's error number.
#include <string>

namespace vyx::archive {

// The error numbers FileBytes and ReplaceFileContents give for a path that names something
// other than a plain file: EISDIR for a folder, ENODEV for a device, a pipe or a socket.
int NotPlainFileError(bool folder);

// One line naming the file and the cause, for the line after "Failed to open document."
// or "Failed to save document.".
std::string ReadProblem(const std::string& path, int error);
std::string WriteProblem(const std::string& path, int error);

}  // namespace vyx::archive
