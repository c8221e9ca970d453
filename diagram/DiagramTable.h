#pragma once
// The table of the open system's diagrams (the session's diagram table): filling it when a system
// opens, numbering a new diagram, the open list and the count of loaded diagrams.
#include <optional>
#include <string>

struct SystemSession;
struct TiledStrip;

namespace SystemDiagrams {

// Fills the session's diagram table from the open system's shape rows, one row per diagram index up
// to the highest one (an index that no row uses gets a row that is never loaded, with an empty id
// and no Window-menu item); the session's windows grow to match, keeping its windows. Answers the
// highest index, or -1 when the system has no shape rows (the table is then left alone).
int LoadDiagramTable(SystemSession& session);

// The index and id of a new child diagram of diagram `parentId`: the first id from parentId.1 on,
// and the index after the highest, that neither the session's diagram table nor the stored rows use
// (another program on the file may have added diagrams since the table was read). Read inside the
// command that stores the diagram, whose write lock keeps them free.
struct NewDiagram {
    int index = 0;
    std::string id;
};
NewDiagram FreeChildDiagram(const SystemSession& session, const std::string& parentId);

// True when the open system's stored diagrams are those of the session's diagram table, each at its
// index; nullopt when they cannot be read (reported).
std::optional<bool> DiagramTableAsStored(const SystemSession& session);

// The strip's openDiagrams := the loaded diagrams (mode -1), or the loaded diagrams but the
// current one (mode 0); any other mode gives an empty list. Its tiled flag is set once a list
// is not empty.
void BuildOpenDiagramList(const SystemSession& session, TiledStrip& strip, int mode);

// The number of loaded diagrams.
int CountOpenDiagrams(const SystemSession& session);

}  // namespace SystemDiagrams
