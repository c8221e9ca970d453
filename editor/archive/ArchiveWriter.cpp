#include "editor/archive/ArchiveWriter.h"

#include "editor/archive/ArchiveReader.h"

namespace vyx::archive {

void ArchiveWriter::writeByte(std::uint8_t v) { bytes_.push_back(v); }

void ArchiveWriter::writeWord(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::writeInt(std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

void ArchiveWriter::writeString(const std::string& s) {
    std::size_t n = s.size();
    if (n < 0xFF) {
        writeByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        writeByte(0xFF);
        writeWord(static_cast<std::uint16_t>(n));
    } else {
        writeByte(0xFF);
        writeWord(0xFFFF);
        writeInt(static_cast<std::int32_t>(n));
    }
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void ArchiveWriter::writeCount(std::size_t n) {
    if (n < 0xFFFF) {
        writeWord(static_cast<std::uint16_t>(n));
    } else {
        writeWord(0xFFFF);
        writeInt(static_cast<std::int32_t>(n));
    }
}

void ArchiveWriter::writeIndex(std::uint32_t index, bool isClass) {
    if (index < 0x7FFF) {
        writeWord(static_cast<std::uint16_t>(isClass ? (0x8000 | index) : index));
    } else {
        writeWord(0x7FFF);
        writeInt(static_cast<std::int32_t>(isClass ? (0x80000000u | index) : index));
    }
}

bool ArchiveWriter::writeReference(const void* object, const std::string& className) {
    if (!object) {
        writeWord(0);
        return false;
    }
    auto found = objects_.find(object);
    if (found != objects_.end()) {
        writeIndex(found->second, false);
        return false;
    }
    auto cls = classes_.find(className);
    if (cls != classes_.end()) {
        writeIndex(cls->second, true);
    } else {
        writeWord(0xFFFF);
        writeWord(ArchiveReader::kSchema);
        writeWord(static_cast<std::uint16_t>(className.size()));
        bytes_.insert(bytes_.end(), className.begin(), className.end());
        classes_.emplace(className, nextIndex_++);
    }
    objects_.emplace(object, nextIndex_++);
    return true;
}

}  // namespace vyx::archive
