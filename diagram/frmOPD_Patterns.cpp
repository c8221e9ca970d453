// The diagram window's pattern commands: both let the modeller choose a stored pattern;
// Open draws it on this window's page, Delete removes its rows.
#include "diagram/frmOPD.h"

#include "store/Globals.h"
#include "views/mdlBuiltIn.h"

void frmOPD::OpenPreWrittenAlgorithms() {
    ensureLoaded();
    const uint64_t serial = LoadSerial();
    const std::string name = mdlBuiltIn::ChoosePattern();
    // The wait may have outlived this window: only the lookup by serial is safe now.
    frmOPD* target = WithLoadSerial(serial);
    const bool current = gCurrentSD >= 0 && static_cast<size_t>(gCurrentSD) < gOPDWindows.size() &&
                         gOPDWindows[static_cast<size_t>(gCurrentSD)] == target;
    if (name.empty() || !target || !current) return;
    mdlBuiltIn::DrawPattern(name, target->myPage(), target->MasterDocument());
}

void frmOPD::DeletePreWrittenAlgorithms() {
    const std::string name = mdlBuiltIn::ChoosePattern();
    if (!name.empty()) mdlBuiltIn::DeletePatternRows(name);
}
