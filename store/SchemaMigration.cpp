#include "store/SchemaMigration.h"

#include "IndexSql.h"
#include "store/TableDescriptions.h"
#include "store/TableStatements.h"

#include <iterator>
#include <optional>
#include <vector>

namespace SchemaMigration {

namespace {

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

// The shapes inside a newer container are found from the index alone, which holds the
// container now.
const std::string& InsideNewerCovered() {
    static const std::string script = "DROP INDEX IF EXISTS idxShapeInsideNewer;\n" + IndexSql();
    return script;
}

// The names of a kind leave out the states inside objects, and the names in a diagram lead
// with the system: a copied state's entries landed in the runs of its namesakes in every
// diagram and system. The index of kinds and names goes: the names of a kind serve its
// look-ups.
const std::string& NamesNearTheirDiagram() {
    static const std::string script =
        "DROP INDEX IF EXISTS idxShapeName;\n"
        "DROP INDEX IF EXISTS idxShapeNameOfKind;\n"
        "DROP INDEX IF EXISTS idxShapeNameInDiagram;\n" +
        IndexSql();
    return script;
}

// In order; step n brings version n - 1 to version n.
constexpr Step kSteps[] = {
    {IndexSql},          // the indexes, made before versions were kept
    {IndexesByDiagram},  // the links of a diagram by its index; no index of pins alone
    {NamesByDiagram},    // names by system and diagram; the enlarged copies by name
    {InsideNewerCovered},  // the shapes inside a newer container from the index alone
    {IndexSql},            // the names of a kind in the system from the index alone
    {NamesNearTheirDiagram},  // no states inside objects among the names of a kind
};

// The statements that add the columns of version `version` to the tables of an older file.
std::vector<std::string> ColumnsAddedIn(std::span<const TableDescriptions::Table> tables,
                                        int version) {
    std::vector<std::string> statements;
    for (const TableDescriptions::Table& table : tables)
        for (const TableDescriptions::Column& column : table.columns)
            if (column.addedInVersion == version)
                statements.push_back(TableStatements::AddColumnStatement(table, column));
    return statements;
}

std::string SetVersionStatement(int version) {
    return "PRAGMA user_version = " + std::to_string(version);
}

}  // namespace

std::optional<int> VersionOf(db::Connection& connection) {
    db::Recordset rs;
    rs.setActiveConnection(&connection);
    rs.setSource("PRAGMA user_version");
    if (!rs.open() || rs.eof()) return std::nullopt;
    return static_cast<int>(rs.field("user_version").toInt());
}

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

std::string BringUpToCurrentVersion(db::Connection& connection) {
    return BringUp(connection, kSteps, TableDescriptions::Tables());
}

std::span<const Step> Steps() { return kSteps; }

std::string BringUp(db::Connection& connection, std::span<const Step> steps,
                    std::span<const TableDescriptions::Table> tables) {
    const int current = static_cast<int>(steps.size());
    const std::optional<int> before = VersionOf(connection);
    if (!before || *before >= current) return "";
    bool needed = false;  // a column is added: the file cannot be used without it
    for (int step = *before + 1; step <= current; ++step)
        needed = needed || !ColumnsAddedIn(tables, step).empty();
    const auto failed = [&](const std::string& why) {
        if (!needed) return std::string();
        return "it could not be brought up to schema version " + std::to_string(current) + " (" +
               why + ")";
    };
    // Runs step `step` (bringing version step - 1 to version step) in the open transaction.
    const auto run = [&](int step) {
        for (const std::string& statement : ColumnsAddedIn(tables, step))
            if (!connection.execute(statement)) return false;
        const auto script = steps[static_cast<size_t>(step - 1)].script;
        return !script || connection.executeScript(script());
    };
    if (!connection.execute("BEGIN IMMEDIATE")) return failed(connection.lastError());
    // Read again under the write lock: another program may have brought the file up since.
    const std::optional<int> version = VersionOf(connection);
    if (version && *version >= current) {
        connection.execute("ROLLBACK");
        return "";
    }
    bool done = version.has_value();
    for (int step = version.value_or(0) + 1; done && step <= current; ++step) done = run(step);
    if (done) done = connection.execute(SetVersionStatement(current));
    if (done && connection.execute("COMMIT")) return "";
    const std::string why = connection.lastError();
    connection.execute("ROLLBACK");
    return failed(why);
}

}  // namespace SchemaMigration
