#pragma once
// The current diagram window (gOPDWindows at gCurrentSD), on which typed sentences are
// drawn and highlighted.
class frmOPD;

namespace oplparse {

// Null when the current diagram has no window.
frmOPD* CurrentWindow();

}  // namespace oplparse
