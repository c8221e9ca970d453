/*
 * Opens the model database file in a folder through the shared global connection, creating it on
 * first use. Each step returns "" on success or a message for the user; on failure the connection
 * is left closed. A new file gets the whole schema in one transaction. An existing file must hold
 * every table in kTables and is then given the schema's indexes.
 */
#include "store/mdlDatabase.h"

#include "SchemaSql.h"
#include "store/Globals.h"

#include <filesystem>
#include <system_error>

namespace mdlDatabase {

namespace {

const char* const kTables[] = {"tblShape", "tblConnector", "tblAlgorithmShape",
                               "tblAlgorithmConnector", "tblNoun"};

// Closing here means a failed check never leaves a half-checked database open for use.
std::string failure(const std::string& path, const std::string& problem) {
    gConnection.close();
    return "The model database " + path + " cannot be used: " + problem + ".";
}

}  // namespace

const std::string& SchemaSql() {
    // Copied once, on the first call; later calls return the same string.
    static const std::string schema = kSchemaSqlText;
    return schema;
}

std::string OpenModelDatabase(const std::string& folder) {
    const std::filesystem::path file = std::filesystem::path(folder) / kDatabaseFileName;
    const std::string path = file.string();
    gRecordset.close();
    // Both are closed first so nothing stays bound to the previous folder's file.
    gConnection.close();
    gConnectionString = path;
    gConnection.setConnectionString(gConnectionString);

    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    if (!gConnection.open(!existed)) return failure(path, gConnection.lastError());

    if (!existed) {
        // A fresh machine has no database yet: create the five tables in one go.
        db::Transaction transaction(gConnection);
        if (!gConnection.executeScript(SchemaSql()) || !transaction.commit()) {
            const std::string why = gConnection.lastError();
            gConnection.close();
            // Removing the half-made file lets the next open try creation again instead of finding
            // a file without its tables.
            std::filesystem::remove(file, ec);
            return "The model database " + path + " cannot be created: " + why + ".";
        }
        return "";
    }
    for (const char* table : kTables) {
        if (!gConnection.tableExists(table)) {
            return failure(path, std::string("the table ") + table + " is missing");
        }
    }
    // A file made before the indexes existed gets them now; a read-only file works without.
    const std::string& schema = SchemaSql();
    for (size_t at = schema.find("CREATE INDEX"); at != std::string::npos;
         at = schema.find("CREATE INDEX", at + 1)) {
        // Each statement runs from "CREATE INDEX" up to its next ';'. Its result is not checked,
        // so a failing index statement does not fail the open.
        gConnection.execute(schema.substr(at, schema.find(';', at) - at));
    }
    return "";
}

void CloseModelDatabase() {
    gRecordset.close();
    gConnection.close();
}

}  // namespace mdlDatabase
