/*
 * Derives a diagram's title from its enlarged copy, the lowest-ID ZoomStatus row of the open
 * system on that diagram; DiagramCaption puts the "SD" label before it.
 */
#include "diagram/ZoomingIn_Titles.h"

#include "oplgen/OPLRead.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/OpmTypes.h"

namespace ZoomingIn {

std::string GetDiagramTitle(int diagramIndex) {
    using db::SqlText;
    const auto enclosing = StatementChannel::QueryRows(
        "SELECT ID, Name FROM tblShape WHERE ZoomStatus = TRUE AND SD = " +
        SqlText(OPLRead::DiagramId(diagramIndex)) + " AND Project = " + SqlText(gSystemName) +
        " ORDER BY ID");
    // Rows come as [column][row]: fewer than two columns, or no ID rows, means no enlarged copy,
    // so the title is empty.
    if (enclosing.size() < 2 || enclosing[0].empty()) return "";
    // With several enlarged copies, the first by ID names the diagram.
    const RowId id = ToRowId(enclosing[0][0]);
    const std::string name = enclosing[1][0].toString();

    // Inner things other than the enclosing copy's own states make it an in-zooming.
    if (StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE ParentID = " +
                                  std::to_string(id) + " AND Type NOT IN " + OpmTypes::SqlList(OpmTypes::IsState))) {
        return "Zooming into " + name;
    }
    // With no such inner things, a pipe from the copy to a structure symbol makes it an unfolding.
    if (StatementChannel::QueryHasRow(
            "SELECT ID FROM tblConnector WHERE OriginID = " + std::to_string(id) +
            " AND Type = " + OpmTypes::Sql(OPMType::Pipe) + " AND " +
            StatementChannel::EndTypeCondition(OpmTypes::SqlList(OpmTypes::IsStructureSymbol)))) {
        return "Unfolding " + name;
    }
    // Neither test matched: a copy holding only its states is still titled as a zooming.
    return "Zooming into " + name;
}

std::string DiagramCaption(int diagramIndex) {
    return "SD" + OPLRead::DiagramLabel(OPLRead::DiagramId(diagramIndex)) + " " + GetDiagramTitle(diagramIndex);
}

}  // namespace ZoomingIn
