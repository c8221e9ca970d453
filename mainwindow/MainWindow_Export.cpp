// System > Export > To Table: the open system's shape and link rows, one CSV file each,
// after one question.
#include "mainwindow/MainWindow_System.h"
#include "mainwindow/ExportFile.h"
#include "mainwindow/TableExport.h"
#include "platform/ui/Prompt.h"
#include "store/SystemSession.h"

namespace systemcommands {

namespace {

// The export's own title, spelt so and numbered so.
const char* const kExportTitle = "Thronquistal 0.1";

void ExportFailed() {
    ui::MsgBox("System Export - failed\r\nPlease try again", ui::Buttons::OK, ui::Icon::Critical);
}

}  // namespace

void mnuExportToTable_Click(const SystemSession& session) {
    const std::string& system = session.name;
    std::string shapes, links;
    // A system needs shapes to export; without links its link file holds the header alone.
    if (TableExport::ExportTableText(system, "tblShape", shapes) <= 0 ||
        TableExport::ExportTableText(system, "tblConnector", links) < 0) {
        ExportFailed();
        return;
    }
    if (ui::MsgBox("System Writing - successful\r\nExport System?", ui::Buttons::OKCancel,
                   ui::Icon::Information, kExportTitle) != ui::Answer::OK) {
        return;
    }
    if (!ExportFile::WriteExportFile(system, "tblShape", shapes) ||
        !ExportFile::WriteExportFile(system, "tblConnector", links)) {
        ExportFailed();
        return;
    }
    ui::MsgBox("System Export - successful", ui::Buttons::OK, ui::Icon::Information,
               kExportTitle);
}

}  // namespace systemcommands
