#include "editor/archive/FileBytes.h"

#include "editor/archive/FileProblem.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx::archive {

namespace {
// Enough for the records of a small document in one read. A larger one is read this far
// past what a reading asks, never further: a reading that fails has read about as far as
// it got.
constexpr std::size_t kReadAhead = 64 * 1024;
}  // namespace

FileBytes::~FileBytes() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileBytes::Open(const std::string& path) {
    struct stat st {};
    // Checked before opening too: opening a pipe would wait for its writer.
    if (::stat(path.c_str(), &st) != 0) {
        openError_ = errno;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        openError_ = NotPlainFileError(S_ISDIR(st.st_mode));
        return false;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        openError_ = errno;
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_size < 0) {
        openError_ = NotPlainFileError(S_ISDIR(st.st_mode));
        return false;
    }
    size_ = static_cast<std::size_t>(st.st_size);
    bytes_.clear();
    // Room for the whole file at once, so that reading on never copies what was read (a
    // large file's bytes, copied at every doubling, cost more than reading them). Room not
    // yet read into takes no memory pages; where there is not room enough, the buffer
    // grows as the reading goes.
    try {
        bytes_.reserve(size_);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return true;
}

bool FileBytes::Load(std::size_t end) {
    if (end <= bytes_.size())
        return true;
    if (fd_ < 0 || end > size_)
        return false;
    const std::size_t target = end + std::min(kReadAhead, size_ - end);
    std::size_t done = bytes_.size();
    try {
        bytes_.resize(target);
    } catch (const std::bad_alloc&) {
        bytes_.resize(done);
        return false;  // larger than the memory left: it cannot be read
    } catch (const std::length_error&) {
        bytes_.resize(done);
        return false;
    }
    while (done < target) {
        const ssize_t n = ::pread(fd_, bytes_.data() + done, target - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the file shrank, or cannot be read on
        done += static_cast<std::size_t>(n);
    }
    bytes_.resize(done);
    return done >= end;
}

}  // namespace vyx::archive
