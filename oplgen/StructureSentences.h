#pragma once
// Structural relations (aggregation, exhibition, specialization, instantiation) told as
// OPL sentences, and the look-ups along their pipes: the whole of a part, a part named
// with its whole, the role sentence, and the relation symbol a thing heads.
#include "oplgen/ViewHiddenLinks.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <string>

namespace StructureSentences {

// ---- Sentences -------------------------------------------------------------------------
// One sentence per relation symbol that a pipe from the head leads to (pipes a view hides are
// not followed); appended to the text being written.
void StructureSentences(const SystemSession& session, std::string& written, RowId headID,
                        const std::string& headName, const ViewHiddenLinks& view);
// The relation a structure symbol stands for, by the symbol's type.
enum class RelationKind { Specialization, Aggregation, Exhibition, Instantiation, None };
// The sentence of a relation symbol with a single part, without its period; "" when
// nothing is to be written.
std::string StructurePairSentence(const SystemSession& session, std::string& written,
                                  RelationKind kind, RowId subjectID, RowId objectID,
                                  const std::string& cardinality);
// A part with its cardinality and, after ", which can be ", its states or values.
std::string PartWithStates(const SystemSession& session, const std::string& verb, RowId partID,
                           const std::string& cardinality);
// True with the name of the one shape in `text` when the thing holds exactly one shape and
// that is a state; otherwise False, with the list of its states or values in `text` (left
// unchanged when it has none).
bool StateListPhrase(const SystemSession& session, RowId thingID, std::string& text);

// ---- Look-ups --------------------------------------------------------------------------
// "<name> of <whole>" for a part or feature, else the name.
std::string QualifiedName(RowId shapeID);
// The whole of a part in the current diagram of the open system; -1 when none.
RowId GetWholeOfPart(const SystemSession& session, RowId shapeID);
// The role sentence of a specializing state and its general thing, or "" when it was
// merged into the text being written or does not apply.
std::string RoleSentence(std::string& written, RowId stateID, RowId thingID);
// True with the name of the head's first relation symbol of that type (the first pipe from
// the head to one) in `name`; False with `name` unchanged.
bool FindRelationSymbolName(RowId headID, OPMType symbolType, std::string& name);

}  // namespace StructureSentences
