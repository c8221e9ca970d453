// What a modeller does on one diagram reads only that diagram's rows, however many other
// systems and diagrams the file holds: every statement each action runs finds its rows of
// shapes and links through an index, as SQLite's own query plans show.
#include "diagram/ThingPropertiesDialog.h"
#include "diagram/DiagramTitles.h"
#include "mainwindow/MainWindow_System.h"
#include "mainwindow/SystemListWindow.h"
#include "oplgen/OplText.h"
#include "store/Globals.h"
#include "tests/support/StatementTrace.h"
#include "tests/support/TypingFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

class IndexedStatements;

struct Action {
    const char* name;
    void (IndexedStatements::*prepare)();  // not traced; may be null
    void (IndexedStatements::*act)();
    void (IndexedStatements::*check)();  // that the action did its work; may be null
    // The action moves the current diagram and those below it one level down, renumbering
    // every diagram of its subtree and every diagram after it.
    bool movesDiagrams = false;
    // The action opens the system, listing all its diagrams.
    bool listsDiagrams = false;
    // The action lists every system of the file.
    bool listsSystems = false;
};

class IndexedStatements : public TypingTest, public ::testing::WithParamInterface<Action> {
public:
    static std::vector<Action> Actions();
    // The actions a comparison holds for.
    static std::vector<Action> ActionsWhere(bool (*keep)(const Action&)) {
        std::vector<Action> kept;
        for (const Action& action : Actions())
            if (keep(action)) kept.push_back(action);
        return kept;
    }

protected:
    // A system stored in two diagrams (a thing zoomed into, an aggregation), its rows
    // around the rows of `system`.
    static void storeSystem(const std::string& system, const std::string& prefix) {
        int placed = 0;
        const auto shape = [&](const std::string& name, OPMType type, const std::string& sd,
                               int isd, RowId parent = kNoRow, bool zoomed = false) {
            ShapeSpec spec = shapeSpecAt(prefix + name, type, 1.5 + 2.5 * (placed % 4),
                                         1.5 + 1.5 * (placed / 4));
            ++placed;
            spec.system = system;
            spec.diagram = sd;
            spec.diagramIndex = isd;
            spec.parent = parent;
            spec.zoomStatus = zoomed;
            return insertShape(spec);
        };
        const auto link = [&](RowId origin, RowId end, OPMType type, const std::string& verb,
                              const std::string& sd, int isd) {
            LinkSpec spec = linkSpec(origin, end, type, verb);
            spec.system = system;
            spec.diagram = sd;
            spec.diagramIndex = isd;
            insertLink(spec);
        };
        const RowId car = shape("Car", OPMType::Object, "0", 0);
        const RowId driving = shape("Driving", OPMType::Process, "0", 0);
        shape("Road", OPMType::Object, "0", 0);
        const RowId washing = shape("Washing", OPMType::Process, "0", 0);
        const RowId wheel = shape("Wheel", OPMType::Object, "0", 0);
        const RowId symbol = shape("Aggregation.1", OPMType::Aggregation, "0", 0);
        link(driving, car, OPMType::Effect, "affects", "0", 0);
        // Washing needs a clean car: a link that ends at a state inside an object.
        link(shape("clean", OPMType::State, "0", 0, car), washing, OPMType::Instrument,
             "requires", "0", 0);
        link(car, symbol, OPMType::Pipe, "aggregation", "0", 0);
        link(symbol, wheel, OPMType::Pipe, "aggregation", "0", 0);
        const RowId frame = shape("Driving", OPMType::Process, "0.1", 1, kNoRow, true);
        const RowId steering = shape("Steering", OPMType::Process, "0.1", 1, frame);
        const RowId inside = shape("Car", OPMType::Object, "0.1", 1);
        link(steering, inside, OPMType::Effect, "affects", "0.1", 1);
        const RowId unfolded = shape("Car", OPMType::Object, "0.2", 2, kNoRow, true);
        const RowId parts = shape("Aggregation.2", OPMType::Aggregation, "0.2", 2);
        const RowId tyre = shape("Tyre", OPMType::Object, "0.2", 2);
        link(unfolded, parts, OPMType::Pipe, "aggregation", "0.2", 2);
        link(parts, tyre, OPMType::Pipe, "aggregation", "0.2", 2);
    }

