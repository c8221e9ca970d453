#pragma once
// Opening and closing the model database, dbThornquistal.db in the program's folder.
#include <string>

namespace ModelDatabase {

inline constexpr const char* kDatabaseFileName = "dbThornquistal.db";

// Opens gConnection on `folder`/dbThornquistal.db (setting gConnectionString), creating the
// file with the five tables when it is missing. Answers "" on success, else the text to
// show the modeller (naming the file and the problem), with the connection left closed.
std::string OpenModelDatabase(const std::string& folder);
// Closes gRecordset and gConnection (checkpointing the log).
void CloseModelDatabase();
// The schema script that creates the five tables.
const std::string& SchemaSql();

}  // namespace ModelDatabase
