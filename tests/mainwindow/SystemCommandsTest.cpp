// The System menu's system commands on a temporary database with scripted prompts: New,
// Open through the System List, Rename, Delete, Purge and Purge All; and Export > To Table
// with the files it writes.
#include "diagram/DiagramWindow.h"
#include "diagram/ThingPropertiesDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindow_System.h"
#include "mainwindow/OPLWindowAccess.h"
#include "mainwindow/SystemListWindow.h"
#include "mainwindow/TableExport.h"
#include "store/Globals.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>

using namespace testsupport;

namespace {

// Tests seed the temporary database through shapeOf and insertLink before calling start(), so the
// session opens from those rows; the other helpers read back what the page and the System List
// show.
class SystemCommands : public MainWindowTest {
protected:
    // Inserts one tblShape row on diagram index 0 of the given system and returns its RowId for
    // later cellOf lookups; `deleted` sets DeleteStatus, so the row counts as marked for deletion.
    static RowId shapeOf(const std::string& name, const std::string& system,
                         bool deleted = false) {
        ShapeSpec spec;
        spec.name = name;
        spec.system = system;
        spec.diagramIndex = 0;
        spec.deleteStatus = deleted;
        return insertShape(spec);
    }
    // Counts the shapes on the first window's page; after a system change, 0 means the fresh,
    // empty system.
    int pageShapes() { return TheSession().windows[0]->myPage().ShapeCount(); }
    // Reads the System List's entries in their shown order; the list window must be open, because
    // Instance() is dereferenced without a check.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        QComboBox* list = SystemListWindow::Instance()->lstboxSystems();
        for (int i = 0; i < list->count(); ++i) names.push_back(list->itemText(i).toStdString());
        return names;
    }
    // Selects by exact text; for a name that is not listed, findText gives -1, and
    // setCurrentIndex(-1) leaves no entry chosen.
    void choose(const std::string& name) {
        QComboBox* list = SystemListWindow::Instance()->lstboxSystems();
        list->setCurrentIndex(list->findText(QString::fromStdString(name)));
    }
};

TEST_F(SystemCommands, EveryCommandOfThisGroupIsEnabled) {
    start();
    for (const char* item : {"mnuNew", "mnuOpen", "mnuDeleteProject", "mnuPurge", "mnuPurgeAll",
                             "mnuRename", "mnuExportToTable"}) {
        EXPECT_TRUE(main->Item(item)->isEnabled()) << item;
    }
}

// The typed name is padded with spaces; the session name must come out trimmed, while the caption
// puts two spaces before the name.
TEST_F(SystemCommands, NewClosesASystemWithShapesAndOpensTheTrimmedName) {
    shapeOf("Car", "Garage");
    start();
    ASSERT_EQ(TheSession().name, "Garage");
    PromptScript script;
    script.expectInput("Please type the name of the system you wish to create", "  Plant  ");
    main->Item("mnuNew")->trigger();
    EXPECT_EQ(script.inputs.at(0).title, "Thornqistal 1.0");
    EXPECT_EQ(TheSession().name, "Plant");
    EXPECT_EQ(main->Caption(), "  Plant - Thornquistal");
    EXPECT_EQ(pageShapes(), 0);
}

// An empty answer to the name prompt comes after Garage has already been closed, so the session
// stays on the empty System1 and does not go back to Garage.
TEST_F(SystemCommands, NewCancelledAfterCloseKeepsTheFreshSystem) {
    shapeOf("Car", "Garage");
    start();
    PromptScript script;
    script.expectInput("", "");
    systemcommands::mnuNew_Click(*main);
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(pageShapes(), 0);
}

// A name holding an apostrophe is used on purpose, so the stored system must be found by a name
// with a quote in it.
TEST_F(SystemCommands, NewOnAnEmptySystemOpensAStoredSystemInTheSameWindows) {
    shapeOf("Car", "Garage's");
    // The empty database's first run opens System1, then the stored system is typed.
    start();
    ASSERT_EQ(TheSession().name, "Garage's");
    PromptScript close;
    close.expectInput("", "");
    systemcommands::mnuNew_Click(*main);  // closes Garage's: System1 open, empty
    ASSERT_EQ(TheSession().name, "System1");
    // The window is kept so the test can show that opening the stored system reuses it rather than
    // making a new one.
    DiagramWindow* window = TheSession().windows[0];
    PromptScript script;
    script.expectInput("", "Garage's");
    // While System1 is empty, typing the name of a stored system opens that system with its one
    // shape.
    systemcommands::mnuNew_Click(*main);
    EXPECT_EQ(TheSession().name, "Garage's");
    EXPECT_EQ(TheSession().windows[0], window);
    ASSERT_EQ(pageShapes(), 1);
    EXPECT_EQ(TheSession().windows[0]->myPage().Shapes(1).Text(), "Car");
}

