#include "editor/archive/FileBytes.h"

#include "editor/archive/FileProblem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx::archive {

namespace {
// Enough for the records of a small document in one read, and what a larger one reads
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
    start_ = 0;
    used_ = 0;
    return true;
}

bool FileBytes::Load(std::size_t from, std::size_t end) {
    if (from >= start_ && end <= start_ + used_)
        return true;
    if (fd_ < 0 || from > end || end > size_)
        return false;
    if (from < start_ || from > start_ + used_) {
        // Read again from an earlier place, or from beyond what was read.
        start_ = from;
        used_ = 0;
    } else if (from - start_ >= used_ / 2) {
        // Most of the bytes held are passed: those not yet passed move to the front, and
        // the room stays for the next read. Fewer passed ones are kept, so that a reading
        // that fails early leaves the bytes from the start to a second one (a long text
        // read near the start is not read again).
        const std::size_t passed = from - start_;
        std::memmove(bytes_.data(), bytes_.data() + passed, used_ - passed);
        start_ = from;
        used_ -= passed;
    }
    const std::size_t target = end + std::min(kReadAhead, size_ - end) - start_;
    if (bytes_.size() < target) {
        try {
            bytes_.resize(target);
        } catch (const std::bad_alloc&) {
            return false;  // larger than the memory left: it cannot be read
        } catch (const std::length_error&) {
            return false;
        }
    }
    while (used_ < target) {
        const ssize_t n = ::pread(fd_, bytes_.data() + used_, target - used_, static_cast<off_t>(start_ + used_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the file shrank, or cannot be read on
        used_ += static_cast<std::size_t>(n);
    }
    return start_ + used_ >= end;
}

std::vector<std::uint8_t> FileBytes::take() {
    bytes_.resize(used_);
    used_ = 0;
    return std::move(bytes_);
}

}  // namespace vyx::archive
