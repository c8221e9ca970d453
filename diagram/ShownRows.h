#pragma once
// Whether the open pages still stand for the rows: another program on the file may have
// renumbered, renamed or deleted a diagram, a system or a shape, or added a shape, since they
// were drawn.
struct SystemSession;

namespace shownrows {

// True when every row drawn on a loaded page is stored, not marked deleted, in the open
// system and in the page's diagram (its id and its index), every such row of the diagram is
// drawn, and the open system is not marked deleted; false also when the rows cannot be read
// (reported).
bool StandForStoredRows(const SystemSession& session);

}  // namespace shownrows
