#include "diagram/DiagramTitles.h"

#include "oplgen/OPLRead.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "store/OpmTypes.h"

#include <map>

namespace ZoomingIn {

namespace {

// The titles of the open system's diagrams whose ids `sdCondition` admits, by diagram id, from
// one statement: a diagram's enlarged copy is its oldest row with ZoomStatus True, and every
// test on it finds its rows by the copy's identifier, so that a thousand diagrams cost one read.
std::map<std::string, std::string> TitlesBySd(const SystemSession& session,
                                              const std::string& sdCondition) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT z.SD AS SD, z.Name AS Name, "
        // Inner things other than the enlarged copy's own states make it an in-zooming.
        "EXISTS (SELECT 1 FROM tblShape WHERE ParentID = z.ID AND Type NOT IN " +
        OpmTypes::SqlList(OpmTypes::IsState) +
        ") AS HoldsThings, "
        "EXISTS (SELECT 1 FROM tblConnector WHERE OriginID = z.ID AND Type = " +
        OpmTypes::Sql(OPMType::Pipe) + " AND " +
        StatementChannel::EndTypeCondition(OpmTypes::SqlList(OpmTypes::IsStructureSymbol)) +
        ") AS Unfolded "
        "FROM (SELECT Min(ID) AS ID FROM tblShape WHERE ZoomStatus = TRUE AND " +
        StatementChannel::OpenSystemCondition(session) + sdCondition +
        " GROUP BY SD) AS oldest JOIN tblShape z ON z.ID = oldest.ID");
    std::map<std::string, std::string> titles;
    for (size_t r = 0; rows.size() >= 4 && r < rows[0].size(); ++r) {
        const bool unfolding = !rows[2][r].toBool() && rows[3][r].toBool();
        titles[rows[0][r].toString()] =
            (unfolding ? "Unfolding " : "Zooming into ") + rows[1][r].toString();
    }
    return titles;
}

std::string Caption(const std::string& diagramId, const std::string& title) {
    return "SD" + OPLRead::DiagramLabel(diagramId) + " " + title;
}

}  // namespace

std::string GetDiagramTitle(const SystemSession& session, int diagramIndex) {
    const std::string id = OPLRead::DiagramId(session, diagramIndex);
    const auto titles = TitlesBySd(session, " AND SD = " + db::SqlText(id));
    const auto found = titles.find(id);
    return found == titles.end() ? "" : found->second;
}

std::string DiagramCaption(const SystemSession& session, int diagramIndex) {
    return Caption(OPLRead::DiagramId(session, diagramIndex),
                   GetDiagramTitle(session, diagramIndex));
}

std::vector<std::string> DiagramCaptions(const SystemSession& session) {
    const auto titles = TitlesBySd(session, "");
    std::vector<std::string> captions;
    captions.reserve(session.diagrams.size());
    for (const DiagramTableRow& row : session.diagrams) {
        const auto found = titles.find(row.id);
        captions.push_back(Caption(row.id, found == titles.end() ? "" : found->second));
    }
    return captions;
}

}  // namespace ZoomingIn
