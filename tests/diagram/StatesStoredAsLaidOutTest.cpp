// States stored where the page lays them out, and their links faced after: what it costs
// where one thing holds the other ends of many states' links.
#include "diagram/PageLayout_Arrange.h"

#include "platform/drawing/Drawing.h"
#include "store/OpmMasters.h"
#include "store/OpmTypes.h"
#include "tests/support/StatementTrace.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// The statement steps of storing `count` states, each of an object of its own in a row and
// each linked to one process above them, whose rows stand elsewhere than the page shows.
// Facing each state's link asks for the points in use at the process: read anew per link,
// that is every link of the process once for each of them.
long long StepsOfStoringStates(int count) {
    testsupport::TempDatabase db;
    drawing::Document masters(OpmMasters::ForDiagram());
    drawing::Document doc;
    drawing::Page& page = doc.ActivePage();
    const auto drop = [&](OPMType type, double x, double y, double w, double h, RowId id) {
        drawing::Shape s = page.Drop(masters.Masters(OpmTypes::TypeName(type)), x, y);
        s.SetCells({{"Width", w}, {"Height", h}});
        s.Cells("User.ID").SetResultIU(static_cast<double>(id));
        return s;
    };
    const RowId processRow = testsupport::insertShape("Handling", OPMType::Process);
    const drawing::Shape process = drop(OPMType::Process, 1.5 * count, 30, 2, 1, processRow);
    for (int i = 0; i < count; ++i) {
        const RowId objectRow = testsupport::insertShape("Part " + std::to_string(i), OPMType::Object);
        drop(OPMType::Object, 3.0 * i, 10, 2, 1, objectRow);
        const RowId stateRow =
            testsupport::insertShape("ready", OPMType::State, "0", "", objectRow);
        const drawing::Shape state = drop(OPMType::State, 3.0 * i, 9.8, 0.5, 0.25, stateRow);
        testsupport::LinkSpec spec = testsupport::linkSpec(processRow, stateRow, OPMType::Instrument);
        spec.originConnectionsXY = 13;
        spec.endConnectionsXY = 3;
        drawing::Shape link = page.Drop(masters.Masters(OpmTypes::TypeName(OPMType::Instrument)), 3.0 * i, 20);
        link.Cells("BeginX").GlueTo(process.Cells("Connections.X13"));
        link.Cells("EndX").GlueTo(state.Cells("Connections.X3"));
        link.Cells("User.ID").SetResultIU(static_cast<double>(testsupport::insertLink(spec)));
    }
    page.UpdateRoutes();
    testsupport::StatementTrace trace;
    PageLayout::StoreStatesAsLaidOut(page);
    trace.stop();
    return trace.steps();
}

}  // namespace

TEST(StatesStoredAsLaidOut, FacingTheirLinksGrowsWithTheirNumber) {
    const long long few = StepsOfStoringStates(40);
    const long long many = StepsOfStoringStates(160);
    // Four times the states: four times the work, with room for the larger rows; sixteen
    // times where each link reads every other at the process.
    EXPECT_LT(static_cast<double>(many) / static_cast<double>(few), 6)
        << few << " statement steps, then " << many;
}
