#pragma once
// Guards over the shared run-time state: a command or a helper that sets a flag or the
// drop's description for a while does so through one of these, so that no early return or
// exception leaves the setting behind.
#include "store/Globals.h"

#include <string>
#include <utility>

// Sets a shared variable for the guard's lifetime and puts the earlier value back at its end,
// so that no early return or exception leaves the variable set.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(std::move(variable)) {
        variable_ = std::move(value);
    }
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

// While one lives, the program itself draws: the page events store nothing.
class PageEventsSuppressed : ScopedValue<int> {
public:
    PageEventsSuppressed() : ScopedValue(gSuppressPageEvents, 1) {}
};

// Gives a shared variable its resting value when the guard's scope ends, however it ends.
template <typename T>
class ValueAtEnd {
public:
    ValueAtEnd(T& variable, T atEnd) : variable_(variable), atEnd_(std::move(atEnd)) {}
    ~ValueAtEnd() { variable_ = std::move(atEnd_); }
    ValueAtEnd(const ValueAtEnd&) = delete;
    ValueAtEnd& operator=(const ValueAtEnd&) = delete;

private:
    T& variable_;
    T atEnd_;
};

// The end of a command: page events are on again, whatever the loads it ran left (a load
// leaves them suppressed), also when the command ends early or by an exception.
class PageEventsOnAtEnd {
public:
    PageEventsOnAtEnd() = default;
    ~PageEventsOnAtEnd() { gSuppressPageEvents = 0; }
    PageEventsOnAtEnd(const PageEventsOnAtEnd&) = delete;
    PageEventsOnAtEnd& operator=(const PageEventsOnAtEnd&) = delete;
};

// A command that draws as the program: page events are suppressed from its start, and on
// again at its end.
class CommandDrawing : PageEventsOnAtEnd {
public:
    CommandDrawing() { gSuppressPageEvents = 1; }
};

// While one lives, a link glued by the program is not stored by the glue's event.
class LinkStoringDisarmed : ScopedValue<int> {
public:
    LinkStoringDisarmed() : ScopedValue(gConnectorArmed, 0) {}
};

// While one lives, the next shape dropped is of that type and takes that text (empty: the
// modeller is asked); both are emptied at its end, as the drop's description ends with it.
class NextShapeScope {
public:
    NextShapeScope(OPMType type, const std::string& name) {
        gNextShapeType = type;
        gNextShapeName = name;
    }
    ~NextShapeScope() {
        gNextShapeType = OPMType::None;
        gNextShapeName.clear();
    }
    NextShapeScope(const NextShapeScope&) = delete;
    NextShapeScope& operator=(const NextShapeScope&) = delete;
};
