#pragma once
// The shared run-time state of Thornquistal, in one place, grouped by the subsystem that
// owns each variable. The program has one UI thread, so these are plain variables.
// ResetGlobals() puts every one of them back to its start value (tests call it first).
#include "platform/db/Connection.h"
#include "platform/drawing/Shape.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <memory>
#include <string>
#include <vector>

// The true value of the flags below and of flag cells (User.NonComp): -1, as the shape
// cells hold it; false is 0.
constexpr int kTrue = -1;

// ---- Model store -------------------------------------------------------------------
extern db::Connection gConnection;   // the one connection
extern db::Recordset gRecordset;     // the one result set every statement runs through

// ---- Diagram editing -----------------------------------------------------------------
extern int gSuppressPageEvents;       // 1 while the program itself draws
extern int gConnectorArmed;           // link storing armed
extern int gBatchDepth;               // nesting of batched drops (OPL rebuilt at the end)
extern int gReglueCount;              // re-glue attempts of a pulled-off link end

// Puts every variable above back to its start value, and runs every registered StateReset;
// closes nothing.
void ResetGlobals();

// Run-time state a module keeps to itself (request flags, a failure flag, a window's
// remembered layout) is put back by a reset the module registers with one object of its own:
//     const StateReset kReset{[] { gPending = false; }};
struct StateReset {
    explicit StateReset(void (*reset)());
};
