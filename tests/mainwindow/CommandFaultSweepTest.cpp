// Every command of the modeller stored whole or not at all. Each command runs once as it
// should, then again with the database refusing its Nth write or its Nth commit, or failing
// its Nth read, for every N. After each run the rows, read again after reopening the file,
// are those from before the command or those from after it; every open page shows its
// diagram's rows; and the failure was said exactly once: a message the command says only
// under the fault is a second one. The faults of a command are dealt over a few test cases,
// which run side by side.
#include "diagram/DiagramWindow.h"
#include "diagram/LinkPropertiesDialog.h"
#include "mainwindow/SystemListWindow.h"
#include "diagram/ThingPropertiesDialog.h"
#include "diagram/PageLookup.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/ModelDatabase.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"
#include "views/PatternListWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <unistd.h>

using namespace testsupport;

namespace {

// ---- Faults, injected on gConnection as the database raises them ----------------------------
// The statements are counted as they begin to run (a statement kept prepared counts each time).
// A refused write is the database aborting the statement (as a full disk does); a failed read
// is the query interrupted while it runs.
enum class Fault { None, Write, Commit, Read };

struct FaultState {
    Fault kind = Fault::None;
    int at = 0;  // the Nth write, commit or read
    int writes = 0;
    int commits = 0;
    int reads = 0;
    bool refuseArmed = false;
    bool interruptArmed = false;
    bool landed = false;  // the fault did happen
    std::string statement;  // the one refused or interrupted
};
FaultState gFault;

bool StartsWith(const char* sql, const char* word) {
    while (*sql == ' ' || *sql == '\n' || *sql == '\t') ++sql;
    return sqlite3_strnicmp(sql, word, static_cast<int>(std::strlen(word))) == 0;
}

int OnStatement(unsigned, void*, void* statement, void* text) {
    const char* sql = static_cast<const char*>(text);
    if (StartsWith(sql, "--")) return 0;  // a trigger's program inside its statement
    auto* st = static_cast<sqlite3_stmt*>(statement);
    gFault.interruptArmed = false;  // a read that ran through without a check is spared
    if (!sqlite3_stmt_readonly(st)) {
        if (++gFault.writes == gFault.at && gFault.kind == Fault::Write) {
            gFault.refuseArmed = true;
            gFault.statement = sql;
        }
    } else if (StartsWith(sql, "SELECT") || StartsWith(sql, "WITH")) {
        if (++gFault.reads == gFault.at && gFault.kind == Fault::Read) {
            gFault.interruptArmed = true;
            gFault.statement = sql;
        }
    }
    return 0;
}

// Counts the commits that store something, and refuses the Nth when told (a full disk).
int OnCommit(void*) {
    if (++gFault.commits != gFault.at || gFault.kind != Fault::Commit) return 0;
    gFault.landed = true;
    gFault.statement = "COMMIT";
    return 1;
}

int OnProgress(void*) {
    if (!gFault.interruptArmed) return 0;
    gFault.interruptArmed = false;
    gFault.landed = true;
    return 1;
}

void Refuse(sqlite3_context* context, int, sqlite3_value**) {
    const bool refuse = gFault.refuseArmed;
    if (refuse) {
        gFault.refuseArmed = false;
        gFault.landed = true;
    }
    sqlite3_result_int(context, refuse ? 1 : 0);
}

const char* const kTables[] = {"tblShape", "tblConnector", "tblAlgorithmShape",
                               "tblAlgorithmConnector", "tblNoun"};

// Counts (and, when told, refuses or interrupts) the statements of the open connection.
void ArmFaults(Fault kind, int at) {
    gFault = FaultState{};
    gFault.kind = kind;
    gFault.at = at;
    sqlite3* db = gConnection.handle();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(sqlite3_create_function(db, "tq_refuse", 0, SQLITE_UTF8, nullptr, Refuse, nullptr,
                                      nullptr),
              SQLITE_OK);
    // Temporary: the file keeps no trigger, and a reopened connection has none.
    for (const char* table : kTables)
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(gConnection.execute(
                std::string("CREATE TEMP TRIGGER IF NOT EXISTS tqRefuse") + table + event +
                " BEFORE " + event + " ON main." + table +
                " WHEN tq_refuse() BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"))
                << gConnection.lastError();
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, OnStatement, nullptr);
    sqlite3_progress_handler(db, 1, OnProgress, nullptr);
    sqlite3_commit_hook(db, OnCommit, nullptr);
}

