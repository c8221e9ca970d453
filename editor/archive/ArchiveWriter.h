#pragma once
// Writing of the object archive: the counterpart of ArchiveReader, producing the exact
// length forms, class records and object indexes that the reader accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vyx::archive {

class ArchiveWriter {
public:
    void writeInt(std::int32_t v);
    void writeWord(std::uint16_t v);
    void writeByte(std::uint8_t v);
    void writeString(const std::string& s);
    void writeCount(std::size_t n);

    // Writes a reference to `object` of class `className`. Answers true when the object
    // is met for the first time: its record must follow at once. A null object writes
    // the empty reference and answers false.
    bool writeReference(const void* object, const std::string& className);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void writeIndex(std::uint32_t index, bool isClass);

    std::vector<std::uint8_t> bytes_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::unordered_map<std::string, std::uint32_t> classes_;
    std::uint32_t nextIndex_ = 1;
};

}  // namespace vyx::archive
