#pragma once
// One list of a record's fields serves both directions: a record's field function names
// each field once, in its stored order, and is handed either a FieldWriter or a
// FieldReader, so the order can never differ between writing and reading.
#include "editor/archive/ArchiveReader.h"
#include "editor/archive/ArchiveWriter.h"

#include <cstdint>
#include <string>

namespace vyx::archive {

struct FieldWriter {
    ArchiveWriter& ar;
    void operator()(std::int32_t v) const { ar.writeInt(v); }
    void operator()(std::uint8_t v) const { ar.writeByte(v); }
    void operator()(const std::string& v) const { ar.writeString(v); }
};

struct FieldReader {
    ArchiveReader& ar;
    void operator()(std::int32_t& v) const { v = ar.readInt(); }
    void operator()(std::uint8_t& v) const { v = ar.readByte(); }
    void operator()(std::string& v) const { v = ar.readString(); }
};

}  // namespace vyx::archive