void DisarmFaults() {
    if (sqlite3* db = gConnection.handle()) {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        sqlite3_commit_hook(db, nullptr, nullptr);
    }
    gFault.refuseArmed = gFault.interruptArmed = false;
}

// ---- Prompts: answered as the case says, failures counted ----------------------------------
// What the modeller is shown while he is to answer or read: each question or message, and
// the lists he chooses from, told to the probe first.
std::function<void(const std::string&)> gOnShown;

void Shown(const std::string& what) {
    if (gOnShown) gOnShown(what);
}

class SweepPrompts : public ui::PromptProvider {
public:
    std::vector<std::string> inputs;   // answered in order
    std::function<ui::Answer(const std::string&)> decide;
    std::vector<std::string> messages;

    ui::Answer message(const ui::MessageRequest& request) override {
        Shown(request.text);
        messages.push_back(request.text);
        if (request.buttons == ui::Buttons::OK) return ui::Answer::OK;
        const bool yes = decide && decide(request.text) == ui::Answer::Yes;
        if (request.buttons == ui::Buttons::OKCancel) return yes ? ui::Answer::OK : ui::Answer::Cancel;
        return yes ? ui::Answer::Yes : ui::Answer::No;
    }
    std::string input(const ui::InputRequest& request) override {
        Shown(request.prompt);
        if (inputs.empty()) {
            ADD_FAILURE() << "unexpected input: " << request.prompt;
            return "";
        }
        std::string reply = inputs.front();
        inputs.erase(inputs.begin());
        return reply;
    }
    std::string openFile(const ui::FileRequest& request) override {
        return input(ui::InputRequest{request.title, request.title, ""});
    }
    std::string saveFile(const ui::FileRequest&) override { return ""; }
    int failures() const {
        int n = 0;
        for (const std::string& m : messages)
            if (m.rfind("The model database", 0) == 0) ++n;
        return n;
    }
};

class CommandSweep;

struct SweepCase {
    const char* name;
    std::function<void()> rows;                // rows stored before the program starts
    std::function<void(CommandSweep&)> setup;  // what the modeller did before
    std::function<void(CommandSweep&)> act;    // the command
    std::string done;                          // a query with a row once the command is done
    std::vector<std::string> inputs = {};      // the command's answers to input boxes
    std::function<ui::Answer(const std::string&)> decide = {};  // Yes or No; none: No
    bool changesRows = true;  // false: it writes, but leaves the rows as they were
};

// The faults of one command are dealt over this many test cases, run side by side.
constexpr int kShards = 4;

// One command and the share of its faults one test case runs.
struct SweepShard {
    const SweepCase* command;
    int shard;
};

void PrintTo(const SweepShard& s, std::ostream* os) { *os << s.command->name << " " << s.shard; }

// Every row of the five tables, as text.
std::string DumpRows() {
    std::ostringstream out;
    for (const char* table : kTables) {
        const auto rows = queryRows(std::string("SELECT * FROM ") + table + " ORDER BY ID");
        out << table << "\n";
        if (rows.empty()) continue;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            for (const auto& column : rows) out << column[r].toString() << "|";
            out << "\n";
        }
    }
    return out.str();
}

class CommandSweep : public TypingTest, public ::testing::WithParamInterface<SweepShard> {
public:
    // What the cases' modeller does.
    using TypingTest::centreOf;
    using TypingTest::clickOn;
    using TypingTest::clickTool;
    using TypingTest::dragOnPage;
    using TypingTest::shapeNamed;
    using TypingTest::type;
    using TypingTest::onView;
    using TypingTest::page;
    using TypingTest::view;
    MainWindow& program() { return *main; }
    // The answer to the next input box of what the modeller does first.
    void reply(const std::string& text) { answers.inputs.push_back(text); }

protected:
    SweepPrompts answers;

    void SetUp() override { EnsureQtApplication(); }
    void TearDown() override {}

