// Saving a system as a pattern (every diagram, containers and link ends moved over to the
// copies), drawing a pattern into another system's diagram (its rows stored through the
// page events), deleting a pattern, the Pattern List's wait, and Save As.
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindow_Patterns.h"
#include "oplgen/OplText.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/QtTestApp.h"
#include "views/PatternListWindow.h"
#include "views/Patterns.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace testsupport;

namespace {

// Fixture on top of Editing: stores a system of four shapes and two links in diagram "0" (Car
// holding its state "new", Person handling Driving, Driving yielding "new") and builds the main
// window only when a test asks for it.
class PatternCommands : public Editing {
protected:
    // Created lazily by mainWindow(), and reset in TearDown before Editing::TearDown runs.
    std::unique_ptr<MainWindow> main;
    RowId person{}, car{}, newState{}, driving{}, agent{}, yielder{};

    void SetUp() override {
        // The Qt application has to exist before any widget, such as the main window or the
        // Pattern List, is created.
        EnsureQtApplication();
        Editing::SetUp();
        // The state is stored before its object: its container has the higher identifier.
        newState = thing("new", OPMType::State, 7.4, 7.9);
        car = thing("Car", OPMType::Object, 8, 8, 2.5, 1.2);
        // The parent is set afterwards because the Car row did not exist when the state was
        // inserted; this keeps the state's identifier lower, which the expected order "0:new<Car"
        // in the save tests relies on.
        queryRows("UPDATE tblShape SET ParentID = " + std::to_string(car) +
                  " WHERE ID = " + std::to_string(newState));
        person = thing("Person", OPMType::Object, 2, 8);
        driving = thing("Driving", OPMType::Process, 4, 5);
        agent = linkRow(person, driving, OPMType::Agent, "handles");
        yielder = linkRow(driving, newState, OPMType::Yielder, "yields");
    }
    void TearDown() override {
        // A list still open because a test failed before answering is deleted here, so it does not
        // outlive the test.
        if (PatternListWindow* list = PatternListWindow::Loaded()) delete list;
        main.reset();
        Editing::TearDown();
    }

    MainWindow& mainWindow() {
        // The window list is replaced by the single Editing window after the main window has been
        // constructed, so its commands act on that window.
        if (!main) {
            main = std::make_unique<MainWindow>(TheSession());
            TheSession().windows = {window};
        }
        return *main;
    }

    // Defaults place the shape in diagram "0" at 1.5 by 0.75; returns the stored row's identifier.
    static RowId thing(const std::string& name, OPMType type, double x, double y, double w = 1.5,
                       double h = 0.75, const std::string& diagram = "0") {
        ShapeSpec spec = shapeSpecAt(name, type, x, y, w, h);
        spec.diagram = diagram;
        return insertShape(spec);
    }
    static RowId linkRow(RowId origin, RowId end, OPMType type, const std::string& verb,
                         const std::string& diagram = "0") {
        // No glue points, so nothing is attached on a page; the caller passes ends that are
        // already stored.
        LinkSpec spec = linkSpec(origin, end, type, verb, GluePoints::None);
        spec.diagram = diagram;
        return insertLink(spec);
    }

    void savePattern(const std::string& name) {
        prompts.expectMessage("Save As - started\r\nPlease wait for 'Save As - ended' message");
        prompts.expectMessage("Save As ended");
        // With true the copy goes to the pattern tables, as the first save test checks; the Save
        // As tests pass false and copy into tblShape.
        patterncommands::SaveSystem(mainWindow(), TheSession().name, name, true);
    }

