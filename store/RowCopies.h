#pragma once
// Which rows of the open system stand for the same thing or state (store/SameThing.h says
// when two rows do), and which rows are of the same kind as a new name's.
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>

namespace RowCopies {

// A condition on tblShape's own columns that picks the rows of the open system of the same
// kind: for a thing, the rows of its type; for a state, the states inside the object of row
// `parent` and inside that object's copies (kNoRow: the states outside any object).
std::string SameKindAs(const SystemSession& session, OPMType type, RowId parent);
// A condition on tblShape's own columns that picks the rows of the open system standing for
// the thing or state named `name` of type `type`; for a state `parent` is the row of its
// object (kNoRow: a state outside any object, whose copies are outside one too).
std::string CopiesOf(const SystemSession& session, const std::string& name, OPMType type,
                     RowId parent);
// The same for the thing or state of row `id`, from its stored name, kind and parent.
std::string CopiesOfRow(const SystemSession& session, RowId id);

}  // namespace RowCopies
