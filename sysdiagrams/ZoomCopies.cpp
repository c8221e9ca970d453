/*
 * Records nest as a stack through outer_: each constructor makes itself the record in use, each
 * destructor restores the enclosing one, so records must end in reverse order.
 */
#include "sysdiagrams/ZoomCopies.h"

namespace {
ZoomCopies* gRecording = nullptr;
}  // namespace

ZoomCopies::ZoomCopies() : outer_(gRecording) { gRecording = this; }

ZoomCopies::~ZoomCopies() { gRecording = outer_; }

void ZoomCopies::Note(RowId source, RowId copy) {
    if (gRecording && source != kNoRow && copy != kNoRow) gRecording->copies_[source] = copy;
}

// Only the innermost record is searched; copies noted in an enclosing record are not found.
RowId ZoomCopies::Of(RowId source) {
    if (!gRecording) return kNoRow;
    const auto found = gRecording->copies_.find(source);
    return found == gRecording->copies_.end() ? kNoRow : found->second;
}
