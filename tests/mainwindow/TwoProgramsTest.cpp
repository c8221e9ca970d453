// Two programs on one model file: the running main window, and another program writing
// through a connection of its own to the same file, as a second copy of the program does.
#include "platform/db/Connection.h"
#include "store/ModelDatabase.h"
#include "store/OpmTypes.h"
#include "tests/support/TypingFixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

const char* const kChangedElsewhere =
    "The model database did not accept the change: another program changed this diagram "
    "meanwhile";

// The other program: its statements are committed one by one, or, after begin(), held
// uncommitted with the file's write lock until it commits.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) {
        connection_.setConnectionString(path);
        EXPECT_TRUE(connection_.open(false)) << connection_.lastError();
    }
    ~OtherProgram() {
        if (gConnection.handle()) sqlite3_busy_timeout(gConnection.handle(), 2000);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void run(const std::vector<std::string>& statements) {
        for (const std::string& sql : statements)
            ASSERT_TRUE(connection_.execute(sql)) << sql << ": " << connection_.lastError();
    }
    void begin() { ASSERT_TRUE(connection_.execute("BEGIN IMMEDIATE")) << connection_.lastError(); }
    // The held work is committed the moment the program waits for the file, as when the
    // other program ends its command while this one waits for the lock.
    void commitWhenWaitedFor() {
        sqlite3_busy_handler(
            gConnection.handle(),
            [](void* self, int) {
                auto& other = static_cast<OtherProgram*>(self)->connection_;
                if (!sqlite3_get_autocommit(other.handle())) {
                    EXPECT_TRUE(other.execute("COMMIT")) << other.lastError();
                }
                return 1;
            },
            this);
    }

private:
    db::Connection connection_;
};

// The other program's Zoom In on Driving: the diagram "0.1" at index 1 with the enlarged
// copy, and the thing's row pointing at it.
std::vector<std::string> ZoomInOnDriving() {
    return {"INSERT INTO tblShape (Name, VisioName, Type, ParentID, SD, Project, PinX, PinY, "
            "Width, Height, CharSize, iSD, iZoomedSD, ZoomStatus, DeleteStatus, "
            "Non_Comprehensive, Vertical, Horizontal) VALUES ('Driving', 'Process', " +
                OpmTypes::Sql(OPMType::Process) +
                ", -1, '0.1', 'System1', 4, 4, 6, 4, 0.25, 1, 0, TRUE, FALSE, FALSE, 1, 1)",
            "UPDATE tblShape SET iZoomedSD = 1 WHERE SD = '0' AND Name = 'Driving'"};
}

class TwoPrograms : public TypingTest {
protected:
    void storeRows() override {
        TheSession().name = "System1";
        insertShape(shapeSpecAt("Car", OPMType::Object, 2, 2));
        insertShape(shapeSpecAt("Driving", OPMType::Process, 6, 2));
    }

