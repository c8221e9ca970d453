#pragma once
// Writing of the object archive: the counterpart of ArchiveReader, producing the exact
// length forms, class records and object indexes that the reader accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vyx::archive {

class ArchiveWriter {
public:
    // Called for every field of every record: defined here so that they inline.
    void writeInt(std::int32_t v) {
        const std::uint32_t u = static_cast<std::uint32_t>(v);
        std::uint8_t* p = extend(4);
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
    }
    void writeWord(std::uint16_t v) {
        std::uint8_t* p = extend(2);
        p[0] = static_cast<std::uint8_t>(v & 0xFF);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    }
    void writeByte(std::uint8_t v) { *extend(1) = v; }
    void writeString(const std::string& s);
    void writeCount(std::size_t n);

    // Writes a reference to `object` of class `className`. Answers true when the object
    // is met for the first time: its record must follow at once. A null object writes
    // the empty reference and answers false.
    bool writeReference(const void* object, std::string_view className);
    // The same for an object that nothing else in the archive refers to: it is not
    // remembered, so writing it costs no look-up.
    bool writeSoleReference(const void* object, std::string_view className);

    // Room for about `bytes` bytes, so that a large document is not copied again and
    // again as it grows. Only a hint: writing goes on beyond it.
    void reserve(std::size_t bytes);

    const std::vector<std::uint8_t>& bytes() const;
    std::vector<std::uint8_t> take();

private:
    // The next `n` bytes of the archive, to be filled in by the caller.
    std::uint8_t* extend(std::size_t n) {
        if (bytes_.size() - used_ < n)
            grow(n);
        std::uint8_t* at = bytes_.data() + used_;
        used_ += n;
        return at;
    }
    void grow(std::size_t n);
    void writeIndex(std::uint32_t index, bool isClass);
    // The class part of a new object's reference; answers the object's index.
    std::uint32_t writeNewObject(std::string_view className);

    // Written bytes are the first `used_`; the rest is room already made, trimmed away
    // before the bytes are handed out. Making room a piece at a time keeps each small
    // write from making room (and zeroing it) for itself.
    mutable std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
    std::unordered_map<const void*, std::uint32_t> objects_;
    // A document stores a dozen classes at most: a short list is searched faster than a
    // string is hashed.
    std::vector<std::pair<std::string, std::uint32_t>> classes_;
    std::uint32_t nextIndex_ = 1;
};

}  // namespace vyx::archive