// Scrap has only rows marked deleted and is left out of the list; Mixed has one marked and one
// live row and is listed; the list follows the order the systems' rows were inserted, and start()
// opens Depot.
TEST_F(SystemCommands, SystemListShowsUnmarkedSystemsAndOpensTheChosenOne) {
    shapeOf("Car", "Garage");
    shapeOf("Old", "Scrap", true);
    shapeOf("Half", "Mixed", true);
    shapeOf("Kept", "Mixed");
    shapeOf("Bus", "Depot");
    start();
    ASSERT_EQ(TheSession().name, "Depot");
    systemcommands::mnuOpen_Click(*main);
    ASSERT_NE(SystemListWindow::Instance(), nullptr);
    EXPECT_EQ(SystemListWindow::Instance()->windowTitle().toStdString(), "System List");
    // Not awaited: the command has returned and the open system keeps its name meanwhile.
    EXPECT_EQ(TheSession().name, "Depot");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Garage", "Mixed", "Depot"}));
    // No entry is chosen when the list appears.
    EXPECT_EQ(SystemListWindow::Instance()->lstboxSystems()->currentIndex(), -1);

    choose("Garage");
    // OK closes the list window, so Instance() becomes null, and opens Garage.
    SystemListWindow::Instance()->cmdOkay()->click();
    EXPECT_EQ(SystemListWindow::Instance(), nullptr);
    EXPECT_EQ(TheSession().name, "Garage");
    EXPECT_EQ(main->Caption(), "  Garage - Thornquistal");
    ASSERT_EQ(pageShapes(), 1);
    EXPECT_EQ(TheSession().windows[0]->myPage().Shapes(1).Text(), "Car");
}

// Each ending destroys the list window, so the list is opened again on every round; each ending
// must leave Depot open in the same window with its one shape.
TEST_F(SystemCommands, SystemListLeavesTheOpenSystemWhenNothingElseIsChosen) {
    shapeOf("Car", "Garage");
    shapeOf("Bus", "Depot");
    start();
    struct Case {
        const char* how;
        std::function<void(SystemListWindow&)> end;
    };
    const Case cases[] = {
        {"Cancel", [](SystemListWindow& l) { l.cmdCancel()->click(); }},
        {"Open with no entry chosen", [](SystemListWindow& l) { l.cmdOkay_Click(); }},
        {"close box", [](SystemListWindow& l) { l.Form_Unload(); }},
        {"the open system chosen", [this](SystemListWindow& l) {
             // Choosing the system that is already open must not reopen it: the window pointer
             // stays the same.
             choose("Depot");
             l.lstboxSystems_KeyDown(13);
         }},
    };
    for (const Case& c : cases) {
        systemcommands::mnuOpen_Click(*main);
        DiagramWindow* window = TheSession().windows[0];
        c.end(*SystemListWindow::Instance());
        EXPECT_EQ(SystemListWindow::Instance(), nullptr) << c.how;
        EXPECT_EQ(TheSession().name, "Depot") << c.how;
        EXPECT_EQ(TheSession().windows[0], window) << c.how;
        EXPECT_EQ(pageShapes(), 1) << c.how;
    }
}

// A system literally named CANCEL is opened like any other system, not taken as a cancelled
// choice.
TEST_F(SystemCommands, ASystemNamedCancelOpensLikeAnyOther) {
    shapeOf("Car", "CANCEL");
    shapeOf("Bus", "Depot");
    start();
    systemcommands::mnuOpen_Click(*main);
    choose("CANCEL");
    SystemListWindow::Instance()->cmdOkay_Click();
    EXPECT_EQ(TheSession().name, "CANCEL");
    EXPECT_EQ(TheSession().windows[0]->myPage().Shapes(1).Text(), "Car");
}

