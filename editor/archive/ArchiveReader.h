#pragma once
// Bounds-checked reading of the object archive: little-endian integers, length-prefixed
// strings, counts and object references. Every read that would pass the end of the data,
// and every length or count the remaining bytes cannot hold, raises ArchiveError, so a
// damaged file can neither crash the reader nor make it allocate more than the file size.
// Read from a file, it takes the file's bytes only as far as it gets, and lets go of those
// it has passed.
#include "editor/archive/ArchiveError.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vyx::archive {

class FileBytes;

class ArchiveReader {
public:
    ArchiveReader(const std::uint8_t* data, std::size_t size);
    explicit ArchiveReader(const std::vector<std::uint8_t>& data)
        : ArchiveReader(data.data(), data.size()) {}
    // From the start of an open file, which must outlive the reader (a reader before it
    // may have read on in it).
    explicit ArchiveReader(FileBytes& file);
    // Its table points at the class names it keeps, which a copy would not own.
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // Called for every field of every record: defined here so that they inline.
    std::int32_t readInt() {
        need(4);
        const std::uint8_t* p = data_ + pos_;
        pos_ += 4;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) |
                                         (static_cast<std::uint32_t>(p[1]) << 8) |
                                         (static_cast<std::uint32_t>(p[2]) << 16) |
                                         (static_cast<std::uint32_t>(p[3]) << 24));
    }
    std::uint16_t readWord() {
        need(2);
        const std::uint8_t* p = data_ + pos_;
        pos_ += 2;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint8_t readByte() {
        need(1);
        return data_[pos_++];
    }
    // 8-bit text; the 16-bit form is narrowed (characters above 0xFF become '?').
    std::string readString();
    // A count of elements that take at least `minElementSize` bytes each.
    std::size_t readCount(std::size_t minElementSize);
    // An int count of `elementSize`-byte elements that must follow in the data.
    std::size_t readIntCount(std::size_t elementSize);

    // The file read from, or null for data in memory.
    FileBytes* file() const { return file_; }

    std::size_t remaining() const { return size_ - base_ - pos_; }
    std::size_t position() const { return base_ + pos_; }
    bool atEnd() const { return base_ + pos_ == size_; }

    // One object reference. For a new object the caller checks the class, creates the
    // object, calls bindNew with it, then reads its record.
    struct Reference {
        enum class Kind { Null, New, Existing } kind = Kind::Null;
        std::string_view className;  // class of the new or existing object; lives as
                                     // long as the reader
        void* object = nullptr; // the existing object
        std::size_t index = 0;  // the object's index (new or existing)
    };
    Reference readReference();
    // Gives a newly created object its reserved index, so later references find it.
    void bindNew(const Reference& ref, void* object);
    // Room for `count` more objects, for a list about to be read (its count bounded by
    // the bytes left), so that a large list does not grow the table again and again.
    void reserveObjects(std::size_t count) { table_.reserve(table_.size() + count); }

    static constexpr std::uint16_t kSchema = 1;

private:
    void need(std::size_t bytes) {
        if (bytes > available_ - pos_)
            loadMore(bytes);
    }
    // Reads on in the file, or raises the end of file.
    void loadMore(std::size_t bytes);
    [[noreturn]] static void endOfFile();
    std::size_t readStringLength(bool& wide);
    std::string_view className(std::size_t classIndex) const;
    Reference newObjectOf(std::size_t classIndex);
    Reference existingObject(std::size_t objectIndex);

    struct Entry {
        bool isClass = false;
        const std::string* name = nullptr;  // class name, for both kinds
        void* object = nullptr;             // objects only
    };

    const std::uint8_t* data_;  // the data at hand, from `base_` of the whole
    std::size_t base_ = 0;
    std::size_t size_;       // of the whole data, read or not
    std::size_t available_;  // from data_
    std::size_t pos_ = 0;    // from data_
    FileBytes* file_ = nullptr;
    std::vector<Entry> table_;   // index 0 is the null object
    // Each class name once, where a new name does not move the others.
    std::deque<std::string> classNames_;
};

}  // namespace vyx::archive