    // A fresh program on a fresh file, with the case's rows and what the modeller did first.
    void begin(TempDatabase& fresh, const SweepCase& c) {
        MainWindowTest::SetUp();
        MainWindow::SetProgramFolder(fresh.folder());
        if (c.rows) c.rows();
        start();
        main->show();
        main->activateWindow();
        ui::setPrompts(&answers);
        answers = SweepPrompts{};
        answers.decide = c.decide;
        if (c.setup) c.setup(*this);
    }
    void end() {
        if (PatternListWindow* list = PatternListWindow::Loaded()) delete list;
        delete ThingPropertiesDialog::Instance();
        main.reset();
        ui::setPrompts(nullptr);
        MainWindowTest::TearDown();
    }
    void act(const SweepCase& c) {
        answers.messages.clear();
        answers.inputs = c.inputs;
        c.act(*this);
        QApplication::processEvents();
    }

    // However the command ended, the next gesture's page events store, and nothing of the
    // command is left armed, batched or counted.
    // No line through a box, no label over a name or another label, on every open page.
    static void expectPagesReadable() {
        for (const char* what : {"runs through", "covers the name", "covers label"})
            EXPECT_EQ(PageCheckFaults(what), std::vector<std::string>{});
    }

    static void expectDrawingStateAtRest() {
        EXPECT_EQ(gSuppressPageEvents, 0);
        EXPECT_EQ(gConnectorArmed, 0);
        EXPECT_EQ(gBatchDepth, 0);
        EXPECT_EQ(gReglueCount, 0);
    }

    std::string rowsAfterReopening(const TempDatabase& fresh) {
        main.reset();
        ModelDatabase::CloseModelDatabase();
        EXPECT_EQ(ModelDatabase::OpenModelDatabase(TheSession(), fresh.folder()), "");
        return DumpRows();
    }
};

TEST_P(CommandSweep, IsStoredWholeOrNotAtAllAndSaidOnce) {
    const SweepCase& c = *GetParam().command;
    // Once as it should go: what it writes, commits and reads, and the rows before and after.
    std::string before, after;
    int writes = 0, commits = 0, reads = 0;
    std::vector<std::string> said;
    {
        TempDatabase fresh;
        begin(fresh, c);
        before = DumpRows();
        ArmFaults(Fault::None, 0);
        act(c);
        DisarmFaults();
        writes = gFault.writes;
        commits = gFault.commits;
        reads = gFault.reads;
        said = answers.messages;
        EXPECT_EQ(answers.failures(), 0);
        const auto differ = PagesAgainstRows();
        EXPECT_TRUE(differ.empty()) << "without a fault: " << ::testing::PrintToString(differ);
        expectPagesReadable();
        expectDrawingStateAtRest();
        after = rowsAfterReopening(fresh);
        EXPECT_FALSE(queryRows(c.done)[0].empty()) << c.done << "\n" << after;
        end();
    }
    ASSERT_GT(writes, 0);
    if (c.changesRows) {
        ASSERT_NE(before, after);
    }

    // Every fault, this case's share of them.
    std::vector<std::pair<Fault, int>> faults;
    for (int n = 1; n <= commits; ++n) faults.push_back({Fault::Commit, n});
    for (int n = 1; n <= writes; ++n) faults.push_back({Fault::Write, n});
    for (int n = 1; n <= reads; ++n) faults.push_back({Fault::Read, n});
    for (size_t i = static_cast<size_t>(GetParam().shard); i < faults.size(); i += kShards) {
        const auto [kind, n] = faults[i];
        const std::string what =
            (kind == Fault::Commit ? "refused commit " + std::to_string(n) + "/" +
                                         std::to_string(commits)
             : kind == Fault::Write
                 ? "refused write " + std::to_string(n) + "/" + std::to_string(writes)
                 : "failed read " + std::to_string(n) + "/" + std::to_string(reads));
        SCOPED_TRACE(what);
        TempDatabase fresh;
        begin(fresh, c);
        ASSERT_EQ(DumpRows(), before);
        ArmFaults(kind, n);
        act(c);
        DisarmFaults();
        SCOPED_TRACE("the statement: " + gFault.statement.substr(0, 160));
        if (!gFault.landed) {
            // A read that ran without a check of the interruption, or a write of no row.
            end();
            continue;
        }
        // The failure said, and each message said only under the fault: one in all.
        int messages = answers.failures();
        for (const std::string& m : answers.messages)
            if (m.rfind("The model database", 0) != 0 &&
                std::find(said.begin(), said.end(), m) == said.end())
                ++messages;
        EXPECT_EQ(messages, 1) << ::testing::PrintToString(answers.messages);
        const auto differ = PagesAgainstRows();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        expectPagesReadable();
        expectDrawingStateAtRest();
        const std::string rows = rowsAfterReopening(fresh);
        EXPECT_TRUE(rows == before || rows == after) << "partial rows:\n" << rows
                                                      << "\nbefore:\n" << before
                                                      << "\nafter:\n" << after;
        end();
    }
}

