#include "sysdiagrams/ZoomTransaction.h"

#include "store/Command.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

namespace {
bool gWriteFailed = false;
// Zoom transactions begun and not yet ended: inside one, a failed insert undoes the zoom.
int gOpenZooms = 0;
const StateReset kReset{[] { gWriteFailed = false; }};
}  // namespace

ZoomTransaction::ZoomTransaction(Undo undo) : outerFailed_(gWriteFailed) {
    gWriteFailed = false;
    if (gOpenZooms > 0) {
        joined_ = true;
        ++gOpenZooms;
        counted_ = true;
        return;
    }
    if (undo == Undo::WithItsCommand && Command::NothingWrittenYet()) {
        withCommand_ = true;
        ++gOpenZooms;
        counted_ = true;
        return;
    }
    transaction_.emplace(gConnection);
    if (!transaction_->active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        gWriteFailed = true;
    } else {
        ++gOpenZooms;
        counted_ = true;
    }
}

ZoomTransaction::~ZoomTransaction() {
    if (counted_) --gOpenZooms;
    // A joined zoom left unfinished cannot undo its writes alone: the enclosing one fails.
    if (joined_ && !committed_) gWriteFailed = true;
    // Nor can one without a savepoint: its command rolls back (a failed write was said).
    if (withCommand_ && !committed_) Command::NoteFailure();
    gWriteFailed = gWriteFailed || outerFailed_;
}

bool ZoomTransaction::Commit() {
    // Not committed: the destructor rolls back (or, joined, fails the enclosing zoom).
    if (gWriteFailed || (!joined_ && !withCommand_ && !transaction_->active())) return false;
    // Ended here, committed or undone: later inserts are no longer undone with it.
    if (counted_) --gOpenZooms;
    counted_ = false;
    if (joined_) {
        committed_ = true;  // the enclosing zoom commits it
        return true;
    }
    if (withCommand_) {
        committed_ = true;  // stored when the command is
        return !Command::Failed();
    }
    if (!StatementChannel::CommitOrReport(*transaction_)) {
        gWriteFailed = true;
        return false;
    }
    return true;
}

bool ZoomTransaction::Failed() { return gWriteFailed; }

void ZoomTransaction::Note(bool ok) {
    if (!ok) gWriteFailed = true;
}

// After a failed write the zoom is lost anyway: nothing more is tried (and reported).
int32_t ZoomTransaction::Insert(const std::string& sql, std::vector<db::Value> values) {
    if (gWriteFailed) return kNoRow;
    // Inside a zoom a failed insert rolls the whole zoom back: the insert needs no savepoint
    // of its own (one per copied row would cost more and more as the zoom writes).
    const int32_t id =
        gOpenZooms > 0 ? StatementChannel::ExecuteInsertInOpenTransaction(sql, std::move(values))
                       : StatementChannel::ExecuteInsert(sql, std::move(values));
    Note(id != kNoRow);
    return id;
}

bool ZoomTransaction::Write(const std::function<bool()>& write) {
    if (gWriteFailed) return false;
    const bool ok = write();
    Note(ok);
    return ok;
}

