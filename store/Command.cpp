#include "store/Command.h"

#include "platform/ui/Waiting.h"
#include "store/CommandChanges.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {
int gDepth = 0;
bool gFailed = false;
bool gReadFailed = false;
bool gSaid = false;        // the running command's failure has been said
bool gRefusalSaid = false;  // the running command's refusal has been said
bool gRepairing = false;   // the pages are being drawn again after a rollback
bool gWriteChecked = false;  // the running command has been let write
int64_t gChangesAtStart = 0;  // the connection's total changes when the command began
int gOwnLevel = 0;  // the running command's own transaction depth, 0: none
void (*gRepair)() = nullptr;
std::vector<std::function<void()>> gToTell;  // told once the running command is stored
void (*gCheckAfter)() = nullptr;
bool (*gShownRowsCheck)() = nullptr;
const StateReset kReset{[] {
    gDepth = 0;
    gFailed = false;
    gReadFailed = false;
    gSaid = false;
    gRefusalSaid = false;
    gRepairing = false;
    gWriteChecked = false;
    gOwnLevel = 0;
    gToTell.clear();
}};

// Before the modeller is asked or told anything: a command that has written nothing yet lets
// go of the file while the modeller reads or thinks, so that another program is not kept
// waiting; its next statement takes the file again, and its first write checks again what
// another program changed meanwhile. A command that has written keeps the file: it asks
// before its first write, or stores its work before it tells.
void LetGoWhileWaiting() {
    if (gDepth == 0 || !gConnection.isOpen() || gConnection.transactionDepth() != 1) return;
    sqlite3* db = gConnection.handle();
    const bool holdsFile = sqlite3_txn_state(db, nullptr) == SQLITE_TXN_WRITE;
    if (!holdsFile || sqlite3_total_changes64(db) != gChangesAtStart) return;
    // Nothing written, nothing lost: ended by a rollback, which no full disk refuses.
    gConnection.rollback();
    if (gConnection.beginTransaction(db::Connection::Begin::WriteLockFirst)) gWriteChecked = false;
}

const bool kLetGoWhileWaiting = [] {
    ui::setBeforeWaiting(&LetGoWhileWaiting);
    return true;
}();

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
    gOwnLevel = 0;
    gToTell.clear();
    if (!gConnection.isOpen()) return;
    gChangesAtStart = sqlite3_total_changes64(gConnection.handle());
    if (!gConnection.beginTransaction(db::Connection::Begin::WriteLockFirst)) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return;
    }
    level_ = gConnection.transactionDepth();
    gOwnLevel = level_;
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
    gOwnLevel = 0;
    gReadFailed = false;
    gSuppressPageEvents = suppressPageEvents_;
    gConnectorArmed = connectorArmed_;
    gBatchDepth = 0;
    gReglueCount = 0;
#ifndef NDEBUG
    if (!gFailed && !gRepairing && gCheckAfter) gCheckAfter();
#endif
    std::vector<std::function<void()>> toTell;
    toTell.swap(gToTell);
    if (!gFailed) {
        for (const auto& tell : toTell) tell();
    }
    if (gFailed && gRepair && !gRepairing && gConnection.isOpen()) {
        // The rows are as before the command; what shows them is drawn from them again. The
        // repair is a command of its own (opening a system may mend a row), and quiet.
        {
            const ScopedValue<bool> repairing(gRepairing, true);
            const Command repair;
            gRepair();
        }
        gFailed = true;
    }
    // What the command changed is told once, to the windows that show the rows.
    CommandChanges::Tell();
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
    if (gConnection.beginTransaction()) {
        gChangesAtStart = sqlite3_total_changes64(gConnection.handle());
        return true;
    }
    level_ = 0;
    gOwnLevel = 0;
    StatementChannel::ReportFailedWrite(gConnection.lastError());
    return false;
}

bool Command::Running() { return gDepth > 0; }

bool Command::NothingWrittenYet() {
    return gDepth > 0 && !gFailed && gOwnLevel > 0 && gConnection.isOpen() &&
           gConnection.transactionDepth() == gOwnLevel &&
           sqlite3_total_changes64(gConnection.handle()) == gChangesAtStart;
}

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

void Command::TellWhenStored(std::function<void()> tell) {
    if (gDepth == 0) return tell();
    gToTell.push_back(std::move(tell));
}

void Command::SetRepair(void (*repair)()) { gRepair = repair; }

void Command::SetCheckAfter(void (*check)()) { gCheckAfter = check; }

void Command::SetShownRowsCheck(bool (*check)()) { gShownRowsCheck = check; }
