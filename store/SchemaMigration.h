#pragma once
// The version of the model database's schema (kept in the file as SQLite's user_version) and
// the steps that bring a file of an older version up to this program's. A file made before
// versions were kept reads as version 0.
#include "platform/db/Connection.h"
#include "store/TableDescriptions.h"

#include <optional>
#include <span>
#include <string>

namespace SchemaMigration {

// The version this program makes and works with: the number of its steps.
int CurrentVersion();
// The script a new file is made with: the five tables, their indexes, and the current
// version.
std::string NewFileScript();
// The indexes of the five tables (store/schema.sql).
const std::string& IndexSql();

// The file's version; nullopt when it cannot be read.
std::optional<int> VersionOf(db::Connection& connection);
// "" when the program can work with the file's version; else why not, for the modeller (a
// file of a newer program). Only reads.
std::string ProblemOfVersion(db::Connection& connection);
// Runs the steps from the file's version up to the current one, all in one transaction: a
// file is never left half way. A step adds the columns that the table descriptions say its
// version added (store/TableDescriptions.h), then its indexes. Without an index the file
// still works, only slower: a file that needs no column and cannot take the indexes now
// (another program writing) is used as it is and brought up at a later opening, and the
// answer is "". Without a column the program cannot work: when a column cannot be added the
// answer says why, for the modeller, and the file is not to be used.
std::string BringUpToCurrentVersion(db::Connection& connection);

// One step: what brings a file of the version before it to its own. The columns it adds are
// those the table descriptions give its version; its script follows them, with the indexes
// (none when it is null).
struct Step {
    const std::string& (*script)();
};
// The program's steps, in order: step n brings version n - 1 to version n.
std::span<const Step> Steps();
// BringUpToCurrentVersion with the steps and table descriptions given (the current version
// being the number of steps), so that a change of schema can be tried on a file.
std::string BringUp(db::Connection& connection, std::span<const Step> steps,
                    std::span<const TableDescriptions::Table> tables);

}  // namespace SchemaMigration
