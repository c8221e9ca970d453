// Marks a structure in the diagram that refines its whole as not comprehensive, once a part
// was added to the whole elsewhere.
#include "diagram/LoadedWindow.h"
#include "diagram/DiagramWindow.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/NonComprehensiveRows.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

#include <cctype>
#include <optional>

void DiagramWindow::AddNonComp(const std::string& strName, const std::string& strStruct,
                               int diagramIndex, int zoomedDiagram) {
    const std::optional<RowId> copy =
        NonComprehensiveRows::ZoomedShapeNamed(session_, diagramIndex, strName, zoomedDiagram);
    if (!copy) return;

    const std::string kind = text::Lower(strStruct);
    // A pipe is marked once: marked pipes are not found again.
    const StatementChannel::Rows pipe =
        NonComprehensiveRows::UnmarkedPipeFrom(session_, *copy, kind);
    if (pipe.size() < 2 || pipe[0].empty()) return;
    const RowId pipeID = ToRowId(pipe[0][0]);
    const RowId symbolID = ToRowId(pipe[1][0]);

    DiagramWindow* window = LoadedWindowOf(session_, diagramIndex);
    if (!window) {
        // Drawn from the rows, the diagram shows the mark when it is next opened.
        db::Transaction transaction(gConnection);
        if (NonComprehensiveRows::MarkPipe(pipeID) && NonComprehensiveRows::MarkSymbol(symbolID)) {
            (void)StatementChannel::CommitOrReport(transaction);
        }
        return;
    }

    window->AddShape({OPMType::NonComprehensive, "", {{pipeID, RowKind::Link}}});
    window->DisSelectAll();
}
