#pragma once
// Opening and closing the model database, dbThornquistal.db in the program's folder.
#include "store/SystemSession.h"

#include <string>

namespace ModelDatabase {

inline constexpr const char* kDatabaseFileName = "dbThornquistal.db";

// Opens gConnection on `folder`/dbThornquistal.db (setting the open file's path), creating the
// file with the five tables when it is missing. Answers "" on success, else the text to
// show the modeller (naming the file and the problem), with the connection left closed.
std::string OpenModelDatabase(SystemSession& session, const std::string& folder);
// Closes gRecordset and gConnection (checkpointing the log).
void CloseModelDatabase();
// The script a new file is made with: the five tables, their indexes and the version.
const std::string& SchemaSql();
// The columns of one of the five tables as the schema script orders them ("ID, Name, ..."),
// for statements that read rows by position: a file whose table holds the same columns in
// another order is read the same way.
const std::string& SchemaColumnList(const std::string& table);

}  // namespace ModelDatabase
