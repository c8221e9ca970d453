#pragma once
// What a link drawn from a sentence stores, which stored thing or state a sentence's name
// means, and the glue points of a fan: one shared point for "either ... or", separate
// points for a plain list.
#include "oplparse/ParsedNameLists.h"
#include "oplparse/ParsedSentence.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace ParsedLinks {

// The link text a drawn link keeps, "<origin cardinality>,<tag>,<end cardinality>": the
// sentence's cardinalities, and its keyword only as the tag of a tagged or mutual relation
// (a procedural link's middle field is its probability, which no sentence gives).
std::string LinkDataText(OPMType linkType, const LinkWords& words);

// The type a sentence's name has in the open system: a stored physical thing of that name
// is the thing meant where the sentence's wording makes an informatical one.
OPMType StoredThingType(const SystemSession& session, const std::string& name, OPMType type);

// Whether the sentence lists its things as alternatives ("either A or B").
bool IsAlternativeList(const std::string& sentence);

// Glues the links of one fan in the current diagram: the shared thing's links of that kind
// to the other things (to the named state of a member that has one) meet at one point when
// `alternatives`, otherwise each leaves (or enters) at a point of its own. `sharedIsOrigin`
// tells fan-out from fan-in.
void GlueFan(SystemSession& session, const std::string& sharedName, OPMType sharedType,
             const std::vector<ParsedNameLists::ListMember>& others, OPMType linkType,
             bool sharedIsOrigin, bool alternatives);

// Gives the stored state `stateName` of the object `objectName` in the current diagram the
// kind `stateKind` (Initial or Ultimate State), its row and its shape; false when
// there is no such state or it is of that kind already.
bool MarkStoredState(SystemSession& session, const std::string& objectName,
                     const std::string& stateName, OPMType stateKind);

// Takes the not-comprehensive wording out of a structure sentence ("... and additional
// parts.", "... and others are instances of ..."); true when it was there.
bool TakeNotComprehensiveWording(std::string& sentence);

// Marks the structure of type `structureKind` of the whole as not comprehensive, as the modeller's
// mark on its pipe does.
void MarkNotComprehensive(SystemSession& session, const std::string& wholeName,
                          OPMType structureKind);

// Stores `cardinality` on the leg from the structure of type `structureKind` of the whole to the
// part, in its row and on its shape.
void SetPartCardinality(SystemSession& session, const std::string& wholeName,
                        const std::string& partName, OPMType structureKind,
                        const std::string& cardinality);

}  // namespace ParsedLinks