    // Every row of both tables, as text, in order.
    static Names allRows() {
        Names out;
        for (const char* table : {"tblShape", "tblConnector"}) {
            const auto rows = queryRows(std::string("SELECT * FROM ") + table + " ORDER BY ID");
            for (size_t r = 0; !rows.empty() && r < rows[0].size(); ++r) {
                std::string row = table;
                for (const auto& column : rows) row += "|" + column[r].toString();
                out.push_back(row);
            }
        }
        return out;
    }
    // The things the page of the top diagram shows, and those its rows hold, sorted.
    Names thingsOnPage() {
        Names out;
        for (const drawing::Shape& s : TheSession().windows.at(0)->myPage().ShapesInOrder())
            if (OpmTypes::IsThing(pagelookup::TypeOf(s))) out.push_back(s.Text());
        std::sort(out.begin(), out.end());
        return out;
    }
    static Names thingsStoredOnTop() {
        Names out;
        const auto rows = queryRows("SELECT Name FROM tblShape WHERE Project = 'System1' AND SD = "
                                    "'0' AND NOT IFNULL(DeleteStatus, FALSE) AND Type IN " +
                                    OpmTypes::SqlList(OpmTypes::IsThing));
        for (const db::Value& v : rows.at(0)) out.push_back(v.toString());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Both programs zoom in on the same diagram: the second takes the next free diagram, whether
// the first had ended its command before or ends it while the second waits for the file.
TEST_F(TwoPrograms, TwoZoomInsNeverTakeTheSameDiagram) {
    for (const bool whileWaiting : {false, true}) {
        SCOPED_TRACE(whileWaiting ? "committed while this one waits" : "committed before");
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape"));
        storeRows();
        restart();
        OtherProgram other(db.path());
        if (whileWaiting) {
            other.begin();
            other.run(ZoomInOnDriving());
            other.commitWhenWaitedFor();
        } else {
            other.run(ZoomInOnDriving());
        }

        clickOn(shapeNamed("Car"));
        main->Item("mnuZoomIn")->trigger();
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(prompts.messages.size(), 0u);

        const auto car = queryRows("SELECT SD, iSD FROM tblShape WHERE Name = 'Car' AND ZoomStatus");
        ASSERT_EQ(car.at(0).size(), 1u);
        EXPECT_EQ(car[0][0].toString(), "0.2");
        EXPECT_EQ(car[1][0].toInt(), 2);
        EXPECT_EQ(countRows("tblShape", "SD = '0.1' OR iSD = 1"), 1) << "the other's diagram";
        ASSERT_GE(TheSession().currentDiagram, 0);
        EXPECT_EQ(TheSession().CurrentDiagramId(), "0.2");
        EXPECT_EQ(countRows("tblShape", "iSD = " + std::to_string(TheSession().currentDiagram) +
                                            " AND SD <> '0.2'"),
                  0);
    }
}

// The other program renumbers, renames or deletes what the page shows, then this one edits
// the page: the edit is refused, said once, nothing of it is stored, and the page shows the
// rows again.
TEST_F(TwoPrograms, AnEditOfAPageChangedElsewhereIsRefusedAndThePageDrawnAgain) {
    enum class Edit { Link, Drop };
    struct Case {
        const char* what;
        std::vector<std::string> elsewhere;
        Edit edit;
        bool nextEditStored = true;  // a deleted system takes no edits
    };
    const std::string moveDown =
        " SET SD = '0.1' || substr(SD, 2), iSD = iSD + 1 WHERE Project = 'System1'";
    const Case cases[] = {
        {"its diagram renumbered by a Zoom Out",
         {"UPDATE tblShape" + moveDown, "UPDATE tblConnector" + moveDown,
          "INSERT INTO tblShape (Name, VisioName, Type, ParentID, SD, Project, PinX, PinY, Width, "
          "Height, CharSize, iSD, iZoomedSD, ZoomStatus, DeleteStatus, Non_Comprehensive, "
          "Vertical, Horizontal) VALUES ('Transport', 'Process', " +
              OpmTypes::Sql(OPMType::Process) +
              ", -1, '0', 'System1', 4, 4, 1.5, 0.75, 0.25, 0, 1, FALSE, FALSE, FALSE, 1, 1)"},
         Edit::Link},
        {"its system renamed",
         {"UPDATE tblShape SET Project = 'Fleet'", "UPDATE tblConnector SET Project = 'Fleet'"},
         Edit::Drop},
        {"its system deleted",
         {"UPDATE tblShape SET DeleteStatus = TRUE", "UPDATE tblConnector SET DeleteStatus = TRUE"},
         Edit::Drop, false},
        {"a thing the link joins deleted", {"DELETE FROM tblShape WHERE Name = 'Driving'"},
         Edit::Link},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape"));
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblConnector"));
        storeRows();
        restart();
        if (c.edit == Edit::Link) {
            clickOn(shapeNamed("Car"));
            clickOn(shapeNamed("Driving"), true);
            ASSERT_EQ(page().Selection().Count(), 2);
        }
        {
            OtherProgram other(db.path());
            other.run(c.elsewhere);
        }
        const Names rowsBefore = allRows();

        const size_t said = prompts.messages.size();
        if (c.edit == Edit::Drop) prompts.expectInput("Please enter", "Truck");
        prompts.expectMessage(kChangedElsewhere);
        clickTool(c.edit == Edit::Drop ? OPMType::Object : OPMType::Agent);
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(prompts.messages.size(), said + 1);
        EXPECT_EQ(allRows(), rowsBefore);
        EXPECT_EQ(thingsOnPage(), thingsStoredOnTop());

        // The next edit, of the page as drawn again, is stored.
        prompts.expectInput("Please enter", "Bus");
        if (!c.nextEditStored) prompts.expectMessage(kChangedElsewhere);
        clickTool(OPMType::Object);
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(countRows("tblShape", "Name = 'Bus' AND Project = 'System1' AND SD = '0' AND "
                                        "NOT IFNULL(DeleteStatus, FALSE)"),
                  c.nextEditStored ? 1 : 0);
    }
}

// The other program typed "Xa Making requires Xa Part.": its rows are in this program's
// diagram, which does not show them yet. A sentence typed here that names its thing is
// refused as a change the other made meanwhile, not as one that cannot be read; the page
// shows the other's things then, and the sentence typed again is drawn.
TEST_F(TwoPrograms, ASentenceNamingWhatTheOtherAddedIsToldSoAndTakenWhenTypedAgain) {
    {
        OtherProgram other(db.path());
        const std::string values =
            ", -1, '0', 'System1', 4, 6, 1.5, 0.75, 0.25, 0, 0, FALSE, FALSE, FALSE, 1, 1)";
        const std::string insert =
            "INSERT INTO tblShape (Name, VisioName, Type, ParentID, SD, Project, PinX, PinY, "
            "Width, Height, CharSize, iSD, iZoomedSD, ZoomStatus, DeleteStatus, "
            "Non_Comprehensive, Vertical, Horizontal) VALUES ";
        other.run({insert + "('Xa Making', 'Process', " + OpmTypes::Sql(OPMType::Process) + values,
                   insert + "('Xa Part', 'Object', " + OpmTypes::Sql(OPMType::Object) + values});
    }
    const Names rowsBefore = allRows();
    prompts.expectMessage(kChangedElsewhere);
    type("Xb Making requires Xa Part.");
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(allRows(), rowsBefore);
    EXPECT_EQ(thingsOnPage(), thingsStoredOnTop());
    EXPECT_EQ(thingsOnPage(), (Names{"Car", "Driving", "Xa Making", "Xa Part"}));

    type("Xb Making requires Xa Part.");
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(thingsOnPage(), (Names{"Car", "Driving", "Xa Making", "Xa Part", "Xb Making"}));
    EXPECT_EQ(countRows("tblConnector", "Type = " + OpmTypes::Sql(OPMType::Instrument)), 1);
}

// While the other program holds the file for a change of its own, a change here waits for
// it, and past the wait says so in words of what it waited for.
TEST_F(TwoPrograms, AChangeThatWaitedForTheOtherProgramSaysItIsChangingTheFile) {
    OtherProgram other(db.path());
    other.begin();
    sqlite3_busy_timeout(gConnection.handle(), 20);
    prompts.expectInput("Please enter", "Truck");
    prompts.expectMessage("The model database did not accept the change: another program is "
                          "changing this file");
    clickTool(OPMType::Object);
    EXPECT_TRUE(prompts.finished());
    for (const auto& m : prompts.messages)
        EXPECT_EQ(m.text.find("database is locked"), std::string::npos) << m.text;
    EXPECT_EQ(countRows("tblShape", "Name = 'Truck'"), 0);
}

}  // namespace
