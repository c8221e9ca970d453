#pragma once
// The state rows of the current diagram that typed sentences ask for by the names of the
// states and of their objects.
#include "store/OpmTypes.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace StateRows {

// The rows of the current diagram named `childName` of kind `childType` whose container is
// named `parentName` ("" also for a container row that is gone), oldest first.
std::vector<RowId> NamedUnderParentNamed(const SystemSession& session,
                                         const std::string& parentName,
                                         const std::string& childName, OPMType childType);
// The names of the states of the current diagram inside a shape named `objectName` there,
// oldest first.
std::vector<std::string> StateNamesInside(const SystemSession& session,
                                          const std::string& objectName);
// The oldest state of the current diagram named `stateName` inside an object named
// `objectName` there, with its kind; nullopt when there is none.
std::optional<std::pair<RowId, OPMType>> StateOfObject(const SystemSession& session,
                                                        const std::string& objectName,
                                                        const std::string& stateName);

}  // namespace StateRows
