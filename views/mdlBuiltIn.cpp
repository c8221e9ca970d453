/*
 * Lets the user pick a stored algorithm pattern, draws that pattern onto a page, and deletes a
 * pattern's stored rows. Drawing queries the pattern's shapes and drops them with containers ahead
 * of their children, then drops each connector on its own before rebuilding the OPL text once.
 * Query results are column-major tables: the outer index is the column and the inner index is the
 * row.
 */
#include "views/mdlBuiltIn.h"

#include "oplgen/mdlOPL.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/mdlStatement.h"
#include "sysdiagrams/ContainersFirst.h"
#include "sysdiagrams/mdlOpenDocument.h"
#include "views/frmAlgorithmList.h"

namespace mdlBuiltIn {
namespace {

// Column positions in a shape row of the ID and the parent ID, as handed to ContainersFirst.
constexpr size_t kShapeID = 0;
constexpr size_t kShapeParentID = 4;
constexpr const char* kCancel = "CANCEL";

// Copies row r of a column-major table into a new table with the same columns and a single row, so
// one connector can be dropped at a time.
mdlStatement::Rows OneRow(const mdlStatement::Rows& rows, size_t r) {
    mdlStatement::Rows out(rows.size());
    for (size_t c = 0; c < rows.size(); ++c) out[c].push_back(rows[c][r]);
    return out;
}

}  // namespace

std::string ChoosePattern() {
    const std::string name = frmAlgorithmList::AwaitChoice();
    // The list reports a cancel as the text CANCEL, which callers receive as an empty string.
    return name == kCancel ? std::string() : name;
}

void DrawPattern(const std::string& name, drawing::Page& page, drawing::Document& master) {
    const std::string project = db::SqlText(name);
    const mdlStatement::Rows shapes = mdlStatement::QueryRows(
        "SELECT * FROM tblAlgorithmShape WHERE Project = " + project +
        " ORDER BY ParentID ASC, PinY DESC, PinX ASC");
    // No columns or no rows means the pattern has no shapes, so nothing is drawn.
    if (shapes.empty() || shapes[0].empty()) {
        ui::MsgBox("Pre-written algorithm " + name + " does not exist", ui::Buttons::OK,
                   ui::Icon::Information);
        return;
    }

    // The drops are stored through the page events; the OPL text is rebuilt once at the end.
    gSuppressPageEvents = 0;
    gBatchDepth = 1;
    mdlOpenDocument::DropShapesFromRows(ContainersFirst(shapes, kShapeID, kShapeParentID), page, master, true);
    page.DeselectAll();

    // Only connectors whose origin shape belongs to the same pattern are drawn, in ID order.
    const mdlStatement::Rows links = mdlStatement::QueryRows(
        "SELECT * FROM tblAlgorithmConnector WHERE Project = " + project +
        " AND OriginID IN (SELECT ID FROM tblAlgorithmShape WHERE Project = " + project +
        ") ORDER BY ID");
    if (!links.empty()) {
        // Each drawn link is stored like one the modeller glues: storing is armed for it.
        for (size_t r = 0; r < links[0].size(); ++r) {
            gConnectorArmed = -1;
            mdlOpenDocument::DropConnectorsFromRows(OneRow(links, r), page, master, true);
        }
    }
    // Disarms connector storing and closes the batch before the single OPL rebuild.
    gConnectorArmed = 0;
    page.DeselectAll();
    gSuppressPageEvents = 0;
    gBatchDepth = 0;
    mdlOPL::GenerateOPL("");
}

void DeletePatternRows(const std::string& name) {
    const std::string project = db::SqlText(name);
    db::Transaction transaction(gConnection);
    // The connector delete runs only if the shape delete succeeds, and the commit happens only if
    // both succeed.
    if (mdlStatement::Execute("DELETE FROM tblAlgorithmShape WHERE Project = " + project) &&
        mdlStatement::Execute("DELETE FROM tblAlgorithmConnector WHERE Project = " + project)) {
        transaction.commit();
    }
}

}  // namespace mdlBuiltIn
