// Length forms, counts and object references of the archive, byte for byte and back.
#include "editor/archive/ArchiveReader.h"
#include "editor/archive/ArchiveWriter.h"

#include <gtest/gtest.h>

#include <vector>

using vyx::archive::ArchiveError;
using vyx::archive::ArchiveReader;
using vyx::archive::ArchiveWriter;
using Bytes = std::vector<std::uint8_t>;
using Kind = ArchiveReader::Reference::Kind;

namespace {

// Callers assert the size first, so n never runs past b.
Bytes prefixOf(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); }

// Returns the cause of the ArchiveError that read throws on a fresh reader over data; if read
// returns, ADD_FAILURE fails the test even when Generic, the answer given then, was the expected
// cause.
ArchiveError::Cause causeOf(const Bytes& data, void (*read)(ArchiveReader&)) {
    ArchiveReader r(data);
    try {
        read(r);
    } catch (const ArchiveError& e) {
        return e.cause();
    }
    ADD_FAILURE() << "no archive error";
    return ArchiveError::Cause::Generic;
}

}  // namespace

// -2 goes out as its four two's-complement bytes, low byte first, as the word does; reading after
// the last byte throws instead of returning a value.
TEST(ArchivePrimitives, IntegersAreLittleEndian) {
    ArchiveWriter w;
    w.writeInt(-2);
    w.writeWord(0x1234);
    w.writeByte(0xAB);
    EXPECT_EQ(w.bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xAB}));
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_EQ(r.readWord(), 0x1234);
    EXPECT_EQ(r.readByte(), 0xAB);
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.readByte(), ArchiveError);
}

// Lengths up to 254 take one byte; from 255 a 0xFF byte is followed by a 16-bit length; 0xFFFE and
// above take 0xFF, the word 0xFFFF and a 32-bit length. 0xFFFE cannot be a word length because
// that word announces wide characters, as the next test shows.
TEST(ArchivePrimitives, StringLengthForms) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10005, {0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // The final 'y' shows that the last byte read back is the last one written.
        if (!text.empty())
            text.back() = 'y';
        ArchiveWriter w;
        w.writeString(text);
        // ASSERT ends the case before prefixOf would copy past a short buffer.
        ASSERT_EQ(w.bytes().size(), c.prefix.size() + c.length);
        EXPECT_EQ(prefixOf(w.bytes(), c.prefix.size()), c.prefix);
        ArchiveReader r(w.bytes());
        EXPECT_EQ(r.readString(), text);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(ArchivePrimitives, WideStringsAreNarrowed) {
    // 0xFF 0xFFFE announces 16-bit characters with a length counted in characters.
    Bytes shortForm{0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 0x00, 0x01};
    // After the prefix come two bytes per character, low first: 'a', 'b' and 0x0100, which has no
    // one-byte form and becomes '?'.
    ArchiveReader r1(shortForm);
    EXPECT_EQ(r1.readString(), "ab?");
    EXPECT_TRUE(r1.atEnd());

    // Here 256 characters are announced: the count follows a further 0xFF as a 16-bit word, and
    // each 0x00E9 narrows to the single byte 0xE9.
    Bytes longForm{0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01};
    for (int i = 0; i < 256; ++i) {
        longForm.push_back(0xE9);
        longForm.push_back(0);
    }
    ArchiveReader r2(longForm);
    EXPECT_EQ(r2.readString(), std::string(256, '\xE9'));
    EXPECT_TRUE(r2.atEnd());
}

// Every case must throw ArchiveError, whether the length is too large, negative, or the bytes stop
// inside the prefix or a character.
TEST(ArchivePrimitives, StringLengthsTheDataCannotHoldAreErrors) {
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                          // byte length past the end
        {0xFF, 0x00, 0x01},                        // word length, no characters
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // int length of 2 GB
        {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}, // negative int length
        {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'},     // half a wide character missing
        {0xFF, 0xFE},                              // prefix cut off
    };
    for (const Bytes& data : cases)
        EXPECT_THROW(ArchiveReader(data).readString(), ArchiveError);
}

// Counts below 0xFFFF take one 16-bit word; 0xFFFF and above take the word 0xFFFF and then 32
// bits, so 0x12345 becomes FF FF 45 23 01 00.
TEST(ArchivePrimitives, CountForms) {
    struct Case {
        std::size_t count;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ArchiveWriter w;
        w.writeCount(c.count);
        EXPECT_EQ(w.bytes(), c.bytes);
        Bytes data = c.bytes;
        data.insert(data.end(), c.count, 0);  // room for one byte per element
        ArchiveReader r(data);
        EXPECT_EQ(r.readCount(1), c.count);
    }
}

TEST(ArchivePrimitives, CountsTheDataCannotHoldAreErrors) {
    using C = ArchiveError::Cause;
    // readCount's argument is the size of one element: 3 elements of 2 bytes need 6, only 5
    // follow, so EndOfFile.
    EXPECT_EQ(causeOf({0x03, 0x00, 1, 2, 3, 4, 5}, [](ArchiveReader& r) { r.readCount(2); }),
              C::EndOfFile);
    // A 32-bit count with every bit set is refused as Generic, while 0x7FFFFFFF elements of 2
    // bytes is only too long for the data.
    EXPECT_EQ(causeOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                      [](ArchiveReader& r) { r.readCount(2); }),
              C::Generic);
    EXPECT_EQ(causeOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                      [](ArchiveReader& r) { r.readCount(2); }),
              C::EndOfFile);
    // readIntCount reads its count as 32 bits directly: all bits set is Generic, and 2 elements of
    // 4 bytes after the count find only 4, so EndOfFile.
    EXPECT_EQ(causeOf({0xFF, 0xFF, 0xFF, 0xFF}, [](ArchiveReader& r) { r.readIntCount(4); }),
              C::Generic);
    EXPECT_EQ(causeOf({0x02, 0x00, 0x00, 0x00, 1, 0, 0, 0},
                      [](ArchiveReader& r) { r.readIntCount(4); }),
              C::EndOfFile);
}

