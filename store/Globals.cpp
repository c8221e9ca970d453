#include "store/Globals.h"

db::Connection gConnection;
db::Recordset gRecordset;
std::string gConnectionString;

std::string gSystemName;
bool gOPLShrunk = false;
bool gTiled = false;
std::vector<int> gOpenDiagramList;

int gSuppressPageEvents = 0;
int gConnectorArmed = 0;
int gBatchDepth = 0;
int gReglueCount = 0;
drawing::Shape gObjOrigin;
drawing::Shape gObjEnd;

std::string gOPLSnapshot;
std::string gOPLSnapshotFlat;

std::vector<DiagramTableRow> gDiagramTable;
int gLastDiagram = 0;
int gCurrentDiagram = 0;

std::string CurrentDiagramId() {
    if (gCurrentDiagram < 0 || static_cast<size_t>(gCurrentDiagram) >= gDiagramTable.size())
        return "";
    return gDiagramTable[static_cast<size_t>(gCurrentDiagram)].id;
}


namespace {
// Filled while the program starts, before any reset runs.
std::vector<void (*)()>& RegisteredResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

StateReset::StateReset(void (*reset)()) { RegisteredResets().push_back(reset); }

void ResetGlobals() {
    gRecordset.close();
    gConnectionString.clear();
    gSystemName.clear();
    gOPLShrunk = false;
    gTiled = false;
    gOpenDiagramList.clear();
    gSuppressPageEvents = 0;
    gConnectorArmed = 0;
    gBatchDepth = 0;
    gReglueCount = 0;
    gObjOrigin = drawing::Shape();
    gObjEnd = drawing::Shape();
    gOPLSnapshot.clear();
    gOPLSnapshotFlat.clear();
    gDiagramTable.clear();
    gLastDiagram = 0;
    gCurrentDiagram = 0;
    for (void (*reset)() : RegisteredResets()) reset();
}
