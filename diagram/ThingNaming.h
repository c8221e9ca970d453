#pragma once
// Naming of new things and states: the naming rule of each type, the prompts that ask
// for a name until it passes, and the uniqueness of a thing's name per type. The process
// rule lives with the store (store/ProcessNaming.h), which needs it for plurals.
#include <optional>
#include <string>

#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/ProcessNaming.h"

namespace drawing { class Shape; }
struct PendingDrop;
struct SystemSession;

namespace ThingNaming {

// ---- Rules ---------------------------------------------------------------------------
// Words are what lies between single blanks; all comparisons are exact and case-sensitive.
// An object name does not end in "ing"; after a gerund ("Processing Object") the reserved
// word " Object"/" object" is removed.
bool IsValidObjectName(std::string& name);
// A yes/no question: ends in "?" and holds " is ", " are " or a relational operator.
bool IsValidBooleanObjectName(const std::string& name);
// Any non-empty text.
bool IsValidStateName(const std::string& name);
// The rule of an OPMType (objects, Boolean object, processes, states); other types pass.
// The object and process rules may shorten the name.
bool PassesRuleOf(std::string& name, OPMType typeCode);

// Asks "Please enter <type> name." until the name passes the rule of the type. Leaves the
// accepted (possibly shortened) name, or "" when the modeller gives up (empty or Cancel).
void PromptForValidName(std::string& name, OPMType typeCode);

// ---- Uniqueness ----------------------------------------------------------------------
// True when no shape row of the open system has this name (letter case ignored) and type;
// with a container name, only rows inside the row of that name in the current diagram
// count. A failed query (reported) answers False: a name not read is no free name.
bool IsShapeNameFree(const SystemSession& session, const std::string& name, OPMType typeCode,
                     const std::string& containerName);
// The same, restricted to the current system diagram.
bool IsShapeNameFreeInDiagram(const SystemSession& session, const std::string& name,
                              OPMType typeCode, const std::string& containerName);
// Whether a thing or state named `oldName` may take `name`: no other thing of its type
// in the open system, and no other state of the same object (row `parent`), has that name,
// letter case ignored. The rows named `oldName` are its own and do not count, so a name
// given other capitals is free. Nothing when the names could not be read (reported).
std::optional<bool> IsRenameFree(const SystemSession& session, const std::string& name,
                                 const std::string& oldName, OPMType typeCode, RowId parent);
// Whether a thing named `name` may take the essence of `newType`: no thing of that type in
// the open system has the name, letter case ignored (the two would become one). Nothing
// when the names could not be read (reported).
std::optional<bool> IsEssenceChangeFree(const SystemSession& session, const std::string& name,
                                        OPMType newType);
// Names compared as the modeller reads them: letter case ignored, letters beyond ASCII too.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);
// "<label> <name> already exists!" with the critical icon.
void ShowAlreadyExists(const std::string& label, const std::string& name);

// ---- Naming a new shape --------------------------------------------------------------
// The first prompt of a new thing or state of that type and label: prompt text and title
// (an empty title: the program's own).
std::string FirstPromptText(OPMType typeCode, const std::string& label);
std::string FirstPromptTitle(OPMType typeCode);

// The name of a new thing (codes 1, 2, 3, 21, 22) as the modeller settles it: the answer to
// the first prompt, learned as a noun
// (objects), tested for uniqueness (offering a copy when it exists elsewhere) and against
// the rule. nullopt: the shape is to be deleted (the refusal message, if any, was shown).
// The name is returned before capitalisation.
std::optional<std::string> SettleThingName(const SystemSession& session, OPMType typeCode,
                                           const std::string& label,
                                           const std::string& containerName);
// The name of a new state (codes 4, 5, 6, 20): the answer to the first prompt checked by
// the state rule; nullopt when the shape is to be deleted.
std::optional<std::string> SettleStateName(OPMType typeCode, const std::string& label);

// Names a newly dropped thing, state, relation symbol or fork, or deletes it from its page:
// a thing or state takes the drop's name unchecked when it has one, else the name settled
// above, with the drop's origin as the container.
void ValidateNewShapeName(const SystemSession& session, drawing::Shape& shape,
                          const PendingDrop& drop);

// ---- Link verbs ----------------------------------------------------------------------
// The OPL verb of a link glued at both ends (origin: its first connection, end: its
// second); "" when it is not glued at both ends or the combination has none.
std::string GetConnectorVerb(drawing::Shape& link);

}  // namespace ThingNaming
