#pragma once
// The naming rule of processes, which the store needs for plurals; the naming of new things
// and states lives with the diagram (diagram/ThingNaming.h).
#include <string>

namespace ProcessNaming {

// A process name ends in "ing", or is a name followed by the word "Process"/"process"
// (which is then removed): "Sort Process" passes and becomes "Sort".
bool IsValidProcessName(std::string& name);

}  // namespace ProcessNaming
