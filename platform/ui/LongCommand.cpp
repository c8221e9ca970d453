#include "platform/ui/LongCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace {

// What the modeller does to a window: refused while a long command runs.
bool IsModellersInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// Refuses the modeller's input to the windows that were open when the command began; a
// window opened since (a question the command asks) takes it.
class InputRefusal final : public QObject {
public:
    InputRefusal() {
        for (QWidget* window : QApplication::topLevelWidgets()) blocked_.emplace_back(window);
        qApp->installEventFilter(this);
    }
    ~InputRefusal() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The program's own events (a window it closes itself) are not the modeller's.
        if (!event->spontaneous() || !IsModellersInput(*event) || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        return std::any_of(blocked_.begin(), blocked_.end(),
                           [window](const QPointer<QWidget>& w) { return w == window; });
    }

private:
    std::vector<QPointer<QWidget>> blocked_;
};

int gDepth = 0;
std::unique_ptr<InputRefusal> gRefusal;
QElapsedTimer gSinceStep;
// The time to wait after a handling of events before the next.
qint64 gStepWait = LongCommand::kStepIntervalMs;
// The widgets to paint again when the command ends.
std::vector<QPointer<QWidget>> gDrafts;
// The level of the event loop a step handles the pending events in; -1 outside a step.
int gHandlingLoopLevel = -1;

}  // namespace

LongCommand::LongCommand() {
    if (gDepth++ > 0 || !qApp) return;
    outermost_ = true;
    gRefusal = std::make_unique<InputRefusal>();
    gSinceStep.invalidate();
    gStepWait = kStepIntervalMs;
}

LongCommand::~LongCommand() {
    --gDepth;
    if (!outermost_) return;
    gRefusal.reset();
    for (const QPointer<QWidget>& widget : gDrafts)
        if (widget) widget->update();
    gDrafts.clear();
}

bool LongCommand::Running() { return gRefusal != nullptr; }

bool LongCommand::Handling() {
    return gHandlingLoopLevel >= 0 && QThread::currentThread()->loopLevel() == gHandlingLoopLevel;
}

void LongCommand::RepaintWhenDone(QWidget* widget) {
    if (!Running() || !widget) return;
    if (std::none_of(gDrafts.begin(), gDrafts.end(),
                     [widget](const QPointer<QWidget>& w) { return w == widget; }))
        gDrafts.emplace_back(widget);
}

void LongCommand::Step() {
    if (!gRefusal) return;
    if (gSinceStep.isValid() && gSinceStep.elapsed() < gStepWait) return;
    QElapsedTimer handling;
    handling.start();
    const int outer =
        std::exchange(gHandlingLoopLevel, QThread::currentThread()->loopLevel());
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    gHandlingLoopLevel = outer;
    gStepWait = std::max<qint64>(kStepIntervalMs, kStepsPerHandling * handling.elapsed());
    gSinceStep.start();
}

}  // namespace ui