// While the modeller is asked, told or choosing, another program on the file can change it:
// no command holds the file's write lock then.
TEST_P(CommandSweep, HoldsNoLockWhileTheModellerIsAskedOrTold) {
    // Run once a command: the shards share out faults, and this runs none.
    if (GetParam().shard != 0) return;
    const SweepCase& c = *GetParam().command;
    TempDatabase fresh;
    begin(fresh, c);
    db::Connection other;
    other.setConnectionString(fresh.path());
    ASSERT_TRUE(other.open(false)) << other.lastError();
    sqlite3_busy_timeout(other.handle(), 0);
    std::vector<std::string> shown, held;
    gOnShown = [&](const std::string& what) {
        shown.push_back(what);
        if (!other.execute("BEGIN IMMEDIATE")) {
            held.push_back(what + " (" + other.lastError() + ")");
            return;
        }
        EXPECT_TRUE(other.execute("ROLLBACK")) << other.lastError();
    };
    act(c);
    gOnShown = nullptr;
    EXPECT_EQ(held, std::vector<std::string>{}) << "of " << ::testing::PrintToString(shown);
    other.close();
    end();
}

// ---- The commands ---------------------------------------------------------------------------

void Menu(CommandSweep& t, const char* item) { t.program().Item(item)->trigger(); }
void Type(CommandSweep& t, const char* sentence) { t.type(sentence); }
void Click(CommandSweep& t, const char* name, bool add = false) {
    t.clickOn(t.shapeNamed(name), add);
}
void ZoomInto(CommandSweep& t, const char* name) {
    Click(t, name);
    Menu(t, "mnuZoomIn");
}
ui::Answer Yes(const std::string&) { return ui::Answer::Yes; }


// Car and Engine on the top diagram; diagram 0.1, not open, refines Car into Wheel.
void StoreRefinedCar() {
    const auto shape = [](const char* name, OPMType type, const char* diagram, int index,
                          int zoomed, double y) {
        ShapeSpec spec = shapeSpecAt(name, type, 2, y);
        spec.system = "System1";
        spec.diagram = diagram;
        spec.diagramIndex = index;
        spec.zoomedDiagram = zoomed;
        spec.zoomStatus = index == 1 && type == OPMType::Object && std::string(name) == "Car";
        return insertShape(spec);
    };
    const auto pipe = [](RowId from, RowId to) {
        LinkSpec spec = linkSpec(from, to, OPMType::Pipe, "aggregation", GluePoints::None);
        spec.system = "System1";
        spec.diagram = "0.1";
        spec.diagramIndex = 1;
        insertLink(spec);
    };
    shape("Car", OPMType::Object, "0", 0, 1, 9);
    shape("Engine", OPMType::Object, "0", 0, 0, 6);
    const RowId copy = shape("Car", OPMType::Object, "0.1", 1, 0, 9);
    const RowId symbol = shape("Aggregation", OPMType::Aggregation, "0.1", 1, 1, 7.5);
    const RowId wheel = shape("Wheel", OPMType::Object, "0.1", 1, 1, 6);
    pipe(copy, symbol);
    pipe(symbol, wheel);
}

// The file of sentences the import reads, one per test process: the shards run side by side,
// and one rewriting the file while another read it left that one an empty import. Written by
// the case itself, not by every process of the suite as it starts.
std::string ImportFilePath() {
    return (std::filesystem::temp_directory_path() /
            ("tq_sweep_import_" + std::to_string(::getpid()) + ".txt"))
        .string();
}

void WriteImportFile() {
    std::ofstream(ImportFilePath(), std::ios::binary)
        << "Cook handles Boiling.\r\nBoiling yields Steam.\r\n";
}

void ChoosePattern() {
    QTimer::singleShot(0, [] {
        PatternListWindow* list = PatternListWindow::Loaded();
        ASSERT_NE(list, nullptr);
        Shown(PatternListWindow::kCaption);
        list->lstboxPatterns->setCurrentIndex(0);
        list->cmdOpen->click();
    });
}


