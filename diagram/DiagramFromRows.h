#pragma once
// Drawing a diagram of the open system from its stored rows. Switching between diagrams is
// the system-diagram layer's (sysdiagrams/SystemDiagrams.h).
#include "store/StatementChannel.h"

#include <functional>
#include <string>

namespace drawing {
class Document;
class Page;
}  // namespace drawing
struct SystemSession;

namespace SystemDiagrams {

// Draws diagram `diagramId` of the session's system on `page`: its shapes, then the links of the
// diagram at `diagramIndex` of the session's diagram table, with the page events suppressed while
// it draws (they end as the caller had them), marks that diagram loaded and rebuilds the OPL text.
// Writes no row. `beforeDrawing` (clearing the page for a redraw) runs once the rows are read; when
// they cannot be read (reported) nothing is drawn or cleared, and a diagram not drawn before stays
// unloaded.
void LoadDiagram(SystemSession& session, int diagramIndex, const std::string& diagramId,
                 drawing::Document& master, drawing::Page& page,
                 const std::function<void()>& beforeDrawing = {});

// Draws diagram `diagramId` on `page`, a page no window shows, as its window's page would
// draw it, with the page events suppressed: a diagram not shown laid out unseen. False when
// it has no shapes or its rows cannot be read (said); links that cannot be read leave the
// shapes drawn alone.
bool DrawUnseen(const SystemSession& session, const std::string& diagramId, drawing::Document& master,
                drawing::Page& page);

// Drops one shape per row ([column][row] of "SELECT *" of tblShape or tblAlgorithmShape).
// The pattern variant stores each shape through the window's page events and translates
// its container to the new rows.
void DropShapesFromRows(const SystemSession& session, const StatementChannel::Rows& rows,
                        drawing::Page& page, drawing::Document& master, bool pattern);
// Drops and glues one link per row ([column][row] of "SELECT *" of tblConnector or
// tblAlgorithmConnector). The pattern variant finds the ends by name.
void DropConnectorsFromRows(const StatementChannel::Rows& rows, drawing::Page& page,
                            drawing::Document& master, bool pattern);

}  // namespace SystemDiagrams
