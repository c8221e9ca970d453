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

// While one lives, the page events store what they are told, also inside a drawing of the
// program's own.
class PageEventsStoring : ScopedValue<int> {
public:
    PageEventsStoring() : ScopedValue(gSuppressPageEvents, 0) {}
};

// While one lives, a link glued by the program is not stored by the glue's event.
class LinkStoringDisarmed : ScopedValue<int> {
public:
    LinkStoringDisarmed() : ScopedValue(gConnectorArmed, 0) {}
};

// While one lives, the next link glued is stored by the glue's event (which disarms it for the
// one after).
class LinkStoringArmed : ScopedValue<int> {
public:
    LinkStoringArmed() : ScopedValue(gConnectorArmed, kTrue) {}
};

// While one lives, a pulled-off link end is being glued back: the attempts inside it, raised by
// its glue, are counted on top of it.
class ReglueAttempt : ScopedValue<int> {
public:
    ReglueAttempt() : ScopedValue(gReglueCount, gReglueCount + 1) {}
};

// While one lives, its steps leave the OPL text alone: the batch rebuilds it once at its end.
class OplBatch : ScopedValue<int> {
public:
    OplBatch() : ScopedValue(gBatchDepth, gBatchDepth + 1) {}
};

// While one lives, the step it covers rebuilds the OPL text, also inside a batch: the last
// step of a batch tells the whole.
class OplUnbatched : ScopedValue<int> {
public:
    OplUnbatched() : ScopedValue(gBatchDepth, 0) {}
};

