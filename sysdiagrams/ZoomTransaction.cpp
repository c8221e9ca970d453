#include "sysdiagrams/ZoomTransaction.h"

#include "store/Globals.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

namespace {
bool gWriteFailed = false;
const StateReset kReset{[] { gWriteFailed = false; }};
}  // namespace

ZoomTransaction::ZoomTransaction() : transaction_(gConnection), outerFailed_(gWriteFailed) {
    gWriteFailed = false;
    if (!transaction_.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        gWriteFailed = true;
    }
}

ZoomTransaction::~ZoomTransaction() { gWriteFailed = gWriteFailed || outerFailed_; }

bool ZoomTransaction::Commit() {
    if (gWriteFailed || !transaction_.active()) return false;  // the destructor rolls back
    if (!StatementChannel::CommitOrReport(transaction_)) {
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
int32_t ZoomTransaction::Insert(const std::string& sql) {
    if (gWriteFailed) return kNoRow;
    const int32_t id = StatementChannel::ExecuteInsert(sql);
    Note(id != kNoRow);
    return id;
}

bool ZoomTransaction::Execute(const std::string& sql) {
    if (gWriteFailed) return false;
    const bool ok = StatementChannel::Execute(sql);
    Note(ok);
    return ok;
}