// Garden, whose Pond and Fish each hold the other: opening it
// frees the older; and System1, opened at start.
void StoreGardenInALoop() {
    ShapeSpec spec = shapeSpecAt("Pond", OPMType::Object, 2, 6);
    spec.system = "Garden";
    const RowId pond = insertShape(spec);
    spec = shapeSpecAt("Fish", OPMType::Object, 6, 6);
    spec.system = "Garden";
    spec.parent = pond;
    const RowId fish = insertShape(spec);
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET ParentID = " + std::to_string(fish) +
                                    " WHERE ID = " + std::to_string(pond)));
    // The last stored row's system is the one opened.
    spec = shapeSpecAt("Kettle", OPMType::Object, 2, 6);
    spec.system = "System1";
    insertShape(spec);
}

// A press on a selected shape's bottom right handle, pulled out.
void PullCorner(CommandSweep& t, const char* name) {
    const drawing::Shape s = t.shapeNamed(name);
    t.clickOn(s);
    const double x = s.Cells("PinX").ResultIU() + s.Cells("Width").ResultIU() / 2;
    const double y = s.Cells("PinY").ResultIU() - s.Cells("Height").ResultIU() / 2;
    const QPoint corner = t.onView(x, y);
    t.dragOnPage(corner, corner + QPoint(40, 30));
}

// A double-click in the middle of the one link of the page.
void DoubleClickLink(CommandSweep& t) {
    for (const drawing::Shape& s : t.page().ShapesInOrder()) {
        if (!s.Is1D()) continue;
        const double x = (s.Cells("BeginX").ResultIU() + s.Cells("EndX").ResultIU()) / 2;
        const double y = (s.Cells("BeginY").ResultIU() + s.Cells("EndY").ResultIU()) / 2;
        QTest::mouseDClick(t.view()->viewport(), Qt::LeftButton, Qt::NoModifier, t.onView(x, y));
        return;
    }
    ADD_FAILURE() << "no link";
}

void ChooseSystem(const char* name) {
    QTimer::singleShot(0, [name] {
        SystemListWindow* list = SystemListWindow::Instance();
        ASSERT_NE(list, nullptr);
        Shown("System List");
        list->lstboxSystems()->setCurrentText(name);
        QTest::mouseClick(list->cmdOkay(), Qt::LeftButton);
    });
}