TEST_F(SystemCommands, RenameGivesTheRowsANameWithAQuote) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId road = shapeOf("Road", "Garage");
    const RowId link = insertLink(car, road, OPMType::Agent, "handles", "0", "Garage");
    const RowId other = shapeOf("Bus", "Depot");
    start();
    // start() opens Depot, the last system inserted, so Garage is opened through the System List
    // first.
    systemcommands::mnuOpen_Click(*main);
    choose("Garage");
    SystemListWindow::Instance()->cmdOkay_Click();

    PromptScript script;
    script.expectInput("Type a new system name", "Tom's Garage");
    // The rename must reach every Project cell of the open system, in both tblShape and
    // tblConnector, and leave Depot's row alone.
    main->Item("mnuRename")->trigger();
    EXPECT_EQ(TheSession().name, "Tom's Garage");
    EXPECT_EQ(main->Caption(), "  Tom's Garage - Thornquistal");
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblShape", road, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblConnector", link, "Project").toString(), "Tom's Garage");
    EXPECT_EQ(cellOf("tblShape", other, "Project").toString(), "Depot");
}

// Four scripted rounds are used up in order by the four calls: the empty answer cancels; Scrap is
// refused even though its rows are only marked deleted; the last two names are refused for their
// characters.
TEST_F(SystemCommands, RenameCancelledOrToANameInUseOrHoldingAControlCharacterChangesNothing) {
    const RowId car = shapeOf("Car", "Garage");
    shapeOf("Old", "Scrap", true);
    start();
    PromptScript script;
    script.expectInput("", "");
    script.expectInput("", "Scrap");
    script.expectMessage("A system named Scrap already exists.\r\nPlease try again");
    // The explicit length 7 keeps the embedded NUL byte, which a plain string literal would end
    // at.
    script.expectInput("", std::string("Ga\0rage", 7)).expectMessage("control characters");
    script.expectInput("", "Gar\xE2\x80\xAE" "egaa").expectMessage("control characters");
    systemcommands::mnuRename_Click(*main);
    systemcommands::mnuRename_Click(*main);
    systemcommands::mnuRename_Click(*main);
    systemcommands::mnuRename_Click(*main);
    // messages.at(0) is the in-use refusal, because the first, empty answer shows no message.
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(TheSession().name, "Garage");
    EXPECT_EQ(main->Caption(), "  Garage - Thornquistal");
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Garage");
}

// The first confirmation is answered Cancel and changes nothing; the second, OK, marks Garage's
// shapes and link as deleted instead of removing them, leaves Depot unmarked, and switches to an
// empty System1.
TEST_F(SystemCommands, DeleteMarksTheOpenSystemAndOpensAFreshOne) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId road = shapeOf("Road", "Garage");
    const RowId link = insertLink(car, road, OPMType::Agent, "handles", "0", "Garage");
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    systemcommands::mnuOpen_Click(*main);
    choose("Garage");
    SystemListWindow::Instance()->cmdOkay_Click();

    PromptScript script;
    script.expectMessage("Are you sure you want to delete Garage?", ui::Answer::Cancel);
    script.expectMessage("Are you sure you want to delete Garage?", ui::Answer::OK);
    systemcommands::mnuDeleteSystem_Click(*main);
    EXPECT_EQ(TheSession().name, "Garage");
    EXPECT_FALSE(cellOf("tblShape", car, "DeleteStatus").toBool());
    systemcommands::mnuDeleteSystem_Click(*main);
    EXPECT_EQ(script.messages.at(1).icon, ui::Icon::Exclamation);
    EXPECT_EQ(script.messages.at(1).buttons, ui::Buttons::OKCancel);

    EXPECT_TRUE(cellOf("tblShape", car, "DeleteStatus").toBool());
    EXPECT_TRUE(cellOf("tblShape", road, "DeleteStatus").toBool());
    EXPECT_TRUE(cellOf("tblConnector", link, "DeleteStatus").toBool());
    EXPECT_FALSE(cellOf("tblShape", bus, "DeleteStatus").toBool());
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(pageShapes(), 0);

    // Once Garage is marked, the list shows only Depot.
    systemcommands::mnuOpen_Click(*main);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Depot"}));
    SystemListWindow::Instance()->cmdCancel_Click();
}

