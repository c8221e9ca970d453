#pragma once
// The stored names that may equal a name, letter case ignored. The statements narrow the
// rows through an index; the caller compares the names, so that letters beyond ASCII fold
// too.
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace NameCandidateRows {

// Where the rows are looked for.
struct Place {
    // Inside this shape row only, when not kNoRow.
    RowId container = kNoRow;
    // With no container: true reads the rows outside any thing (a container named but not
    // stored), false every row.
    bool outsideAnyThing = false;
    // In the current diagram only.
    bool inCurrentDiagram = false;
};
// The names of the open system's rows of kind `typeCode` at `place` that may equal `name`,
// oldest first; nullopt when they could not be read (reported).
std::optional<std::vector<std::string>> NamesOfKindAt(const SystemSession& session,
                                                      const std::string& name, OPMType typeCode,
                                                      const Place& place);
// The distinct names of the rows of the kind of `typeCode` with parent `parent`
// (RowCopies::SameKindAs) that may equal `name`; nullopt when they could not be read
// (reported).
std::optional<std::vector<std::string>> NamesOfSameKind(const SystemSession& session,
                                                        const std::string& name,
                                                        OPMType typeCode, RowId parent);

}  // namespace NameCandidateRows
