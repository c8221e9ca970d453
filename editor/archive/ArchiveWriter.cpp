/*
 * Produces the format ArchiveReader reads. writeReference numbers each distinct object pointer
 * once: its first occurrence writes a new-object tag, with a class record if the class is new, and
 * later occurrences write its index. writeSoleReference always writes a new object and does not
 * remember it. Classes and objects draw from the one counter nextIndex_, matching the reader's
 * shared table.
 */
#include "editor/archive/ArchiveWriter.h"

#include "editor/archive/ArchiveReader.h"

#include <algorithm>
#include <cstring>

namespace vyx::archive {

namespace {
constexpr std::size_t kRoomStep = 64 * 1024;
}

void ArchiveWriter::grow(std::size_t n) {
    // Within the capacity already there, room comes a step at a time, so a generous
    // reservation is not zeroed (and paged in) ahead of the writing.
    bytes_.resize(used_ + std::max(n, kRoomStep));
}

// Trims the vector to what was written; a later write grows it again.
const std::vector<std::uint8_t>& ArchiveWriter::bytes() const {
    bytes_.resize(used_);
    return bytes_;
}

// Leaves the writer at zero bytes, holding a moved-from vector.
std::vector<std::uint8_t> ArchiveWriter::take() {
    bytes_.resize(used_);
    used_ = 0;
    return std::move(bytes_);
}

void ArchiveWriter::reserve(std::size_t bytes) { bytes_.reserve(used_ + bytes); }

// Mirrors readStringLength for 8-bit text: for example, 300 bytes give FF 2C 01. A length of
// 0xFFFE or more gives FF FF FF plus the int, never the 0xFFFE word that the reader takes as wide
// text.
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
    if (n)
        std::memcpy(extend(n), s.data(), n);
}

// Like the string length but with no byte form: 0xFFFF escapes to the int.
void ArchiveWriter::writeCount(std::size_t n) {
    if (n < 0xFFFF) {
        writeWord(static_cast<std::uint16_t>(n));
    } else {
        writeWord(0xFFFF);
        writeInt(static_cast<std::int32_t>(n));
    }
}

// Indices from 0x7FFF on take the long form, because 0x7FFF in the short word is the escape tag.
void ArchiveWriter::writeIndex(std::uint32_t index, bool isClass) {
    if (index < 0x7FFF) {
        writeWord(static_cast<std::uint16_t>(isClass ? (0x8000 | index) : index));
    } else {
        writeWord(0x7FFF);
        writeInt(static_cast<std::int32_t>(isClass ? (0x80000000u | index) : index));
    }
}

std::uint32_t ArchiveWriter::writeNewObject(std::string_view className) {
    auto cls = std::find_if(classes_.begin(), classes_.end(),
                            [&](const auto& entry) { return entry.first == className; });
    if (cls != classes_.end()) {
        writeIndex(cls->second, true);
    } else {
        writeWord(0xFFFF);
        writeWord(ArchiveReader::kSchema);
        writeWord(static_cast<std::uint16_t>(className.size()));
        if (!className.empty())
            std::memcpy(extend(className.size()), className.data(), className.size());
        // The class record takes one index and its object the next, just as the reader adds a
        // class entry and then an object entry.
        classes_.emplace_back(std::string(className), nextIndex_++);
    }
    return nextIndex_++;
}

bool ArchiveWriter::writeReference(const void* object, std::string_view className) {
    if (!object) {
        writeWord(0);
        return false;
    }
    auto found = objects_.find(object);
    if (found != objects_.end()) {
        writeIndex(found->second, false);
        return false;
    }
    objects_.emplace(object, writeNewObject(className));
    return true;
}

bool ArchiveWriter::writeSoleReference(const void* object, std::string_view className) {
    if (!object) {
        writeWord(0);
        return false;
    }
    // Not recorded in objects_, so writing the same pointer again makes a second new object.
    writeNewObject(className);
    return true;
}

}  // namespace vyx::archive
