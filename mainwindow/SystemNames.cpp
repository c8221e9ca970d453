#include "mainwindow/SystemNames.h"

#include "diagram/ThingNaming.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "store/StoreQueries.h"

namespace systemnames {

bool InUse(const std::string& name, Target target, const std::string& own) {
    const bool patterns = target == Target::Patterns;
    const std::string shapes = patterns ? "tblAlgorithmShape" : "tblShape";
    const std::string links = patterns ? "tblAlgorithmConnector" : "tblConnector";
    // Compared here rather than in the statement, so that letters beyond ASCII fold too.
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT Project FROM (" + StoreQueries::SystemsOf(shapes) +
        ") UNION SELECT Project FROM (" + StoreQueries::SystemsOf(links) + ")");
    if (rows.empty()) return false;
    for (const db::Value& system : rows[0]) {
        const std::string stored = system.toString();
        if (stored != own && ThingNaming::SameNameIgnoringCase(stored, name)) return true;
    }
    return false;
}

void ReportInUse(const std::string& name, Target target) {
    const std::string kind = target == Target::Patterns ? "pattern" : "system";
    ui::MsgBox("A " + kind + " named " + name + " already exists.\r\nPlease try again",
               ui::Buttons::OK, ui::Icon::Critical);
}

bool RefuseInUse(const std::string& name, Target target, const std::string& own) {
    if (!InUse(name, target, own)) return false;
    ReportInUse(name, target);
    return true;
}

bool AllMarkedDeleted(const std::string& name) {
    const std::string system = " WHERE Project = " + db::SqlText(name);
    const std::string live = " AND NOT IFNULL(DeleteStatus, FALSE)";
    const bool any = StatementChannel::QueryHasRow("SELECT ID FROM tblShape" + system) ||
                     StatementChannel::QueryHasRow("SELECT ID FROM tblConnector" + system);
    return any && !StatementChannel::QueryHasRow("SELECT ID FROM tblShape" + system + live) &&
           !StatementChannel::QueryHasRow("SELECT ID FROM tblConnector" + system + live);
}

}  // namespace systemnames