const SweepCase kCases[] = {
    {"TypedSentence", nullptr, nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     "SELECT 1 FROM tblConnector WHERE Name = 'handles'"},
    {"TypedNotComprehensiveStructure", nullptr, nullptr,
     [](CommandSweep& t) { Type(t, "Car consists of Engine and additional parts."); },
     "SELECT 1 FROM tblConnector WHERE Non_Comprehensive"},
    {"TypedSentenceDrawingInside", nullptr, [](CommandSweep& t) { Type(t, "Tank is an object."); },
     [](CommandSweep& t) { Type(t, "Tank zooms into Valve."); },
     "SELECT 1 FROM tblShape v JOIN tblShape t ON t.ID = v.ParentID WHERE v.Name = 'Valve' AND "
     "t.Name = 'Tank'"},
    {"TypedEssence", nullptr, [](CommandSweep& t) { Type(t, "Water is an object."); },
     [](CommandSweep& t) { Type(t, "Water is a physical object."); },
     "SELECT 1 FROM tblShape WHERE Name = 'Water' AND Type = " + OpmTypes::Sql(OPMType::PhysicalObject)},
    {"TypedStateKind", nullptr, [](CommandSweep& t) { Type(t, "Water can be cold or hot."); },
     [](CommandSweep& t) { Type(t, "Water is initially cold."); },
     "SELECT 1 FROM tblShape WHERE Name = 'cold' AND Type = " + OpmTypes::Sql(OPMType::InitialState)},
    {"ToolbarDrop", nullptr, nullptr,
     [](CommandSweep& t) { t.clickTool(OPMType::Object); },
     "SELECT 1 FROM tblNoun WHERE SingleForm = 'Water'", {"Water"}},
    {"AggregationTool", nullptr,
     [](CommandSweep& t) {
         Type(t, "Car is an object.");
         Type(t, "Engine is an object.");
     },
     [](CommandSweep& t) {
         Click(t, "Car");
         Click(t, "Engine", true);
         t.clickTool(OPMType::Aggregation);
     },
     "SELECT 1 FROM tblConnector WHERE Type = " + OpmTypes::Sql(OPMType::Pipe) +
         " GROUP BY SD HAVING COUNT(*) = 2"},
    {"NotComprehensiveMark", StoreRefinedCar, nullptr,
     [](CommandSweep& t) {
         Click(t, "Car");
         Click(t, "Engine", true);
         t.clickTool(OPMType::Aggregation);
     },
     "SELECT 1 FROM tblConnector WHERE SD = '0.1' AND Non_Comprehensive"},
    {"DragOfAnObjectWithStates", nullptr,
     [](CommandSweep& t) { Type(t, "Water can be cold or hot."); },
     [](CommandSweep& t) {
         const QPoint from = t.centreOf(t.shapeNamed("Water"));
         t.dragOnPage(from, from + QPoint(120, 60));
     },
     "SELECT 1 FROM tblShape WHERE Name = 'Water' AND PinY <> 9.75"},
    {"DragThatEmbeds", nullptr,
     [](CommandSweep& t) {
         Type(t, "Lending consumes Book.");
         ZoomInto(t, "Lending");
         Click(t, "Lending");
         t.reply("Stamping");
         t.clickTool(OPMType::Process);
         t.page().DeselectAll();
         t.reply("Checking");
         t.clickTool(OPMType::Process);
     },
     [](CommandSweep& t) {
         // Into Lending, a little off its middle.
         const drawing::Shape checking = t.shapeNamed("Checking");
         const drawing::Shape lending = t.shapeNamed("Lending");
         const double x = lending.Cells("PinX").ResultIU() + 0.1 * lending.Cells("Width").ResultIU();
         const double y = lending.Cells("PinY").ResultIU() - 0.1 * lending.Cells("Height").ResultIU();
         t.clickOn(checking);
         t.dragOnPage(t.centreOf(checking), t.onView(x, y));
     },
     "SELECT 1 FROM tblShape c JOIN tblShape l ON l.ID = c.ParentID WHERE c.Name = 'Checking' "
     "AND l.Name = 'Lending'",
     {}, Yes},
    {"Delete", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) {
         Click(t, "Cook");
         QTest::keyClick(t.view()->viewport(), Qt::Key_Delete);
     },
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblShape WHERE Name = 'Cook' AND NOT "
     "IFNULL(DeleteStatus, FALSE))",
     {}, Yes},
    {"DeleteOfAThingZoomedInto", nullptr,
     [](CommandSweep& t) {
         Type(t, "Lending consumes Book.");
         ZoomInto(t, "Lending");
         QApplication::processEvents();
         t.program().mnuDiagram(0)->trigger();
         QApplication::processEvents();
     },
     [](CommandSweep& t) {
         Click(t, "Lending");
         QTest::keyClick(t.view()->viewport(), Qt::Key_Delete);
     },
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblShape WHERE SD <> '0')", {}, Yes},
    {"ZoomIn", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { ZoomInto(t, "Boiling"); },
     "SELECT 1 FROM tblShape WHERE Name = 'Boiling' AND ZoomStatus"},
    {"ZoomOut", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) {
         Click(t, "Boiling");
         Menu(t, "mnuZoomOut");
     },
     "SELECT 1 FROM tblConnector WHERE Name = 'handles' GROUP BY Name HAVING COUNT(*) = 2"},
    {"Consolidate", nullptr,
     [](CommandSweep& t) { Type(t, "Cook handles Rinsing and Drying."); },
     [](CommandSweep& t) {
         Click(t, "Rinsing");
         Click(t, "Drying", true);
         Menu(t, "mnuConsolidate");
     },
     "SELECT 1 FROM tblShape r JOIN tblShape w ON w.ID = r.ParentID WHERE r.Name = 'Rinsing' "
     "AND w.Name = 'Washing'",
     {"Washing"}},
    // Below the top diagram, where the outer diagram is laid out and stored before the
    // system is opened again; Meal keeps one state of two there.
    {"ConsolidateBelowTheTop", nullptr,
     [](CommandSweep& t) {
         Type(t, "Cooking is a process.");
         ZoomInto(t, "Cooking");
         Type(t, "Meal can be hot or cold.");
         Type(t, "Printing occurs if Meal is hot.");
     },
     [](CommandSweep& t) {
         Click(t, "Printing");
         Menu(t, "mnuConsolidate");
     },
     "SELECT 1 FROM tblShape p JOIN tblShape s ON s.ID = p.ParentID WHERE p.Name = 'Printing' "
     "AND s.Name = 'Steam'",
     {"Steam"}},
    {"LinkTool", nullptr,
     [](CommandSweep& t) {
         Type(t, "Water is an object.");
         Type(t, "Boiling is a process.");
     },
     [](CommandSweep& t) {
         Click(t, "Boiling");
         Click(t, "Water", true);
         t.clickTool(OPMType::Effect);
     },
     "SELECT 1 FROM tblConnector WHERE Type = " + OpmTypes::Sql(OPMType::Effect)},
    {"Import", nullptr, [](CommandSweep&) { WriteImportFile(); },
     [](CommandSweep& t) { Menu(t, "mnuImportFromFile"); },
     "SELECT 1 FROM tblShape WHERE Name = 'Steam'", {ImportFilePath()}},
    {"Unfold", nullptr, [](CommandSweep& t) { Type(t, "Car consists of Wheel."); },
     [](CommandSweep& t) {
         Click(t, "Car");
         Menu(t, "mnuUnfold");
     },
     "SELECT 1 FROM tblShape WHERE Name = 'Car' AND ZoomStatus"},
    {"Fold", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) {
         Click(t, "Cook");
         Menu(t, "mnuFold");
     },
     "SELECT 1 FROM tblShape WHERE Name = 'Cook' GROUP BY Name HAVING COUNT(*) = 2"},
    {"RemoveLastShape", nullptr,
     [](CommandSweep& t) {
         t.reply("Water");
         t.clickTool(OPMType::Object);
     },
     [](CommandSweep& t) { Menu(t, "mnuRemoveLastDraw"); },
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblShape WHERE NOT IFNULL(DeleteStatus, FALSE))",
     {}, Yes},
    {"DeleteAll", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuDeleteAll"); },
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblShape WHERE NOT IFNULL(DeleteStatus, FALSE))",
     {}, Yes},
    {"PatternsSave", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuSaveAlgorithm"); },
     "SELECT 1 FROM tblAlgorithmConnector WHERE Project = 'Cooking'", {"Cooking"}},
    {"PatternsDelete", insertPumpPattern, nullptr,
     [](CommandSweep& t) {
         ChoosePattern();
         Menu(t, "mnuDeletePattern");
     },
     "SELECT 1"},
    {"SystemDelete", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuDeleteProject"); },
     "SELECT 1 FROM tblShape WHERE Name = 'Cook' AND DeleteStatus", {}, Yes},
    {"ThingPropertiesRename", nullptr, [](CommandSweep& t) { Type(t, "Water is an object."); },
     [](CommandSweep& t) {
         QTest::mouseDClick(t.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                            t.centreOf(t.shapeNamed("Water")));
         ThingPropertiesDialog* dialog = ThingPropertiesDialog::Instance();
         ASSERT_NE(dialog, nullptr);
         QLineEdit* name = dialog->findChild<QLineEdit*>("txtName");
         name->selectAll();
         QTest::keyClicks(name, "Steam");
         QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOkay"), Qt::LeftButton);
     },
     "SELECT 1 FROM tblShape WHERE Name = 'Steam'"},
    {"LinkEndDrag", nullptr,
     [](CommandSweep& t) {
         Type(t, "Baking yields Cake.");
         Type(t, "Tart is an object.");
     },
     [](CommandSweep& t) {
         for (const drawing::Shape& s : t.page().ShapesInOrder()) {
             if (!s.Is1D() || pagelookup::TypeOf(s) != OPMType::Yielder) continue;
             t.dragOnPage(t.onView(s.Cells("EndX").ResultIU(), s.Cells("EndY").ResultIU()),
                          t.centreOf(t.shapeNamed("Tart")));
             return;
         }
         ADD_FAILURE() << "no yield link";
     },
     "SELECT 1 FROM tblConnector c JOIN tblShape e ON e.ID = c.EndID WHERE e.Name = 'Tart'"},
    {"SystemSaveAs", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuSaveAs"); },
     "SELECT 1 FROM tblConnector WHERE Project = 'Kitchen'", {"Kitchen"}},
    {"SystemRename", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuRename"); },
     "SELECT 1 FROM tblConnector WHERE Project = 'Garage'", {"Garage"}},
    {"PatternsOpen", insertPumpPattern, nullptr,
     [](CommandSweep& t) {
         ChoosePattern();
         Menu(t, "mnuOpenAlgorithm");
     },
     "SELECT 1 FROM tblConnector WHERE Project = 'System1' AND Name = 'handles'"},
    {"Resize", nullptr, [](CommandSweep& t) { Type(t, "Water can be cold or hot."); },
     [](CommandSweep& t) { PullCorner(t, "Water"); },
     "SELECT 1 FROM tblShape WHERE Name = 'Water' AND Width > 1.5"},
    {"LinkPropertiesRetag", nullptr, [](CommandSweep& t) { Type(t, "Sensor owns Lamp."); },
     [](CommandSweep& t) {
         DoubleClickLink(t);
         LinkPropertiesDialog* dialog = LinkPropertiesDialog::Instance();
         ASSERT_NE(dialog, nullptr);
         dialog->txtVerb()->selectAll();
         QTest::keyClicks(dialog->txtVerb(), "powers");
         QTest::mouseClick(dialog->cmdAccept(), Qt::LeftButton);
     },
     "SELECT 1 FROM tblConnector WHERE ConnectorText = 'powers'"},
    {"SystemNew", nullptr, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuNew"); },
     "SELECT 1", {"Garden"}, {}, false},
    {"SystemNewOfAStoredName", StoreGardenInALoop,
     [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) { Menu(t, "mnuNew"); },
     "SELECT 1 FROM tblShape WHERE Name = 'Pond' AND ParentID = -1", {"Garden"}},
    {"SystemOpen", StoreGardenInALoop, [](CommandSweep& t) { Type(t, "Cook handles Boiling."); },
     [](CommandSweep& t) {
         ChooseSystem("Garden");
         Menu(t, "mnuOpen");
         QApplication::processEvents();
     },
     "SELECT 1 FROM tblShape WHERE Name = 'Pond' AND ParentID = -1"},
    {"SystemPurge", nullptr,
     [](CommandSweep& t) {
         Type(t, "Cook handles Boiling.");
         Menu(t, "mnuDeleteProject");
     },
     [](CommandSweep& t) { Menu(t, "mnuPurge"); },
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblShape)", {}, Yes},
};

