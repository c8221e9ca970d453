#include "editor/archive/AtomicFile.h"

#include "editor/archive/FileProblem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx::archive {

namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as any new file

// Where the bytes really go: the final target of a chain of symbolic links.
std::string RealTarget(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.string();
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself reaches the disk with its folder.
void SyncFolder(const std::string& file) {
    std::string folder = std::filesystem::path(file).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteResult ReplaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes, int* error) {
    auto fail = [error](int why) {
        if (error) *error = why;
        return WriteResult::Failed;
    };
    const std::string target = RealTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Only a plain file is replaced: a folder, a pipe or a device is no document's file,
    // and a rename would put a plain file in its place.
    if (exists && !S_ISREG(old.st_mode))
        return fail(NotPlainFileError(S_ISDIR(old.st_mode)));
    if (!exists && errno != ENOENT)
        return fail(errno);  // the path cannot be reached at all
    // A file without write permission stays read-only for everyone, its owner included.
    if (exists && ((old.st_mode & kWriteBits) == 0 || ::access(target.c_str(), W_OK) != 0))
        return WriteResult::ReadOnly;

    std::string temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);
    const mode_t mode = exists ? (old.st_mode & kPermissionBits) : (kNewFileMode & ~CurrentUmask());
    int why = 0;
    errno = 0;  // a short write sets none
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) why = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(why);
    }
    SyncFolder(target);
    return WriteResult::Written;
}

}  // namespace vyx::archive
