#pragma once
// Name lists of parsed sentences, typed item by item, and the tests that tell which of
// their things, states and links the current diagram still lacks.
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace ParsedNameLists {

// The state names of a state or value list, in the case its keyword asks for: "can be"
// lower case, "value of" and "values of" with a capital initial; other keywords give
// empty entries.
void SplitStateList(std::vector<std::string>& states, const std::string& list,
                    const std::string& keyword);
// Each trimmed name of a comma list and its thing type (Boolean object, object, process,
// or None when no naming rule accepts it).
void ClassifyNameList(std::vector<std::string>& names, std::vector<OPMType>& types,
                      const std::string& list);
// One member of a name list with the words typed in front of it: its state ("full
// Invoice") and its cardinality code ("at least one Book").
struct ListMember {
    std::string name;
    OPMType type = OPMType::None;  // None when no naming rule accepts the name
    std::string state;
    std::string cardinality;
};
// Each member of a comma list, its own state and cardinality words read first.
std::vector<ListMember> ClassifyMembers(const SystemSession& session, const std::string& list);
// The same; kept as its own entry for the callers that skip failing items.
void ClassifyNameListSafe(std::vector<std::string>& names, std::vector<OPMType>& types,
                          const std::string& list);
// True when the origin, the end or the link of that type from origin to end is not stored
// in the current diagram (a mutual relation in either direction). The link type is an
// OPMType name; names are compared by their stored spelling.
bool IsConnectorMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        OPMType linkType);
// True when the child is not stored in the current diagram, has no parent, or lies in a
// parent of another name. The parent type is not read.
bool IsStateNotUnderParent(const SystemSession& session, const std::string& parentName,
                           OPMType parentType, const std::string& childName,
                           OPMType childType);

// True when no link of that type runs from a thing named `originName` to the state
// `stateName` (of type `stateType`) of the thing named `parentName` in the current diagram.
bool IsLinkToStateMissing(const SystemSession& session, const std::string& originName,
                          const std::string& stateName, const std::string& parentName,
                          OPMType linkType, OPMType stateType);

// The spelling of the stored state of the object that `stateName` names when letter case
// is set aside ("Stowed" for a stored "stowed"); `stateName` itself when there is none.
std::string StoredStateName(const SystemSession& session, const std::string& objectName,
                            const std::string& stateName);

// The kind of the object's stored state of that name (a plain, initial or final state), so
// that a sentence naming it finds it whichever it is; State when none is stored.
OPMType StoredStateKind(const SystemSession& session, const std::string& objectName,
                        const std::string& stateName);

// True when no link of that type joins the thing `thingName` and the state `stateName` of
// `parentName`, in either direction; for a thing end, when IsConnectorMissing.
bool IsDrawnLinkMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        const std::string& parentName, OPMType linkType);

// True when the structure of type `structureKind` from the whole has no leg to the part.
bool IsStructureLegMissing(const SystemSession& session, const std::string& wholeName,
                           const std::string& partName, OPMType structureKind);

// The part a name "<Part> of <Whole>" names, as the text names a part with its whole, when
// the current diagram stores the whole's aggregation or exhibition of that part; the name
// itself otherwise ("Bill of Materials").
std::string PartOfStoredWhole(const SystemSession& session, const std::string& name);

// The first stored state (plain, initial or final) named `stateName` of the object named
// `objectName` in the current diagram, with its type code; -1 for none.
RowId FindObjectState(const SystemSession& session, const std::string& objectName,
                      const std::string& stateName, OPMType& stateType);

}  // namespace ParsedNameLists
