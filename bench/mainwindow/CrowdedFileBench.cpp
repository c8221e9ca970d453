// An action on one diagram costs what that diagram costs, whatever else the file holds: the
// same diagram (100 things, their states and about 200 links) alone in the file, and with
// 100,000 more things and their links in 1,000 refined diagrams of its own system or in 100
// other systems. For each action, its time with the crowd over its time alone (each the
// median of three rounds, every round on a fresh copy of the file):
//   <action>_same_system     with the 1,000 refined diagrams of the diagram's own system
//   <action>_other_systems   with the 100 other systems
// and <action>_alone_ms, the time alone. The actions: a thing dropped from the toolbar, a
// link dropped, a sentence typed and Enter, a Window-menu switch, the first visit of a
// diagram, Zoom In, System List > Open, the start-up and the OPL rebuild.
#include "bench/mainwindow/BenchWindow.h"
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/SystemListWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"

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

void Require(bool done, const char* what) {
    if (done) return;
    std::cerr << "benchmark: " << what << "\n";
    std::abort();
}

int ShapeRows() {
    const auto n = StatementChannel::QueryValue("SELECT Count(*) AS n FROM tblShape", "n");
    return n ? static_cast<int>(n->toInt()) : 0;
}

int LinkRows() {
    const auto n = StatementChannel::QueryValue("SELECT Count(*) AS n FROM tblConnector", "n");
    return n ? static_cast<int>(n->toInt()) : 0;
}

// A diagram refining the zoomed thing, made current and left loaded.
int ZoomIntoTheThing(OpenModel& model) {
    model.Select({kZoomedThing});
    const size_t diagrams = TheSession().diagrams.size();
    model.Main().mnuZoomIn_Click();
    Require(TheSession().diagrams.size() > diagrams, "Zoom In added no diagram");
    return TheSession().currentDiagram;
}

// What an action needs before it is timed, on the opened model; answers a value it uses.
using Prepare = int (*)(OpenModel&);
using Act = void (*)(OpenModel&, int prepared);

struct CrowdAction {
    const char* name;
    bool opens;  // the action is the opening itself: the model is not opened before
    Prepare prepare;
    Act act;
};

int Nothing(OpenModel&) { return 0; }

void DropThing(OpenModel& model, int) {
    model.CurrentDiagram().DisSelectAll();
    model.TypeInto("Tank");
    const int before = ShapeRows();
    model.Main().Toolbar1_ButtonClick(OPMType::Object);
    Require(ShapeRows() > before, "the toolbar dropped nothing");
}

int SelectLinkEnds(OpenModel& model) {
    model.Select({"Object 2", "Processing 0"});
    return 0;
}
void DropLink(OpenModel& model, int) {
    const int before = LinkRows();
    model.Main().Toolbar1_ButtonClick(OPMType::Effect);
    Require(LinkRows() > before, "no link was dropped");
}

void TypeSentence(OpenModel&, int) {
    OplWindow::Instance()->txtOPL_GotFocus();  // the modeller's click into the box
    QTextEdit* box = OplWindow::Instance()->txtOPL;
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(" Washing consumes Soap.");
    const int before = ShapeRows();
    int enter = 13;
    OplWindow::Instance()->txtOPL_KeyPress(enter);
    Require(ShapeRows() > before, "the typed sentence drew nothing");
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
void ZoomIn(OpenModel& model, int) {
    const size_t diagrams = TheSession().diagrams.size();
    model.Main().mnuZoomIn_Click();
    Require(TheSession().diagrams.size() > diagrams, "Zoom In added no diagram");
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
    {"toolbar_drop", false, Nothing, DropThing},
    {"link_drop", false, SelectLinkEnds, DropLink},
    {"typed_sentence", false, Nothing, TypeSentence},
    {"window_menu_switch", false, ZoomIntoTheThing, SwitchToTop},
    {"first_visit", false, UnvisitedDiagram, VisitFirstTime},
    {"zoom_in", false, SelectZoomedThing, ZoomIn},
    {"system_list_open", false, Nothing, OpenFromSystemList},
    {"start_up", true, Nothing, StartUp},
    {"opl_rebuild", false, Nothing, RebuildText},
};

// Seconds of one round of the action on a fresh copy of the file.
double RoundSeconds(const CrowdAction& action, Crowd crowd) {
    OpenModel model(kThings, false, crowd);
    if (!action.opens) model.Open();
    const int prepared = action.prepare(model);
    return benchtiming::Seconds([&] { action.act(model, prepared); });
}

// The median of the rounds; the crowds take turns round by round, so that a machine growing
// busier or quieter weighs on all alike.
void CrowdedFile(benchmark::State& state) {
    for (auto _ : state) {
        for (const CrowdAction& action : kActions) {
            std::vector<double> alone, same, others;
            for (int round = 0; round < kRounds; ++round) {
                alone.push_back(RoundSeconds(action, Crowd::None));
                same.push_back(RoundSeconds(action, Crowd::SameSystem));
                others.push_back(RoundSeconds(action, Crowd::OtherSystems));
            }
            const double base = benchtiming::Median(std::move(alone));
            const std::string name = action.name;
            state.counters[name + "_alone_ms"] = base * 1000;
            state.counters[name + "_same_system"] = benchtiming::Median(std::move(same)) / base;
            state.counters[name + "_other_systems"] =
                benchtiming::Median(std::move(others)) / base;
        }
        state.SetIterationTime(1);
    }
}

}  // namespace

BENCHMARK(CrowdedFile)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