// Before purging there are three shape rows and two link rows: the Scrap link is marked, and Car's
// link to itself is not. The Cancel keeps all three shapes; the OK removes only the marked rows,
// leaving Car and its link.
TEST_F(SystemCommands, PurgeRemovesOnlyTheMarkedSystems) {
    const RowId car = shapeOf("Car", "Garage");
    const RowId old = shapeOf("Old", "Scrap", true);
    const RowId older = shapeOf("Older", "Scrap", true);
    LinkSpec spec;
    spec.origin = old;
    spec.end = older;
    spec.verb = "handles";
    spec.system = "Scrap";
    spec.deleteStatus = true;
    insertLink(spec);
    const RowId kept = insertLink(car, car, OPMType::Agent, "handles", "0", "Garage");
    start();
    PromptScript script;
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::Cancel);
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::OK);
    script.expectMessage("All systems marked for deletion were deleted successfully.");
    script.expectMessage("Delete all systems marked for deletion?", ui::Answer::OK);
    script.expectMessage("All systems marked for deletion were deleted successfully.");
    // mnuPurge_Click takes no window; its five scripted messages are one Cancel, then an OK plus a
    // notice for each of the next two calls.
    systemcommands::mnuPurge_Click();
    EXPECT_EQ(countRows("tblShape"), 3);
    systemcommands::mnuPurge_Click();
    EXPECT_EQ(script.messages.at(2).icon, ui::Icon::Information);
    EXPECT_EQ(countRows("tblShape"), 1);
    EXPECT_EQ(countRows("tblConnector"), 1);
    EXPECT_EQ(cellOf("tblShape", car, "Name").toString(), "Car");
    EXPECT_EQ(cellOf("tblConnector", kept, "Name").toString(), "handles");
    // Nothing marked: the notice all the same.
    systemcommands::mnuPurge_Click();
    EXPECT_EQ(countRows("tblShape"), 1);
}

// Garage is open because Scrap holds only marked rows. Cancel leaves two shapes and one link; OK
// empties both tables, marked or not, and switches to System1.
TEST_F(SystemCommands, PurgeAllAsksFirstThenEmptiesBothTablesAndOpensSystem1) {
    const RowId car = shapeOf("Car", "Garage");
    insertLink(car, car, OPMType::Agent, "handles", "0", "Garage");
    shapeOf("Old", "Scrap", true);
    start();
    ASSERT_GT(pageShapes(), 0);
    PromptScript script;
    script.expectMessage("Delete all systems?", ui::Answer::Cancel);
    script.expectMessage("Delete all systems?", ui::Answer::OK);
    main->Item("mnuPurgeAll")->trigger();
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Exclamation);
    EXPECT_EQ(script.messages.at(0).buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(countRows("tblShape"), 2);
    EXPECT_EQ(countRows("tblConnector"), 1);
    EXPECT_EQ(TheSession().name, "Garage");
    main->Item("mnuPurgeAll")->trigger();
    EXPECT_EQ(countRows("tblShape"), 0);
    EXPECT_EQ(countRows("tblConnector"), 0);
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(pageShapes(), 0);
}

// Depot holds a live shape on diagram 0 and a marked Ghost on a second diagram; the diagram count
// of 1 shows that a diagram holding only marked rows is not listed.
TEST_F(SystemCommands, ADeletedSystemStaysDeleted) {
    shapeOf("Car", "Garage", true);
    shapeOf("Bus", "Depot");
    // One diagram of Depot holds only a row marked deleted.
    ShapeSpec gone;
    gone.name = "Ghost";
    gone.system = "Depot";
    gone.diagram = "0.1";
    gone.diagramIndex = 1;
    gone.deleteStatus = true;
    insertShape(gone);
    start();
    ASSERT_EQ(TheSession().name, "Depot");
    // Nothing marked deleted is drawn or listed among the diagrams.
    EXPECT_EQ(pageShapes(), 1);
    EXPECT_EQ(TheSession().diagrams.size(), 1u);

    PromptScript script;
    // " Garage " trims to a name that only marked rows still hold, and it is refused, so a deleted
    // system's name stays reserved; by then Depot is closed, so System1 stays open.
    script.expectInput("", " Garage ");
    script.expectMessage("A system named Garage already exists.\r\nPlease try again");
    systemcommands::mnuNew_Click(*main);  // Depot has shapes: closed, System1 opened
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(main->Caption(), "  System1 - Thornquistal");
    EXPECT_EQ(pageShapes(), 0);
    // The refusal leaves Garage's marked row in place and still marked.
    EXPECT_EQ(countRows("tblShape", "Project = 'Garage' AND DeleteStatus = TRUE"), 1);
}

