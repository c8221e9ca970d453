#include "diagram/UnshownStates.h"

#include "diagram/DiagramFromRows.h"
#include "diagram/PageLayout_Arrange.h"
#include "platform/drawing/Drawing.h"
#include "store/DrawnDiagramRows.h"
#include "store/OpmMasters.h"
#include "store/StateGuards.h"
#include "store/StatementChannel.h"

namespace UnshownStates {

void StoreAsTheyWillBeDrawn(const SystemSession& session, RowId object) {
    StatementChannel::Rows rows;
    if (object == kNoRow || !DrawnDiagramRows::ShapeAndItsInnerShapes(object, rows) || rows.empty() ||
        rows[0].empty())
        return;
    // The object and what it holds, drawn on a page of their own as the diagram's page draws
    // them: the states then stand where a visit to that diagram will show them.
    drawing::Document master(OpmMasters::ForDiagram());
    drawing::Document scratch;
    drawing::Page& page = scratch.ActivePage();
    {
        const PageEventsSuppressed drawing;
        SystemDiagrams::DropShapesFromRows(session, rows, page, master, false);
    }
    const PageEventsStoring storing;
    PageLayout::StoreStatesAsLaidOut(page);
}

}  // namespace UnshownStates
