// Files that are no document, met through File > Open and File > Save As: a file of zeros,
// or a document whose length or count claims more than the file holds, is refused however
// long the file is, and read no further than needed to tell; a pipe is never replaced by a
// saved document.
#include "ShellFixture.h"

#include "editor/app/SchemeFrame.h"
#include "editor/model/CommandIds.h"
#include "editor/model/VyxObj.h"
#include "tests/editor/archive/FileBuilder.h"

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>

using namespace vyx;
namespace fs = std::filesystem;

namespace {

// Bytes this process has read from files so far, or -1 where the system does not count.
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace

namespace {

// A small document of one scheme (an object "Car", a process, an effect link between
// them) and no things, with where each of its lengths and counts is stored.
struct MarkedDocument {
    filebuilder::Bytes bytes;
    struct Field {
        std::size_t at = 0;
        std::size_t width = 0;  // of the stored field; the name's includes its three letters
    };
    std::map<std::string, Field> fields;
};

MarkedDocument SmallDocument() {
    using namespace filebuilder;
    MarkedDocument doc;
    IndexedFile d;
    Builder& f = d.f;
    auto mark = [&](const char* field, std::size_t width) { doc.fields[field] = {f.b.size() - width, width}; };
    f.u16(1);
    mark("scheme count", 2);
    d.newObject("VIEW_DATA");
    f.u16(3);
    mark("symbol count", 2);
    d.newObject("CVyxObj");
    Common car = thing("CVyxObj", 19, 1).c;
    car.name = "Car";
    const std::size_t nameAt = f.b.size() + 16;  // after the four coordinates
    common(f, car, true);
    doc.fields["name"] = {nameAt, 4};
    f.u16(0);
    mark("instance count", 2);
    texts(f);
    d.newObject("CProcess");
    symbolRecord(d, thing("CProcess", 20, 2, 300), true);
    d.newObject("CLink");
    symbolRecord(d, link(9, {2, 1}), true);
    doc.fields["end id count"] = {f.b.size() - 12, 4};
    f.i32(0).i32(1).i32(1);
    f.u16(0);
    mark("thing count", 2);
    f.i32(2).i32(3);
    doc.bytes = f.b;
    return doc;
}

// The small document with one of its fields stored as `stored`.
filebuilder::Bytes WithField(const MarkedDocument& doc, const std::string& field, const filebuilder::Builder& stored) {
    filebuilder::Bytes bytes = doc.bytes;
    const MarkedDocument::Field at = doc.fields.at(field);
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at.at);
    bytes.insert(bytes.erase(first, first + static_cast<std::ptrdiff_t>(at.width)), stored.b.begin(), stored.b.end());
    return bytes;
}

}  // namespace

class NotADocument : public Shell {
protected:
    // The bytes as a file of `size` bytes (zeros after them), without using the disk.
    QString write(const char* name, const filebuilder::Bytes& bytes, std::uintmax_t size) {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        fs::resize_file(path.toStdString(), std::max<std::uintmax_t>(size, bytes.size()));
        return path;
    }
    // File > Open of a file it refuses; answers the bytes read meanwhile, or -1 where the
    // system does not count them.
    long long openRefused(const QString& path) {
        script.expectOpenFile(path.toStdString());
        script.expectMessage("Unexpected file format.");
        script.expectMessage(path.toStdString() + " cannot be opened, or is not an Vyx file.");
        const long long before = BytesReadSoFar();
        frame->OnCommand(ID_FILE_OPEN);
        const long long after = BytesReadSoFar();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(frame->DocumentCount(), 0);
        return before < 0 ? -1 : after - before;
    }
};

TEST_F(NotADocument, AFileOfZerosIsRefusedAndALargeOneIsNotReadWhole) {
    Start({"-Embedding"});
    struct Case {
        const char* name;
        std::uintmax_t size;
    };
    for (const Case c : {Case{"zeros16.vyx", 16}, Case{"zeros300M.vyx", 300u << 20}}) {
        SCOPED_TRACE(c.name);
        const long long read = openRefused(write(c.name, {}, c.size));
        EXPECT_EQ(windowCount(), 0);
        if (read >= 0) {
            EXPECT_LT(read, 1 << 20);
        }
    }
}

// A length or count beyond the bytes the file holds is refused where it is read: the bytes
// it claims are neither read nor made room for, however large the file.
TEST_F(NotADocument, AHugeLengthOrCountIsRefusedWithoutReadingOn) {
    Start({"-Embedding"});
    using filebuilder::Builder;
    const MarkedDocument valid = SmallDocument();
    script.expectOpenFile(write("valid.vyx", valid.bytes, 0).toStdString());
    frame->OnCommand(ID_FILE_OPEN);
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(frame->DocumentCount(), 1);
    ASSERT_EQ(doc()->schemes[0]->symbols.size(), 3u);
    frame->OnCommand(ID_FILE_CLOSE);
    Settle();
    ASSERT_EQ(frame->DocumentCount(), 0);

    constexpr std::int32_t kHuge = 0x7FFFFFFF;
    const Builder longCount = Builder{}.u16(0xFFFF).i32(kHuge);
    struct Case {
        const char* field;
        Builder stored;
    };
    const Case cases[] = {
        {"scheme count", longCount},
        {"symbol count", longCount},
        {"name", Builder{}.u8(0xFF).u16(0xFFFF).i32(kHuge)},
        {"name", Builder{}.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).i32(kHuge)},  // 16-bit text
        {"instance count", longCount},
        {"end id count", Builder{}.i32(kHuge)},
        {"thing count", longCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A large file, though smaller than the field claims.
        const long long read = openRefused(write("huge.vyx", WithField(valid, c.field, c.stored), 300u << 20));
        if (read >= 0) {
            EXPECT_LT(read, 1 << 20);
        }
    }
}

// A name that claims most of a large file is read, as a document may hold one, but the
// reading stops where it fails instead of reading on to the end of the file, and the
// second reading, as 1.5, reads on from the bytes the first one took.
TEST_F(NotADocument, AReadingThatFailsHasReadNoFurtherThanItGot) {
    Start({"-Embedding"});
    constexpr std::int32_t kClaimed = 20 << 20;
    const filebuilder::Bytes bytes =
        WithField(SmallDocument(), "name", filebuilder::Builder{}.u8(0xFF).u16(0xFFFF).i32(kClaimed));
    const long long read = openRefused(write("long.vyx", bytes, 3 * kClaimed / 2));
    if (read >= 0) {
        EXPECT_LT(read, kClaimed + (1 << 20));
    }
}

TEST_F(Shell, SaveAsOntoAPipeIsRefusedAndLeavesThePipe) {
    Start({"-Embedding"});
    VyxDocument* document = frame->OnFileNew();
    add(std::make_unique<CVyxObj>(40, 40, "Car", params(FigureType::Object), *document));
    const QString pipe = dir.filePath("pipe.vyx");
    ASSERT_EQ(::mkfifo(pipe.toStdString().c_str(), 0644), 0);
    script.expectSaveFile(pipe.toStdString());
    script.expectMessage("Failed to save document.");
    frame->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(script.finished());
    struct stat st {};
    ASSERT_EQ(::stat(pipe.toStdString().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(frame->DocumentPath(*document), QString());
    EXPECT_EQ(frame->Frames()[0]->windowTitle(), "vyx1");
    EXPECT_EQ(QDir(dir.path()).entryList({"pipe.vyx*"}, QDir::Files | QDir::System).size(), 1);
}