// The cases run in order on the state each one leaves. Names are compared without regard to case,
// including non-ASCII letters and names of marked systems; blanks trim to nothing and are ignored
// with no message; a system's own name in other capitals is accepted, and the new name is stored
// as typed.
TEST_F(SystemCommands, RenameTrimsAndRefusesANameInUseInAnyCase) {
    const RowId car = shapeOf("Car", "Garage");
    shapeOf("Old", "Ärger", true);
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    ASSERT_EQ(TheSession().name, "Depot");
    struct Case {
        const char* typed;
        const char* refused;  // the name in the message, "" when the rename goes through
        const char* name;     // the open system's name afterwards
    };
    const Case cases[] = {
        {"  garage ", "garage", "Depot"},
        {"ärger", "ärger", "Depot"},  // a deleted system's name, in other letters' case
        {"   ", "", "Depot"},
        {" DEPOT ", "", "DEPOT"},  // its own name in other capitals
        {"  Bus Depot  ", "", "Bus Depot"},
    };
    for (const Case& c : cases) {
        PromptScript script;
        script.expectInput("Type a new system name", c.typed);
        // A non-empty refused name means the script expects the refusal message, carrying the
        // trimmed name: "  garage " appears as "garage".
        if (*c.refused) {
            script.expectMessage(std::string("A system named ") + c.refused +
                                 " already exists.\r\nPlease try again");
        }
        systemcommands::mnuRename_Click(*main);
        EXPECT_EQ(TheSession().name, c.name) << c.typed;
        EXPECT_EQ(main->Caption(), "  " + std::string(c.name) + " - Thornquistal") << c.typed;
        EXPECT_EQ(cellOf("tblShape", bus, "Project").toString(), c.name) << c.typed;
    }
    // Garage and the marked Ärger row keep their names through all five rounds, while Bus ends
    // under "Bus Depot".
    EXPECT_EQ(cellOf("tblShape", car, "Project").toString(), "Garage");
    EXPECT_EQ(countRows("tblShape", "Project = 'Ärger'"), 1);
}

TEST_F(SystemCommands, ClosingTheSystemClosesAPropertyDialog) {
    shapeOf("Car", "Garage");
    start();
    // A properties dialog is opened for the page's first shape, so that closing the system has a
    // dialog to close.
    ASSERT_NE(ThingPropertiesDialog::Load(TheSession(), TheSession().windows[0]->myPage().Shapes(1)),
              nullptr);
    main->CloseSystem();
    EXPECT_EQ(ThingPropertiesDialog::Instance(), nullptr);
}

TEST_F(SystemCommands, AFailedCommitIsReportedAndTheCommandGoesNoFurther) {
    const RowId bus = shapeOf("Bus", "Depot");
    start();
    // From here on, every shape commit fails, so the rename's change of rows must be rolled back
    // and reported.
    MakeShapeCommitsFail();
    PromptScript script;
    script.expectInput("Type a new system name", "Garage");
    script.expectMessage("The model database did not accept the change");
    systemcommands::mnuRename_Click(*main);
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(TheSession().name, "Depot");
    EXPECT_EQ(main->Caption(), "  Depot - Thornquistal");
    // The refused commit undid the renaming of the rows too.
    EXPECT_EQ(cellOf("tblShape", bus, "Project").toString(), "Depot");
    EXPECT_EQ(countRows("tblShape", "Project = 'Garage'"), 0);
}

// ---- Export ------------------------------------------------------------------------------

