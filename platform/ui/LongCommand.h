#pragma once
// A command that runs long (an import, a zoom out, a consolidation, a pattern drawn) keeps
// the windows alive: after each step of its loop it lets the event loop paint them and
// fire timers, while the windows open when it began refuse the modeller's input (mouse,
// keys, closing), so that no second command starts in the middle. Questions the command
// asks meanwhile are windows of their own and take input as ever. No progress is shown and
// nothing can be cancelled.
class QWidget;

namespace ui {

class LongCommand {
public:
    // Guards nest: the outermost one counts.
    LongCommand();
    ~LongCommand();
    LongCommand(const LongCommand&) = delete;
    LongCommand& operator=(const LongCommand&) = delete;

    // One step done: the pending paint and timer events are handled (at the first step, and
    // then at most every kStepIntervalMs, so that a step that changes a large page is not
    // followed by a full repaint each time), and not before kStepsPerHandling times as long
    // as the last handling took: a repaint costs the whole page, and repainting as often a
    // page ten times as large, filled by a command ten times as long, would cost a hundred
    // times as much; so painting stays a fixed share of the command. Nothing when no long
    // command runs.
    static void Step();

    // True while a long command runs.
    static bool Running();
    // True while a step lets the event loop handle the pending events, and not inside a loop
    // of its own that one of them runs (a question asked meanwhile).
    static bool Handling();
    // `widget` painted a draft meanwhile (what the command will change again left out): it is
    // painted again when the command ends.
    static void RepaintWhenDone(QWidget* widget);

    static constexpr int kStepIntervalMs = 40;
    static constexpr int kStepsPerHandling = 4;

private:
    bool outermost_ = false;
};

}  // namespace ui