    void storeRows() override {
        storeSystem("Depot", "Old ");
        storeSystem("Garage", "");  // stored last: the one opened at start-up
        storeSystem("Yard", "Far ");
        ShapeSpec last = shapeSpecAt("Gate", OPMType::Object, 9, 9);
        last.system = "Garage";
        last.diagramIndex = 0;
        insertShape(last);
    }

    void openSystemList() { systemcommands::mnuOpen_Click(*main); }
    void listsSystems() {
        ASSERT_NE(SystemListWindow::Instance(), nullptr);
        EXPECT_EQ(SystemListWindow::Instance()->lstboxSystems()->count(), 3);
    }
    void chooseDepot() {
        QComboBox* list = SystemListWindow::Instance()->lstboxSystems();
        list->setCurrentIndex(list->findText("Depot"));
        SystemListWindow::Instance()->cmdOkay()->click();
    }
    void depotOpened() {
        EXPECT_EQ(TheSession().name, "Depot");
        EXPECT_TRUE(saysSentence("Old Driving affects Old Car.")) << allText();
    }
    void restartProgram() { restart(); }
    void garageOpened() {
        EXPECT_EQ(TheSession().name, "Garage");
        EXPECT_TRUE(saysSentence("Driving affects Car.")) << allText();
    }
    void rebuildText() {
        box()->clear();
        TheSession().oplSnapshot.clear();
        OplText::GenerateOPL(TheSession());
    }
    void firstVisit() { main->mnuDiagram(1)->trigger(); }
    void diagramShown() {
        EXPECT_EQ(TheSession().currentDiagram, 1);
        EXPECT_TRUE(saysSentence("Steering affects Car.")) << allText();
    }
    void windowMenuTitles() {
        EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), 1), "SD1 Zooming into Driving");
        EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), 2), "SD2 Unfolding Car");
    }
    void dropThing() {
        prompts.expectInput("", "Tank");
        clickTool(OPMType::Object);
    }
    void tankDrawn() { EXPECT_FALSE(shapeNamed("Tank").IsNothing()); }
    void selectRoadAndWashing() {
        clickOn(shapeNamed("Road"));
        clickOn(shapeNamed("Washing"), true);
    }
    void dropLink() { clickTool(OPMType::Effect); }
    void typeSentence() { type("Washing consumes Soap."); }
    void linkTold() { EXPECT_TRUE(saysSentence("Washing affects Road.")) << allText(); }
    void soapTold() { EXPECT_TRUE(saysSentence("Washing consumes Soap.")) << allText(); }
    void selectWashing() { clickOn(shapeNamed("Washing")); }
    void zoomIn() { main->Item("mnuZoomIn")->trigger(); }
    void zoomedIn() {
        EXPECT_EQ(TheSession().currentDiagram, 3);
        EXPECT_EQ(main->mnuDiagram(3)->text().toStdString(), "SD3 Zooming into Washing");
    }
    void zoomOut() { main->Item("mnuZoomOut")->trigger(); }
    void fold() { main->Item("mnuFold")->trigger(); }
    // Zoomed or folded out of: the thing stands in a new outer diagram and in the old top one.
    void washingZoomedOut() { EXPECT_EQ(rowsNamed("Washing"), 2); }
    void selectRoad() { clickOn(shapeNamed("Road")); }
    void roadFoldedOut() { EXPECT_EQ(rowsNamed("Road"), 2); }
    void giveRoadLanes() {
        type("Road consists of Lane.");
        clickOn(shapeNamed("Road"));
    }
    void unfold() { main->Item("mnuUnfold")->trigger(); }
    void roadUnfolded() {
        EXPECT_EQ(TheSession().currentDiagram, 3);
        EXPECT_EQ(main->mnuDiagram(3)->text().toStdString(), "SD3 Unfolding Road");
    }
    void selectDrivingAndWashing() {
        clickOn(shapeNamed("Driving"));
        clickOn(shapeNamed("Washing"), true);
    }
    void consolidate() {
        prompts.expectInput("", "Servicing");
        prompts.expectMessage("Is Servicing a physical process?", ui::Answer::No);
        main->Item("mnuConsolidate")->trigger();
    }
    void consolidated() {
        EXPECT_TRUE(StatementChannel::QueryHasRow(
            "SELECT 1 FROM tblShape w JOIN tblShape s ON s.ID = w.ParentID WHERE w.Name = "
            "'Washing' AND s.Name = 'Servicing' AND w.Project = 'Garage'"));
    }
    // The modeller's double-click on the thing, a new name typed over the old, and OK.
    void renameRoadInItsDialog() {
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(shapeNamed("Road")));
        ThingPropertiesDialog* dialog = ThingPropertiesDialog::Instance();
        ASSERT_NE(dialog, nullptr);
        QLineEdit* name = dialog->findChild<QLineEdit*>("txtName");
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, "Street");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOkay"), Qt::LeftButton);
    }
    void roadRenamed() { EXPECT_EQ(rowsNamed("Street"), 1); }
    void selectCar() { clickOn(shapeNamed("Car")); }
    void pressDelete() {
        prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
        QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    }
    // Gone from the top diagram and the diagrams below it.
    void carDeleted() {
        EXPECT_EQ(queryRows("SELECT ID FROM tblShape WHERE Name = 'Car' AND Project = 'Garage' "
                            "AND NOT IFNULL(DeleteStatus, FALSE)")[0]
                      .size(),
                  0u);
    }

    static int rowsNamed(const std::string& name) {
        return static_cast<int>(queryRows("SELECT ID FROM tblShape WHERE Name = " +
                                          db::SqlText(name) + " AND Project = 'Garage'")[0]
                                    .size());
    }
};

