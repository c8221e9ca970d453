#include "views/Patterns.h"

#include "oplgen/OplText.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/PatternRows.h"
#include "store/TableDescriptions.h"
#include "sysdiagrams/ContainersFirst.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "views/PatternListWindow.h"

namespace Patterns {
namespace {

// Where the rows read below hold their ID and their container's.
const size_t kShapeID =
    TableDescriptions::PositionOf(*TableDescriptions::Find("tblAlgorithmShape"), "ID");
const size_t kShapeParentID =
    TableDescriptions::PositionOf(*TableDescriptions::Find("tblAlgorithmShape"), "ParentID");
constexpr const char* kCancel = "CANCEL";

StatementChannel::Rows OneRow(const StatementChannel::Rows& rows, size_t r) {
    StatementChannel::Rows out(rows.size());
    for (size_t c = 0; c < rows.size(); ++c) out[c].push_back(rows[c][r]);
    return out;
}

}  // namespace

std::string ChoosePattern(const SystemSession& session) {
    const std::string name = PatternListWindow::AwaitChoice(session);
    return name == kCancel ? std::string() : name;
}

void DrawPattern(SystemSession& session, const std::string& name, drawing::Page& page,
                 drawing::Document& master) {
    const StatementChannel::Rows shapes = PatternRows::ShapesOfPattern(name);
    if (shapes.empty() || shapes[0].empty()) {
        // A pattern whose rows could not be read was said by the failed read.
        if (!Command::FailureSaid())
            ui::MsgBox("Pre-written algorithm " + name + " does not exist", ui::Buttons::OK,
                       ui::Icon::Information);
        return;
    }

    {
        // The drops are stored through the page events; the OPL text is rebuilt once at the
        // end. Only the links drawn below are stored as glued.
        const PageEventsStoring stored;
        const OplBatch batched;
        const LinkStoringDisarmed disarmed;
        SystemDiagrams::DropShapesFromRows(
            session, ContainersFirst(shapes, kShapeID, kShapeParentID), page, master, true);
        page.DeselectAll();

        const StatementChannel::Rows links = PatternRows::LinksOfPattern(name);
        if (!links.empty()) {
            // Each drawn link is stored like one the modeller glues: storing is armed for it.
            for (size_t r = 0; r < links[0].size(); ++r) {
                const LinkStoringArmed armed;
                SystemDiagrams::DropConnectorsFromRows(OneRow(links, r), page, master, true);
            }
        }
        page.DeselectAll();
    }
    OplText::GenerateOPL(session);
}

void DeletePatternRows(const std::string& name) {
    PatternRows::DeletePattern(name);
}

}  // namespace Patterns
