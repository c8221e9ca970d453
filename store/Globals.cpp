/*
 * Defines the shared state and the reset registry. Each StateReset adds its function at start-up,
 * and ResetGlobals closes the shared recordset, zeroes the counters, then runs the registered
 * functions in registration order.
 */
#include "store/Globals.h"

db::Connection gConnection;
db::Recordset gRecordset;

int gSuppressPageEvents = 0;
int gConnectorArmed = 0;
int gBatchDepth = 0;
int gReglueCount = 0;

namespace {
// Filled while the program starts, before any reset runs.
std::vector<void (*)()>& RegisteredResets() {
    // A function-local static ensures the list exists before any StateReset constructor in another
    // file runs.
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

StateReset::StateReset(void (*reset)()) { RegisteredResets().push_back(reset); }

void ResetGlobals() {
    gRecordset.close();
    gSuppressPageEvents = 0;
    gConnectorArmed = 0;
    gBatchDepth = 0;
    gReglueCount = 0;
    for (void (*reset)() : RegisteredResets()) reset();
}