    // "name<parent name" of the shape rows of a system in a table, in identifier order.
    static std::vector<std::string> shapesOf(const std::string& table, const std::string& system) {
        // The rows come back column by column, rows[column][row]; each entry reads
        // "diagram:name<parent", for example "0:new<Car", with "-" when the LEFT JOIN finds no
        // parent.
        const auto rows = queryRows("SELECT s.Name, IFNULL(p.Name, '-'), s.SD FROM " + table +
                                    " s LEFT JOIN " + table + " p ON p.ID = s.ParentID WHERE "
                                    "s.Project = " + db::SqlText(system) + " ORDER BY s.ID");
        std::vector<std::string> out;
        // An empty result has no columns, so rows[0] must not be read.
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r)
            out.push_back(rows[2][r].toString() + ":" + rows[0][r].toString() + "<" +
                          rows[1][r].toString());
        return out;
    }
    // "origin>end:verb" of the link rows of a system, ends read from the matching table.
    static std::vector<std::string> linksOf(const std::string& links, const std::string& shapes,
                                            const std::string& system) {
        // The inner joins drop links whose ends are missing from the shapes table, and both ends'
        // Project must equal the system, so a copied link that still points at the source system's
        // rows fails here.
        const auto rows = queryRows(
            "SELECT o.Name, e.Name, c.Name, o.Project, e.Project FROM " + links + " c JOIN " +
            shapes + " o ON o.ID = c.OriginID JOIN " + shapes +
            " e ON e.ID = c.EndID WHERE c.Project = " + db::SqlText(system) + " ORDER BY c.ID");
        std::vector<std::string> out;
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            EXPECT_EQ(rows[3][r].toString(), system);
            EXPECT_EQ(rows[4][r].toString(), system);
            out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + ":" +
                          rows[2][r].toString());
        }
        return out;
    }

    // Answers the Pattern List as soon as the wait has begun.
    static void answerList(std::function<void(PatternListWindow&)> answer) {
        // The zero timer fires only once the event loop turns, which happens inside the blocking
        // wait; each answer therefore has to be queued before the call that waits.
        QTimer::singleShot(0, [answer] {
            PatternListWindow* list = PatternListWindow::Loaded();
            // ASSERT in a void lambda only returns from the lambda, leaving the wait unanswered.
            ASSERT_NE(list, nullptr);
            answer(*list);
        });
    }
    // An index of -1 leaves nothing selected, which the list test expects to count as Cancel.
    static void choose(int index) {
        answerList([index](PatternListWindow& list) {
            list.lstboxPatterns->setCurrentIndex(index);
            list.cmdOpen->click();
        });
    }
    static std::vector<std::string> listed(PatternListWindow& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.lstboxPatterns->count(); ++i)
            out.push_back(list.lstboxPatterns->itemText(i).toStdString());
        return out;
    }
};

TEST_F(PatternCommands, SaveCopiesEveryDiagramWithContainersAndLinkEndsMovedToTheCopies) {
    // A second diagram "0.1" with its own Person, Driving and agent link, so saving has to copy
    // two diagrams and keep each link in its own one.
    addDiagram(1, "0.1");
    const RowId person1 = thing("Person", OPMType::Object, 2, 8, 1.5, 0.75, "0.1");
    const RowId driving1 = thing("Driving", OPMType::Process, 4, 5, 1.5, 0.75, "0.1");
    linkRow(person1, driving1, OPMType::Agent, "handles", "0.1");
    setCurrentDiagram(0);

    savePattern("Driver's pattern");
    // Copies follow the originals' identifier order, so "new" comes before Car, and the "0.1" rows
    // come last.
    EXPECT_EQ(shapesOf("tblAlgorithmShape", "Driver's pattern"),
              (std::vector<std::string>{"0:new<Car", "0:Car<-", "0:Person<-", "0:Driving<-",
                                        "0.1:Person<-", "0.1:Driving<-"}));
    EXPECT_EQ(linksOf("tblAlgorithmConnector", "tblAlgorithmShape", "Driver's pattern"),
              (std::vector<std::string>{"Person>Driving:handles", "Driving>new:yields",
                                        "Person>Driving:handles"}));
    // The copies keep diagram, place and size; the link ends stay in their own diagram.
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Driver''s pattern' AND PinX = 8 AND "
                                             "Width = 2.5 AND iSD = 0 AND Name = 'Car'"),
              1);
    // Counts links whose origin lies in another diagram; zero means every end was moved to the
    // copy within the same diagram.
    EXPECT_EQ(countRows("tblAlgorithmConnector c JOIN tblAlgorithmShape o ON o.ID = c.OriginID",
                        "c.SD <> o.SD"),
              0);
    // The open system is as it was.
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_EQ(TheSession().currentDiagram, 0);
    // 4 rows from SetUp plus 2 in "0.1": saving a pattern adds nothing to tblShape.
    EXPECT_EQ(countRows("tblShape"), 6);

    // Never two patterns of one name, in any letter case.
    prompts.expectInput("Save as", "  DRIVER'S PATTERN ");
    // The answer is trimmed and compared regardless of case against the saved pattern; the message
    // repeats the trimmed name as typed.
    prompts.expectMessage("A pattern named DRIVER'S PATTERN already exists.\r\nPlease try again");
    patterncommands::mnuSavePattern_Click(mainWindow());
    EXPECT_EQ(prompts.messages.back().icon, ui::Icon::Critical);
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Driver''s pattern'"), 6);
    // Still 6 pattern rows in total, so the refused name added none.
    EXPECT_EQ(countRows("tblAlgorithmShape"), 6);
}

