#pragma once
// The version of the model database's schema (kept in the file as SQLite's user_version) and
// the steps that bring a file of an older version up to this program's. A file made before
// versions were kept reads as version 0.
#include "platform/db/Connection.h"

#include <string>

namespace SchemaMigration {

// The version this program makes and works with: the number of its steps.
int CurrentVersion();
// The script a new file is made with: the five tables, their indexes, and the current
// version.
std::string NewFileScript();
// The indexes of the five tables (store/schema.sql).
const std::string& IndexSql();

// "" when the program can work with the file's version; else why not, for the modeller (a
// file of a newer program). Only reads.
std::string ProblemOfVersion(db::Connection& connection);
// Runs the steps from the file's version up to the current one, all in one transaction: a
// file is never left half way. Every step so far only adds indexes, without which the file
// still works, only slower: a file that cannot take them now (another program writing) is
// used as it is and brought up at a later opening.
void BringUpToCurrentVersion(db::Connection& connection);

}  // namespace SchemaMigration