class SystemExport : public SystemCommands {
protected:
    // The working directory is saved because SetUp moves it into the database folder, where the
    // export's files are read by relative name; TearDown restores it before the base fixture tears
    // down.
    std::filesystem::path previous;
    void SetUp() override {
        SystemCommands::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(db.folder());
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        SystemCommands::TearDown();
    }
    // Reads the whole file in binary mode, so CR LF pairs reach ReadCsv as written.
    static std::string file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A CSV reader as spreadsheets read the files: fields separated by ",", records by CR LF;
// a quoted field may hold commas, doubled quotes and line breaks. Each cell keeps whether it
// was quoted, so that empty text ("") and a missing value (nothing) stay apart.
struct CsvCell {
    std::string text;
    // Set only when the field opened with a quote, which is what tells an empty quoted field from
    // an empty unquoted one.
    bool quoted = false;
};
using CsvTable = std::vector<std::vector<CsvCell>>;

// Walks the text once with one index. For example, `a,"b,""c"""` followed by CR LF gives one
// record: {a, unquoted} and {b,"c", quoted}. The doubled quotes each yield one quote, and the last
// quote before the CR closes the field.
CsvTable ReadCsv(const std::string& in) {
    CsvTable table;
    std::vector<CsvCell> record;
    CsvCell cell;
    size_t i = 0;
    auto endField = [&] {
        record.push_back(cell);
        cell = CsvCell{};
    };
    while (i < in.size()) {
        const char c = in[i];
        // A quote opens a quoted field only at the very start of a field; a quote met later is
        // kept as plain text.
        if (cell.text.empty() && !cell.quoted && c == '"') {
            cell.quoted = true;
            for (++i; i < in.size(); ++i) {
                if (in[i] != '"') {
                    cell.text += in[i];
                } else if (i + 1 < in.size() && in[i + 1] == '"') {
                    cell.text += '"';
                    ++i;
                } else {
                    break;
                }
            }
            // When the text ends inside quotes, the inner loop stops at the end and this step
            // takes i past it, which also ends the outer loop.
            ++i;  // the closing quote
        } else if (c == ',') {
            endField();
            ++i;
        } else if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
            endField();
            table.push_back(record);
            record.clear();
            i += 2;
        } else {
            cell.text += c;
            ++i;
        }
    }
    // Any leftover record or text means the last record was not ended with CR LF.
    EXPECT_TRUE(record.empty() && cell.text.empty()) << "the last record ends in CR LF";
    return table;
}

// The table's rows of the system as the export must show them: names, then values.
CsvTable Expected(const std::string& table, const std::string& system) {
    CsvTable expected;
    std::vector<CsvCell> header;
    const auto names =
        queryRows("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid");
    for (const db::Value& name : names.at(0)) header.push_back({name.toString(), false});
    expected.push_back(header);
    const auto rows = queryRows("SELECT * FROM " + table + " WHERE Project = " + db::SqlText(system));
    // The `!rows.empty()` guard leaves only the header when the query has no columns to index.
    for (size_t r = 0; !rows.empty() && r < rows[0].size(); ++r) {
        std::vector<CsvCell> line;
        for (const auto& column : rows) {
            const db::Value& v = column[r];
            line.push_back({v.toString(), v.kind() == db::Value::Kind::Text});
        }
        expected.push_back(line);
    }
    return expected;
}

// The sizes are checked with ASSERT, so the inner loops never index past a shorter row. Quoting is
// checked one way only: plain text may be written quoted or not.
void ExpectSameTable(const CsvTable& read, const CsvTable& expected, const std::string& what) {
    ASSERT_EQ(read.size(), expected.size()) << what;
    for (size_t r = 0; r < read.size(); ++r) {
        ASSERT_EQ(read[r].size(), expected[r].size()) << what << " line " << r;
        for (size_t c = 0; c < read[r].size(); ++c) {
            EXPECT_EQ(read[r][c].text, expected[r][c].text) << what << " " << r << "," << c;
            // Text that needs quotes, and empty text, are quoted; a missing value is not.
            const std::string& t = expected[r][c].text;
            const bool needsQuotes =
                expected[r][c].quoted &&
                (t.empty() || t.find_first_of(",\"\r\n") != std::string::npos);
            if (needsQuotes) {
                EXPECT_TRUE(read[r][c].quoted) << what << " " << r << "," << c;
            }
            if (!expected[r][c].quoted) {
                EXPECT_FALSE(read[r][c].quoted) << what << " " << r << "," << c;
            }
        }
    }
}

