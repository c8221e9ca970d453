#include "store/Command.h"

#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"

namespace {
int gDepth = 0;
bool gFailed = false;
bool gReadFailed = false;
bool gSaid = false;        // the running command's failure has been said
bool gRefusalSaid = false;  // the running command's refusal has been said
bool gRepairing = false;   // the pages are being drawn again after a rollback
bool gWriteChecked = false;  // the running command has been let write
void (*gRepair)() = nullptr;
bool (*gShownRowsCheck)() = nullptr;
const StateReset kReset{[] {
    gDepth = 0;
    gFailed = false;
    gReadFailed = false;
    gSaid = false;
    gRefusalSaid = false;
    gRepairing = false;
    gWriteChecked = false;
}};

const char* const kChangedElsewhere =
    "another program changed this diagram meanwhile; it is drawn again as stored";
}  // namespace

Command::Command() {
    if (gDepth++ > 0) return;
    outermost_ = true;
    suppressPageEvents_ = gSuppressPageEvents;
    connectorArmed_ = gConnectorArmed;
    gFailed = false;
    gReadFailed = false;
    gSaid = gRepairing;  // a repair says nothing more: the failure it mends was said
    gRefusalSaid = false;
    gWriteChecked = false;
    if (!gConnection.isOpen()) return;
    if (!gConnection.beginTransaction(db::Connection::Begin::WriteLockFirst)) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return;
    }
    level_ = gConnection.transactionDepth();
}

Command::~Command() {
    if (!outermost_) {
        --gDepth;
        return;
    }
    end();
}

void Command::end() {
    if (level_ > 0 && gConnection.isOpen()) {
        if (gConnection.transactionDepth() < level_) {
            // The database ended the transaction by itself (an I/O error): its work is gone.
            gFailed = true;
        } else if (gFailed) {
            gConnection.rollback();
        } else if (!gConnection.commit()) {
            StatementChannel::ReportFailedWrite(gConnection.lastError());
            gFailed = true;
        }
    }
    gDepth = 0;
    gReadFailed = false;
    gSuppressPageEvents = suppressPageEvents_;
    gConnectorArmed = connectorArmed_;
    gBatchDepth = 0;
    gReglueCount = 0;
    if (!gFailed || !gRepair || gRepairing || !gConnection.isOpen()) return;
    // The rows are as before the command; what shows them is drawn from them again. The
    // repair is a command of its own (opening a system may mend a row), and quiet.
    {
        const ScopedValue<bool> repairing(gRepairing, true);
        const Command repair;
        gRepair();
    }
    gFailed = true;
}

bool Command::Commit() {
    if (gFailed) return false;
    // Joined, or without a transaction of its own: stored at the end, if at all.
    if (!outermost_ || level_ == 0 || !gConnection.isOpen()) return true;
    if (gConnection.transactionDepth() < level_) {
        // The database ended the transaction by itself (an I/O error): its work is gone.
        gFailed = true;
        return false;
    }
    // A transaction of the caller's still open inside it: stored at the end.
    if (gConnection.transactionDepth() > level_) return true;
    if (!gConnection.commit()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        gFailed = true;
        return false;
    }
    if (gConnection.beginTransaction()) return true;
    level_ = 0;
    StatementChannel::ReportFailedWrite(gConnection.lastError());
    return false;
}

bool Command::Running() { return gDepth > 0; }

bool Command::Failed() { return gFailed; }

bool Command::FailureSaid() { return gDepth > 0 && gFailed && gSaid; }

void Command::NoteRefusalSaid() {
    if (gDepth > 0) gRefusalSaid = true;
}

bool Command::RefusalSaid() { return gDepth > 0 && (gRefusalSaid || (gFailed && gSaid)); }

bool Command::ReadFailed() { return gDepth > 0 && gReadFailed; }

bool Command::NoteFailure(bool read) {
    if (gDepth == 0) return !gRepairing;
    gFailed = true;
    gReadFailed = gReadFailed || read;
    if (gSaid) return false;
    gSaid = true;
    return true;
}

bool Command::MayWrite() {
    if (gDepth == 0) return true;
    if (gFailed) return false;
    if (gWriteChecked || gRepairing || !gShownRowsCheck) return true;
    gWriteChecked = true;
    // Read under the write lock the command's first statement took: nothing changes after.
    if (!gConnection.othersChangedFile()) return true;
    // Written over rows another program renumbered, renamed or deleted, the change would
    // join rows of two diagrams or bring back a system that is gone.
    const bool shownAsStored = gShownRowsCheck();
    if (gFailed) return false;  // the check could not read the rows (said)
    if (shownAsStored) {
        gConnection.acceptOthersChanges();
        return true;
    }
    StatementChannel::ReportFailedWrite(kChangedElsewhere);
    return false;
}

void Command::SetRepair(void (*repair)()) { gRepair = repair; }

void Command::SetShownRowsCheck(bool (*check)()) { gShownRowsCheck = check; }
