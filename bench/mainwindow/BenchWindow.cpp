/*
 * Opens a benchmark model offscreen with every prompt answered at once, and times actions on it.
 * The OpenModel constructor installs the prompt answerer, makes a fresh copy of the model, resets
 * the OPL window state and sets the program folder and screen height, all before the main window
 * opens. The destructor drops the main window and all diagram windows before closing the model and
 * removing the prompts. MedianOnFreshModel builds each model unopened, so `prepare` must call Open
 * when the action needs the window.
 */
#include "bench/mainwindow/BenchWindow.h"

#include "bench/support/BenchApplication.h"
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/Globals.h"


#include <cstdlib>
#include <utility>
#include <vector>

namespace benchwindow {

namespace {

constexpr int kScreenHeightTwips = 7200;


}  // namespace

// Yes/no questions get Yes, retry/cancel gets Retry, abort/retry/ignore gets Abort, and anything
// else gets OK. Every call is counted.
ui::Answer AnswerAtOnce::message(const ui::MessageRequest& request) {
    ++questions;
    switch (request.buttons) {
        case ui::Buttons::YesNo:
        case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
        case ui::Buttons::RetryCancel: return ui::Answer::Retry;
        case ui::Buttons::AbortRetryIgnore: return ui::Answer::Abort;
        default: return ui::Answer::OK;
    }
}
std::string AnswerAtOnce::input(const ui::InputRequest&) {
    ++questions;
    return typed;
}
std::string AnswerAtOnce::openFile(const ui::FileRequest&) {
    ++questions;
    return "";
}
std::string AnswerAtOnce::saveFile(const ui::FileRequest&) {
    ++questions;
    return "";
}

OpenModel::OpenModel(int things, bool open, benchmodel::Crowd crowd) {
    benchapp::EnsureApplication();
    ui::setPrompts(&prompts_);
    folder_ = benchmodel::OpenFreshModel(things, crowd);
    oplwindow::Reset();
    MainWindow::SetProgramFolder(folder_);
    MainWindow::SetScreenHeightTwips(kScreenHeightTwips);
    if (open) Open();
}

OpenModel::~OpenModel() {
    main_.reset();
    DiagramWindow::DestroyAll(TheSession());
    MainWindow::SetProgramFolder("");
    MainWindow::SetScreenHeightTwips(0);
    benchmodel::CloseModel();
    ui::setPrompts(nullptr);
}

void OpenModel::Open() {
    main_ = std::make_unique<MainWindow>(TheSession());
    if (!main_->Form_Load()) std::abort();
    main_->show();
}

DiagramWindow& OpenModel::CurrentDiagram() {
    // The session's currentDiagram is used as an index into its windows without a check, so call
    // this only once a diagram is current.
    return *TheSession().windows[static_cast<size_t>(TheSession().currentDiagram)];
}

void OpenModel::Select(const std::vector<std::string>& names) {
    // Clearing the selection first leaves only the named shapes selected.
    CurrentDiagram().DisSelectAll();
    for (const std::string& name : names) CurrentDiagram().FindShape(name, "");
}

double MedianOnFreshModel(int things, int runs, const std::function<void(OpenModel&)>& prepare,
                          const std::function<void(OpenModel&)>& action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Each run gets its own model, destroyed when the iteration ends, so no run sees another's
        // changes.
        OpenModel model(things, false);
        prepare(model);
        times.push_back(benchtiming::Seconds([&] { action(model); }));
    }
    return benchtiming::Median(std::move(times));
}

}  // namespace benchwindow
