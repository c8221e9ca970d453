#pragma once
// The names the System and Patterns commands give: a name refused while any row of the
// target tables carries it in any letter case (rows marked deleted included, which stay
// until purged).
#include <string>

namespace systemnames {

enum class Target { Systems, Patterns };

// Whether a row of the target's tables carries `name`, letter case ignored; the rows of
// system `own` (its exact name) do not count, so a system may take its name in other
// capitals.
bool InUse(const std::string& name, Target target, const std::string& own = "");
// "A system named <name> already exists." (or "A pattern named ...") and "Please try
// again", critical icon.
void ReportInUse(const std::string& name, Target target);
// When the name is in use: reports it and answers true.
bool RefuseInUse(const std::string& name, Target target, const std::string& own = "");
// Whether the system has rows and every one is marked deleted.
bool AllMarkedDeleted(const std::string& name);

}  // namespace systemnames
