#include "store/RowUpdates.h"

#include "platform/Text.h"
#include "platform/db/Connection.h"
#include "store/Globals.h"
#include "store/RowCopies.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

#include <cctype>

namespace RowUpdates {

using StatementChannel::Execute;
using StatementChannel::OpenSystemCondition;

namespace {

bool equalsIgnoringCase(const std::string& a, const char* b) {
    return text::Lower(a) == text::Lower(b);
}

// A value written bare: numbers and Booleans as themselves; a text that holds a number or
// True/False as that; any other text still goes quoted, never raw.
std::string bareValue(const db::Value& value) {
    if (value.kind() != db::Value::Kind::Text) return StatementChannel::SqlValue(value);
    const std::string text = value.toString();
    if (equalsIgnoringCase(text, "True")) return db::SqlBool(true);
    if (equalsIgnoringCase(text, "False")) return db::SqlBool(false);
    double number = 0;
    if (db::parseNumber(text, number)) return db::formatReal(number);
    return db::SqlText(text);
}

// The Boolean columns of the model tables: written through SqlBool only, so that a cell's
// -1 is stored as TRUE and found by "= TRUE".
bool isBooleanColumn(const std::string& column) {
    return equalsIgnoringCase(column, "ZoomStatus") || equalsIgnoringCase(column, "DeleteStatus") ||
           equalsIgnoringCase(column, "Non_Comprehensive");
}

}  // namespace

bool UpdateField(RowId id, const std::string& table, const std::string& column,
                 const db::Value& value, int kind) {
    std::string written;
    if (kind == kBareValue) {
        written = isBooleanColumn(column) ? db::SqlBool(value.toBool()) : bareValue(value);
    } else if (kind == kTextValue) {
        written = db::SqlText(value.toString());
    } else {
        return false;
    }
    return Execute("UPDATE " + table + " SET " + column + " = " + written + " WHERE ID = ?", {id});
}

bool RenameThing(const SystemSession& session, const std::string& oldName,
                 const std::string& newName, OPMType type, RowId parent) {
    return Execute("UPDATE tblShape SET Name = " + db::SqlText(newName) + " WHERE " +
                   RowCopies::CopiesOf(session, oldName, type, parent));
}

bool ChangeThingEssence(const SystemSession& session, const std::string& name, OPMType newType,
                        OPMType oldType) {
    if (newType != OPMType::Object && newType != OPMType::Process &&
        newType != OPMType::PhysicalObject && newType != OPMType::PhysicalProcess) {
        return false;
    }
    return Execute("UPDATE tblShape SET Type = " + OpmTypes::Sql(newType) +
                   ", VisioName = " + db::SqlText(OpmTypes::TypeName(newType)) +
                   " WHERE Name = " + db::SqlText(name) + " AND " + OpenSystemCondition(session) +
                   " AND Type = " + OpmTypes::Sql(oldType));
}

bool ShiftDiagramsForZoomOut(const SystemSession& session) {
    const std::string x = session.CurrentDiagramId();
    const std::string c = std::to_string(session.currentDiagram);
    const std::string length = std::to_string(x.size());
    // X itself and every id that begins with "X." (0.10 is not below 0.1).
    const std::string subtree = "(SD = " + db::SqlText(x) + " OR substr(SD, 1, " +
                                std::to_string(x.size() + 1) + ") = " + db::SqlText(x + ".") + ")";
    const std::string system = " WHERE " + OpenSystemCondition(session);
    const std::string moveDown = " SET SD = " + db::SqlText(x + ".1") + " || substr(SD, " +
                                 length + " + 1), iSD = iSD + 1" + system + " AND " + subtree;
    const std::string raiseOthers =
        " SET iSD = iSD + 1" + system + " AND iSD > " + c + " AND NOT " + subtree;

    // All five or none: a half-renumbered system would mix up its diagrams.
    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return false;
    }
    const bool done = Execute("UPDATE tblShape" + moveDown) &&
                      Execute("UPDATE tblShape" + raiseOthers) &&
                      Execute("UPDATE tblShape SET iZoomedSD = iZoomedSD + 1" + system +
                              " AND iZoomedSD >= " + c) &&
                      Execute("UPDATE tblConnector" + moveDown) &&
                      Execute("UPDATE tblConnector" + raiseOthers);
    if (!done) return false;  // reported by the failing statement; the savepoint rolls back
    return StatementChannel::CommitOrReport(transaction);
}

}  // namespace RowUpdates