std::vector<Action> IndexedStatements::Actions() {
    using F = IndexedStatements;
    return {
        {"StartUp", nullptr, &F::restartProgram, &F::garageOpened, false, true},
        {"OplRebuild", nullptr, &F::rebuildText, &F::garageOpened},
        {"FirstVisitOfADiagram", nullptr, &F::firstVisit, &F::diagramShown},
        {"WindowMenuTitles", nullptr, &F::windowMenuTitles, nullptr},
        {"ToolbarDrop", nullptr, &F::dropThing, &F::tankDrawn},
        {"LinkDrop", &F::selectRoadAndWashing, &F::dropLink, &F::linkTold},
        {"TypedSentence", nullptr, &F::typeSentence, &F::soapTold},
        {"ZoomIn", &F::selectWashing, &F::zoomIn, &F::zoomedIn},
        {"SystemList", nullptr, &F::openSystemList, &F::listsSystems, false, false, true},
        {"OpeningASystem", &F::openSystemList, &F::chooseDepot, &F::depotOpened},
        {"ZoomOut", &F::selectWashing, &F::zoomOut, &F::washingZoomedOut, true},
        {"Unfold", &F::giveRoadLanes, &F::unfold, &F::roadUnfolded},
        {"Fold", &F::selectRoad, &F::fold, &F::roadFoldedOut, true},
        {"Consolidate", &F::selectDrivingAndWashing, &F::consolidate, &F::consolidated, true},
        {"ThingProperties", nullptr, &F::renameRoadInItsDialog, &F::roadRenamed},
        {"Delete", &F::selectCar, &F::pressDelete, &F::carDeleted},
    };
}

TEST_P(IndexedStatements, NoStatementReadsAWholeTableOfShapesOrLinks) {
    ASSERT_EQ(TheSession().name, "Garage");
    if (GetParam().prepare) (this->*GetParam().prepare)();
    std::vector<std::string> statements;
    {
        StatementTrace trace;
        (this->*GetParam().act)();
        statements = trace.statements();
    }
    EXPECT_TRUE(prompts.finished());
    if (GetParam().check) (this->*GetParam().check)();
    ASSERT_FALSE(statements.empty());
    for (const std::string& read : WholeTableReads(statements)) ADD_FAILURE() << read;
}

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

// Two systems of the same rows, one whose names many other systems use as well: an action
// in either does the same work, as the rows of other systems are never read.
class SharedNames : public IndexedStatements {
protected:
    static constexpr int kSharingSystems = 40;
    void storeRows() override {
        for (int k = 1; k <= kSharingSystems; ++k) storeSystem("Fleet " + std::to_string(k), "");
        storeSystem("Depot", "Old ");
        storeSystem("Garage", "");  // stored last: the one opened at start-up
    }
    // The steps of the action in the open system.
    template <typename Act>
    static long long stepsOf(Act&& act) {
        StatementTrace trace;
        act();
        return trace.steps();
    }
    void selectWashingOfTheDepot() { clickOn(shapeNamed("Old Washing")); }
    // The steps of Zoom In on Washing in the open system (`zoomedHere` checks its diagram),
    // then of Zoom In on the depot's own Washing, after the modeller has opened the depot.
    template <typename Check>
    std::pair<long long, long long> stepsOfZoomInHereAndInTheDepot(Check&& zoomedHere) {
        EXPECT_EQ(TheSession().name, "Garage");
        selectWashing();
        const long long here = stepsOf([&] { zoomIn(); });
        zoomedHere();
        openSystemList();
        chooseDepot();
        EXPECT_EQ(TheSession().name, "Depot");
        selectWashingOfTheDepot();
        const long long inTheDepot = stepsOf([&] { zoomIn(); });
        EXPECT_EQ(main->mnuDiagram(3)->text().toStdString(), "SD3 Zooming into Old Washing");
        EXPECT_TRUE(prompts.finished());
        return {here, inTheDepot};
    }
};