TEST_F(PatternCommands, SaveAskedWithAnEmptyAnswerCopiesNothing) {
    // One empty and two blank answers, one for each command call; every command stops after its
    // prompt, leaving the 4 rows from SetUp.
    prompts.expectInput("Save as", "");
    prompts.expectInput("Save as", "   ");
    prompts.expectInput("Save as", "   ");
    patterncommands::mnuSavePattern_Click(mainWindow());
    patterncommands::mnuSavePattern_Click(mainWindow());
    patterncommands::mnuSaveAs_Click(mainWindow());
    EXPECT_EQ(countRows("tblAlgorithmShape"), 0);
    EXPECT_EQ(countRows("tblShape"), 4);
}

TEST_F(PatternCommands, SaveAsTrimsTheNameAndRefusesOneInUseMarkedDeletedOrNot) {
    // A row marked deleted in system "Depot" still makes that name taken.
    ShapeSpec old;
    old.name = "Bus";
    old.system = "Depot";
    old.deleteStatus = true;
    insertShape(old);
    // " depot " matches the deleted-marked system after trimming and case folding, and "SYSTEM1"
    // matches the open system; 5 rows afterwards are SetUp's 4 plus Bus.
    for (const char* taken : {" depot ", "SYSTEM1"}) {
        prompts.expectInput("Save as", taken);
        prompts.expectMessage("already exists.\r\nPlease try again");
        patterncommands::mnuSaveAs_Click(mainWindow());
    }
    EXPECT_EQ(countRows("tblShape"), 5);
    EXPECT_EQ(TheSession().name, "System1");

    // Trimmed to "Copy"; the session moves to it and its 4 rows are copied.
    prompts.expectInput("Save as", "  Copy  ");
    prompts.expectMessage("Save As - started");
    prompts.expectMessage("Save As ended");
    patterncommands::mnuSaveAs_Click(mainWindow());
    EXPECT_EQ(TheSession().name, "Copy");
    EXPECT_EQ(countRows("tblShape", "Project = 'Copy'"), 4);
}

TEST_F(PatternCommands, SaveAsTellsOnceHowManyShapesItCouldNotRebind) {
    // The page is drawn and page events re-enabled, so Save As also has page shapes to rebind.
    window->OpenDocument("0");
    gSuppressPageEvents = 0;
    // Two shapes on the page have lost their rows.
    queryRows("DELETE FROM tblShape WHERE ID IN (" + std::to_string(person) + ", " +
              std::to_string(driving) + ")");
    prompts.expectMessage("Save As - started");
    prompts.expectMessage("2 shape(s) on the diagrams had no stored row and were not copied.");
    prompts.expectMessage("Save As ended");
    patterncommands::SaveSystem(mainWindow(), "System1", "Copy", false);
    // Index 1 is the count message, between the start and end messages.
    EXPECT_EQ(prompts.messages.at(1).icon, ui::Icon::Exclamation);
    EXPECT_EQ(cell(shapeNamed("Person"), "User.ID"), kNoRow);
    EXPECT_EQ(cell(shapeNamed("Driving"), "User.ID"), kNoRow);
    EXPECT_EQ(cellOf("tblShape", id(shapeNamed("Car")), "Project").toString(), "Copy");
}

