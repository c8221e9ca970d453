// Files that are no document, met through File > Open and File > Save As: a file of zeros
// is refused however long it is, and read no further than needed to tell; a pipe is never
// replaced by a saved document.
#include "ShellFixture.h"

#include "editor/app/SchemeFrame.h"
#include "editor/model/CommandIds.h"
#include "editor/model/VyxObj.h"

#include <filesystem>
#include <fstream>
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

TEST_F(Shell, AFileOfZerosIsRefusedAndALargeOneIsNotReadWhole) {
    Start({"-Embedding"});
    struct Case {
        const char* name;
        std::uintmax_t size;
    };
    for (const Case c : {Case{"zeros16.vyx", 16}, Case{"zeros300M.vyx", 300u << 20}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        std::ofstream(path.toStdString(), std::ios::binary).close();
        fs::resize_file(path.toStdString(), c.size);  // zeros, without using the disk
        script.expectOpenFile(path.toStdString());
        script.expectMessage("Unexpected file format.");
        script.expectMessage(path.toStdString() + " cannot be opened, or is not an Vyx file.");
        const long long before = BytesReadSoFar();
        frame->OnCommand(ID_FILE_OPEN);
        const long long after = BytesReadSoFar();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(frame->DocumentCount(), 0);
        EXPECT_EQ(windowCount(), 0);
        if (before >= 0) {
            EXPECT_LT(after - before, 1 << 20);
        }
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
