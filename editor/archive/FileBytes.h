#pragma once
// A file's bytes read from its start only as far as a reading asks for them, so that a
// large file that is not a document is told by its first bytes instead of read whole.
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
    // Makes at least the first `end` bytes available (reading a little ahead); false when
    // the file no longer holds them or memory is short.
    bool Load(std::size_t end);
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t loaded() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    int fd_ = -1;
    int openError_ = 0;
    std::size_t size_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace vyx::archive