std::vector<SweepShard> Shards() {
    std::vector<SweepShard> out;
    for (const SweepCase& c : kCases)
        for (int shard = 0; shard < kShards; ++shard) out.push_back({&c, shard});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandSweep, ::testing::ValuesIn(Shards()),
                         [](const auto& info) {
                             return std::string(info.param.command->name) + "_" +
                                    std::to_string(info.param.shard);
                         });

// A typed sentence refused after it freed a thing from its container on the page: the page
// shows the thing inside again, as its row has it, and the next drag of the container takes
// it along and stores it so.
class RefusedSentence : public TypingTest {};

TEST_F(RefusedSentence, PutsBackEveryCellItChanged) {
    type("Tank zooms into Valve.");
    const RowId tank = static_cast<RowId>(shapeNamed("Tank").Cells("User.ID").ResultIU());
    const RowId valve = static_cast<RowId>(shapeNamed("Valve").Cells("User.ID").ResultIU());
    ASSERT_EQ(cellOf("tblShape", valve, "ParentID").toInt(), tank);

    prompts.expectMessage("Not a valid OPM sentence.");
    type("Plant consists of Switch is Open? and Valve.");
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(PagesAgainstRows(), std::vector<std::string>{});
    EXPECT_EQ(shapeNamed("Valve").Cells("User.Parent").ResultIU(), tank);

    const double valveX = cellOf("tblShape", valve, "PinX").toDouble();
    const QPoint from = centreOf(shapeNamed("Tank"));
    clickOn(shapeNamed("Tank"));
    dragOnPage(from, from + QPoint(60, -40));
    EXPECT_EQ(cellOf("tblShape", valve, "ParentID").toInt(), tank);
    EXPECT_NE(cellOf("tblShape", valve, "PinX").toDouble(), valveX);
    EXPECT_EQ(PagesAgainstRows(), std::vector<std::string>{});
}

}  // namespace
