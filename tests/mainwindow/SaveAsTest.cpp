// System > Save As tells what is stored: the copy is committed before the new name and
// "Save As ended" are shown, no message waits while the program holds the write lock, and a
// copy the database refuses leaves the program on the system it had.
#include "tests/support/FailingCommit.h"
#include "tests/support/TypingFixture.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace testsupport;

namespace {

// The scripted answers, and at each message what another program finds in the file then.
class WatchedPrompts : public PromptScript {
public:
    std::function<void(const std::string&)> onMessage;
    ui::Answer message(const ui::MessageRequest& request) override {
        if (onMessage) onMessage(request.text);
        return PromptScript::message(request);
    }
};

class SaveAs : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        ui::setPrompts(&watched);
        type("Cook handles Boiling.");
    }
    void TearDown() override {
        ui::setPrompts(nullptr);
        TypingTest::TearDown();
    }
    // What another program sees: the rows stored under that system, and whether it can
    // write at once (no lock held).
    struct Seen {
        int rows = -1;
        bool wrote = false;
    };
    Seen otherProgram(const std::string& system) {
        db::Connection other;
        other.setConnectionString(db.path());
        Seen seen;
        if (!other.open(false)) return seen;
        sqlite3_busy_timeout(other.handle(), 0);
        db::Recordset rs;
        rs.setActiveConnection(&other);
        rs.setSource("SELECT COUNT(*) AS N FROM tblShape WHERE Project = '" + system + "'");
        if (rs.open()) seen.rows = rs.field("N").toInt();
        rs.close();
        seen.wrote = other.execute("CREATE TABLE IF NOT EXISTS tqOther (ID INTEGER)") &&
                     other.execute("DROP TABLE tqOther");
        other.close();
        return seen;
    }
    std::string caption() { return main->windowTitle().toStdString(); }

    WatchedPrompts watched;
};

TEST_F(SaveAs, TheCopyIsStoredBeforeItIsToldAndNoMessageWaitsUnderTheLock) {
    std::vector<std::string> lockedAt;
    Seen atEnd;
    std::string captionAtEnd;
    watched.onMessage = [&](const std::string& text) {
        const Seen seen = otherProgram("Kitchen");
        if (!seen.wrote) lockedAt.push_back(text);
        if (text == "Save As ended") {
            atEnd = seen;
            captionAtEnd = caption();
        }
    };
    watched.expectInput("Save as", "Kitchen");
    watched.expectMessage("Save As - started");
    watched.expectMessage("Save As ended");
    main->Item("mnuSaveAs")->trigger();
    EXPECT_TRUE(watched.finished());
    EXPECT_EQ(lockedAt, std::vector<std::string>{});
    EXPECT_GT(atEnd.rows, 0);
    EXPECT_NE(captionAtEnd.find("Kitchen"), std::string::npos) << captionAtEnd;
}

TEST_F(SaveAs, ACopyTheDatabaseRefusesLeavesTheProgramOnItsSystem) {
    const std::string system = TheSession().name;
    const size_t drawn = page().ShapesInOrder().size();
    watched.expectInput("Save as", "Kitchen");
    watched.expectMessage("Save As - started");
    watched.expectMessage("The model database");
    watched.onMessage = [&](const std::string& text) {
        if (text.rfind("Save As - started", 0) == 0) RefuseNextCommits(1);
    };
    main->Item("mnuSaveAs")->trigger();
    CommitsToRefuse() = 0;
    EXPECT_TRUE(watched.finished());
    EXPECT_EQ(TheSession().name, system);
    EXPECT_NE(caption().find(system), std::string::npos) << caption();
    EXPECT_EQ(otherProgram("Kitchen").rows, 0);
    EXPECT_EQ(page().ShapesInOrder().size(), drawn);

    // What the modeller draws next is stored with the system's other rows.
    type("Boiling yields Steam.");
    EXPECT_EQ(otherProgram("Kitchen").rows, 0);
    EXPECT_EQ(otherProgram(system).rows, 3);
}

}  // namespace