TEST_F(PatternCommands, AFailedCommitOfSaveAsIsReportedAndNotTakenForSuccess) {
    window->OpenDocument("0");
    gSuppressPageEvents = 0;
    // Every shape commit fails from here on, so the session name, the caption and Car's Project
    // all have to stay as they were.
    MakeShapeCommitsFail();
    prompts.expectMessage("Save As - started");
    prompts.expectMessage("The model database did not accept the change");
    patterncommands::SaveSystem(mainWindow(), "System1", "Copy", false);
    EXPECT_EQ(TheSession().name, "System1");
    EXPECT_NE(mainWindow().Caption(), "  Copy - Thornquistal");
    EXPECT_EQ(cellOf("tblShape", id(shapeNamed("Car")), "Project").toString(), "System1");
    // The refused commit took every copied row with it.
    EXPECT_EQ(countRows("tblShape", "Project = 'Copy'"), 0);
    EXPECT_EQ(countRows("tblConnector", "Project = 'Copy'"), 0);
}

TEST_F(PatternCommands, ADrawnPatternIsStoredInTheOtherSystemsDiagram) {
    savePattern("Drive");
    TheSession().name = "System2";
    // Drawn into System2 on the fixture's page, from the pattern saved under System1.
    Patterns::DrawPattern(TheSession(), "Drive", page(), window->MasterDocument());

    EXPECT_EQ(shapesOf("tblShape", "System2"),
              (std::vector<std::string>{"0:Person<-", "0:Car<-", "0:Driving<-", "0:new<Car"}));
    EXPECT_EQ(linksOf("tblConnector", "tblShape", "System2"),
              (std::vector<std::string>{"Person>Driving:handles", "Driving>new:yields"}));
    // The page shows the rows: the state inside its object, every shape bound to its row.
    const drawing::Shape state = shapeNamed("new");
    ASSERT_TRUE(state.Exists());
    EXPECT_EQ(cell(state, "User.Parent"), id(shapeNamed("Car")));
    EXPECT_EQ(cellOf("tblShape", id(state), "Project").toString(), "System2");
    // Nothing is left selected, and both globals are back at 0 after drawing.
    EXPECT_EQ(page().GetSelection().Count(), 0);
    EXPECT_EQ(gSuppressPageEvents, 0);
    EXPECT_EQ(gConnectorArmed, 0);
    EXPECT_NE(TheSession().oplSnapshot.find("Driving"), std::string::npos);
    // The first system is untouched.
    EXPECT_EQ(countRows("tblShape", "Project = 'System1'"), 4);
}

TEST_F(PatternCommands, APatternWithoutShapeRowsIsReportedAndNothingDrawn) {
    // A pattern with no shape rows gets an Information message, an empty page and no new rows.
    prompts.expectMessage("Pre-written algorithm Gone does not exist");
    Patterns::DrawPattern(TheSession(), "Gone", page(), window->MasterDocument());
    EXPECT_EQ(prompts.messages.at(0).icon, ui::Icon::Information);
    EXPECT_TRUE(page().ShapesInOrder().empty());
    EXPECT_EQ(countRows("tblShape", "Project = 'System1'"), 4);
}

TEST_F(PatternCommands, TheListWaitsForOpenCancelOrAKey) {
    savePattern("First");
    savePattern("Second");

    // Open with the second entry.
    choose(1);
    // AwaitChoice returns the chosen name, or "CANCEL" when nothing is chosen.
    EXPECT_EQ(PatternListWindow::AwaitChoice(TheSession()), "Second");
    // Lets pending events run before checking that the list has gone.
    QApplication::processEvents();
    EXPECT_EQ(PatternListWindow::Loaded(), nullptr);

    // Cancel, and Open without a selection, count as Cancel.
    answerList([](PatternListWindow& list) {
        EXPECT_EQ(listed(list), (std::vector<std::string>{"First", "Second"}));
        // A fresh list opens with nothing selected.
        EXPECT_EQ(list.lstboxPatterns->currentIndex(), -1);
        list.cmdCancel->click();
    });
    EXPECT_EQ(PatternListWindow::AwaitChoice(TheSession()), "CANCEL");
    choose(-1);
    EXPECT_EQ(PatternListWindow::AwaitChoice(TheSession()), "CANCEL");

    // Another key ends the wait but leaves the list open; Enter in it then chooses.
    answerList([](PatternListWindow& list) {
        // A Down key ends the wait with "CANCEL" while the list stays loaded, so the next wait
        // reuses it and Enter on index 0 returns "First".
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list.lstboxPatterns, &down);
    });
    EXPECT_EQ(PatternListWindow::AwaitChoice(TheSession()), "CANCEL");
    ASSERT_NE(PatternListWindow::Loaded(), nullptr);
    answerList([](PatternListWindow& list) {
        list.lstboxPatterns->setCurrentIndex(0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list.lstboxPatterns, &enter);
    });
    EXPECT_EQ(PatternListWindow::AwaitChoice(TheSession()), "First");
}

