/*
 * Turns a path and a system error number into one line for the modeller, with separate wording for
 * reading and writing. Writing first words the causes that concern the folder or the disk, then
 * both fall back to the causes they share, and last to the system's own text from strerror.
 */
#include "editor/archive/FileProblem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vyx::archive {

namespace {

// An empty parent, as for a bare file name, is shown as the current folder ".".
std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The causes reading and writing share; empty for the others.
std::string CommonProblem(const std::string& path, int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "Access to " + path + " was denied.";
    case EISDIR: return path + " is a folder, not a file.";
    case ENODEV: return path + " is not a plain file.";
    case ENOTDIR: return path + " cannot be reached: a part of its path is a file, not a folder.";
    case ENAMETOOLONG: return path + " is too long a name for a file.";
    case ELOOP: return path + " is a symbolic link that leads back to itself.";
    default: return {};
    }
}

}  // namespace

// CommonProblem words both of these numbers, so either direction reports them.
int NotPlainFileError(bool folder) { return folder ? EISDIR : ENODEV; }

std::string ReadProblem(const std::string& path, int error) {
    // Reading names the file itself here, while writing names its folder.
    if (error == ENOENT) return path + " does not exist.";
    if (std::string common = CommonProblem(path, error); !common.empty()) return common;
    return path + " could not be read (" + std::strerror(error) + ").";
}

std::string WriteProblem(const std::string& path, int error) {
    switch (error) {
    case ENOENT: return "The folder " + FolderOf(path) + " does not exist.";
    // Checked before CommonProblem, so a denial while writing blames the folder and not the file.
    case EACCES:
    case EPERM: return "Access to the folder " + FolderOf(path) + " was denied.";
    case ENOSPC:
    case EDQUOT: return "There is not enough room on the disk for " + path + ".";
    case EROFS: return path + " is on a disk that can only be read.";
    default: break;
    }
    if (std::string common = CommonProblem(path, error); !common.empty()) return common;
    return path + " could not be written (" + std::strerror(error) + ").";
}

}  // namespace vyx::archive
