#include "diagram/UnshownStates.h"

#include "diagram/DiagramFromRows.h"
#include "diagram/PageLayout_Arrange.h"
#include "platform/drawing/Drawing.h"
#include "store/DrawnDiagramRows.h"
#include "store/OpmMasters.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"

namespace UnshownStates {

void StoreAsTheyWillBeDrawn(const SystemSession& session, const std::string& diagramId,
                            RowId object) {
    if (object == kNoRow) return;
    // The diagram drawn on a page of its own as its window's page draws it: the states then
    // stand where a visit will show them, and the links that end on them choose their points
    // among the boxes and names that page will hold. Links that cannot be read (said) leave
    // the states to be stored alone.
    drawing::Document master(OpmMasters::ForDiagram());
    drawing::Document scratch;
    drawing::Page& page = scratch.ActivePage();
    if (!SystemDiagrams::DrawUnseen(session, diagramId, master, page)) return;
    const PageEventsStoring storing;
    PageLayout::StoreStatesAsLaidOut(page, object);
}

}  // namespace UnshownStates