TEST_F(PatternCommands, OpenAndDeleteCommandsActOnTheChosenPattern) {
    savePattern("Keep");
    savePattern("Drop");
    TheSession().name = "System2";

    choose(0);
    // Choosing index 0, "Keep", draws its 4 shapes and 2 links into System2.
    Patterns::OpenPreWrittenPatterns(TheSession(), *window);
    EXPECT_EQ(countRows("tblShape", "Project = 'System2'"), 4);
    EXPECT_EQ(countRows("tblConnector", "Project = 'System2'"), 2);

    // Cancel draws nothing.
    answerList([](PatternListWindow& list) { list.close(); });
    Patterns::OpenPreWrittenPatterns(TheSession(), *window);
    EXPECT_EQ(countRows("tblShape", "Project = 'System2'"), 4);

    choose(1);
    // Index 1 is "Drop"; only its rows in both pattern tables go, and "Keep" keeps 4 shapes and 2
    // links.
    Patterns::DeletePreWrittenPatterns(TheSession());
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Drop'"), 0);
    EXPECT_EQ(countRows("tblAlgorithmConnector", "Project = 'Drop'"), 0);
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Keep'"), 4);
    EXPECT_EQ(countRows("tblAlgorithmConnector", "Project = 'Keep'"), 2);
    // The next list no longer shows it.
    answerList([](PatternListWindow& list) {
        EXPECT_EQ(listed(list), std::vector<std::string>{"Keep"});
        list.cmdCancel->click();
    });
    // Cancel in the delete command removes nothing.
    Patterns::DeletePreWrittenPatterns(TheSession());
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Keep'"), 4);
}

TEST_F(PatternCommands, ARefusedCommitOfDeleteIsReportedAndKeepsThePattern) {
    savePattern("Keep");
    const size_t asked = prompts.messages.size();
    // Commits are refused, so the only new message is the refusal, and the pattern's rows remain.
    RefuseNextCommits();
    prompts.expectMessage("The model database did not accept the change");
    choose(0);
    Patterns::DeletePreWrittenPatterns(TheSession());
    EXPECT_EQ(prompts.messages.size(), asked + 1);
    EXPECT_EQ(countRows("tblAlgorithmShape", "Project = 'Keep'"), 4);
    EXPECT_EQ(countRows("tblAlgorithmConnector", "Project = 'Keep'"), 2);
}

TEST_F(PatternCommands, SaveAsGoesOnWorkingOnTheCopyAndRefusesAUsedName) {
    window->OpenDocument("0");
    gSuppressPageEvents = 0;
    MainWindow& m = mainWindow();

    prompts.expectMessage("A system named System1 already exists.");
    // Saving under the open system's own name is refused with no rows added.
    patterncommands::SaveSystem(m, "System1", "System1", false);
    EXPECT_EQ(countRows("tblShape"), 4);

    prompts.expectMessage("Save As - started");
    prompts.expectMessage("Save As ended");
    patterncommands::SaveSystem(m, "System1", "Copy", false);
    EXPECT_EQ(TheSession().name, "Copy");
    EXPECT_EQ(m.Caption(), "  Copy - Thornquistal");
    EXPECT_EQ(shapesOf("tblShape", "Copy"),
              (std::vector<std::string>{"0:new<Car", "0:Car<-", "0:Person<-", "0:Driving<-"}));
    // Every page shape names its copy.
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        RowKind kind;
        // Page shapes whose type maps to no row kind have no stored row and are skipped.
        if (!RowKindOfType(pagelookup::TypeOf(s), kind)) continue;
        const std::string table = kind == RowKind::Link ? "tblConnector" : "tblShape";
        EXPECT_EQ(cellOf(table, id(s), "Project").toString(), "Copy") << s.Name();
    }
    // The state's parent cell still names Car's current identifier after the rebind.
    EXPECT_EQ(cell(shapeNamed("new"), "User.Parent"), id(shapeNamed("Car")));
    EXPECT_EQ(countRows("tblShape", "Project = 'System1'"), 4);
}

}  // namespace