// The names hold commas, quotes, a CR LF, a bare LF and non-ASCII letters, so every quoting rule
// of ReadCsv is exercised. The session name is set directly without start(), and the export runs
// on Garage.
TEST_F(SystemExport, EachTableIsWrittenAsCsvThatReadsBackCellByCell) {
    ShapeSpec spec;
    spec.name = "Car, \"blue\"";
    spec.system = "Garage";
    spec.diagramIndex = 0;
    spec.pinX = 2.5;
    spec.zoomStatus = true;
    const RowId car = insertShape(spec);
    const RowId road = shapeOf("Road\r\nSide", "Garage");
    const RowId mill = shapeOf("Mühle, Straße", "Garage");
    shapeOf("Bus", "Depot");
    LinkSpec link;
    link.origin = car;
    link.end = road;
    link.verb = "handles";
    link.system = "Garage";
    link.connectorText = "";
    link.probability = "0.5";
    insertLink(link);
    link.end = mill;
    link.verb = "says \"hi\"\nthen";
    insertLink(link);
    // A missing value, not empty text.
    queryRows("UPDATE tblConnector SET EndCardinality = NULL WHERE Project = 'Garage'");
    TheSession().name = "Garage";

    PromptScript script;
    script.expectMessage("System Writing - successful\r\nExport System?", ui::Answer::OK);
    script.expectMessage("System Export - successful");
    systemcommands::mnuExportToTable_Click(TheSession());
    EXPECT_EQ(script.messages.at(0).title, "Thronquistal 0.1");
    EXPECT_EQ(script.messages.at(1).title, "Thronquistal 0.1");
    const std::string shapes = file("Thornquistal_Garage_tblShape.txt");
    EXPECT_EQ(shapes.substr(0, 8), "ID,Name,");  // no quote around the whole file
    ExpectSameTable(ReadCsv(shapes), Expected("tblShape", "Garage"), "tblShape");
    const std::string links = file("Thornquistal_Garage_tblConnector.txt");
    ExpectSameTable(ReadCsv(links), Expected("tblConnector", "Garage"), "tblConnector");
    EXPECT_NE(shapes.find(",2.5,"), std::string::npos);  // a real, point as separator
    // Booleans must be written as the words True and False, not as numbers.
    EXPECT_NE(shapes.find(",True,False,"), std::string::npos);
    EXPECT_NE(links.find(",\"\","), std::string::npos);  // empty text
    EXPECT_NE(links.find(",,"), std::string::npos);      // the missing value
}

// No start() here either. A cancelled question must write no file; the OK writes the shape file
// and a link file holding only its header record; a system with no rows fails with a critical
// message and asks nothing first.
TEST_F(SystemExport, ASystemWithoutLinksWritesAHeaderOnlyLinkFileACancelledQuestionNothing) {
    shapeOf("Car", "Tom's");
    TheSession().name = "Tom's";
    {
        PromptScript script;
        script.expectMessage("Export System?", ui::Answer::Cancel);
        systemcommands::mnuExportToTable_Click(TheSession());
    }
    EXPECT_FALSE(std::filesystem::exists("Thornquistal_Tom's_tblShape.txt"));
    {
        PromptScript script;
        script.expectMessage("Export System?", ui::Answer::OK);
        script.expectMessage("System Export - successful");
        systemcommands::mnuExportToTable_Click(TheSession());
    }
    ExpectSameTable(ReadCsv(file("Thornquistal_Tom's_tblShape.txt")), Expected("tblShape", "Tom's"),
                    "tblShape");
    const CsvTable links = ReadCsv(file("Thornquistal_Tom's_tblConnector.txt"));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].at(0).text, "ID");
    // A system without shapes has nothing to export.
    TheSession().name = "Empty";
    PromptScript script;
    script.expectMessage("System Export - failed\r\nPlease try again");
    systemcommands::mnuExportToTable_Click(TheSession());
    EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
}

// The slash makes "a/b" unusable as a file name; the three messages are expected in order, and no
// "Thornquistal_a" path, the part before the slash, may appear.
TEST_F(SystemExport, ANameThatIsNoFileNameIsReportedAndWritesNothing) {
    const RowId a = shapeOf("A", "a/b");
    insertLink(a, a, OPMType::Agent, "handles", "0", "a/b");
    TheSession().name = "a/b";
    PromptScript script;
    script.expectMessage("Export System?", ui::Answer::OK);
    script.expectMessage("Bad file name or number");
    script.expectMessage("System Export - failed\r\nPlease try again");
    systemcommands::mnuExportToTable_Click(TheSession());
    EXPECT_FALSE(std::filesystem::exists("Thornquistal_a"));
}

}  // namespace