TEST_F(SharedNames, ZoomInReadsNoRowsOfOtherSystems) {
    const auto [shared, own] = stepsOfZoomInHereAndInTheDepot([&] { zoomedIn(); });
    // The same work, give or take a row: the rows of that name in the other systems would
    // more than double it.
    EXPECT_LE(shared, own + own / 50);
}

// The same two systems, the one opened at start-up also showing its car, with its state, in
// many more refined diagrams: a copy made into a new diagram is looked for in that
// diagram, and the diagram refining a thing among the enlarged copies, not among the thing's
// copies in every diagram of the system.
class CopiesInItsOtherDiagrams : public SharedNames {
protected:
    static constexpr int kOtherDiagrams = 40;
    void storeRows() override {
        storeSystem("Depot", "Old ");
        storeSystem("Garage", "");
        for (int d = 0; d < kOtherDiagrams; ++d) {
            const int index = 3 + d;  // after the three diagrams of the system's own
            const auto inDiagram = [&](ShapeSpec spec) {
                spec.system = "Garage";
                spec.diagram = "0." + std::to_string(index);
                spec.diagramIndex = index;
                return spec;
            };
            ShapeSpec enlarged = inDiagram(
                shapeSpecAt("Part " + std::to_string(d), OPMType::Process, 1.5, 1.5));
            enlarged.zoomStatus = true;
            insertShape(enlarged);
            ShapeSpec state = inDiagram(shapeSpecAt("clean", OPMType::State, 4, 1.2, 0.8, 0.3));
            state.parent = insertShape(inDiagram(shapeSpecAt("Car", OPMType::Object, 4, 1.5)));
            insertShape(state);
        }
    }
};

TEST_F(CopiesInItsOtherDiagrams, ZoomInReadsNoCopiesInTheSystemsOtherDiagrams) {
    const auto [copiedMany, copiedOnce] = stepsOfZoomInHereAndInTheDepot([&] {
        EXPECT_EQ(main->mnuDiagram(3 + kOtherDiagrams)->text().toStdString(),
                  "SD43 Zooming into Washing");
    });
    EXPECT_LE(copiedMany, copiedOnce + copiedOnce / 50);
}

// The same two systems, the one opened at start-up with many more things in the diagram zoomed
// from: the copies of the zoomed thing in an open window are found by name, not among the rows
// of that window's diagram.
class ThingsBesideTheZoomedOne : public SharedNames {
protected:
    static constexpr int kSpareThings = 60;
    void storeRows() override {
        storeSystem("Depot", "Old ");
        storeSystem("Garage", "");
        for (int t = 0; t < kSpareThings; ++t) {
            ShapeSpec spare = shapeSpecAt("Spare " + std::to_string(t), OPMType::Object,
                                          1.5 + 2.5 * (t % 6), 8 + 1.5 * (t / 6));
            spare.system = "Garage";
            spare.diagramIndex = 0;
            insertShape(spare);
        }
    }
};

TEST_F(ThingsBesideTheZoomedOne, ZoomInReadsNoneOfThem) {
    const auto [beside, alone] = stepsOfZoomInHereAndInTheDepot([&] { zoomedIn(); });
    EXPECT_LE(beside, alone + alone / 50);
}

// The open system with many refined diagrams of its own beside the few an action works on.
// No statement the action runs takes, in one run, as many steps as those other diagrams hold
// rows, as one that reads every row of the system would: a search bound by the system alone
// passes the query plans' test, but reads them all.
class ManyDiagramsOfItsSystem : public IndexedStatements {
protected:
    // Many rows to each diagram: listing the diagrams, as opening the system does, costs
    // steps by the diagram and stays below the bound.
    static constexpr int kDiagrams = 30;
    static constexpr int kThingsEach = 80;
    // Their things, a state each and the links between the things.
    static constexpr long long kRows = kDiagrams * 2LL * kThingsEach;

