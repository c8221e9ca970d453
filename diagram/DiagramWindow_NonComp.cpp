// Marks a structure in the diagram that refines its whole as not comprehensive, once a part
// was added to the whole elsewhere.
#include "diagram/LoadedWindow.h"
#include "diagram/DiagramWindow.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

#include <cctype>

void DiagramWindow::AddNonComp(const std::string& strName, const std::string& strStruct,
                               int diagramIndex, int zoomedDiagram) {
    using db::SqlText;
    const std::string system = SqlText(session_.name);
    const auto copy = StatementChannel::QueryValue(
        "SELECT ID FROM tblShape WHERE iSD = " + std::to_string(diagramIndex) + " AND Project = " +
            system + " AND Name = " + SqlText(strName) + " AND iZoomedSD = " +
            std::to_string(zoomedDiagram) + " AND ZoomStatus = TRUE ORDER BY ID",
        "ID");
    if (!copy) return;

    const std::string kind = text::Lower(strStruct);
    // A pipe is marked once: marked pipes are not found again.
    const StatementChannel::Rows pipe = StatementChannel::QueryRows(
        "SELECT ID, EndID FROM tblConnector WHERE OriginID = " +
        std::to_string(ToRowId(*copy)) + " AND Project = " + system + " AND Name = " +
        SqlText(kind) + " AND NOT IFNULL(Non_Comprehensive, FALSE) ORDER BY ID");
    if (pipe.size() < 2 || pipe[0].empty()) return;
    const RowId pipeID = ToRowId(pipe[0][0]);
    const RowId symbolID = ToRowId(pipe[1][0]);

    DiagramWindow* window = LoadedWindowOf(session_, diagramIndex);
    if (!window) {
        // Drawn from the rows, the diagram shows the mark when it is next opened.
        db::Transaction transaction(gConnection);
        if (StatementChannel::Execute("UPDATE tblConnector SET Non_Comprehensive = TRUE WHERE ID = " +
                                  std::to_string(pipeID)) &&
            StatementChannel::Execute("UPDATE tblShape SET Non_Comprehensive = TRUE WHERE ID = " +
                                  std::to_string(symbolID))) {
            (void)StatementChannel::CommitOrReport(transaction);
        }
        return;
    }

    window->AddShape({OPMType::NonComprehensive, "", {{pipeID, RowKind::Link}}});
    window->DisSelectAll();
}
