#include "diagram/PageRowUpdates_Links.h"

#include "diagram/LoadedWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_GluePoints.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/RowCopies.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/LinkRowWrites.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace PageRowUpdates {

namespace {

// The glued point of one end, 0 when it cannot be told.
int GluedPoint(int end, const drawing::Shape& L) {
    try {
        return PageLayout::FindGluedConnectionPoint(end, L);
    } catch (const drawing::Error&) {
        return 0;  // an end glued to no shape has no point
    }
}

}  // namespace

ConnectorUpdate BuildConnectorUpdate(const drawing::Shape& L, RowId K) {
    const OPMType c = pagelookup::TypeOf(L);
    std::string tag;
    std::string probability;
    if (c == OPMType::Pipe) {
        const drawing::Connects ends = L.Connects();
        if (ends.Count() >= 2 && pagelookup::TypeOf(ends.Item(2).ToSheet()) == OPMType::Fork)
            tag = L.Data2();
    } else if (OpmTypes::IsTaggedRelation(c)) {
        // A tag the master's default contains (the empty one included) is not stored.
        const std::string fallback = L.CellTextOr(usercell::kDefault);
        if (fallback.find(L.Data2()) == std::string::npos) tag = L.Data2();
    } else if (OpmTypes::IsProceduralLink(c)) {
        probability = L.Data2();
    }

    int originPoint = GluedPoint(1, L);
    int endPoint = GluedPoint(2, L);
    if (originPoint == 0 || endPoint == 0) {
        try {
            // An end left at its point stays there: the modeller dragged only the other one,
            // and the links it shares that point with stay its alternatives.
            if (originPoint != 0 || endPoint != 0)
                PageLayout::ChoosePointBesideKeptEnd(originPoint, endPoint, L);
            else
                PageLayout::ChooseConnectionPoints(originPoint, endPoint, L);
        } catch (const drawing::Error&) {
            // An end glued to no shape: its point stays unknown (0) in the row.
        }
    }

    auto real = [&](const char* cell) {
        return StatementChannel::RealAsWritten(L.Cells(cell).ResultIU());
    };
    auto whole = [&](const char* cell) {
        return db::Value(static_cast<int64_t>(std::lround(L.Cells(cell).ResultIU())));
    };
    const bool nonComp = c == OPMType::Pipe && L.CellOr(usercell::kNonComp, 0) != 0;
    ConnectorUpdate update;
    update.link = K;
    update.fields = {c,
                     L.Cells(usercell::kOPDType).ResultStr(),
                     tag,
                     L.Data1(),
                     L.Data3(),
                     originPoint,
                     endPoint,
                     real(cellname::kBeginX),
                     real(cellname::kBeginY),
                     real(cellname::kEndX),
                     real(cellname::kEndY),
                     whole(cellname::kBeginArrowSize),
                     whole(cellname::kEndArrowSize),
                     real(cellname::kCharSize),
                     nonComp,
                     probability};
    return update;
}

void ApplyConnectorDataToCopies(const SystemSession& session, const drawing::Shape& link) {
    drawing::Shape origin;
    drawing::Shape end;
    try {
        const drawing::Connects ends = link.Connects();
        origin = ends.Item(1).ToSheet();
        end = ends.Item(2).ToSheet();
    } catch (const drawing::Error&) {
        // A link glued at one end only has no copies to match.
        return;
    }
    const OPMType type = pagelookup::TypeOf(link);
    const std::vector<LinkRowWrites::LinkCopy> copies = LinkRowWrites::CopiesOfLink(
        session, pagelookup::RowIdOf(origin), pagelookup::RowIdOf(end), type);
    if (copies.empty()) return;
    // The link has gone when a handler deleted it: its copies get empty texts.
    const bool linkLives = link.Exists();
    const std::string data1 = linkLives ? link.Data1() : "";
    const std::string data2 = linkLives ? link.Data2() : "";
    const std::string data3 = linkLives ? link.Data3() : "";
    for (const LinkRowWrites::LinkCopy& copy : copies) {
        LinkRowWrites::SetLinkTexts(copy.id, type, data1, data2, data3);
        if (DiagramWindow* window = LoadedWindowOf(session, copy.diagramIndex))
            window->UpdateConnectorData(link, copy.id);
    }
}

void GlueLinkAtPoints(drawing::Page& page, RowId link, int originPoint, int endPoint) {
    const drawing::Shape L = pagelookup::ShapeByRow(page, link, RowKind::Link);
    if (L.IsNothing()) return;
    auto stored = [&](const char* column) {
        return static_cast<int>(StoreQueries::GetConnectorField(link, column).toInt());
    };
    // An end without a stored point (its shapes lie over each other) takes the first one.
    if (originPoint == 0) originPoint = std::max(1, stored("OriginConnectionsXY"));
    if (endPoint == 0) endPoint = std::max(1, stored("EndConnectionsXY"));
    // Glued again to the same shapes: the connection events have nothing to store.
    const LinkStoringDisarmed disarmed;
    try {
        const drawing::Connects ends = L.Connects();
        const drawing::Shape origin = ends.Item(1).ToSheet();
        const drawing::Shape end = ends.Item(2).ToSheet();
        L.Cells(cellname::kBeginX)
            .GlueTo(origin.Cells("Connections.X" + std::to_string(originPoint)));
        L.Cells(cellname::kEndX).GlueTo(end.Cells("Connections.X" + std::to_string(endPoint)));
        ConnectorUpdate update = BuildConnectorUpdate(L, link);
        LinkRowWrites::CompleteLinkRow(update.link, std::move(update.fields));
    } catch (const drawing::ShapeGone&) {
        // The link or an end was deleted by a handler of the glue: nothing left to store.
    }
}

}  // namespace PageRowUpdates

void DiagramWindow::UpdateConnectorData(const drawing::Shape& objConn, RowId iID) {
    // Only a link carries a link row's number; a thing with the same number is left alone.
    const drawing::Shape copy = pagelookup::ShapeByRow(myPage(), iID, RowKind::Link);
    if (copy.IsNothing()) return;
    try {
        copy.SetData1(objConn.Data1());
        copy.SetData2(objConn.Data2());
        copy.SetData3(objConn.Data3());
        copy.SetText(objConn.Text());
    } catch (const drawing::ShapeGone&) {
        // The source link went meanwhile: the copy keeps its texts.
    }
}
