// The files the program writes for the modeller on a disk that takes no more: the message
// names the file, and the file is there whole or not at all (an earlier one as it was).
#include "tests/support/TypingFixture.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// A disk that takes no more than `bytes` into any file the program writes: a longer write
// fails, as on a full disk (the process is not stopped for it). Undone when it goes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

class WrittenFiles : public TypingTest {
protected:
    std::filesystem::path previousFolder;
    void SetUp() override {
        TypingTest::SetUp();
        // Exports go to the current folder.
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(db.folder());
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        TypingTest::TearDown();
    }
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in a folder, sorted.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WrittenFiles, AnExportOnAFullDiskNamesTheFileAndLeavesTheEarlierOneAsItWas) {
    type("Cook handles Boiling.");
    const std::string shapes = "Thornquistal_System1_tblShape.txt";
    { std::ofstream(shapes, std::ios::binary) << "the earlier export\r\n"; }
    const std::vector<std::string> before = namesIn(db.folder());

    prompts.expectMessage("Export System?", ui::Answer::OK);
    prompts.expectMessage("The file " + shapes + " cannot be written: File too large");
    prompts.expectMessage("System Export - failed");
    {
        const FullDisk full(64);
        main->Item("mnuExportToTable")->trigger();
    }
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(contents(shapes), "the earlier export\r\n");
    EXPECT_EQ(namesIn(db.folder()), before) << "no part of a file is left";

    // With room again, both files are written whole.
    prompts.expectMessage("Export System?", ui::Answer::OK);
    prompts.expectMessage("System Export - successful");
    main->Item("mnuExportToTable")->trigger();
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(contents(shapes).rfind("ID,Name,", 0), 0u);
    EXPECT_NE(contents("Thornquistal_System1_tblConnector.txt").find("handles"), std::string::npos);
}

// The sample file of the first import is made whole or not at all: a folder left with an
// empty one would never get the sample.
TEST_F(WrittenFiles, TheSampleFileOnAFullDiskIsNamedAndMadeWholeAtTheNextImport) {
    const std::filesystem::path systems = std::filesystem::path(db.folder()) / "Systems";
    const std::string sample = (systems / "Systems100.txt").string();
    prompts.expectMessage("The file " + sample + " cannot be written: File too large");
    prompts.expectOpenFile("");  // the modeller cancels
    {
        const FullDisk full(16);
        main->Item("mnuImportFromFile")->trigger();
    }
    EXPECT_TRUE(prompts.finished());
    EXPECT_FALSE(std::filesystem::exists(sample));

    prompts.expectOpenFile("");
    main->Item("mnuImportFromFile")->trigger();
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(contents(sample), "\"A handles Bing.\"\r\n\"A can be in or out.\"\r\n"
                                "\"Bing requires C.\"\r\n\"A relates to C.\"\r\n");
    EXPECT_EQ(namesIn(systems), std::vector<std::string>{"Systems100.txt"});
}

}  // namespace
