/*
 * Reads the names of stored systems and runs the whole-system commands, each a fixed list of
 * statements on tblShape and tblConnector. RunAll opens one transaction, stops at the first failed
 * statement and commits only when all of them succeeded; the commands differ only in the
 * statements they hand it. Names turns the first column of a query into strings.
 */
#include "store/SystemRows.h"

#include "platform/db/Connection.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"

#include <initializer_list>

namespace SystemRows {
namespace {

// Runs the statements in one transaction: all of them or none.
bool RunAll(std::initializer_list<std::string> statements) {
    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return false;
    }
    for (const std::string& sql : statements) {
        // Returning here skips the commit, so no statement of the list is kept.
        if (!StatementChannel::Execute(sql)) return false;  // reported; rolled back
    }
    return StatementChannel::CommitOrReport(transaction);
}

std::vector<std::string> Names(const StatementChannel::Rows& rows) {
    std::vector<std::string> names;
    // A query that yields no columns gives an empty list.
    if (!rows.empty()) {
        for (const db::Value& name : rows[0]) names.push_back(name.toString());
    }
    return names;
}

}  // namespace

std::vector<std::string> SystemsInOrderFirstStored() {
    // For each listed system, the lowest ID among its shape rows whose DeleteStatus equals false;
    // it is NULL when there is none, and the outer WHERE drops such systems.
    const std::string firstLive =
        "(SELECT Min(ID) FROM tblShape WHERE Project = Listed.Project AND DeleteStatus = " +
        db::SqlBool(false) + ")";
    return Names(StatementChannel::QueryRows(
        "SELECT PName FROM (SELECT Project AS PName, " + firstLive + " AS FirstLive FROM (" +
        StoreQueries::SystemsOf("tblShape") +
        ") AS Listed) WHERE FirstLive IS NOT NULL ORDER BY FirstLive"));
}

std::vector<std::string> NamesInUse(Kind kind) {
    const bool patterns = kind == Kind::Patterns;
    const std::string shapes = patterns ? "tblAlgorithmShape" : "tblShape";
    const std::string links = patterns ? "tblAlgorithmConnector" : "tblConnector";
    // UNION removes duplicates, so a name found in both the shape and link tables is listed once.
    return Names(StatementChannel::QueryRows(
        "SELECT Project FROM (" + StoreQueries::SystemsOf(shapes) +
        ") UNION SELECT Project FROM (" + StoreQueries::SystemsOf(links) + ")"));
}

bool AllRowsMarkedDeleted(const std::string& name) {
    const std::string system = " WHERE Project = " + db::SqlText(name);
    // IFNULL counts a row with no DeleteStatus as live.
    const std::string live = " AND NOT IFNULL(DeleteStatus, FALSE)";
    const bool any = StatementChannel::QueryHasRow("SELECT ID FROM tblShape" + system) ||
                     StatementChannel::QueryHasRow("SELECT ID FROM tblConnector" + system);
    // A name with no rows at all gives false.
    return any && !StatementChannel::QueryHasRow("SELECT ID FROM tblShape" + system + live) &&
           !StatementChannel::QueryHasRow("SELECT ID FROM tblConnector" + system + live);
}

bool MarkSystemDeleted(const std::string& system) {
    const std::string where = " WHERE Project = " + db::SqlText(system);
    const std::string marked = " SET DeleteStatus = " + db::SqlBool(true);
    return RunAll({"UPDATE tblShape" + marked + where, "UPDATE tblConnector" + marked + where});
}

bool PurgeMarkedSystems() {
    const std::string where = " WHERE DeleteStatus = " + db::SqlBool(true);
    // Takes every row marked deleted in either table, whichever system it belongs to.
    return RunAll({"DELETE FROM tblShape" + where, "DELETE FROM tblConnector" + where});
}

// Only the system tables; the pattern tables and tblNoun keep their rows.
bool PurgeAllSystems() { return RunAll({"DELETE FROM tblShape", "DELETE FROM tblConnector"}); }

bool RenameSystem(const std::string& from, const std::string& to) {
    const std::string set = " SET Project = " + db::SqlText(to) +
                            " WHERE Project = " + db::SqlText(from);
    return RunAll({"UPDATE tblShape" + set, "UPDATE tblConnector" + set});
}

}  // namespace SystemRows
