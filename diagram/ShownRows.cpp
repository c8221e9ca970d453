/*
 * Compares each loaded page with the stored rows. The row ids its shapes carry are split by type
 * into a shape set and a link set, and each set must match what ShownRowCounts reports as the live
 * rows of that table in the page's diagram.
 */
#include "diagram/ShownRows.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/ShownRowCounts.h"

#include <set>
#include <string>

namespace shownrows {

bool StandForStoredRows(const SystemSession& session) {
    if (ShownRowCounts::SystemMarkedDeleted(session.name)) return false;
    for (size_t i = 0; i < session.windows.size() && i < session.diagrams.size(); ++i) {
        DiagramWindow* window = session.windows[i];
        if (!window || !window->IsLoaded() || session.diagrams[i].id.empty()) continue;
        std::set<RowId> shapes, links;
        for (const drawing::Shape& s : window->myPage().ShapesInOrder()) {
            RowKind kind;
            const RowId id = pagelookup::RowIdOf(s);
            // A shape not stored yet (the one this command drops) stands for no row.
            if (id < 1 || !RowKindOfType(pagelookup::TypeOf(s), kind)) continue;
            (kind == RowKind::Link ? links : shapes).insert(id);
        }
        // The first mismatch on any page ends the walk with false. Windows that are not loaded,
        // and diagrams without an id, are not checked at all.
        if (!ShownRowCounts::LiveRowsAre(session.name, "tblShape", shapes, session.diagrams[i]) ||
            !ShownRowCounts::LiveRowsAre(session.name, "tblConnector", links, session.diagrams[i]))
            return false;
    }
    return true;
}

}  // namespace shownrows
