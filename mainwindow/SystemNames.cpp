/*
 * Checks a proposed system or pattern name against the stored names and tells the modeller when it
 * is taken. InUse fetches the names of the table kind the target picks and compares each in code,
 * letter case ignored. RefuseInUse joins that check to ReportInUse's message, so a command tests
 * one boolean.
 */
#include "mainwindow/SystemNames.h"

#include "diagram/ThingNaming.h"
#include "platform/ui/Prompt.h"
#include "store/SystemRows.h"

namespace systemnames {

bool InUse(const std::string& name, Target target, const std::string& own) {
    // Compared here rather than in the statement, so that letters beyond ASCII fold too.
    for (const std::string& stored : SystemRows::NamesInUse(target == Target::Patterns
                                                                 ? SystemRows::Kind::Patterns
                                                                 : SystemRows::Kind::Systems)) {
        // Only an exact match of `own` is skipped, so a system may keep its name in other
        // capitals.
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
    return SystemRows::AllRowsMarkedDeleted(name);
}

}  // namespace systemnames