    // The things of one diagram of the crowd, a chain of links between them, and a state of
    // the name the system's own car has, in another object.
    static void storeCrowdDiagram(const std::string& system, const std::string& diagram,
                                  int index, int number) {
        const auto inDiagram = [&](auto spec) {
            spec.system = system;
            spec.diagram = diagram;
            spec.diagramIndex = index;
            return spec;
        };
        RowId previous = kNoRow;
        for (int t = 0; t < kThingsEach; ++t) {
            ShapeSpec spec = inDiagram(shapeSpecAt(
                "Crowd " + std::to_string(number) + " " + std::to_string(t),
                t % 2 ? OPMType::Process : OPMType::Object, 1.5 + 2.5 * (t % 6),
                1.5 + 1.5 * (t / 6)));
            spec.zoomStatus = t == 0 && index > 0;  // the enlarged thing a diagram refines
            const RowId thing = insertShape(spec);
            if (t == 2) {
                ShapeSpec state = inDiagram(
                    shapeSpecAt("clean", OPMType::State, spec.pinX, spec.pinY - 0.3, 0.8, 0.3));
                state.parent = thing;
                insertShape(state);
            }
            if (previous != kNoRow)
                insertLink(inDiagram(linkSpec(previous, thing, OPMType::Effect, "affects")));
            previous = thing;
        }
    }

    void storeRows() override {
        IndexedStatements::storeRows();
        for (int d = 0; d < kDiagrams; ++d) {
            const int index = 3 + d;  // after the three diagrams of the system's own
            storeCrowdDiagram("Garage", "0." + std::to_string(index), index, d);
        }
    }

    // The same work as with the system's own rows alone: nothing the action does grows with
    // the rows it does not work on. (Give or take a step where a range of an index now ends
    // at another system's rows rather than at the end of the index.)
    void expectTheStepsOfTheRowsAlone() {
        const auto stepsOfTheAction = [&] {
            if (GetParam().prepare) (this->*GetParam().prepare)();
            StatementTrace trace;
            (this->*GetParam().act)();
            return trace.steps();
        };
        // The first noun a file ever learns also starts the nouns' sequence: one learnt and
        // forgotten, so that the action learns its noun alike in both runs.
        const std::string forgetNewNouns =
            "DELETE FROM tblNoun WHERE ID > " +
            queryRows("SELECT IFNULL(Max(ID), 0) FROM tblNoun")[0][0].toString() + ";";
        ASSERT_TRUE(gConnection.executeScript(
            "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES ('Crate', 'Crates');" +
            forgetNewNouns));
        const long long crowded = stepsOfTheAction();
        // The same file again with the system's own rows alone, without the nouns learnt.
        main.reset();
        ASSERT_TRUE(gConnection.executeScript("DELETE FROM tblShape; DELETE FROM tblConnector; " +
                                              forgetNewNouns));
        IndexedStatements::storeRows();
        restart();
        const long long alone = stepsOfTheAction();
        if (GetParam().check) (this->*GetParam().check)();
        EXPECT_TRUE(prompts.finished());
        EXPECT_LE(crowded, alone + alone / 50);
    }

    // The crowd's diagram a statement asks of (SD = '0.k'), or -1: an action on the system's own
    // diagrams has nothing to ask of one, and a statement for each would cost the system's
    // diagrams one by one.
    static int crowdDiagramNamed(const std::string& sql) {
        static const std::regex named(R"(\bSD = '0\.(\d+)')");
        for (std::sregex_iterator m(sql.begin(), sql.end(), named), end; m != end; ++m) {
            const int index = std::stoi((*m)[1].str());
            if (index >= 3 && index < 3 + kDiagrams) return index;
        }
        return -1;
    }

    // The renumbering of a diagram moved down: every row of its subtree and after it.
    static bool renumbers(const std::string& sql) {
        static const std::regex moving(
            R"(^UPDATE tbl(Shape|Connector) SET (SD = |iSD = iSD \+ 1|iZoomedSD = iZoomedSD \+ 1))");
        return std::regex_search(sql, moving);
    }
};

TEST_P(ManyDiagramsOfItsSystem, NoStatementReadsTheRowsOfTheOtherDiagramsOrAsksOfEach) {
    ASSERT_EQ(TheSession().name, "Garage");
    if (GetParam().prepare) (this->*GetParam().prepare)();
    StatementTrace trace;
    (this->*GetParam().act)();
    trace.stop();
    EXPECT_TRUE(prompts.finished());
    ASSERT_FALSE(trace.stepsOfOneRun().empty());
    for (const auto& [sql, steps] : trace.stepsOfOneRun()) {
        if (GetParam().movesDiagrams && renumbers(sql)) continue;
        EXPECT_LT(steps, kRows) << sql;
        EXPECT_EQ(crowdDiagramNamed(sql), -1) << sql;
    }
}

