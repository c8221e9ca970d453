#pragma once
// A file's bytes read from its start only as far as a reading asks for them, so that a
// large file that is not a document is told by its first bytes instead of read whole.
// A reading that goes on lets go of the bytes behind it: a large document passes through
// a buffer of a few records' size instead of filling memory beside the model it makes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vyx::archive {

class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // False when `path` is not a plain file that can be read: a folder reports a size of
    // its own that no file has, and a device or a pipe has none.
    bool Open(const std::string& path);
    // Why Open failed: the system's error number (FileProblem.h).
    int OpenError() const { return openError_; }
    // The size the file had when it was opened.
    std::size_t size() const { return size_; }
    // Makes the bytes from offset `from` to `end` available (reading a little ahead),
    // letting go of those before `from` once they are most of what it holds; false when
    // the file no longer holds them or memory is short.
    bool Load(std::size_t from, std::size_t end);
    // The bytes available, from the file offset start().
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t start() const { return start_; }
    std::size_t loaded() const { return used_; }
    // The bytes available, for a caller that loaded the whole file.
    std::vector<std::uint8_t> take();

private:
    int fd_ = -1;
    int openError_ = 0;
    std::size_t size_ = 0;
    std::size_t start_ = 0;
    std::size_t used_ = 0;  // of bytes_, whose size is the room it has
    std::vector<std::uint8_t> bytes_;
};

}  // namespace vyx::archive
