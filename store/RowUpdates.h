#pragma once
// Row updates: one column of one row, and the changes carried to every copy of a thing
// in the open system. Each answers false when a statement failed (already reported).
// (The updates that read drawing shapes live with the diagram.)
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>

namespace RowUpdates {

// Value kinds of UpdateField.
inline constexpr int kBareValue = 1;   // numbers and Booleans
inline constexpr int kTextValue = 2;   // text, quoted

// Sets `column` of the row `id` of `table` to `value`, written bare (kind 1) or as text
// (kind 2); any other kind changes nothing.
bool UpdateField(RowId id, const std::string& table, const std::string& column,
                 const db::Value& value, int kind);
// Renames every row of the open system that stands for the thing or state named `oldName`
// of that type, in every diagram; a state's copies are found through its object's row
// `parent` (RowCopies).
bool RenameThing(const SystemSession& session, const std::string& oldName,
                 const std::string& newName, OPMType type, RowId parent = kNoRow);
// Gives every row of the open system with that name and the old type the new type (Object,
// Process, Physical Object or Physical Process) and its type name; other new types change nothing.
bool ChangeThingEssence(const SystemSession& session, const std::string& name, OPMType newType,
                        OPMType oldType);
// Moves the current diagram X and its sub-diagrams one level down (X.r becomes X.1.r) and
// raises every diagram index from the current diagram index upward by 1, in one savepoint: all five
// statements or none. the session's diagram table is not touched.
bool ShiftDiagramsForZoomOut(const SystemSession& session);

}  // namespace RowUpdates
