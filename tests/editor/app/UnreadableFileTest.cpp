// Paths that name no readable document: a folder given on the command line, chosen in
// File > Open or left in the recent-file list, and a device. Each is refused with the
// messages of a file that cannot be read, naming it and why, and the program goes on. The
// whole run is made in a child process, so that a crash fails the test instead of ending
// the test program.
#include "ShellFixture.h"

#include "editor/model/CommandIds.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

using namespace vyx;

namespace {

// The File menu's entry for the n-th recent file (from 1), as the menu shows it.
QAction* RecentEntry(EditorMainWindow& frame, int n) {
    for (QAction* a : frame.menuBar()->actions()) {
        if (a->text() != "&File" || !a->menu()) continue;
        emit a->menu()->aboutToShow();
        for (QAction* item : a->menu()->actions())
            if (item->text().startsWith(QString("&%1 ").arg(n))) return item;
    }
    return nullptr;
}

// What the child found, written where the parent's expectation reads it.
[[noreturn]] void Finish(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.empty() ? "all refused" : problem.c_str());
    std::_Exit(problem.empty() ? 0 : 1);
}

}  // namespace

class UnreadableFile : public Shell {
protected:
    // The two messages of a path that cannot be read, in order: the first names it and why.
    void expectRefusal(const QString& path, const std::string& why = " is a folder, not a file.") {
        script.expectMessage("Failed to open document.\n" + path.toStdString() + why);
        script.expectMessage(path.toStdString() + " cannot be opened, or is not an Vyx file.");
    }
    // Empty when the script was followed and no document or window was left open.
    std::string check(const char* step) {
        if (!script.finished()) return std::string(step) + ": a message was not shown";
        if (!frame || frame->DocumentCount() != 0 || windowCount() != 0)
            return std::string(step) + ": a document was left open";
        return {};
    }
};

TEST_F(UnreadableFile, AFolderOrADeviceIsRefusedAndTheProgramGoesOn) {
    const QString folder = dir.filePath("drawings.vyx");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            script.onFailure = [](const std::string& what) { Finish("unexpected question: " + what); };
            QDir().mkpath(folder);
            expectRefusal(folder);
            frame = InitInstance(app, profile, dir.filePath("Vyx.ini"), {folder});
            if (std::string p = check("command line"); !p.empty()) Finish(p);

            script.expectOpenFile(folder.toStdString());
            expectRefusal(folder);
            frame->OnCommand(ID_FILE_OPEN);
            if (std::string p = check("File > Open"); !p.empty()) Finish(p);

            // A recent file whose path has since become a folder.
            const QString once = dir.filePath("once.vyx");
            QDir().rmdir(folder);
            profile.recentFiles.Add(once);
            QDir().mkpath(once);
            QAction* entry = RecentEntry(*frame, 1);
            if (!entry) Finish("no recent-file entry");
            expectRefusal(once);
            entry->trigger();
            if (std::string p = check("recent file"); !p.empty()) Finish(p);

            if (QFile::exists("/dev/zero")) {
                script.expectOpenFile("/dev/zero");
                expectRefusal("/dev/zero", " is not a plain file.");
                frame->OnCommand(ID_FILE_OPEN);
                if (std::string p = check("device"); !p.empty()) Finish(p);
            }
            Finish({});
        },
        ::testing::ExitedWithCode(0), "all refused");
}
