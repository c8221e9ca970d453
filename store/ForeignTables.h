#pragma once
// What makes the tables of a file made elsewhere unsafe for the modeller to write: a view in
// a table's place, a trigger that would run on our statements, an ID that is not the row's
// own key, and a key column left NULL, which no sentence or page could show.
#include "platform/db/Connection.h"

#include <string>

namespace ForeignTables {

// "" when `table` is no view (missing or a table); else why it cannot be used.
std::string ViewInPlaceOf(db::Connection& connection, const std::string& table);
// "" when the existing table `table`, whose columns are all present, can be written; else
// why not (a refused read is told as such).
std::string ProblemOf(db::Connection& connection, const std::string& table);

}  // namespace ForeignTables
