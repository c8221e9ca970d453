#include "store/SchemaMigration.h"

#include "IndexSql.h"
#include "store/TableDescriptions.h"
#include "store/TableStatements.h"

#include <iterator>
#include <optional>

namespace SchemaMigration {

namespace {

// One step: the script that brings a file of the version before it to its own. A step
// that adds a column gives it to the table's description too, which new files are made
// from.
struct Step {
    const std::string& (*script)();
};

// The pins are found by system and diagram: an index of every pin of the file only cost each
// new or moved shape a place in it.
const std::string& IndexesByDiagram() {
    static const std::string script = "DROP INDEX IF EXISTS idxShapePinY;\n" + IndexSql();
    return script;
}

// A copy is looked for in the diagram it was made into, and a thing's enlarged copy among the
// enlarged ones: by name and system alone, both were sought among the thing's copies in every
// diagram of the system.
const std::string& NamesByDiagram() {
    static const std::string script = "DROP INDEX IF EXISTS idxShapeNameInSystem;\n" + IndexSql();
    return script;
}

// In order; step n brings version n - 1 to version n.
constexpr Step kSteps[] = {
    {IndexSql},          // the indexes, made before versions were kept
    {IndexesByDiagram},  // the links of a diagram by its index; no index of pins alone
    {NamesByDiagram},    // names by system and diagram; the enlarged copies by name
};

std::optional<int> VersionOf(db::Connection& connection) {
    db::Recordset rs;
    rs.setActiveConnection(&connection);
    rs.setSource("PRAGMA user_version");
    if (!rs.open() || rs.eof()) return std::nullopt;
    return static_cast<int>(rs.field("user_version").toInt());
}

std::string SetVersionStatement(int version) {
    return "PRAGMA user_version = " + std::to_string(version);
}

}  // namespace

int CurrentVersion() { return static_cast<int>(std::size(kSteps)); }

const std::string& IndexSql() {
    static const std::string indexes = kIndexSqlText;
    return indexes;
}

std::string NewFileScript() {
    std::string script;
    for (const TableDescriptions::Table& table : TableDescriptions::Tables())
        script += TableStatements::CreateStatement(table) + ";\n\n";
    return script + IndexSql() + SetVersionStatement(CurrentVersion()) + ";\n";
}

std::string ProblemOfVersion(db::Connection& connection) {
    const std::optional<int> version = VersionOf(connection);
    if (!version) return "it could not be read (" + connection.lastError() + ")";
    if (*version <= CurrentVersion()) return "";
    return "it was written by a newer version of the program (schema version " +
           std::to_string(*version) + "; this program knows versions up to " +
           std::to_string(CurrentVersion()) + ")";
}

void BringUpToCurrentVersion(db::Connection& connection) {
    const std::optional<int> before = VersionOf(connection);
    if (!before || *before >= CurrentVersion()) return;
    if (!connection.execute("BEGIN IMMEDIATE")) return;
    // Read again under the write lock: another program may have brought the file up since.
    const std::optional<int> version = VersionOf(connection);
    bool done = version && *version < CurrentVersion();
    for (int step = version.value_or(0); done && step < CurrentVersion(); ++step)
        done = connection.executeScript(kSteps[step].script());
    if (done) done = connection.execute(SetVersionStatement(CurrentVersion()));
    if (!done || !connection.execute("COMMIT")) connection.execute("ROLLBACK");
}

}  // namespace SchemaMigration
