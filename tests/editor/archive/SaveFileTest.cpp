// Saving a document file: what is on disk afterwards, byte for byte and mode for mode.
#include "editor/archive/DocFile.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace vyx;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetApp();
        // Each process and test gets its own folder, so parallel runs do not share files;
        // remove_all first clears anything left by an earlier crash.
        dir = fs::temp_directory_path() / ("vyx-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        view = std::make_unique<SchemeView>(&doc);
        view->BindToScheme(-1);
    }
    void TearDown() override {
        // The view goes before ResetApp because destroying a view updates the application's
        // current view and document.
        view.reset();
        fs::remove_all(dir);
        ResetApp();
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    // EXPECT rather than ASSERT: a failed read still returns an empty buffer and the test carries
    // on to report it.
    static Bytes read(const std::string& p) {
        Bytes b;
        EXPECT_TRUE(archive::ReadFileBytes(p, b)) << p;
        return b;
    }
    static void writeRaw(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
    // The mask keeps the permission bits, including setuid, setgid and sticky, and drops the file
    // type bits.
    static mode_t modeOf(const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
    // An object with an instance at a place its percentages do not hit exactly.
    void fillWithInstance() {
        FigureParams po = DefaultParams(App(), FigureType::Object);
        auto* o = static_cast<CVyxObj*>(doc.AddFigure(view.get(), std::make_unique<CVyxObj>(0, 0, "Car", po, doc)));
        // Bounds 307 wide and 67 high, so an instance at 53, 29 gives uneven fractions of the
        // object's size.
        o->SetBounds(10, 10, 317, 77);
        o->CalcConnectionPoints();
        FigureParams pi = DefaultParams(App(), FigureType::Instance);
        pi.sizeFactor = 1;
        auto* i = static_cast<CInstance*>(
            doc.AddFigure(view.get(), std::make_unique<CInstance>(53, 29, "red", pi, doc)));
        o->AddInstance(i);
        o->DistributeInstances();
    }

    fs::path dir;
    VyxDocument doc;
    std::unique_ptr<SchemeView> view;
};

// Checks that nothing drifts between generations: two saves of one opened document are identical,
// and equal to the file it was opened from.
TEST_F(SaveFile, OpenedAndSavedTwiceGivesTheSameBytes) {
    fillWithInstance();
    const std::string first = path("first.vyx"), second = path("second.vyx");
    ASSERT_TRUE(archive::SaveDocumentFile(doc, first));
    // Each generation opened afresh and saved twice without an edit.
    std::string from = first;
    for (int round = 0; round < 3; ++round) {
        VyxDocument opened;
        ASSERT_TRUE(archive::OpenDocumentFile(opened, from));
        ASSERT_TRUE(archive::SaveDocumentFile(opened, second));
        const Bytes once = read(second);
        ASSERT_TRUE(archive::SaveDocumentFile(opened, second));
        EXPECT_EQ(read(second), once) << "round " << round;
        // Round 0 compares against the first save; later rounds compare against the previous
        // generation of second itself.
        EXPECT_EQ(once, read(from)) << "round " << round;
        from = second;
    }
}

// Two different modes are set in turn so that keeping a fixed default would fail one of the
// checks.
TEST_F(SaveFile, KeepsThePermissionsOfTheFileItReplaces) {
    const std::string p = path("private.vyx");
    writeRaw(p, "old");
    ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
    ASSERT_TRUE(archive::SaveDocumentFile(doc, p));
    EXPECT_EQ(modeOf(p), mode_t{0600});
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    ASSERT_TRUE(archive::SaveDocumentFile(doc, p));
    EXPECT_EQ(modeOf(p), mode_t{0640});
}

// The link must still be a link afterwards, and the target must hold the new document of two
// symbols.
TEST_F(SaveFile, WritesThroughASymbolicLinkToItsTarget) {
    fs::create_directories(dir / "real");
    const std::string target = path("real/model.vyx"), link = path("link.vyx");
    writeRaw(target, "old");
    fs::create_symlink(target, link);
    fillWithInstance();
    ASSERT_TRUE(archive::SaveDocumentFile(doc, link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(target).size(), read(link).size());
    VyxDocument back;
    ASSERT_TRUE(archive::OpenDocumentFile(back, target));
    EXPECT_EQ(back.schemes.front()->symbols.size(), 2u);
    // Nothing is left beside either of them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

// The modified flag is set first so the check afterwards shows a refused save does not clear it.
TEST_F(SaveFile, AReadOnlyDocumentIsRefusedAndLeftAlone) {
    const std::string p = path("locked.vyx");
    writeRaw(p, "old contents");
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    doc.SetModifiedFlag();
    {
        testsupport::PromptScript script;
        script.expectMessage("Access to " + p + " was denied.");
        EXPECT_FALSE(archive::SaveDocumentFile(doc, p));
    }
    EXPECT_TRUE(doc.IsModified());
    const Bytes after = read(p);
    EXPECT_EQ(std::string(after.begin(), after.end()), "old contents");
    EXPECT_EQ(modeOf(p), mode_t{0444});
    // Only the locked file is in the folder: the refused save left no other file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The parent folders do not exist, so the save fails and must create nothing in the test folder.
TEST_F(SaveFile, AFailedWriteLeavesNoFileBehind) {
    const std::string p = path("no/such/folder/x.vyx");
    testsupport::PromptScript script;
    script.expectMessage("Failed to save document.");
    EXPECT_FALSE(archive::SaveDocumentFile(doc, p));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
}

}  // namespace
