// An action on one diagram costs what that diagram costs, whatever else the file holds: the
// same diagram (100 things, their states and about 200 links) alone in the file, and with
// 100,000 more things and their links in 1,000 refined diagrams of its own system or in 100
// other systems. For each action, its time with the crowd over its time alone (each the
// median of three rounds, every round on a fresh copy of the file), one benchmark
// CrowdedFile/<action> each:
//   same_system     with the 1,000 refined diagrams of the diagram's own system
//   other_systems   with the 100 other systems
// and alone_ms, the time alone. The actions: a thing dropped from the toolbar, a
// link dropped, an aggregation drawn with its tool, a sentence typed and Enter, a
// Window-menu switch, the first visit of a diagram, Zoom In and Zoom Out, Unfold and Fold of
// a whole with ten parts, Consolidate of ten things, a rename in the thing's properties
// dialog, Delete of a thing, System List > Open, the start-up and the OPL rebuild.
#include "bench/mainwindow/BenchWindow.h"
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "diagram/DiagramWindow.h"
#include "diagram/ThingPropertiesDialog.h"
#include "mainwindow/SystemListWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchmodel::Crowd;
using benchwindow::OpenModel;

constexpr int kThings = 100;
constexpr int kRounds = 3;
// Zoomed into: a process that no crowd diagram holds an enlarged copy of.
const std::string kZoomedThing = "Processing 1";
// Unfolded and folded: an object given ten objects of the model as its parts.
const std::string kWhole = "Object 2";
constexpr int kParts = 10;

void Require(bool done, const char* what) {
    if (done) return;
    std::cerr << "benchmark: " << what << "\n";
    std::abort();
}

// The newest row of a table: a row added has a higher identifier (never reused). Found at
// the end of the table's tree; a count would read the whole table, sweeping the processor's
// caches of what the timed action uses, and more so in the crowded files.
RowId NewestRow(const std::string& table) {
    const auto id = StatementChannel::QueryValue("SELECT Max(ID) AS id FROM " + table, "id");
    return id && !id->isNull() ? static_cast<RowId>(id->toInt()) : kNoRow;
}
RowId NewestShape() { return NewestRow("tblShape"); }
RowId NewestLink() { return NewestRow("tblConnector"); }

// A command of the View menu that adds a diagram.
void AddsDiagram(OpenModel& model, void (MainWindow::*command)()) {
    const size_t diagrams = TheSession().diagrams.size();
    (model.Main().*command)();
    Require(TheSession().diagrams.size() > diagrams, "the command added no diagram");
}

// A diagram refining the zoomed thing, made current and left loaded.
int ZoomIntoTheThing(OpenModel& model) {
    model.Select({kZoomedThing});
    AddsDiagram(model, &MainWindow::mnuZoomIn_Click);
    return TheSession().currentDiagram;
}

// What an action needs before it is timed, on the opened model; answers a value it uses.
using Prepare = int (*)(OpenModel&);
using Act = void (*)(OpenModel&, int prepared);
// That the action did its work, checked after it is timed.
using Check = void (*)(int prepared);

// Rows added to the fresh copy before it is opened; may be null.
using AddRows = void (*)();

struct CrowdAction {
    const char* name;
    bool opens;  // the action is the opening itself: the model is not opened before
    AddRows addRows;
    Prepare prepare;
    Act act;
    Check check;
};

int Nothing(OpenModel&) { return 0; }
void Unchecked(int) {}
void ShapeAdded(int newestBefore) { Require(NewestShape() > newestBefore, "no shape was added"); }

int NothingSelected(OpenModel& model) {
    model.CurrentDiagram().DisSelectAll();
    model.TypeInto("Tank");
    return NewestShape();
}
void DropThing(OpenModel& model, int) { model.Main().Toolbar1_ButtonClick(OPMType::Object); }

int SelectLinkEnds(OpenModel& model) {
    model.Select({"Object 2", "Processing 0"});
    return NewestLink();
}
void DropLink(OpenModel& model, int) { model.Main().Toolbar1_ButtonClick(OPMType::Effect); }
void LinkAdded(int newestBefore) { Require(NewestLink() > newestBefore, "no link was dropped"); }

int SelectWholeAndPart(OpenModel& model) {
    model.Select({kWhole, "Object 7"});
    return NewestLink();
}
void DrawAggregation(OpenModel& model, int) {
    model.Main().Toolbar1_ButtonClick(OPMType::Aggregation);
}

int NewestShapeBefore(OpenModel&) { return NewestShape(); }
void TypeSentence(OpenModel&, int) {
    OplWindow::Instance()->txtOPL_GotFocus();  // the modeller's click into the box
    QTextEdit* box = OplWindow::Instance()->txtOPL;
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(" Washing consumes Soap.");
    int enter = 13;
    OplWindow::Instance()->txtOPL_KeyPress(enter);
}

void SwitchToTop(OpenModel& model, int) { model.Main().mnuDiagram_Click(0); }

// The refining diagram made, then the system opened again: that diagram is not drawn yet.
int UnvisitedDiagram(OpenModel& model) {
    const int diagram = ZoomIntoTheThing(model);
    model.Main().mnuDiagram_Click(0);
    model.Main().CloseSystem();
    TheSession().name = benchmodel::kSystem;
    model.Main().OpenSystem();
    Require(TheSession().diagrams[static_cast<size_t>(diagram)].loaded == 0, "the diagram stays drawn");
    return diagram;
}
void VisitFirstTime(OpenModel& model, int diagram) { model.Main().mnuDiagram_Click(diagram); }

int SelectZoomedThing(OpenModel& model) {
    model.Select({kZoomedThing});
    return 0;
}
void ZoomIn(OpenModel& model, int) { AddsDiagram(model, &MainWindow::mnuZoomIn_Click); }

