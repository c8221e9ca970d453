#pragma once
// The naming rule the store needs (the plural of a process name); the other naming rules
// of this module live with the diagram.
#include <string>

namespace ProcessNaming {

// A process name ends in "ing", or is a name followed by the word "Process"/"process"
// (which is then removed): "Sort Process" passes and becomes "Sort".
bool IsValidProcessName(std::string& name);

}  // namespace ProcessNaming
