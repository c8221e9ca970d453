/*
 * Decodes the tagged archive format: integers, strings and counts come from the inline readers,
 * whose need() pulls more of the file through loadMore. Object references go through one table in
 * which index 0 is null and classes and objects share a single numbering, in the order they first
 * appear. A new class record adds a class entry and, right after it, an entry for that class's
 * first object. A later class tag reuses the earlier class entry for another new object.
 */
#include "editor/archive/ArchiveReader.h"

#include "editor/archive/FileBytes.h"

namespace vyx::archive {

namespace {
// Tags of the reference word: 0 is null, 0xFFFF introduces a class record, and the high bit marks
// a class index. 0x7FFF is followed by a 32-bit index whose top bit marks a class, and any other
// value is an existing object's index.
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
}  // namespace

// A null pointer gives an empty reader, so its first read raises end of file.
ArchiveReader::ArchiveReader(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(data ? size : 0), available_(size_) {
    table_.push_back(Entry{});  // index 0: no object
}

// Only a file still at its start lends its loaded bytes. Otherwise available_ is 0, and the first
// read loads from position 0 again.
ArchiveReader::ArchiveReader(FileBytes& file)
    : data_(file.data()), size_(file.size()), available_(file.start() == 0 ? file.loaded() : 0),
      file_(&file) {
    table_.push_back(Entry{});
}

// After Load the file's window may start elsewhere, so data_, base_ and available_ are taken anew
// and pos_ is recomputed to keep the absolute position. Asking past the whole size, reading from
// memory, or a failed load all raise end of file.
void ArchiveReader::loadMore(std::size_t bytes) {
    const std::size_t at = position();
    if (bytes > remaining() || !file_ || !file_->Load(at, at + bytes))
        endOfFile();
    data_ = file_->data();
    base_ = file_->start();
    available_ = file_->loaded();
    pos_ = at - base_;
}

void ArchiveReader::endOfFile() {
    throw ArchiveError(ArchiveError::Cause::EndOfFile, "unexpected end of file");
}

// A byte below 0xFF is the length; otherwise a word below 0xFFFF is; otherwise a 32-bit int
// follows. A 0xFFFE word marks 16-bit text and starts the prefix again. For example, the bytes FF
// FE FF 03 give a wide string of 3 characters.
std::size_t ArchiveReader::readStringLength(bool& wide) {
    wide = false;
    std::uint8_t b = readByte();
    if (b < 0xFF)
        return b;
    std::uint16_t w = readWord();
    if (w == 0xFFFE) {
        // 16-bit characters; the length that follows counts characters.
        wide = true;
        b = readByte();
        if (b < 0xFF)
            return b;
        w = readWord();
    }
    if (w < 0xFFFF)
        return w;
    std::int32_t n = readInt();
    if (n < 0)
        throw ArchiveError(ArchiveError::Cause::Generic, "negative string length");
    return static_cast<std::size_t>(n);
}

std::string ArchiveReader::readString() {
    bool wide = false;
    std::size_t n = readStringLength(wide);
    if (!wide) {
        need(n);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    // A wide length is checked against half the remaining bytes before reserving. Asking need for
    // one byte past the data then raises end of file, so a huge length never allocates.
    if (n > remaining() / 2)
        need(remaining() + 1);
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint16_t c = readWord();
        s.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return s;
}

// A word count, with 0xFFFF escaping to a 32-bit int. For example, 100 elements of at least 8
// bytes need 800 bytes left. With minElementSize 0 the count is not bounded by the data.
std::size_t ArchiveReader::readCount(std::size_t minElementSize) {
    std::size_t n = readWord();
    if (n == 0xFFFF) {
        std::int32_t big = readInt();
        if (big < 0)
            throw ArchiveError(ArchiveError::Cause::Generic, "negative count");
        n = static_cast<std::size_t>(big);
    }
    if (minElementSize && n > remaining() / minElementSize)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "count beyond the end of file");
    return n;
}

std::size_t ArchiveReader::readIntCount(std::size_t elementSize) {
    std::int32_t n = readInt();
    if (n < 0)
        throw ArchiveError(ArchiveError::Cause::Generic, "negative count");
    if (elementSize && static_cast<std::size_t>(n) > remaining() / elementSize)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "count beyond the end of file");
    return static_cast<std::size_t>(n);
}

// Index 0, an index past the table and an index naming an object all count as unknown classes.
std::string_view ArchiveReader::className(std::size_t classIndex) const {
    if (classIndex == 0 || classIndex >= table_.size() || !table_[classIndex].isClass)
        throw ArchiveError(ArchiveError::Cause::BadIndex, "reference to an unknown class");
    return *table_[classIndex].name;
}

ArchiveReader::Reference ArchiveReader::newObjectOf(std::size_t classIndex) {
    Reference ref;
    ref.kind = Reference::Kind::New;
    ref.className = className(classIndex);
    // The new entry shares the class's name pointer and has no object until bindNew, so a
    // reference to it before binding is refused by existingObject.
    table_.push_back(Entry{false, table_[classIndex].name, nullptr});
    ref.index = table_.size() - 1;
    return ref;
}

ArchiveReader::Reference ArchiveReader::existingObject(std::size_t objectIndex) {
    Reference ref;
    // A short-form 0 never reaches here, since it is the null tag, but a big-form 0 does and gives
    // the null reference.
    if (objectIndex == 0)
        return ref;
    if (objectIndex >= table_.size() || table_[objectIndex].isClass ||
        !table_[objectIndex].object)
        throw ArchiveError(ArchiveError::Cause::BadIndex, "reference to an unknown object");
    ref.kind = Reference::Kind::Existing;
    ref.className = *table_[objectIndex].name;
    ref.object = table_[objectIndex].object;
    ref.index = objectIndex;
    return ref;
}

ArchiveReader::Reference ArchiveReader::readReference() {
    std::uint16_t w = readWord();
    if (w == kNullTag)
        return Reference{};
    // The schema word is checked only after the name is read, so the error can name the class.
    if (w == kNewClassTag) {
        std::uint16_t schema = readWord();
        std::uint16_t len = readWord();
        need(len);
        std::string name(reinterpret_cast<const char*>(data_ + pos_), len);
        pos_ += len;
        if (schema != kSchema)
            throw ArchiveError(ArchiveError::Cause::BadSchema, "unknown schema of class " + name);
        classNames_.push_back(std::move(name));
        table_.push_back(Entry{true, &classNames_.back(), nullptr});
        return newObjectOf(table_.size() - 1);
    }
    if (w == kBigObjectTag) {
        // For example, 0x80000005 is a new object of the class at index 5, and 0x00000005 is the
        // existing object 5.
        std::uint32_t v = static_cast<std::uint32_t>(readInt());
        if (v & kBigClassTag)
            return newObjectOf(v & ~kBigClassTag);
        return existingObject(v);
    }
    // Short forms: 0x8003 is a new object of class 3, and 0x0003 is the existing object 3.
    if (w & kClassTag)
        return newObjectOf(w & ~kClassTag);
    return existingObject(w);
}

// Only a New reference can be bound; binding the same one twice replaces the pointer.
void ArchiveReader::bindNew(const Reference& ref, void* object) {
    if (ref.kind != Reference::Kind::New || ref.index >= table_.size())
        throw ArchiveError(ArchiveError::Cause::Generic, "no new object to bind");
    table_[ref.index].object = object;
}

}  // namespace vyx::archive