void ZoomOut(OpenModel& model, int) { AddsDiagram(model, &MainWindow::mnuZoomOut_Click); }

void AddParts() { benchmodel::GiveParts(kWhole, kParts); }
int SelectWhole(OpenModel& model) {
    model.Select({kWhole});
    return 0;
}
void Unfold(OpenModel& model, int) { AddsDiagram(model, &MainWindow::mnuUnfold_Click); }
void Fold(OpenModel& model, int) { AddsDiagram(model, &MainWindow::mnuFold_Click); }

int SelectTenThings(OpenModel& model) {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back(benchmodel::ThingName(i));
    model.TypeInto("Grouping");
    model.Select(names);
    return 0;
}
void Consolidate(OpenModel& model, int) {
    AddsDiagram(model, &MainWindow::mnuConsolidate_Click);
}

// The thing's properties dialog opened, as a double-click opens it, a new name typed and OK.
void RenameInDialog(OpenModel& model, int) {
    ThingPropertiesDialog* dialog =
        ThingPropertiesDialog::Load(TheSession(), model.CurrentDiagram().SingleSelected());
    Require(dialog != nullptr, "no properties dialog");
    dialog->txtName()->setText("Renamed Object");
    dialog->cmdOkay_Click();
}
void Renamed(int) {
    Require(StatementChannel::QueryHasRow("SELECT 1 FROM tblShape WHERE Name = 'Renamed Object'"),
            "the thing was not renamed");
}

void DeleteThing(OpenModel& model, int) { model.CurrentDiagram().DeleteSelected(); }
void Deleted(int) {
    Require(!StatementChannel::QueryHasRow("SELECT 1 FROM tblShape WHERE Name = ? AND "
                                           "Project = ? AND NOT IFNULL(DeleteStatus, FALSE)",
                                           {kWhole, benchmodel::kSystem}),
            "the thing was not deleted");
}

// As the list's Open button does it, with the model's system chosen.
void OpenFromSystemList(OpenModel& model, int) {
    SystemListWindow::Load(model.Main());
    SystemListWindow::Instance()->Form_Unload();
    model.Main().CloseSystem();
    TheSession().name = benchmodel::kSystem;
    model.Main().OpenSystem();
}

void StartUp(OpenModel& model, int) { model.Open(); }

void RebuildText(OpenModel&, int) {
    if (OPLTextBox* box = OplText::AttachedTextBox()) box->SetText("");
    TheSession().oplSnapshot.clear();
    OplText::GenerateOPL(TheSession());
}

const CrowdAction kActions[] = {
    {"toolbar_drop", false, nullptr, NothingSelected, DropThing, ShapeAdded},
    {"link_drop", false, nullptr, SelectLinkEnds, DropLink, LinkAdded},
    {"structure_tool", false, nullptr, SelectWholeAndPart, DrawAggregation, LinkAdded},
    {"typed_sentence", false, nullptr, NewestShapeBefore, TypeSentence, ShapeAdded},
    {"window_menu_switch", false, nullptr, ZoomIntoTheThing, SwitchToTop, Unchecked},
    {"first_visit", false, nullptr, UnvisitedDiagram, VisitFirstTime, Unchecked},
    {"zoom_in", false, nullptr, SelectZoomedThing, ZoomIn, Unchecked},
    {"zoom_out", false, nullptr, SelectZoomedThing, ZoomOut, Unchecked},
    {"unfold", false, AddParts, SelectWhole, Unfold, Unchecked},
    {"fold", false, AddParts, SelectWhole, Fold, Unchecked},
    {"consolidate", false, nullptr, SelectTenThings, Consolidate, Unchecked},
    {"thing_properties", false, nullptr, SelectWhole, RenameInDialog, Renamed},
    {"delete", false, nullptr, SelectWhole, DeleteThing, Deleted},
    {"system_list_open", false, nullptr, Nothing, OpenFromSystemList, Unchecked},
    {"start_up", true, nullptr, Nothing, StartUp, Unchecked},
    {"opl_rebuild", false, nullptr, Nothing, RebuildText, Unchecked},
};

// Seconds of one round of the action on a fresh copy of the file.
double RoundSeconds(const CrowdAction& action, Crowd crowd) {
    OpenModel model(kThings, false, crowd);
    if (action.addRows) action.addRows();
    if (!action.opens) model.Open();
    const int prepared = action.prepare(model);
    const double seconds = benchtiming::Seconds([&] { action.act(model, prepared); });
    action.check(prepared);
    return seconds;
}

// The median of the rounds; the crowds take turns round by round, so that a machine growing
// busier or quieter weighs on all alike.
void CrowdedFile(benchmark::State& state, const CrowdAction* action) {
    for (auto _ : state) {
        std::vector<double> alone, same, others;
        for (int round = 0; round < kRounds; ++round) {
            alone.push_back(RoundSeconds(*action, Crowd::None));
            same.push_back(RoundSeconds(*action, Crowd::SameSystem));
            others.push_back(RoundSeconds(*action, Crowd::OtherSystems));
        }
        const double base = benchtiming::Median(std::move(alone));
        state.counters["alone_ms"] = base * 1000;
        state.counters["same_system"] = benchtiming::Median(std::move(same)) / base;
        state.counters["other_systems"] = benchtiming::Median(std::move(others)) / base;
        state.SetIterationTime(1);
    }
}

// One benchmark per action (CrowdedFile/<action>), so that one action can be run alone.
const bool kRegistered = [] {
    for (const CrowdAction& action : kActions) {
        const std::string name = std::string("CrowdedFile/") + action.name;
        benchmark::RegisterBenchmark(name.c_str(), CrowdedFile, &action)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
