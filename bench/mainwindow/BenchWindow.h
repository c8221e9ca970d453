#pragma once
// The main window opened offscreen on a fresh copy of a benchmark model, as the program
// opens it; every question is answered at once and counted (a benchmark never waits).
#include "bench/support/BenchModel.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/Prompt.h"

#include <functional>
#include <memory>
#include <string>

class DiagramWindow;

namespace benchwindow {

// Answers every question with its first button or `typed` (empty unless set), and counts them.
class AnswerAtOnce : public ui::PromptProvider {
public:
    int questions = 0;
    std::string typed;
    ui::Answer message(const ui::MessageRequest& request) override;
    std::string input(const ui::InputRequest&) override;
    std::string openFile(const ui::FileRequest&) override;
    std::string saveFile(const ui::FileRequest&) override;
};

class OpenModel {
public:
    // A fresh copy of the model of `things` things, and, when `open`, the main window
    // loaded and shown on it.
    explicit OpenModel(int things, bool open = true,
                       benchmodel::Crowd crowd = benchmodel::Crowd::None);
    ~OpenModel();
    OpenModel(const OpenModel&) = delete;
    OpenModel& operator=(const OpenModel&) = delete;

    // Opens the main window on the model as the program starts (Form_Load), shown.
    void Open();
    MainWindow& Main() { return *main_; }
    DiagramWindow& CurrentDiagram();
    // Selects the shapes with these texts on the current page, in this order.
    void Select(const std::vector<std::string>& names);
    // The answer to every question that asks for a text.
    void TypeInto(const std::string& text) { prompts_.typed = text; }

private:
    AnswerAtOnce prompts_;
    std::string folder_;
    std::unique_ptr<MainWindow> main_;
};

// Seconds of `action` on a freshly opened model after `prepare` (neither the opening nor
// `prepare` is timed), the median of `runs`.
double MedianOnFreshModel(int things, int runs, const std::function<void(OpenModel&)>& prepare,
                          const std::function<void(OpenModel&)>& action);

}  // namespace benchwindow