// The actions that neither list the system's diagrams nor renumber them.
class WorkInItsOwnDiagrams : public ManyDiagramsOfItsSystem {
public:
    static std::vector<Action> Actions() {
        return ActionsWhere([](const Action& a) { return !a.movesDiagrams && !a.listsDiagrams; });
    }
};

TEST_P(WorkInItsOwnDiagrams, TakesTheStepsItTakesWithoutTheOtherDiagrams) {
    expectTheStepsOfTheRowsAlone();
}

// The same crowd in other systems, stored before the system's own.
class ManyOtherSystems : public ManyDiagramsOfItsSystem {
public:
    // All but the list of every system.
    static std::vector<Action> Actions() {
        return ActionsWhere([](const Action& a) { return !a.listsSystems; });
    }

protected:
    void storeRows() override {
        for (int k = 0; k < kDiagrams; ++k)
            storeCrowdDiagram("Crowd " + std::to_string(k), "0", 0, k);
        IndexedStatements::storeRows();
    }
};

TEST_P(ManyOtherSystems, TheActionTakesTheStepsItTakesWithoutTheOtherSystems) {
    expectTheStepsOfTheRowsAlone();
}

// Zoom Out copies its rows in its command's own transaction: under a savepoint of its own each
// insert would end a statement journal that holds all written since, the renumbering of the
// whole system among it, and the zoom would cost more per row the larger the system.
class ZoomOutOfACrowdedSystem : public ManyDiagramsOfItsSystem {
public:
    static std::vector<Action> Actions() {
        return ActionsWhere([](const Action& a) { return std::string(a.name) == "ZoomOut"; });
    }

protected:
    // Every row the action inserts is inserted in the command's own transaction (depth 1).
    void expectInsertsUnderNoSavepoint() {
        if (GetParam().prepare) (this->*GetParam().prepare)();
        std::vector<int> depths;  // the transaction depth of each row inserted
        sqlite3_update_hook(
            gConnection.handle(),
            [](void* seen, int change, const char*, const char*, sqlite3_int64) {
                if (change == SQLITE_INSERT)
                    static_cast<std::vector<int>*>(seen)->push_back(gConnection.transactionDepth());
            },
            &depths);
        (this->*GetParam().act)();
        sqlite3_update_hook(gConnection.handle(), nullptr, nullptr);
        EXPECT_TRUE(prompts.finished());
        if (GetParam().check) (this->*GetParam().check)();
        ASSERT_FALSE(depths.empty());
        for (const int depth : depths) EXPECT_EQ(depth, 1);
    }
};

TEST_P(ZoomOutOfACrowdedSystem, InsertsItsCopiesUnderNoSavepoint) { expectInsertsUnderNoSavepoint(); }

// Consolidate's writes, the new thing, the re-parenting and the zoom out of it, are undone with
// its command, not by a savepoint: under one, each copy of the zoom out would walk all that
// was written before it.
class ConsolidateInACrowdedSystem : public ZoomOutOfACrowdedSystem {
public:
    static std::vector<Action> Actions() {
        return ActionsWhere([](const Action& a) { return std::string(a.name) == "Consolidate"; });
    }
};

TEST_P(ConsolidateInACrowdedSystem, InsertsItsCopiesUnderNoSavepoint) {
    expectInsertsUnderNoSavepoint();
}

INSTANTIATE_TEST_SUITE_P(Actions, IndexedStatements,
                         ::testing::ValuesIn(IndexedStatements::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Actions, ManyDiagramsOfItsSystem,
                         ::testing::ValuesIn(IndexedStatements::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Actions, WorkInItsOwnDiagrams,
                         ::testing::ValuesIn(WorkInItsOwnDiagrams::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Actions, ManyOtherSystems,
                         ::testing::ValuesIn(ManyOtherSystems::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Actions, ZoomOutOfACrowdedSystem,
                         ::testing::ValuesIn(ZoomOutOfACrowdedSystem::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Actions, ConsolidateInACrowdedSystem,
                         ::testing::ValuesIn(ConsolidateInACrowdedSystem::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
