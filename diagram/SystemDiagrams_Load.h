#pragma once
// The system diagrams as the diagram windows need them: the table of the open system's
// diagrams and drawing a diagram from its stored rows. Switching between diagrams is the
// system-diagram layer's (sysdiagrams/SystemDiagrams.h).
#include "store/StatementChannel.h"

#include <functional>
#include <optional>
#include <string>

namespace drawing {
class Document;
class Page;
}  // namespace drawing

namespace SystemDiagrams {

// Fills gDiagramTable from the open system's shape rows, one row per diagram index up to the
// highest one (an index that no row uses gets a row that is never loaded, with an empty id
// and no Window-menu item); gDiagramWindows grows to match, keeping its windows. Answers the
// highest index, or -1 when the system has no shape rows (the table is then left alone).
int LoadDiagramTable();

// The index and id of a new child diagram of diagram `parentId`: the first id from
// parentId.1 on, and the index after the highest, that neither gDiagramTable nor the stored
// rows use (another program on the file may have added diagrams since the table was read).
// Read inside the command that stores the diagram, whose write lock keeps them free.
struct NewDiagram {
    int index = 0;
    std::string id;
};
NewDiagram FreeChildDiagram(const std::string& parentId);

// True when the open system's stored diagrams are those of gDiagramTable, each at its index;
// nullopt when they cannot be read (reported).
std::optional<bool> DiagramTableAsStored();

// gOpenDiagramList := the loaded diagrams (mode -1), or the loaded diagrams but the current one
// (mode 0); any other mode gives an empty list. gTiled is set once a list is not empty.
void BuildOpenDiagramList(int mode);

// The number of loaded diagrams.
int CountOpenDiagrams();

// Draws diagram `diagramId` of the open system on `page`: its shapes, then the links of
// the diagram at `diagramIndex` of gDiagramTable, with the page events suppressed while it
// draws (they end as the caller had them), marks that diagram loaded and
// rebuilds the OPL text. Writes no row. `beforeDrawing` (clearing the page for a redraw)
// runs once the rows are read; when they cannot be read (reported) nothing is drawn or
// cleared, and a diagram not drawn before stays unloaded.
void LoadDiagram(int diagramIndex, const std::string& diagramId, drawing::Document& master,
                 drawing::Page& page, const std::function<void()>& beforeDrawing = {});

// Drops one shape per row ([column][row] of "SELECT *" of tblShape or tblAlgorithmShape).
// The pattern variant stores each shape through the window's page events and translates
// its container to the new rows.
void DropShapesFromRows(const StatementChannel::Rows& rows, drawing::Page& page,
                        drawing::Document& master, bool pattern);
// Drops and glues one link per row ([column][row] of "SELECT *" of tblConnector or
// tblAlgorithmConnector). The pattern variant finds the ends by name.
void DropConnectorsFromRows(const StatementChannel::Rows& rows, drawing::Page& page,
                            drawing::Document& master, bool pattern);

}  // namespace SystemDiagrams