TEST(ArchivePrimitives, ReferencesOfOneClass) {
    int a = 0, b = 0;
    ArchiveWriter w;
    // writeReference answers true only for a pointer not written before; a repeat and null answer
    // false.
    EXPECT_TRUE(w.writeReference(&a, "CLabel"));
    EXPECT_TRUE(w.writeReference(&b, "CLabel"));
    EXPECT_FALSE(w.writeReference(&a, "CLabel"));
    EXPECT_FALSE(w.writeReference(nullptr, "CLabel"));
    // class record (index 1), a (2), class index 1, b (3), index of a, null.
    EXPECT_EQ(w.bytes(), (Bytes{0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C', 'L', 'a', 'b', 'e', 'l',
                                0x01, 0x80, 0x02, 0x00, 0x00, 0x00}));
    ArchiveReader r(w.bytes());
    auto ra = r.readReference();
    EXPECT_EQ(ra.kind, Kind::New);
    EXPECT_EQ(ra.className, "CLabel");
    EXPECT_EQ(ra.index, 2u);
    // bindNew ties index 2 to &a, which is what lets the later Existing reference return &a.
    r.bindNew(ra, &a);
    auto rb = r.readReference();
    EXPECT_EQ(rb.kind, Kind::New);
    EXPECT_EQ(rb.index, 3u);
    r.bindNew(rb, &b);
    auto again = r.readReference();
    EXPECT_EQ(again.kind, Kind::Existing);
    EXPECT_EQ(again.object, &a);
    EXPECT_EQ(again.className, "CLabel");
    EXPECT_EQ(r.readReference().kind, Kind::Null);
    EXPECT_TRUE(r.atEnd());
}

TEST(ArchivePrimitives, IndexesFrom0x7FFFUseTheLongForm) {
    // 0x7FFE objects of one class, then a second class: its index lands on 0x7FFF+1.
    std::vector<int> objects(0x8001);
    int late = 0;
    ArchiveWriter w;
    for (int i = 0; i < 0x7FFE; ++i)
        w.writeReference(&objects[i], "A");  // class 1, objects 2 .. 0x7FFF
    std::size_t mark = w.bytes().size();
    w.writeReference(&objects[0x7FFE], "B");  // class 0x8000, object 0x8001
    w.writeReference(&late, "B");             // class index 0x8000: long class form
    w.writeReference(&objects[0x7FFD], "A");  // object 0x7FFF: long object form
    w.writeReference(&objects[1], "A");       // object 3: short form
    Bytes tail(w.bytes().begin() + mark, w.bytes().end());
    EXPECT_EQ(tail, (Bytes{0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00, 'B',
                           0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80,
                           0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00,
                           0x03, 0x00}));

    ArchiveReader r(w.bytes());
    // Reads back every new reference written before late: the 0x7FFE A objects and the first B
    // object, 0x7FFF in all, each bound to the writer's element.
    for (int i = 0; i < 0x7FFF; ++i) {
        auto ref = r.readReference();
        ASSERT_EQ(ref.kind, Kind::New);
        r.bindNew(ref, &objects[i]);
    }
    auto lateRef = r.readReference();
    EXPECT_EQ(lateRef.kind, Kind::New);
    EXPECT_EQ(lateRef.className, "B");
    // Indexes count classes and objects together: 1 for A, 0x7FFE for its objects, 1 for B and 1
    // for its first object reach 0x8001, so late is 0x8002.
    EXPECT_EQ(lateRef.index, 0x8002u);
    r.bindNew(lateRef, &late);
    auto big = r.readReference();
    EXPECT_EQ(big.kind, Kind::Existing);
    EXPECT_EQ(big.object, &objects[0x7FFD]);
    EXPECT_EQ(r.readReference().object, &objects[1]);
    EXPECT_TRUE(r.atEnd());
}

TEST(ArchivePrimitives, MalformedReferencesAreErrors) {
    using C = ArchiveError::Cause;
    // The loop has no way out but an exception, so each case must end in an ArchiveError, whose
    // cause is compared.
    auto read = [](ArchiveReader& r) {
        for (;;) {
            auto ref = r.readReference();
            if (ref.kind == Kind::New)
                r.bindNew(ref, &r);
        }
    };
    struct Case {
        const char* what;
        Bytes data;
        C cause;
    };
    const Case cases[] = {
        {"object index never given", {0x05, 0x00}, C::BadIndex},
        {"class index never given", {0x05, 0x80}, C::BadIndex},
        {"class index naming an object",
         {0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00, 'A', 0x02, 0x80}, C::BadIndex},
        {"object index naming a class",
         {0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00, 'A', 0x01, 0x00}, C::BadIndex},
        {"long class index out of range", {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80}, C::BadIndex},
        {"long object index out of range", {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x00}, C::BadIndex},
        {"schema other than 1", {0xFF, 0xFF, 0x02, 0x00, 0x01, 0x00, 'A'}, C::BadSchema},
        {"class name past the end", {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'A'}, C::EndOfFile},
        {"tag cut off", {0xFF}, C::EndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(causeOf(c.data, read), c.cause);
    }
}
