#pragma once
// Single-value look-ups of the model store, the questions about systems and links, and
// the plural of OPL verbs.
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <vector>

namespace StoreQueries {

// ---- Field look-ups ------------------------------------------------------------------
// One column of the row with that ID (tblShape or tblAlgorithmShape). For the column
// exactly "Name" the relational operators of the stored name come back in words, as OPL
// prints them; the Boolean False when there is no such row.
db::Value GetFieldByID(const std::string& table, RowId id, const std::string& column);
// The stored Name of the row, unworded, for callers that match names in statements;
// "" when there is no such row.
std::string GetStoredName(const std::string& table, RowId id);
// The wording GetFieldByID applies to a Name of a row of that OPMType.
std::string WordOperators(const std::string& name, OPMType type);
// One column of the first link joining the two shapes, in either direction; False when none.
db::Value GetConnectorFieldBetween(RowId first, RowId second, const std::string& column);
// One column of the link row with that ID; False when none.
db::Value GetConnectorField(RowId id, const std::string& column);
// The Type of the tblShape / tblConnector row with that ID; None when there is none.
OPMType GetShapeType(RowId id);
OPMType GetConnectorType(RowId id);
// True when the tblShape row's Type is a state.
bool IsStateShape(RowId id);

// ---- System names --------------------------------------------------------------------
// A statement answering each system (Project) of `table` once, in the order of their names,
// as column Project: one look-up per system in the index that leads with it, however many
// rows each system holds. With a prefix, only the systems whose names begin with it (letter
// case counting), so that the others are not looked up. To be used as a subquery or on its own.
std::string SystemsOf(const std::string& table, const std::string& prefix = "");
// Sets the open system's name to "System" and the first number from `first` up that no tblShape row
// uses as Project (systems marked deleted still count as used). False, with the open system's name
// unchanged, when the names in use could not be read (reported).
bool MakeNewSystemName(SystemSession& session, int first);
// Sets the open system's name to the system of the newest shape row not marked deleted; with none,
// MakeNewSystemName(1). False, with the open system's name unchanged, when the rows could not be
// read (reported): a failed read is no empty database.
bool LoadCurrentSystemName(SystemSession& session);
// True when some tblShape row belongs to the open system's name.
bool SystemHasShapes(const SystemSession& session);

// ---- Link queries --------------------------------------------------------------------
// True when a diagram of the open system other than the current one holds a link named
// `linkName` (in lower case) leaving a shape named `shapeName`.
bool HasLinkInOtherDiagram(const SystemSession& session, const std::string& shapeName,
                           const std::string& linkName);
// True when exactly one link of the current diagram has that name, origin and end.
bool IsConnectorUnique(const SystemSession& session, const std::string& linkName, RowId origin,
                       RowId end);
// True when the first link named `linkName` (lower case) leaving `origin` ends at a shape
// from which a link leads to `end`.
bool HasRelationPath(RowId origin, RowId end, const std::string& linkName);
// A link from first to second (direction := 1), else from second to first (direction :=
// 2), else -1 with the direction unchanged.
RowId FindConnectorID(RowId first, RowId second, int& direction);
// The average PinX of the shape rows named by ids[1] onward (ids[0] is the whole); 0 when
// none names a row.
double GetAveragePinX(const std::vector<RowId>& ids);

// ---- Verbs ---------------------------------------------------------------------------
// The verb phrase for a plural subject ("relates to": "relate to", "is driven by": "are
// driven by"), in any letter case, each word keeping its own ("IS": "ARE"), words parted by
// any white space; nullopt for an empty verb, which has no plural.
std::optional<std::string> PluralVerb(const std::string& verb);

}  // namespace StoreQueries
